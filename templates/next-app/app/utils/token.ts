// The bearer token of the signed-in user, kept for the browser session
// (sessionStorage: it ends with the tab and is not sent with every request
// the way a cookie is).
const storageKey = "fwk.token"
const listeners = new Set<() => void>()

export function getToken(): string {
  if (typeof window === "undefined") return ""
  try {
    return window.sessionStorage.getItem(storageKey) ?? ""
  } catch {
    // Storage can be disabled; the user then stays signed out.
    return ""
  }
}

// Stores the token; the empty text signs out.
export function setToken(token: string): void {
  try {
    if (token) window.sessionStorage.setItem(storageKey, token)
    else window.sessionStorage.removeItem(storageKey)
  } catch {
    return
  }
  listeners.forEach((listener) => listener())
}

// For useSyncExternalStore: called whenever the token changes.
export function subscribeToken(listener: () => void): () => void {
  listeners.add(listener)
  return () => {
    listeners.delete(listener)
  }
}
