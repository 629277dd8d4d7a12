"use client"
// The sign-in box: takes the access token the API accepts and keeps it for
// the browser session. Signing in or out reloads every list on screen.
import { useState, useSyncExternalStore, type FormEvent } from "react"
import { useSWRConfig } from "swr"
import { getToken, setToken, subscribeToken } from "@/app/utils/token"

export default function SignIn() {
  const token = useSyncExternalStore(subscribeToken, getToken, () => "")
  const [text, setText] = useState("")
  const { mutate } = useSWRConfig()

  const signIn = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault()
    const value = text.trim()
    if (!value) return
    setToken(value)
    setText("")
    void mutate(() => true)
  }

  const signOut = () => {
    setToken("")
    void mutate(() => true, undefined, { revalidate: true })
  }

  if (token) {
    return (
      <div id="sign-in" className="signIn">
        <span role="status">Signed in</span>
        <button type="button" onClick={signOut}>
          Sign out
        </button>
      </div>
    )
  }
  return (
    <form id="sign-in" className="signIn" onSubmit={signIn} aria-label="Sign in">
      <label htmlFor="sign-in-token">Access token</label>
      <input
        id="sign-in-token"
        name="token"
        type="password"
        autoComplete="off"
        required
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <button type="submit">Sign in</button>
    </form>
  )
}
