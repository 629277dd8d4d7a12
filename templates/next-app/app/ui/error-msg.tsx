import { errorText, FetchError } from "@/app/utils/error"

// The error of a page (a caught value, a load error, or a message), or
// nothing. A refused token points to the sign-in box.
export default function ErrorMsg({ error }: { error?: unknown }) {
  const text = errorText(error)
  if (!text) return null
  const signIn = error instanceof FetchError && error.status === 401
  return (
    <div className="errorMsg" role="alert">
      {text}
      {signIn && (
        <>
          {" "}
          <a href="#sign-in">Sign in</a>
        </>
      )}
    </div>
  )
}
