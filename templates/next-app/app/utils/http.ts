// The requests of the generated API client: JSON in and out, the bearer
// token of the session, and error statuses turned into FetchError with the
// server's message.
import { mutate } from "swr"
import { FetchError } from "@/app/utils/error"
import { getToken } from "@/app/utils/token"

export function chainFetch<T>(url: string): Promise<T> {
  return request<T>("GET", url)
}

export function chainPost<T, R>(url: string, data: T): Promise<R> {
  return request<R>("POST", url, data)
}

export function chainPut<T, R>(url: string, data: T): Promise<R> {
  return request<R>("PUT", url, data)
}

// `attrs` names the fields to change; the back end reads them from the
// Attrs header.
export function chainPatch<T, R = number>(url: string, data: T, attrs?: string[]): Promise<R> {
  return request<R>("PATCH", url, data, attrs)
}

export function chainDelete<T, R>(url: string, data: T): Promise<R> {
  return request<R>("DELETE", url, data)
}

async function request<R>(method: string, url: string, data?: unknown, attrs?: string[]): Promise<R> {
  const headers: Record<string, string> = { Accept: "application/json" }
  const token = getToken()
  if (token) headers["Authorization"] = `Bearer ${token}`
  if (attrs) headers["Attrs"] = attrs.join(",")
  let body: string | undefined
  if (data !== undefined && data !== null) {
    headers["Content-Type"] = "application/json"
    body = JSON.stringify(data)
  }
  let response: Response
  try {
    response = await fetch(url, { method, headers, body })
  } catch (e) {
    // No answer at all: the server is down or the origin was refused.
    throw new FetchError(0, `${method} ${url}: ${e instanceof Error ? e.message : String(e)}`)
  }
  const text = await response.text()
  if (!response.ok) throw new FetchError(response.status, errorMessage(text, response))
  // A change makes every loaded read stale. Without this, a page opened
  // within SWR's deduplication interval of its last load (a detail page
  // right after its edit page) would show the record as it was. A deleted
  // record's own address is only forgotten: read again it is a 404.
  if (method === "DELETE") void mutate((key) => key === url, undefined, { revalidate: false })
  if (method !== "GET") void mutate((key) => method !== "DELETE" || key !== url)
  if (text === "") return undefined as R
  try {
    return JSON.parse(text) as R
  } catch {
    throw new FetchError(response.status, `${method} ${url}: the answer is no JSON`)
  }
}

// The back end answers an error with its message as a JSON string; other
// servers (a proxy, a missing route) answer with plain text or nothing.
function errorMessage(text: string, response: Response): string {
  const trimmed = text.trim()
  if (trimmed) {
    try {
      const value: unknown = JSON.parse(trimmed)
      if (typeof value === "string" && value) return value
      if (value && typeof value === "object") {
        const fields = value as { message?: unknown; error?: unknown }
        if (typeof fields.message === "string" && fields.message) return fields.message
        if (typeof fields.error === "string" && fields.error) return fields.error
      }
    } catch {
      return trimmed
    }
    return trimmed
  }
  return `${response.status} ${response.statusText}`.trim()
}
