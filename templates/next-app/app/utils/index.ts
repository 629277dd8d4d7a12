// Helpers the generated pages and library share.
import { INameValueProp } from "@/app/ui/type"

// The domain below which each project's API is served
// (https://<key>.<baseUrl>) unless NEXT_PUBLIC_<KEY>_URL names its address.
export const baseUrl: string = process.env.NEXT_PUBLIC_BASE_URL ?? "example.com"

// The name of the status whose value is `value`; the value itself when the
// list does not know it (or is not loaded yet).
export function statusText(statuses: INameValueProp[] | undefined, value: unknown): string {
  const found = statuses?.find((status) => status.value === value)
  if (found) return found.name
  return value === undefined || value === null ? "" : String(value)
}

// `record` with the field `name` set from the text of an input, converted
// to the kind of value the field holds now, so numbers stay numbers in the
// JSON sent to the back end.
export function parseFieldValue<T extends object>(record: T, name: string, value: string): T {
  const current: unknown = (record as Record<string, unknown>)[name]
  let next: unknown = value
  if (typeof current === "number") {
    const number = Number(value.trim())
    next = value.trim() === "" || Number.isNaN(number) ? 0 : number
  } else if (typeof current === "boolean") {
    next = ["true", "1", "on", "yes"].includes(value.trim().toLowerCase())
  } else if (current === null || current instanceof Date) {
    // A nullable column: an empty input means no value.
    next = value === "" ? null : value
  }
  return { ...record, [name]: next }
}

// `record` with its time members `names` as the back end reads them: Go
// takes a time only as RFC 3339 text or null. A blank input becomes null (no
// time: the zero time of a NOT NULL column, NULL of a nullable one), and any
// other text that Date understands (2024-06-01) is sent as RFC 3339.
export function jsonTimes<T extends object>(record: T, ...names: string[]): T {
  const out: Record<string, unknown> = { ...(record as Record<string, unknown>) }
  for (const name of names) {
    const value = out[name]
    if (value instanceof Date) {
      out[name] = Number.isNaN(value.getTime()) ? null : value.toISOString()
    } else if (typeof value === "string") {
      const time = new Date(value.trim())
      if (value.trim() === "") out[name] = null
      else if (!Number.isNaN(time.getTime())) out[name] = time.toISOString()
    }
  }
  return out as T
}

// Class names joined by spaces; false, null, undefined and "" are left out.
export function clx(...names: (string | false | null | undefined)[]): string {
  return names.filter((name): name is string => typeof name === "string" && name !== "").join(" ")
}
