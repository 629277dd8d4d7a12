// The navigation's list of models. `fwkgen next view` rewrites this file
// with the models of every Go project it generates pages for.
import { IMenuGroup } from "@/app/ui/type"

export const menu: IMenuGroup[] = []
