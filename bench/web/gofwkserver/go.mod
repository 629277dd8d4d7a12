module gofwkserver

go 1.18

require github.com/fernwick/framework/web v0.2.0

require github.com/fernwick/framework/utils v0.2.0 // indirect

replace (
	github.com/fernwick/framework/utils => ../../../framework/utils
	github.com/fernwick/framework/web => ../../../framework/web
)
