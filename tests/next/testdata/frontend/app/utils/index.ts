import { INameValueProp } from "@/app/ui/type"

export const baseUrl: string = "example.com"

export function statusText(statuses: INameValueProp[] | undefined, value: unknown): string {
  return statuses?.find((s) => s.value === value)?.name ?? String(value ?? "")
}

export function parseFieldValue<T>(record: T, name: string, value: string): T {
  return { ...record, [name]: value }
}

export function clx(...names: unknown[]): string {
  return names.filter((n) => typeof n === "string" && n !== "").join(" ")
}
