package config

import (
	"sort"
	"strings"
)

const (
	Read int64 = 1 << iota
	Write
)

// CreateRbacConfig return *RightCollection
func CreateRbacConfig() *RightCollection {
	cfg := &RightCollection{
	}
	sort.Sort(cfg)
	return cfg
}

// Right struct
type Right struct {
	Key   string `json:"key"`
	Value int64  `json:"value"`
}

// RightCollection struct
type RightCollection []Right

// Len return len
func (o *RightCollection) Len() int { return len(*o) }

// Swap swap i, j
func (o *RightCollection) Swap(i, j int) { (*o)[i], (*o)[j] = (*o)[j], (*o)[i] }

// Less compare i, j
func (o *RightCollection) Less(i, j int) bool { return (*o)[i].Key < (*o)[j].Key }

// Search uses binary search to find and return the smallest index Value
func (o *RightCollection) Search(key string) int64 {
	i := sort.Search(len(*o), func(i int) bool { return (*o)[i].Key >= key })
	if i < len(*o) && (*o)[i].Key == key {
		return (*o)[i].Value
	}
	return 0
}

// Sum sum right.value
func (o *RightCollection) Sum() int64 {
	var sum int64
	for _, right := range *o {
		sum += right.Value
	}
	return sum
}

// Keys get keys by userRight
func (o *RightCollection) Keys(userRight int64) string {
	keys := make([]string, 0, len(*o))
	for _, right := range *o {
		if right.Value&userRight > 0 {
			keys = append(keys, right.Key)
		}
	}
	return strings.Join(keys, ",")
}

func rightKey(val int64) string {
	switch val {
	case Read:
		return "read"
	case Write:
		return "write"
	default:
		return ""
	}
}
