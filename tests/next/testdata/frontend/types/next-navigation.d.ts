export function useRouter(): { push(url: string): void; back(): void }
export function useSearchParams(): { get(name: string): string | null }
export function usePathname(): string
