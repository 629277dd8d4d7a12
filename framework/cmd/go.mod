module github.com/fernwick/framework/cmd

go 1.18
