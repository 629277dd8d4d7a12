// The scenario against the fake API (fake-api.cjs) serving the generator
// tests' fixture: teams with a status, their posts, tags linked with a
// weight. Besides what the pages show it checks what reached the server
// (GET /__state): an empty record refused, a link created.
"use strict"
const { option, assert, waitText, texts, waitUrl, click, field, replaceText, waitValue, chooseStatus } =
  require("./driver.cjs")

const api = option("api")

async function state() {
  const res = await fetch(`${api}/__state`)
  return res.json()
}

module.exports = function steps(page, { web, token, screenshot }) {
  return [
    ["signed out, the list shows the server's refusal", async () => {
      await page.goto(`${web}/shop/team/`, { waitUntil: "networkidle2" })
      await waitText(page, "[role=alert]", "unauthorized")
    }],
    ["sign in by keyboard; the list shows the rows", async () => {
      await page.focus("#sign-in-token")
      await page.keyboard.type(token)
      await page.keyboard.press("Enter")
      await waitText(page, ".listItem", "Alpha")
      const rows = await texts(page, ".listItem")
      assert(rows.length === 2, `rows: ${JSON.stringify(rows)}`)
      assert(rows[0].includes("Alpha") && rows[0].includes("Active"), `first row: ${rows[0]}`)
      assert(rows[1].includes("Beta") && rows[1].includes("Blocked"), `second row: ${rows[1]}`)
      const kept = await page.evaluate(() => sessionStorage.getItem("fwk.token"))
      assert(kept === token, "the token is not kept for the session")
      const menu = await texts(page, "#menu a")
      assert(["Teams", "Tags", "Posts"].every((m) => menu.includes(m)), `menu: ${JSON.stringify(menu)}`)
    }],
    ["create form: an empty record is refused, a filled one added", async () => {
      await click(page, 'a[href="/shop/team/new/"]')
      await waitText(page, "h1", "Create new team")
      await click(page, 'a[href="#save"]')
      await waitText(page, "[role=alert]", "teamName required")
      await replaceText(page, "Team Name", "Gamma")
      await (await field(page, "Status")).select("1")
      await click(page, 'a[href="#save"]')
      await waitUrl(page, "^/shop/team/\\?id=\\d+$")
      await waitText(page, ".textView", "Gamma")
      const db = await state()
      assert(db.team.some((t) => t.teamName === "Gamma" && t.status === 1), "Gamma not stored")
    }],
    ["edit form changes the record", async () => {
      const id = new URL(page.url()).searchParams.get("id")
      await click(page, `a[href="/shop/team/edit/?id=${id}"]`)
      await waitValue(page, "Gamma")
      await replaceText(page, "Team Name", "Gamma Two")
      await click(page, 'a[href="#save"]')
      await waitUrl(page, `^/shop/team/\\?id=${id}$`)
      await waitText(page, ".textView", "Gamma Two")
      const db = await state()
      assert(db.team.find((t) => t.id === Number(id)).teamName === "Gamma Two", "edit not stored")
    }],
    ["status chooser changes the status", async () => {
      const id = new URL(page.url()).searchParams.get("id")
      await click(page, `a[href^="/shop/team/status/?id=${id}"]`)
      // By keyboard: a focused choice is picked with Enter.
      await chooseStatus(page, "Blocked")
      await click(page, 'a[href="#save"]')
      await waitUrl(page, `^/shop/team/\\?id=${id}$`)
      await waitText(page, ".textView", "Blocked")
      const db = await state()
      assert(db.team.find((t) => t.id === Number(id)).status === 2, "status not stored")
    }],
    ["delete removes the record", async () => {
      const id = new URL(page.url()).searchParams.get("id")
      await click(page, `a[href="/shop/team/edit/?id=${id}"]`)
      await click(page, 'a[href="#delete"]')
      await waitUrl(page, "^/shop/team/\\?rowsAffected=1$")
      await waitText(page, ".listItem", "Alpha")
      const rows = await texts(page, ".listItem")
      assert(!rows.some((r) => r.includes("Gamma")), `deleted row still listed: ${JSON.stringify(rows)}`)
      const db = await state()
      assert(!db.team.some((t) => t.id === Number(id)), "not deleted on the server")
    }],
    ["child page lists the team's posts only", async () => {
      await click(page, 'a[href="/shop/team/?id=1"]')
      await waitText(page, ".textView", "Alpha")
      await click(page, 'a[href="/shop/team/post/?id=1"]')
      await waitText(page, ".listItem", "Hello from Alpha")
      const rows = await texts(page, ".listItem")
      assert(rows.length === 2 && rows.some((r) => r.includes("Alpha again")), `posts: ${JSON.stringify(rows)}`)
    }],
    ["link page lists the linked tags; a link's detail shows its columns", async () => {
      await page.goto(`${web}/shop/team/tag/?id=1`, { waitUntil: "networkidle2" })
      await waitText(page, ".listItem", "green")
      const rows = await texts(page, ".listItem")
      assert(rows.length === 2 && !rows.some((r) => r.includes("blue")), `tags: ${JSON.stringify(rows)}`)
      await click(page, 'a[href="/shop/team/tag/detail/?id=1&tagID=2"]')
      await waitText(page, ".textView", ["Weight", "7"])
      const values = await texts(page, ".textView")
      assert(values.some((v) => v.includes("Weight") && v.includes("7")), `join: ${JSON.stringify(values)}`)
    }],
    ["link create page links another tag", async () => {
      await page.goto(`${web}/shop/team/tag/new/?id=1`, { waitUntil: "networkidle2" })
      await replaceText(page, "Tag ID", "3")
      await click(page, 'a[href="#link"]')
      await waitUrl(page, "^/shop/team/tag/\\?id=1$")
      await waitText(page, ".listItem", "blue")
      const db = await state()
      assert(db.teamTag.some((j) => j.teamID === 1 && j.tagID === 3), "link not stored")
    }],
    ["screenshot of the list page", async () => {
      await page.goto(`${web}/shop/team/`, { waitUntil: "networkidle2" })
      await waitText(page, ".listItem", "Alpha")
      await page.screenshot({ path: screenshot, fullPage: true })
    }],
  ]
}
