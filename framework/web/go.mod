module github.com/fernwick/framework/web

go 1.18

require github.com/fernwick/framework/utils v0.3.0
