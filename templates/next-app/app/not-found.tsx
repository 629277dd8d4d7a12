import Link from "next/link"

export default function NotFound() {
  return (
    <div className=".fwkView">
      <h1>Not found</h1>
      <p>
        There is no page at this address. <Link href="/">Back to the start</Link>
      </p>
    </div>
  )
}
