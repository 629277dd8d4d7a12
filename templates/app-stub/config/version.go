package config

const (
	// Version the application's version
	Version = "v0.0.1"
	// StubName the skeleton the application was made from
	StubName = "app-stub"
	// StubVersion the skeleton's version
	StubVersion = "{{ .StubVersion }}"
	// StubGitRev the skeleton's commit
	StubGitRev = "{{ .StubGitRev }}"
)
