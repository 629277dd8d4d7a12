export function chainFetch<T>(url: string): Promise<T> {
  return fetch(url).then((r) => r.json() as Promise<T>)
}

export function chainPost<T, R>(url: string, data: T): Promise<R> {
  return send<R>("POST", url, data)
}

export function chainPut<T, R>(url: string, data: T): Promise<R> {
  return send<R>("PUT", url, data)
}

export function chainPatch<T, R = number>(url: string, data: T, attrs?: string[]): Promise<R> {
  return send<R>("PATCH", url, data, attrs)
}

export function chainDelete<T, R>(url: string, data: T): Promise<R> {
  return send<R>("DELETE", url, data)
}

function send<R>(method: string, url: string, data: unknown, attrs?: string[]): Promise<R> {
  const headers: Record<string, string> = { "Content-Type": "application/json" }
  if (attrs) headers["Attrs"] = attrs.join(",")
  return fetch(url, { method, headers, body: JSON.stringify(data) }).then((r) => r.json() as Promise<R>)
}
