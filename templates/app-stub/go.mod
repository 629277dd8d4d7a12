module github.com/fernwick/app-stub

go 1.18

require (
	github.com/fernwick/framework/cmd v0.1.5
	github.com/fernwick/framework/mysql v0.1.5
	github.com/fernwick/framework/utils v0.1.5
	github.com/fernwick/framework/web v0.1.5
)

require filippo.io/edwards25519 v1.1.0 // indirect
