package config

import "github.com/fernwick/app-stub/helper"

// DatabaseHost one database server; its own account is used only when both
// username and password are set
type DatabaseHost struct {
	Host     string `json:"host"`
	Port     int    `json:"port"`
	Username string `json:"username,omitempty"`
	Password string `json:"password,omitempty"`
}

// DefaultMaxOpenConns is the ceiling of connections of each pool when the
// configuration names none: the write pool and the two read pools of the
// default configuration hold 30, four instances of the application 120,
// under the server's default max_connections of 151, which keeps room for
// its administrator.
const DefaultMaxOpenConns = 10

// DatabaseCluster the database section: one host for writes, several for
// reads; each host gets a pool of at most MaxOpenConns connections
type DatabaseCluster struct {
	Driver       string          `json:"driver"`
	Database     string          `json:"database"`
	Username     string          `json:"username"`
	Password     string          `json:"password"`
	Charset      string          `json:"charset"`
	Collation    string          `json:"collation"`
	MaxOpenConns int             `json:"maxOpenConns"`
	Write        *DatabaseHost   `json:"write"`
	Read         []*DatabaseHost `json:"read"`
}

// OpenConnsPerPool the ceiling of connections of each pool: MaxOpenConns,
// or DefaultMaxOpenConns when it is not above zero (a pool without a
// ceiling takes the server's every connection under load)
func (c *DatabaseCluster) OpenConnsPerPool() int {
	if c.MaxOpenConns > 0 {
		return c.MaxOpenConns
	}
	return DefaultMaxOpenConns
}

// CreateDatabaseClusterConfig return *DatabaseCluster with a fresh password
func CreateDatabaseClusterConfig() *DatabaseCluster {
	return &DatabaseCluster{
		Driver:       _databaseDriver,
		Database:     _databaseName,
		Username:     _databaseUser,
		Password:     helper.RandString(16),
		Charset:      _databaseCharset,
		Collation:    _databaseCollation,
		MaxOpenConns: DefaultMaxOpenConns,
		Write:        createDatabaseHost(),
		Read: []*DatabaseHost{
			createDatabaseHost(),
			createDatabaseHost(),
		},
	}
}

func createDatabaseHost() *DatabaseHost {
	return &DatabaseHost{
		Host: _databaseHost,
		Port: _databasePort,
	}
}
