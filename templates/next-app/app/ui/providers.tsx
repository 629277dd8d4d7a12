"use client"
// Settings of the data hooks for the whole application.
import type { ReactNode } from "react"
import { SWRConfig } from "swr"
import { FetchError } from "@/app/utils/error"

// A refused request (4xx: no token, a bad key, a missing record) fails the
// same way when repeated; only server and network failures are retried.
const options = {
  onErrorRetry: (
    error: unknown,
    _key: string,
    _config: unknown,
    revalidate: (options: { retryCount: number }) => void,
    { retryCount }: { retryCount: number },
  ) => {
    if (error instanceof FetchError && error.status >= 400 && error.status < 500) return
    if (retryCount >= 3) return
    setTimeout(() => revalidate({ retryCount }), 2000 * (retryCount + 1))
  },
}

export default function Providers({ children }: { children: ReactNode }) {
  return <SWRConfig value={options}>{children}</SWRConfig>
}
