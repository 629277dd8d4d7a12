// Shown while a page loads or saves; announced to screen readers.
export default function Spinner({ loading }: { loading?: boolean }) {
  if (!loading) return null
  return (
    <div className="spinner" role="status" aria-live="polite">
      <span className="spinnerWheel" aria-hidden="true" />
      <span className="sr-only">Loading…</span>
    </div>
  )
}
