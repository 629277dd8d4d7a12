// An answer of the API with an error status, carrying the server's message
// (the back end writes the error's text as the body).
export class FetchError extends Error {
  readonly status: number

  constructor(status: number, message: string) {
    super(message)
    this.name = "FetchError"
    this.status = status
  }

  // Pages show String(e): the server's words, without the class name.
  toString(): string {
    return this.message
  }
}

// What to show for anything a page caught.
export function errorText(error: unknown): string {
  if (error == null || error === "") return ""
  if (error instanceof Error) return error.message || error.name
  return String(error)
}
