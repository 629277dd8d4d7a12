export default function Spinner(props: { loading?: boolean }) {
  return props.loading ? <div className="spinner" /> : null
}
