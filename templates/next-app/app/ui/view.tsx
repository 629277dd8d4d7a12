// Read-only fields of a detail page: a title and the value.
import type { ReactNode } from "react"
import Link from "next/link"

type ViewProps = { title: string; value?: unknown }

function text(value: unknown): string {
  if (value === undefined || value === null) return ""
  if (value instanceof Date) return value.toLocaleString()
  if (typeof value === "object") return JSON.stringify(value)
  return String(value)
}

function Field({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="textView">
      <span className="textViewTitle">{title}</span>
      <span className="textViewValue">{children}</span>
    </div>
  )
}

export function TextView({ title, value }: ViewProps) {
  return <Field title={title}>{text(value)}</Field>
}

// Dates arrive from the API as RFC 3339 text; shown in the reader's locale.
export function DateView({ title, value }: ViewProps) {
  let shown = text(value)
  if (typeof value === "string" && value !== "") {
    const date = new Date(value)
    if (!Number.isNaN(date.getTime())) shown = date.toLocaleString()
  }
  return (
    <Field title={title}>
      {typeof value === "string" && value !== "" ? <time dateTime={value}>{shown}</time> : shown}
    </Field>
  )
}

// The status by name, linking to the page that changes it.
export function StatusView({ title, value, href }: ViewProps & { href?: string }) {
  const shown = text(value)
  return (
    <Field title={title}>
      {href ? (
        <Link href={href} aria-label={`${title}: ${shown || "none"}, change`}>
          {shown || "—"}
        </Link>
      ) : (
        shown
      )}
    </Field>
  )
}
