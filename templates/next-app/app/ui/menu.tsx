"use client"
// The navigation: each project's models, linking to their list pages. The
// list comes from app/lib/data.ts, which `fwkgen next view` rewrites.
import Link from "next/link"
import { usePathname } from "next/navigation"
import { menu } from "@/app/lib/data"

export default function Menu() {
  const pathname = usePathname()
  return (
    <nav id="menu" className="menu" aria-label="Models">
      {menu.length === 0 && <p className="menuEmpty">No models yet.</p>}
      {menu.map((group) => (
        <section key={group.title} aria-labelledby={`menu-${group.title}`}>
          <h2 id={`menu-${group.title}`}>{group.title}</h2>
          <ul>
            {group.links.map((link) => {
              const current = pathname === link.href || pathname === link.href.replace(/\/$/, "")
              return (
                <li key={link.href}>
                  <Link href={link.href} aria-current={current ? "page" : undefined}>
                    {link.title}
                  </Link>
                </li>
              )
            })}
          </ul>
        </section>
      ))}
    </nav>
  )
}
