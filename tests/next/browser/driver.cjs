// What the browser scenarios share: reading options, finding and filling
// controls the way a user does, and waiting for what a page shows.
"use strict"

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`)
  if (at > 0 && at + 1 < process.argv.length) return process.argv[at + 1]
  if (fallback === undefined) throw new Error(`--${name} required`)
  return fallback
}

const timeout = Number(option("timeout", "20000"))

function assert(condition, message) {
  if (!condition) throw new Error(message)
}

// Waits for an element of `selector` whose text holds `text`, or every one
// of the texts when given a list (a label and the value loaded after it).
async function waitText(page, selector, text) {
  const wants = Array.isArray(text) ? text : [text]
  try {
    await page.waitForFunction(
      (sel, all) => [...document.querySelectorAll(sel)].some((e) => all.every((w) => e.textContent.includes(w))),
      { timeout },
      selector,
      wants,
    )
  } catch {
    const seen = await page.$$eval(selector, (all) => all.map((e) => e.textContent.trim()))
    throw new Error(`no ${selector} with ${JSON.stringify(text)} at ${page.url()}; seen: ${JSON.stringify(seen)}`)
  }
}

async function texts(page, selector) {
  return page.$$eval(selector, (all) => all.map((e) => e.textContent.trim()))
}

async function waitUrl(page, pattern) {
  try {
    await page.waitForFunction((p) => new RegExp(p).test(location.pathname + location.search), { timeout }, pattern)
  } catch {
    throw new Error(`the address did not become ${pattern}; it is ${page.url()}`)
  }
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

// Until an input holds `value`: the edit form has copied the loaded record.
async function waitValue(page, value) {
  await page.waitForFunction(
    (want) => [...document.querySelectorAll("input, textarea")].some((i) => i.value === want),
    { timeout },
    value,
  )
}

// Picks the status option named `name` by keyboard (focus, Enter) and waits
// until it is the selected one.
async function chooseStatus(page, name) {
  await waitText(page, "[role=option]", name)
  await page.evaluate((want) => {
    ;[...document.querySelectorAll("[role=option]")].find((li) => li.textContent.includes(want)).focus()
  }, name)
  await page.keyboard.press("Enter")
  await waitText(page, "[role=option][aria-selected=true]", name)
}

// The key in the address's query parameter `name` (id by default).
function queryKey(page, name = "id") {
  return new URL(page.url()).searchParams.get(name)
}

module.exports = {
  option, timeout, assert, waitText, texts, waitUrl, click, field, replaceText, waitValue, chooseStatus, queryKey,
}
