export default function Link(props: {
  href: string
  className?: string
  onClick?: (event: unknown) => void
  children?: unknown
  [attribute: string]: unknown
}): JSX.Element
