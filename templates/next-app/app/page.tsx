import Link from "next/link"
import { menu } from "@/app/lib/data"

export default function Home() {
  return (
    <>
      <div className="nav">
        <span />
        <h1>Records</h1>
        <span />
      </div>
      {menu.length === 0 ? (
        <p className="hint">
          No pages yet: run <code>fwkgen next</code> and <code>fwkgen next view</code> in this directory, with
          the Go projects beside it.
        </p>
      ) : (
        menu.map((group) => (
          <div key={group.title} className=".fwkView">
            <h2>{group.title}</h2>
            <ul className="listView">
              {group.links.map((link) => (
                <li key={link.href} className="listItem">
                  <Link href={link.href}>{link.title}</Link>
                </li>
              ))}
            </ul>
          </div>
        ))
      )}
    </>
  )
}
