module github.com/fernwick/framework/mysql

go 1.18
