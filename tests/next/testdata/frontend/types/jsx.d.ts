// Any element is allowed; components are checked against their props.
declare namespace JSX {
  type Element = any
  interface IntrinsicElements {
    [name: string]: any
  }
  interface ElementChildrenAttribute {
    children: {}
  }
}

declare const process: { env: { [name: string]: string | undefined } }
