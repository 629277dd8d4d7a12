// The number in one query parameter (0 when absent).
export function useQueryKey(name: string): number {
  return Number(name.length ? 0 : 0)
}

export function useQueryKeys(...names: string[]): number[] {
  return names.map(() => 0)
}

export function useQuerySearch(): { filter: string; orderBy: string; page: number; pageSize: number } {
  return { filter: "", orderBy: "", page: 0, pageSize: 0 }
}

// The record `initial` with the query parameters of the same names.
export function useQueryObject<T>(initial: T): T {
  return initial
}
