export class FetchError extends Error {
  status = 0
}
