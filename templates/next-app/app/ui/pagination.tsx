"use client"
// Previous and next links of a list. The API does not say how many records
// there are: a full page means there may be another one.
import Link from "next/link"
import { defaultPageSize, useQuerySearch } from "@/app/utils/hook"

export default function Pagination({ baseUrl, count }: { baseUrl: string; count: number }) {
  const { filter, orderBy, page, pageSize } = useQuerySearch()
  const href = (to: number) => {
    const query = new URLSearchParams()
    if (filter) query.set("filter", filter)
    if (orderBy) query.set("orderBy", orderBy)
    query.set("page", String(to))
    if (pageSize !== defaultPageSize) query.set("pageSize", String(pageSize))
    return `${baseUrl}/?${query.toString()}`
  }
  const hasPrevious = page > 1
  const hasNext = count >= pageSize
  if (!hasPrevious && !hasNext) return null
  return (
    <nav className="pagination" aria-label="Pages">
      {hasPrevious ? <Link href={href(page - 1)} rel="prev">Previous</Link> : <span />}
      <span aria-current="page">Page {page}</span>
      {hasNext ? <Link href={href(page + 1)} rel="next">Next</Link> : <span />}
    </nav>
  )
}
