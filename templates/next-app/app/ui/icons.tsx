// Icons of the top bars and list items. Each carries a text for screen
// readers, since a link often holds nothing but its icon.
import { clx } from "@/app/utils"

type IconProps = { className?: string; title?: string }

function Icon({ className, title, path }: IconProps & { path: string }) {
  return (
    <span className={clx("icon", className)}>
      <svg viewBox="0 0 24 24" width="24" height="24" aria-hidden="true" focusable="false">
        <path d={path} fill="none" stroke="currentColor" strokeWidth="2" strokeLinecap="round" strokeLinejoin="round" />
      </svg>
      <span className="sr-only">{title}</span>
    </span>
  )
}

export const IconMenu = ({ className, title = "Menu" }: IconProps) => (
  <Icon className={className} title={title} path="M4 6h16M4 12h16M4 18h16" />
)
export const IconNew = ({ className, title = "New" }: IconProps) => (
  <Icon className={className} title={title} path="M12 5v14M5 12h14" />
)
export const IconNext = ({ className, title = "Open" }: IconProps) => (
  <Icon className={className} title={title} path="M9 5l7 7-7 7" />
)
export const IconPrevious = ({ className, title = "Back" }: IconProps) => (
  <Icon className={className} title={title} path="M15 5l-7 7 7 7" />
)
export const IconEdit = ({ className, title = "Edit" }: IconProps) => (
  <Icon className={className} title={title} path="M4 20h4L19 9l-4-4L4 16v4zM13 7l4 4" />
)
export const IconDelete = ({ className, title = "Delete" }: IconProps) => (
  <Icon className={className} title={title} path="M4 7h16M10 11v6M14 11v6M6 7l1 13h10l1-13M9 7V4h6v3" />
)
export const IconUnLink = ({ className, title = "Unlink" }: IconProps) => (
  <Icon className={className} title={title} path="M9 15l6-6M7 11l-2 2a3 3 0 004 4l2-2M17 13l2-2a3 3 0 00-4-4l-2 2M4 4l16 16" />
)
