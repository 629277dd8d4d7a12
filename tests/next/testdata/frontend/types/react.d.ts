export function useState<S>(initial: S | (() => S)): [S, (value: S | ((previous: S) => S)) => void]
export function useEffect(effect: () => void | (() => void), deps?: unknown[]): void
