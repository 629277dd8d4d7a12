module github.com/fernwick/app-stub

go 1.18

require (
	github.com/fernwick/framework/cmd {{ .FrameworkVersion }}
	github.com/fernwick/framework/mysql {{ .FrameworkVersion }}
	github.com/fernwick/framework/utils {{ .FrameworkVersion }}
	github.com/fernwick/framework/web {{ .FrameworkVersion }}
)
