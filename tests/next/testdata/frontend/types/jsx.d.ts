// Any element and attribute is allowed (components are checked against
// their props); change handlers get the event the application reads.
declare namespace JSX {
  type Element = any
  interface IntrinsicElements {
    [name: string]: {
      onChange?: (event: { target: { value: string } }) => void
      onKeyDown?: (event: { key: string; currentTarget: any; preventDefault(): void }) => void
      [attribute: string]: any
    }
  }
  interface ElementChildrenAttribute {
    children: {}
  }
}

declare const process: { env: { [name: string]: string | undefined } }
