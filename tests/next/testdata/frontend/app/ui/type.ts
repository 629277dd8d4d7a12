export interface INameValueProp {
  name: string
  value: string | number
}
