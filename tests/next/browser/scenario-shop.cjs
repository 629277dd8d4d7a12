// The scenario against the generated Go application of examples/shop on
// MariaDB (app-stand-browser seeds it): what the pages show is compared
// with the tables, and every change made in a form is looked up in them.
// Categories carry a numeric status, reviews a text one.
"use strict"
const { execFileSync } = require("node:child_process")
const { option, assert, waitText, texts, waitUrl, click, field, replaceText, waitValue, chooseStatus, queryKey } =
  require("./driver.cjs")

const database = option("database")

// The rows of `query` in the application's database, columns joined by "|".
function rows(query) {
  const env = process.env
  const out = execFileSync("mariadb", [
    "--no-defaults", "--batch", "--skip-column-names", "--protocol=tcp",
    `--host=${env.FWK_TEST_MYSQL_HOST}`, `--port=${env.FWK_TEST_MYSQL_PORT}`,
    `--user=${env.FWK_TEST_MYSQL_USER}`, `--password=${env.FWK_TEST_MYSQL_PASSWORD}`,
    database, "-e", query,
  ], { encoding: "utf8" })
  return out.split("\n").filter((line) => line !== "").map((line) => line.replace(/\t/g, "|"))
}

// The category statuses the front end serves (public/shop/category/status.json).
const statusName = { 1: "valid", 0: "pendding" }

module.exports = function steps(page, { web, token, screenshot }) {
  const category = (id) => rows(`SELECT name, status FROM categories WHERE id = ${Number(id)}`)[0]
  return [
    ["signed out, the list shows the server's refusal", async () => {
      await page.goto(`${web}/shop/category/`, { waitUntil: "networkidle2" })
      await waitText(page, "[role=alert]", "unauthorized")
    }],
    ["sign in; the list shows the rows in MariaDB", async () => {
      await page.focus("#sign-in-token")
      await page.keyboard.type(token)
      await page.keyboard.press("Enter")
      await waitText(page, ".listItem", "Books")
      const want = rows("SELECT id, name, status FROM categories ORDER BY id")
      const seen = await texts(page, ".listItem")
      assert(seen.length === want.length, `rows: ${JSON.stringify(seen)}, in MariaDB: ${JSON.stringify(want)}`)
      want.forEach((row, i) => {
        const [id, name, status] = row.split("|")
        assert(seen[i].startsWith(id + name + statusName[status]),
          `row ${i}: ${seen[i]}, in MariaDB: ${row}`)
      })
    }],
    ["create form adds a row", async () => {
      await click(page, 'a[href="/shop/category/new/"]')
      await waitText(page, "h1", "Create new category")
      await replaceText(page, "Name", "Music")
      await (await field(page, "Status")).select("0")
      await click(page, 'a[href="#save"]')
      await waitUrl(page, "^/shop/category/\\?id=\\d+$")
      await waitText(page, ".textView", "Music")
      const row = category(queryKey(page))
      assert(row === "Music|0", `in MariaDB: ${row}`)
    }],
    ["edit form changes the row", async () => {
      const id = queryKey(page)
      await click(page, `a[href="/shop/category/edit/?id=${id}"]`)
      await waitValue(page, "Music")
      await replaceText(page, "Name", "Music & Film")
      await click(page, 'a[href="#save"]')
      await waitUrl(page, `^/shop/category/\\?id=${id}$`)
      await waitText(page, ".textView", "Music & Film")
      const row = category(id)
      assert(row === "Music & Film|0", `in MariaDB: ${row}`)
    }],
    ["status chooser changes the status", async () => {
      const id = queryKey(page)
      await click(page, `a[href="/shop/category/status/?id=${id}&status=0"]`)
      await chooseStatus(page, "valid")
      await click(page, 'a[href="#save"]')
      await waitUrl(page, `^/shop/category/\\?id=${id}$`)
      await waitText(page, ".textView", "valid")
      const row = category(id)
      assert(row === "Music & Film|1", `in MariaDB: ${row}`)
    }],
    ["delete removes the row from the list", async () => {
      const id = queryKey(page)
      await click(page, `a[href="/shop/category/edit/?id=${id}"]`)
      await waitValue(page, "Music & Film")
      await click(page, 'a[href="#delete"]')
      await waitUrl(page, "^/shop/category/\\?rowsAffected=1$")
      await waitText(page, ".listItem", "Books")
      const seen = await texts(page, ".listItem")
      assert(!seen.some((r) => r.includes("Music")), `deleted row still listed: ${JSON.stringify(seen)}`)
      // A model with a status is deleted softly: the row stays, negated.
      const row = category(id)
      assert(row === "Music & Film|-1", `in MariaDB: ${row}`)
    }],
    ["child page lists the category's products", async () => {
      await click(page, 'a[href="/shop/category/?id=1"]')
      await waitText(page, ".textView", "Books")
      await click(page, 'a[href="/shop/category/product/?id=1"]')
      await waitText(page, ".listItem", "B-1")
      const want = rows("SELECT sku_code FROM products WHERE category_id = 1 ORDER BY id")
      const seen = await texts(page, ".listItem")
      assert(seen.length === want.length && want.every((sku, i) => seen[i].includes(sku)),
        `products: ${JSON.stringify(seen)}, in MariaDB: ${JSON.stringify(want)}`)
    }],
    ["link page lists the product's tags; a link's detail shows its weight", async () => {
      await page.goto(`${web}/shop/product/tag/?id=1`, { waitUntil: "networkidle2" })
      await waitText(page, ".listItem", "green")
      const want = rows("SELECT t.label FROM tags t JOIN product_tags pt ON pt.tag_id = t.id WHERE pt.product_id = 1 ORDER BY t.id")
      const seen = await texts(page, ".listItem")
      assert(seen.length === want.length && want.every((label, i) => seen[i].includes(label)),
        `tags: ${JSON.stringify(seen)}, in MariaDB: ${JSON.stringify(want)}`)
      await click(page, 'a[href="/shop/product/tag/detail/?id=1&tagID=2"]')
      const weight = rows("SELECT weight FROM product_tags WHERE product_id = 1 AND tag_id = 2")[0]
      await waitText(page, ".textView", ["Weight", weight])
      const values = await texts(page, ".textView")
      assert(values.some((v) => v.includes("Weight") && v.includes(weight)), `join: ${JSON.stringify(values)}`)
    }],
    ["link create page links another tag", async () => {
      await page.goto(`${web}/shop/product/tag/new/?id=1`, { waitUntil: "networkidle2" })
      await replaceText(page, "Tag ID", "3")
      await click(page, 'a[href="#link"]')
      await waitUrl(page, "^/shop/product/tag/\\?id=1$")
      await waitText(page, ".listItem", "blue")
      const row = rows("SELECT weight FROM product_tags WHERE product_id = 1 AND tag_id = 3")[0]
      assert(row !== undefined, "the link is not in MariaDB")
    }],
    ["a text status is chosen and stored as text", async () => {
      await page.goto(`${web}/shop/review/status/?id=1&status=new`, { waitUntil: "networkidle2" })
      await chooseStatus(page, "valid")
      await click(page, 'a[href="#save"]')
      await waitUrl(page, "^/shop/review/\\?id=1$")
      const row = rows("SELECT status FROM reviews WHERE id = 1")[0]
      assert(row === "1", `in MariaDB: ${row}`)
    }],
    ["screenshot of the list page", async () => {
      await page.goto(`${web}/shop/category/`, { waitUntil: "networkidle2" })
      await waitText(page, ".listItem", "Books")
      await page.screenshot({ path: screenshot, fullPage: true })
    }],
  ]
}
