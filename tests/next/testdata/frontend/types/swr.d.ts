export interface SWRResponse<Data, Error> {
  data: Data | undefined
  error: Error | undefined
  isLoading: boolean
  mutate: () => Promise<Data | undefined>
}
export default function useSWR<Data = any, Error = any>(
  key: string | null,
  fetcher: (url: string) => Promise<Data>,
): SWRResponse<Data, Error>
export function SWRConfig(props: { value: object; children?: unknown }): JSX.Element
export function useSWRConfig(): {
  mutate(matcher: (key: unknown) => boolean, data?: unknown, options?: { revalidate?: boolean }): Promise<unknown>
}
export function mutate(matcher: (key: unknown) => boolean, data?: unknown, options?: { revalidate?: boolean }): Promise<unknown>
