type IconProps = { className?: string }
export const IconMenu = (props: IconProps) => <i className={props.className} />
export const IconNew = (props: IconProps) => <i className={props.className} />
export const IconNext = (props: IconProps) => <i className={props.className} />
export const IconPrevious = (props: IconProps) => <i className={props.className} />
export const IconEdit = (props: IconProps) => <i className={props.className} />
export const IconDelete = (props: IconProps) => <i className={props.className} />
export const IconUnLink = (props: IconProps) => <i className={props.className} />
