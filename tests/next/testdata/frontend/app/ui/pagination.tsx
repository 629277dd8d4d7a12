export default function Pagination(props: { baseUrl: string; count: number }) {
  return <nav data-base={props.baseUrl} data-count={props.count} />
}
