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

// Class names joined by spaces; false, null, undefined and "" are left out.
export function clx(...names: (string | false | null | undefined)[]): string {
  return names.filter((name): name is string => typeof name === "string" && name !== "").join(" ")
}
