package mysql

import (
	"database/sql"
	"math"
	"reflect"
)

// mysqlField is one column of a result set.
type mysqlField struct {
	tableName string // only with ColumnsWithAlias
	name      string
	length    uint32
	flags     fieldFlag
	fieldType fieldType
	decimals  byte
	charSet   uint8
}

// columnSet is the columns of a result set and the names Columns gives.
// It never changes once made, so rows and the statement that produced them
// share it.
type columnSet struct {
	fields []mysqlField
	names  []string
}

func (cs *columnSet) setNames(withAlias bool) {
	cs.names = make([]string, len(cs.fields))
	for i, f := range cs.fields {
		if withAlias && f.tableName != "" {
			cs.names[i] = f.tableName + "." + f.name
		} else {
			cs.names[i] = f.name
		}
	}
}

func (mf *mysqlField) typeDatabaseName() string {
	bin := mf.charSet == binaryCollationID
	uns := mf.flags&flagUnsigned != 0
	pick := func(cond bool, yes, no string) string {
		if cond {
			return yes
		}
		return no
	}
	switch mf.fieldType {
	case fieldTypeBit:
		return "BIT"
	case fieldTypeBLOB:
		return pick(bin, "BLOB", "TEXT")
	case fieldTypeDate, fieldTypeNewDate:
		return "DATE"
	case fieldTypeDateTime:
		return "DATETIME"
	case fieldTypeDecimal, fieldTypeNewDecimal:
		return "DECIMAL"
	case fieldTypeDouble:
		return "DOUBLE"
	case fieldTypeEnum:
		return "ENUM"
	case fieldTypeFloat:
		return "FLOAT"
	case fieldTypeGeometry:
		return "GEOMETRY"
	case fieldTypeInt24:
		return pick(uns, "UNSIGNED MEDIUMINT", "MEDIUMINT")
	case fieldTypeJSON:
		return "JSON"
	case fieldTypeLong:
		return pick(uns, "UNSIGNED INT", "INT")
	case fieldTypeLongBLOB:
		return pick(bin, "LONGBLOB", "LONGTEXT")
	case fieldTypeLongLong:
		return pick(uns, "UNSIGNED BIGINT", "BIGINT")
	case fieldTypeMediumBLOB:
		return pick(bin, "MEDIUMBLOB", "MEDIUMTEXT")
	case fieldTypeNULL:
		return "NULL"
	case fieldTypeSet:
		return "SET"
	case fieldTypeShort:
		return pick(uns, "UNSIGNED SMALLINT", "SMALLINT")
	case fieldTypeString:
		if mf.flags&flagEnum != 0 {
			return "ENUM"
		}
		if mf.flags&flagSet != 0 {
			return "SET"
		}
		return pick(bin, "BINARY", "CHAR")
	case fieldTypeTime:
		return "TIME"
	case fieldTypeTimestamp:
		return "TIMESTAMP"
	case fieldTypeTiny:
		return pick(uns, "UNSIGNED TINYINT", "TINYINT")
	case fieldTypeTinyBLOB:
		return pick(bin, "TINYBLOB", "TINYTEXT")
	case fieldTypeVarChar, fieldTypeVarString:
		return pick(bin, "VARBINARY", "VARCHAR")
	case fieldTypeYear:
		return "YEAR"
	}
	return ""
}

var (
	scanTypeFloat32    = reflect.TypeOf(float32(0))
	scanTypeFloat64    = reflect.TypeOf(float64(0))
	scanTypeInt8       = reflect.TypeOf(int8(0))
	scanTypeInt16      = reflect.TypeOf(int16(0))
	scanTypeInt32      = reflect.TypeOf(int32(0))
	scanTypeInt64      = reflect.TypeOf(int64(0))
	scanTypeUint8      = reflect.TypeOf(uint8(0))
	scanTypeUint16     = reflect.TypeOf(uint16(0))
	scanTypeUint32     = reflect.TypeOf(uint32(0))
	scanTypeUint64     = reflect.TypeOf(uint64(0))
	scanTypeNullInt    = reflect.TypeOf(sql.NullInt64{})
	scanTypeNullFloat  = reflect.TypeOf(sql.NullFloat64{})
	scanTypeNullTime   = reflect.TypeOf(sql.NullTime{})
	scanTypeNullString = reflect.TypeOf(sql.NullString{})
	scanTypeString     = reflect.TypeOf("")
	scanTypeBytes      = reflect.TypeOf([]byte(nil))
	scanTypeUnknown    = reflect.TypeOf((*any)(nil)).Elem()
)

func (mf *mysqlField) scanType() reflect.Type {
	notNull := mf.flags&flagNotNULL != 0
	uns := mf.flags&flagUnsigned != 0
	integer := func(signed, unsigned reflect.Type) reflect.Type {
		switch {
		case !notNull:
			return scanTypeNullInt
		case uns:
			return unsigned
		}
		return signed
	}
	switch mf.fieldType {
	case fieldTypeTiny:
		return integer(scanTypeInt8, scanTypeUint8)
	case fieldTypeShort, fieldTypeYear:
		return integer(scanTypeInt16, scanTypeUint16)
	case fieldTypeInt24, fieldTypeLong:
		return integer(scanTypeInt32, scanTypeUint32)
	case fieldTypeLongLong:
		return integer(scanTypeInt64, scanTypeUint64)
	case fieldTypeFloat:
		if notNull {
			return scanTypeFloat32
		}
		return scanTypeNullFloat
	case fieldTypeDouble:
		if notNull {
			return scanTypeFloat64
		}
		return scanTypeNullFloat
	case fieldTypeTimestamp, fieldTypeDate, fieldTypeDateTime, fieldTypeNewDate:
		return scanTypeNullTime
	case fieldTypeNULL:
		return scanTypeUnknown
	case fieldTypeBit:
		return scanTypeBytes
	case fieldTypeTinyBLOB, fieldTypeMediumBLOB, fieldTypeLongBLOB, fieldTypeBLOB,
		fieldTypeVarString, fieldTypeString, fieldTypeGeometry:
		if mf.charSet == binaryCollationID {
			return scanTypeBytes
		}
	default:
		if mf.fieldType > fieldTypeBit && mf.fieldType < fieldTypeJSON {
			return scanTypeUnknown
		}
	}
	if notNull {
		return scanTypeString
	}
	return scanTypeNullString
}

func (mf *mysqlField) precisionScale() (precision, scale int64, ok bool) {
	switch mf.fieldType {
	case fieldTypeNewDecimal, fieldTypeDecimal:
		if mf.decimals > 0 {
			return int64(mf.length) - 2, int64(mf.decimals), true
		}
		return int64(mf.length) - 1, 0, true
	case fieldTypeFloat, fieldTypeDouble:
		if mf.decimals == 0x1f {
			return math.MaxInt64, math.MaxInt64, true
		}
		return math.MaxInt64, int64(mf.decimals), true
	case fieldTypeTimestamp, fieldTypeDateTime, fieldTypeTime:
		return int64(mf.decimals), int64(mf.decimals), true
	}
	return 0, 0, false
}
