import { INameValueProp } from "@/app/ui/type"

type InputProps = {
  className?: string
  name: string
  title: string
  value?: unknown
  update: (name: string, value: string) => void
}
export const FwkText = (props: InputProps) => <input name={props.name} />
export const FwkTextArea = (props: InputProps) => <textarea name={props.name} />
export const FwkSelect = (props: InputProps & { options?: INameValueProp[] }) => <select name={props.name} />
