export type ReactNode = any
export function useState<S>(initial: S | (() => S)): [S, (value: S | ((previous: S) => S)) => void]
export function useEffect(effect: () => void | (() => void), deps?: unknown[]): void
export function useId(): string
export function useSyncExternalStore<T>(
  subscribe: (listener: () => void) => () => void,
  getSnapshot: () => T,
  getServerSnapshot?: () => T,
): T
export function Suspense(props: { fallback?: ReactNode; children?: ReactNode }): JSX.Element
export interface SyntheticEvent<T> {
  currentTarget: T
  preventDefault(): void
}
export interface KeyboardEvent<T> extends SyntheticEvent<T> {
  key: string
}
export interface FormEvent<T> extends SyntheticEvent<T> {}
