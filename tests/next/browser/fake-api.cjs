// A stand-in for the generated Go API of the test fixture (project "shop":
// teams with a status, their posts, and tags linked through team tags with a
// weight). It answers the requests of the generated client the way the Go
// framework does: JSON bodies, 201 for a create, errors as a JSON string
// with their status, the bearer token required, cross-origin requests
// admitted. GET /__state shows the records to the test, without a token.
//
//   node fake-api.cjs --port N --token T
"use strict"
const http = require("node:http")

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`)
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback
}

const port = Number(option("port", "0"))
const token = option("token", "secret")

const db = {
  team: [
    { id: 1, teamName: "Alpha", status: 1, secret: "", createdAt: "2024-05-01T10:00:00Z" },
    { id: 2, teamName: "Beta", status: 2, secret: "", createdAt: null },
  ],
  tag: [
    { id: 1, label: "red" },
    { id: 2, label: "green" },
    { id: 3, label: "blue" },
  ],
  post: [
    { id: 1, teamID: 1, title: "Hello from Alpha", publishedAt: "2024-06-01T08:30:00Z" },
    { id: 2, teamID: 2, title: "Beta news", publishedAt: "2024-06-02T08:30:00Z" },
    { id: 3, teamID: 1, title: "Alpha again", publishedAt: "2024-06-03T08:30:00Z" },
  ],
  teamTag: [
    { teamID: 1, tagID: 1, weight: 5 },
    { teamID: 1, tagID: 2, weight: 7 },
  ],
}

// Required text fields, checked like the generated validators would.
const required = { team: ["teamName"], tag: ["label"], post: ["title"] }

class HttpError extends Error {
  constructor(status, message) {
    super(message)
    this.status = status
  }
}

// "teamID eq 1 and (...)": every "name eq number" term must hold.
function matches(record, filter) {
  for (const [, name, value] of filter.matchAll(/(\w+)\s+eq\s+(\d+)/g)) {
    if (String(record[name]) !== value) return false
  }
  return true
}

function list(records, query) {
  const filter = query.get("filter") ?? ""
  const page = Math.max(Number(query.get("page")) || 1, 1)
  const size = Number(query.get("pageSize")) || 10
  return records.filter((r) => matches(r, filter)).slice((page - 1) * size, page * size)
}

function find(kind, id) {
  const record = db[kind].find((r) => r.id === id)
  if (!record) throw new HttpError(404, "not found")
  return record
}

function check(kind, record) {
  if (typeof record !== "object" || record === null) throw new HttpError(400, "invalid body")
  for (const name of required[kind] ?? []) {
    if (!record[name]) throw new HttpError(400, `${name} required`)
  }
}

function route(method, parts, query, body) {
  const [kind, second, third, fourth] = parts
  if (kind === "apply" && second === "tag" && method === "POST") {
    return Math.max(0, ...db.tag.map((t) => t.id)) + 1
  }
  if (!["team", "tag", "post"].includes(kind)) throw new HttpError(404, "404 page not found")
  if (second === undefined) {
    if (method === "GET") return list(db[kind], query)
    if (method === "POST") {
      check(kind, body)
      const id = body.id || Math.max(0, ...db[kind].map((r) => r.id)) + 1
      db[kind].push({ ...body, id })
      return id
    }
  }
  const id = Number(second)
  if (!Number.isInteger(id) || id <= 0) throw new HttpError(400, `invalid id ${second}`)
  if (third === undefined) {
    if (method === "GET") return find(kind, id)
    if (method === "PUT") {
      check(kind, body)
      Object.assign(find(kind, id), body, { id })
      return 1
    }
    if (method === "DELETE") {
      find(kind, id)
      db[kind] = db[kind].filter((r) => r.id !== id)
      return 1
    }
  }
  if (kind === "team" && third === "status" && method === "PATCH") {
    find(kind, id).status = Number(body.status)
    return 1
  }
  if (kind === "team" && third === "tag") {
    const joins = () => db.teamTag.filter((j) => j.teamID === id)
    if (fourth === undefined && method === "GET") {
      const linked = new Set(joins().map((j) => j.tagID))
      return list(db.tag.filter((t) => linked.has(t.id)), query)
    }
    if (fourth === undefined && method === "POST") {
      if (!Array.isArray(body)) throw new HttpError(400, "invalid body")
      let added = 0
      for (const tagID of body) {
        find("tag", tagID)
        if (!joins().some((j) => j.tagID === tagID)) {
          db.teamTag.push({ teamID: id, tagID, weight: 0 })
          added++
        }
      }
      return added
    }
    if (fourth === undefined && method === "DELETE") {
      const before = db.teamTag.length
      db.teamTag = db.teamTag.filter((j) => j.teamID !== id || !body.includes(j.tagID))
      return before - db.teamTag.length
    }
    const join = joins().find((j) => j.tagID === Number(fourth))
    if (!join) throw new HttpError(404, "not found")
    if (method === "GET") return join
    if (method === "PUT") {
      join.weight = Number(body.weight)
      return 1
    }
  }
  throw new HttpError(404, "404 page not found")
}

function send(res, status, value) {
  const text = value === undefined ? "" : JSON.stringify(value)
  console.log(`${res.req.method} ${res.req.url} ${status}`)
  res.writeHead(status, text ? { "Content-Type": "application/json" } : {})
  res.end(text)
}

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://fake")
  const origin = req.headers.origin
  if (origin) {
    res.setHeader("Access-Control-Allow-Origin", origin)
    res.setHeader("Vary", "Accept-Encoding, Origin")
  }
  if (req.method === "OPTIONS") {
    res.setHeader("Access-Control-Allow-Methods", "DELETE, GET, OPTIONS, PATCH, POST, PUT")
    res.setHeader("Access-Control-Allow-Headers", "Accept, Authorization, Content-Type, Attrs")
    res.setHeader("Access-Control-Max-Age", "86400")
    return send(res, 204)
  }
  if (url.pathname === "/__state") return send(res, 200, db)
  let raw = ""
  req.on("data", (chunk) => (raw += chunk))
  req.on("end", () => {
    try {
      if (req.headers.authorization !== `Bearer ${token}`) throw new HttpError(401, "unauthorized")
      let body
      if (raw) {
        try {
          body = JSON.parse(raw)
        } catch {
          throw new HttpError(400, "invalid JSON")
        }
      }
      const parts = url.pathname.split("/").filter((p) => p !== "")
      const value = route(req.method, parts, url.searchParams, body)
      send(res, req.method === "POST" ? 201 : 200, value)
    } catch (e) {
      if (!(e instanceof HttpError)) console.error(e)
      send(res, e instanceof HttpError ? e.status : 500, e.message)
    }
  })
})

server.listen(port, "127.0.0.1", () => {
  console.log(`fake api listening on ${server.address().port}`)
})
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => server.close(() => process.exit(0)))
