export default function ErrorMsg(props: { error?: unknown }) {
  return props.error ? <div className="error">{String(props.error)}</div> : null
}
