package p

import . "fmt"

type (
	Num interface{ ~int | ~float64 }
	Tree[T any] struct{ Left, Right *Tree[T] }
	G[P *C,] int
	Ch <-chan <-chan int
)

func Map[K comparable, V any](m map[K]V, f func(V) V) (out map[K]V) {
	for k, v := range m {
		out[k] = f(v)
	}
	switch y := interface{}(k).(type) {
	case int, []string, nil:
	}
	select {
	case v, ok := <-ch:
	default:
	}
	if x == (T{}) {
	}
	s := x[1:2:3]
	_ = [...]string{0: "a"}
	go func() {}()
	return
}
