"use client"
// Page state read from the query string, so every view has an address that
// can be reloaded, bookmarked and shared.
import { useSearchParams } from "next/navigation"
import { parseFieldValue } from "@/app/utils"

// The page size a list asks for when the address names none.
export const defaultPageSize = 20

// A non-negative integer, or 0 for anything else (absent, empty, text).
function toKey(text: string | null): number {
  if (text === null || !/^\s*\d+\s*$/.test(text)) return 0
  return Number(text)
}

// The number in query parameter `name` (a record key), 0 when absent.
export function useQueryKey(name: string): number {
  return toKey(useSearchParams().get(name))
}

// The text in query parameter `name` (a text record key), "" when absent.
export function useQueryText(name: string): string {
  return useSearchParams().get(name) ?? ""
}

// The numbers in the query parameters `names`, in that order.
export function useQueryKeys(...names: string[]): number[] {
  const params = useSearchParams()
  return names.map((name) => toKey(params.get(name)))
}

// The list parameters: filter and orderBy as written, page from 1, the
// page size defaultPageSize unless given.
export function useQuerySearch(): { filter: string; orderBy: string; page: number; pageSize: number } {
  const params = useSearchParams()
  return {
    filter: params.get("filter") ?? "",
    orderBy: params.get("orderBy") ?? "",
    page: Math.max(toKey(params.get("page")), 1),
    pageSize: toKey(params.get("pageSize")) || defaultPageSize,
  }
}

// `initial` with each field that the query string names set from it
// (converted like form input), e.g. the parent's key of a new child record.
export function useQueryObject<T extends object>(initial: T): T {
  const params = useSearchParams()
  let record = initial
  for (const name of Object.keys(initial)) {
    const value = params.get(name)
    if (value !== null) record = parseFieldValue(record, name, value)
  }
  return record
}
