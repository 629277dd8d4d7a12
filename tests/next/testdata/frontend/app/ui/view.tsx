type ViewProps = { title: string; value?: unknown; href?: string }
export const TextView = (props: ViewProps) => <div title={props.title}>{String(props.value ?? "")}</div>
export const DateView = (props: ViewProps) => <div title={props.title}>{String(props.value ?? "")}</div>
export const StatusView = (props: ViewProps) => <a href={props.href}>{String(props.value ?? "")}</a>
