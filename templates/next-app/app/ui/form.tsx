"use client"
// Inputs of the create and edit forms. Each has a label tied to its control;
// `update` receives the field's name and the text entered, which the page
// converts with parseFieldValue.
import { useId, type KeyboardEvent } from "react"
import { INameValueProp } from "@/app/ui/type"
import { clx } from "@/app/utils"

type FieldProps = {
  className?: string
  name: string
  title: string
  value?: unknown
  update: (name: string, value: string) => void
}

function fieldText(value: unknown): string {
  if (value === undefined || value === null) return ""
  if (value instanceof Date) return value.toISOString()
  return String(value)
}

// The pages save through their "Done" link; Enter in a field must not
// submit the form and reload the page.
function noSubmit(event: KeyboardEvent<HTMLInputElement>) {
  if (event.key === "Enter") event.preventDefault()
}

export function FwkText({ className, name, title, value, update }: FieldProps) {
  const id = useId()
  return (
    <div className={clx("field", className)}>
      <label htmlFor={id}>{title}</label>
      <input
        id={id}
        name={name}
        type={typeof value === "number" ? "number" : "text"}
        value={fieldText(value)}
        onChange={(event) => update(name, event.target.value)}
        onKeyDown={noSubmit}
      />
    </div>
  )
}

export function FwkTextArea({ className, name, title, value, update }: FieldProps) {
  const id = useId()
  return (
    <div className={clx("field", className)}>
      <label htmlFor={id}>{title}</label>
      <textarea id={id} name={name} rows={4} value={fieldText(value)} onChange={(event) => update(name, event.target.value)} />
    </div>
  )
}

// A choice among `options`; a value none of them has (e.g. before the list
// is loaded) stays selectable as itself.
export function FwkSelect({ className, name, title, value, update, options }: FieldProps & { options?: INameValueProp[] }) {
  const id = useId()
  const current = fieldText(value)
  const known = options?.some((option) => String(option.value) === current) ?? false
  return (
    <div className={clx("field", className)}>
      <label htmlFor={id}>{title}</label>
      <select id={id} name={name} value={current} onChange={(event) => update(name, event.target.value)}>
        {!known && <option value={current}>{current === "" ? "—" : current}</option>}
        {options?.map((option) => (
          <option key={String(option.value)} value={String(option.value)}>
            {option.name}
          </option>
        ))}
      </select>
    </div>
  )
}
