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
