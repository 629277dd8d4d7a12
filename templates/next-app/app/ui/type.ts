// Shapes shared by the components and the generated pages.

// One choice of a select (a status and its value, for one).
export interface INameValueProp {
  name: string
  value: string | number
}

// A link of the navigation: one model's list page.
export interface IMenuLink {
  title: string
  href: string
}

// The links of one Go project, under its key.
export interface IMenuGroup {
  title: string
  links: IMenuLink[]
}
