// Drives the built front end in headless Chromium, the way a user would:
// signs in with a token (by keyboard), reads a model's list, creates a
// record (after the server refused an empty one), edits it, changes its
// status, deletes it, opens a child page and a link page, links a record,
// and saves a screenshot of the list. Against the fake API it also checks
// what reached the server (GET /__state).
//
//   node browser.cjs --web URL --api URL --token T --screenshot FILE
"use strict"
const fs = require("node:fs")
const os = require("node:os")
const path = require("node:path")
const puppeteer = require("puppeteer-core")

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`)
  if (at > 0 && at + 1 < process.argv.length) return process.argv[at + 1]
  if (fallback === undefined) throw new Error(`--${name} required`)
  return fallback
}

const web = option("web")
const api = option("api", "")
const token = option("token")
const screenshot = option("screenshot")
const chromium = option("chromium", "/usr/bin/chromium")
const timeout = Number(option("timeout", "20000"))

// The records the fake API holds; null against a real back end.
async function state() {
  if (!api) return null
  const res = await fetch(`${api}/__state`)
  return res.json()
}

function assert(condition, message) {
  if (!condition) throw new Error(message)
}

async function waitText(page, selector, text) {
  try {
    await page.waitForFunction(
      (sel, want) => [...document.querySelectorAll(sel)].some((e) => e.textContent.includes(want)),
      { timeout },
      selector,
      text,
    )
  } catch {
    const seen = await page.$$eval(selector, (all) => all.map((e) => e.textContent.trim()))
    throw new Error(`no ${selector} with "${text}" at ${page.url()}; seen: ${JSON.stringify(seen)}`)
  }
}

async function texts(page, selector) {
  return page.$$eval(selector, (all) => all.map((e) => e.textContent.trim()))
}

async function waitUrl(page, pattern) {
  await page.waitForFunction((p) => new RegExp(p).test(location.pathname + location.search), { timeout }, pattern)
}

async function click(page, selector) {
  await page.waitForSelector(selector, { visible: true, timeout })
  await page.click(selector)
}

// The control a <label> names: finds it the way assistive technology does.
async function field(page, label) {
  await waitText(page, "label", label)
  const handle = await page.evaluateHandle((text) => {
    const found = [...document.querySelectorAll("label")].find((l) => l.textContent.trim() === text)
    return found ? document.getElementById(found.htmlFor) : null
  }, label)
  const element = handle.asElement()
  assert(element, `no control labelled "${label}"`)
  return element
}

async function replaceText(page, label, text) {
  const input = await field(page, label)
  await input.focus()
  await page.keyboard.down("Control")
  await page.keyboard.press("KeyA")
  await page.keyboard.up("Control")
  await page.keyboard.press("Backspace")
  await input.type(text)
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "fwk-chromium-"))
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  })
  const failures = []
  const pageErrors = []
  let page
  try {
    page = await browser.newPage()
    await page.setViewport({ width: 1200, height: 800 })
    page.on("pageerror", (e) => pageErrors.push(e.message))
    // Refusals are part of the run (401 before signing in, 400 for the
    // empty record); listed so that an unexpected one can be traced.
    page.on("response", (r) => {
      if (r.status() >= 400) console.log(`# ${r.status()} ${r.request().method()} ${r.url()}`)
    })
    page.on("console", (m) => {
      if (m.type() === "error" && !m.text().startsWith("Failed to load resource")) console.log(`# console: ${m.text()}`)
    })

    const steps = [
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
        if (db) assert(db.team.some((t) => t.teamName === "Gamma" && t.status === 1), "Gamma not stored")
      }],
      ["edit form changes the record", async () => {
        const id = new URL(page.url()).searchParams.get("id")
        await click(page, `a[href="/shop/team/edit/?id=${id}"]`)
        await page.waitForFunction(
          () => [...document.querySelectorAll("input")].some((i) => i.value === "Gamma"),
          { timeout },
        )
        await replaceText(page, "Team Name", "Gamma Two")
        await click(page, 'a[href="#save"]')
        await waitUrl(page, `^/shop/team/\\?id=${id}$`)
        await waitText(page, ".textView", "Gamma Two")
        const db = await state()
        if (db) assert(db.team.find((t) => t.id === Number(id)).teamName === "Gamma Two", "edit not stored")
      }],
      ["status chooser changes the status", async () => {
        const id = new URL(page.url()).searchParams.get("id")
        await click(page, `a[href^="/shop/team/status/?id=${id}"]`)
        await waitText(page, "[role=option]", "Blocked")
        // By keyboard: Tab reaches the choices, Enter picks one.
        await page.evaluate(() => {
          ;[...document.querySelectorAll("[role=option]")].find((li) => li.textContent.includes("Blocked")).focus()
        })
        await page.keyboard.press("Enter")
        await waitText(page, "[role=option][aria-selected=true]", "Blocked")
        await click(page, 'a[href="#save"]')
        await waitUrl(page, `^/shop/team/\\?id=${id}$`)
        await waitText(page, ".textView", "Blocked")
        const db = await state()
        if (db) assert(db.team.find((t) => t.id === Number(id)).status === 2, "status not stored")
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
        if (db) assert(!db.team.some((t) => t.id === Number(id)), "not deleted on the server")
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
        await waitText(page, ".textView", "Weight")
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
        if (db) assert(db.teamTag.some((j) => j.teamID === 1 && j.tagID === 3), "link not stored")
      }],
      ["screenshot of the list page", async () => {
        await page.goto(`${web}/shop/team/`, { waitUntil: "networkidle2" })
        await waitText(page, ".listItem", "Alpha")
        await page.screenshot({ path: screenshot, fullPage: true })
      }],
    ]

    for (const [name, run] of steps) {
      try {
        await run()
        console.log(`ok - ${name}`)
      } catch (e) {
        console.log(`not ok - ${name}: ${e.message}`)
        failures.push(name)
        break  // later steps build on this one
      }
    }
    if (pageErrors.length) {
      console.log(`not ok - uncaught errors in the page: ${pageErrors.join("; ")}`)
      failures.push("page errors")
    }
    if (failures.length && page) {
      const shot = screenshot.replace(/(\.png)?$/, "-failed.png")
      await page.screenshot({ path: shot, fullPage: true }).catch(() => {})
      console.log(`# the page at the failure: ${shot}`)
    }
  } finally {
    await browser.close()
    fs.rmSync(profile, { recursive: true, force: true })
  }
  process.exit(failures.length ? 1 : 0)
}

main().catch((e) => {
  console.error(e)
  process.exit(1)
})
