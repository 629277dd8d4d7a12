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

// DatabaseCluster the database section: one host for writes, several for reads
type DatabaseCluster struct {
	Driver    string          `json:"driver"`
	Database  string          `json:"database"`
	Username  string          `json:"username"`
	Password  string          `json:"password"`
	Charset   string          `json:"charset"`
	Collation string          `json:"collation"`
	Write     *DatabaseHost   `json:"write"`
	Read      []*DatabaseHost `json:"read"`
}

// CreateDatabaseClusterConfig return *DatabaseCluster with a fresh password
func CreateDatabaseClusterConfig() *DatabaseCluster {
	return &DatabaseCluster{
		Driver:    _databaseDriver,
		Database:  _databaseName,
		Username:  _databaseUser,
		Password:  helper.RandString(16),
		Charset:   _databaseCharset,
		Collation: _databaseCollation,
		Write:     createDatabaseHost(),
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
