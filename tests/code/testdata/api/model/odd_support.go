package model

// What the model files of odd.go would hold besides the structs: the
// collection types and the constructors used without the pool.

type LogCollection []Log

func NewLog() *Log { return &Log{} }

func NewLogs() *LogCollection { return &LogCollection{} }

type ProductCollection []Product

func NewProduct() *Product { return &Product{} }

func NewProducts() *ProductCollection { return &ProductCollection{} }

type TagCollection []Tag

func NewTag() *Tag { return &Tag{} }

func NewTags() *TagCollection { return &TagCollection{} }

type ProductTagCollection []ProductTag

func NewProductTag() *ProductTag { return &ProductTag{} }

func NewProductTags() *ProductTagCollection { return &ProductTagCollection{} }

type PageCollection []Page

func NewPage() *Page { return &Page{} }

func NewPages() *PageCollection { return &PageCollection{} }
