module github.com/fernwick/framework/utils

go 1.18
