module github.com/fernwick/fwkgen/bench/app/handwritten

go 1.18

require github.com/fernwick/framework/mysql v0.0.0

replace github.com/fernwick/framework/mysql => ../../../framework/mysql
