// Drives the built front end in headless Chromium, the way a user would,
// through the steps of a scenario: scenario-fake.cjs against the fake API,
// scenario-shop.cjs against the generated Go application on MariaDB. Each
// step builds on the one before, so the first failure ends the run; the
// page at that moment is saved beside the screenshot.
//
//   node browser.cjs --scenario fake|shop --web URL --token T --screenshot FILE
//                    [--chromium PATH] [scenario options]
"use strict"
const fs = require("node:fs")
const os = require("node:os")
const path = require("node:path")
const puppeteer = require("puppeteer-core")
const { option } = require("./driver.cjs")

const scenario = require(`./scenario-${option("scenario")}.cjs`)
const web = option("web")
const token = option("token")
const screenshot = option("screenshot")
const chromium = option("chromium", "/usr/bin/chromium")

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
    // Refusals are part of a run (401 before signing in, 400 for an empty
    // record); listed so that an unexpected one can be traced.
    page.on("response", (r) => {
      if (r.status() >= 400) console.log(`# ${r.status()} ${r.request().method()} ${r.url()}`)
    })
    page.on("console", (m) => {
      if (m.type() === "error" && !m.text().startsWith("Failed to load resource")) console.log(`# console: ${m.text()}`)
    })

    for (const [name, run] of scenario(page, { web, token, screenshot })) {
      try {
        await run()
        console.log(`ok - ${name}`)
      } catch (e) {
        console.log(`not ok - ${name}: ${e.message}`)
        failures.push(name)
        break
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
