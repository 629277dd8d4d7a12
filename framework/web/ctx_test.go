package web

import (
	"bytes"
	"encoding/gob"
	"errors"
	"fmt"
	"math"
	"mime/multipart"
	"net/http/httptest"
	"reflect"
	"strings"
	"testing"
)

// bound returns a context bound to one in-memory request.
func bound(method, target, body string, ps Params, headers ...string) (*Ctx, *httptest.ResponseRecorder) {
	r := httptest.NewRequest(method, target, strings.NewReader(body))
	for i := 0; i+1 < len(headers); i += 2 {
		r.Header.Set(headers[i], headers[i+1])
	}
	w := httptest.NewRecorder()
	return acquireCtx(w, r, &ps, DefaultMaxBodyBytes, true), w
}

func TestQueryValuesAndPages(t *testing.T) {
	c, _ := bound("GET", "/x?page=x&pageSize=25&filter=a%3D1+b&orderBy=id&tag=1&tag=2&bad=%zz&n=300", "", nil)
	if c.QueryPage(1) != 1 || c.QueryPageSize(10) != 25 || c.QueryFilter() != "a=1 b" || c.QueryOrderBy() != "id" ||
		c.Query("tag") != "1" || c.Query("none") != "" || c.Query("bad") != "" {
		t.Errorf("query %v", c.query)
	}
	if v, err := c.QueryInt8("pageSize"); v != 25 || err != nil {
		t.Errorf("QueryInt8: %v %v", v, err)
	}
	if _, err := c.QueryInt("page"); err == nil || err.Error() != `strconv.ParseInt: parsing "x": invalid syntax` {
		t.Errorf("QueryInt: %v", err)
	}
	if v, err := c.QueryBool("none"); v || err == nil || err.Error() != `strconv.ParseBool: parsing "": invalid syntax` {
		t.Errorf("QueryBool: %v", err)
	}
	var size int64
	if err := c.TryParseQuery("pageSize", &size); err != nil || size != 25 {
		t.Errorf("TryParseQuery: %v %v", size, err)
	}
	var small int8
	if err := c.TryParseQuery("n", &small); err == nil || err.Error() != "tryParse(reflect.Value.OverflowInt)" {
		t.Errorf("TryParseQuery overflow: %v", err)
	}
}

func TestTypedGettersParseOrFailWithZero(t *testing.T) {
	c, _ := bound("GET", "/", "", Params{{"id", "300"}, {"neg", "-5"}, {"ok", "True"}, {"f", "1.25"}, {"big", "1e39"}})
	tests := []struct {
		name string
		got  func() (any, error)
		want any
		err  string
	}{
		{"Int16", func() (any, error) { return c.ParamInt16("id") }, int16(300), ""},
		{"Int", func() (any, error) { return c.ParamInt("neg") }, -5, ""},
		{"Int8", func() (any, error) { return c.ParamInt8("id") }, int8(0), `strconv.ParseInt: parsing "300": value out of range`},
		{"Uint8", func() (any, error) { return c.ParamUint8("id") }, uint8(0), `strconv.ParseUint: parsing "300": value out of range`},
		{"Uint", func() (any, error) { return c.ParamUint("neg") }, uint(0), `strconv.ParseUint: parsing "-5": invalid syntax`},
		{"Uint64", func() (any, error) { return c.ParamUint64("missing") }, uint64(0), `strconv.ParseUint: parsing "": invalid syntax`},
		{"Int32", func() (any, error) { return c.ParamInt32("f") }, int32(0), `strconv.ParseInt: parsing "1.25": invalid syntax`},
		{"Bool", func() (any, error) { return c.ParamBool("ok") }, true, ""},
		{"Float32", func() (any, error) { return c.ParamFloat32("f") }, float32(1.25), ""},
		{"Float32 range", func() (any, error) { return c.ParamFloat32("big") }, float32(0), `strconv.ParseFloat: parsing "1e39": value out of range`},
		{"Float64", func() (any, error) { return c.ParamFloat64("big") }, 1e39, ""},
		{"String", func() (any, error) { return c.ParamString("id") }, "300", ""},
	}
	for _, tt := range tests {
		got, err := tt.got()
		if got != tt.want || fmt.Sprint(err) != map[bool]string{true: "<nil>", false: tt.err}[tt.err == ""] {
			t.Errorf("%s: %v %v, want %v %q", tt.name, got, err, tt.want, tt.err)
		}
		if err != nil && !errors.Is(err, ErrInvalid) {
			t.Errorf("%s: %v is not a client error", tt.name, err)
		}
	}
}

func TestHeadersIdentityAndResponseHeaders(t *testing.T) {
	for _, tt := range []struct{ authorization, token string }{
		{"bearer abc", "abc"}, {"Bearer", ""}, {"BEARER x.y", "x.y"}, {"Basic abc", ""},
		{"Bearer ", ""}, {"Bearerabc", ""}, {"", ""}, {"bEaReR  two", " two"},
	} {
		c, _ := bound("GET", "/", "", nil, "Authorization", tt.authorization)
		if got := c.BearerToken(); got != tt.token {
			t.Errorf("%q: %q", tt.authorization, got)
		}
	}

	c, w := bound("GET", "/p?q", "", nil, "Origin", "http://a", "User-Agent", "ua",
		"X-Requested-With", "XMLHttpRequest", "Attrs", "a,b, c,", "Accept", "application/xml")
	if c.Origin() != "http://a" || c.UserAgent() != "ua" || !c.IsAjax() || c.Accept() != "application/xml" ||
		c.Host() != "example.com" || c.Path() != "/p" || c.Method() != "GET" || c.RemoteAddr() != "192.0.2.1:1234" ||
		c.Context() == nil || c.Request() == nil {
		t.Error("request getters")
	}
	if got := c.HeaderAttrs(); !reflect.DeepEqual(got, []string{"a", "b", " c", ""}) {
		t.Errorf("HeaderAttrs %q", got)
	}
	c.Init(7, -1)
	if c.UserID() != 7 || c.UserRight() != -1 {
		t.Error("Init")
	}
	c.SetOrigin("http://a")
	c.SetVersion("v1")
	c.SetContentType("application/xml")
	c.SetContentType("application/json") // the first one stays cached
	if c.ContentType() != "application/xml" {
		t.Errorf("ContentType %q", c.ContentType())
	}
	h := w.Header()
	if h.Get("Access-Control-Allow-Origin") != "http://a" || h.Get("Content-Type") != "application/json" ||
		h["Version"][0] != "v1" {
		t.Errorf("response headers %q", h)
	}

	none, _ := bound("GET", "/", "", nil)
	if none.HeaderAttrs() != nil || none.Param("x") != "" {
		t.Error("empty request")
	}
	// An empty cached type is no choice: SetContentType still caches.
	empty, _ := bound("GET", "/", "", nil)
	empty.ContentType()
	empty.SetContentType("application/json")
	if empty.ContentType() != "application/json" {
		t.Errorf("after an empty cache: %q", empty.ContentType())
	}
}

type login struct {
	User string `json:"user" xml:"User"`
	ID   uint64
	Tags []string
}

func TestTryParseBodyByContentType(t *testing.T) {
	var gobBody bytes.Buffer
	gob.NewEncoder(&gobBody).Encode(login{"gob", 3, nil})
	tests := []struct {
		contentType, body string
		want              login
		err               string
	}{
		{"application/json; charset=utf-8", `{"user":"ann","ID":5,"Tags":["a"],"extra":true}`, login{"ann", 5, []string{"a"}}, ""},
		{"application/xml", "<login><User>bob</User><ID>9</ID><Tags>x</Tags><Tags>y</Tags></login>", login{"bob", 9, []string{"x", "y"}}, ""},
		{"application/json", `{"ID":-1}`, login{}, "json: cannot unmarshal number -1 into Go struct field login.ID of type uint64"},
		{"application/xml", "<login><ID>x</ID></login>", login{}, `strconv.ParseUint: parsing "x": invalid syntax`},
		{"application/xml", "<login><ID>", login{}, "XML syntax error on line 1: unexpected EOF"},
		{"application/x-gob", gobBody.String(), login{"gob", 3, nil}, ""},
		{"application/x-gob", gobBody.String()[:gobBody.Len()-2], login{}, "gob: a message of 10 bytes announced, 8 follow"},
		{"application/octet-stream", "x", login{}, "content-type not supported"},
		{"text/plain", "x", login{}, "content-type not supported"},
		{"", "x", login{}, "content-type not supported"},
	}
	for _, tt := range tests {
		c, _ := bound("POST", "/", tt.body, nil, "Content-Type", tt.contentType)
		var got login
		err := c.TryParseBody(&got)
		if fmt.Sprint(err) != map[bool]string{true: "<nil>", false: tt.err}[tt.err == ""] ||
			(err == nil && !reflect.DeepEqual(got, tt.want)) {
			t.Errorf("%s: %+v %v", tt.contentType, got, err)
		}
		if err != nil && !errors.Is(err, ErrInvalid) && err != ErrContentTypeNotSupported {
			t.Errorf("%s: %v is not a client error", tt.contentType, err)
		}
	}
}

func TestFormValuesAndFiles(t *testing.T) {
	c, _ := bound("POST", "/?a=query&b=2", "a=body&c=%41+B", nil, "Content-Type", "application/x-www-form-urlencoded")
	if c.Form("a") != "body" || c.Form("b") != "2" || c.Form("c") != "A B" {
		t.Errorf("form %v", c.r.Form)
	}
	if v, err := c.FormInt("b"); v != 2 || err != nil {
		t.Errorf("FormInt %v %v", v, err)
	}
	var b uint16
	if err := c.TryParseForm("b", &b); err != nil || b != 2 {
		t.Errorf("TryParseForm %v %v", b, err)
	}
	if _, _, err := c.FormFile("a"); err == nil || err.Error() != "request Content-Type isn't multipart/form-data" {
		t.Errorf("FormFile: %v", err)
	}

	var body bytes.Buffer
	mw := multipart.NewWriter(&body)
	mw.WriteField("title", "hello")
	fw, _ := mw.CreateFormFile("upload", "../a b.txt")
	fw.Write([]byte("line1\r\nline2"))
	mw.Close()
	mp, _ := bound("POST", "/", body.String(), nil, "Content-Type", mw.FormDataContentType())
	f, fh, err := mp.FormFile("upload")
	if err != nil || mp.Form("title") != "hello" || fh.Filename != "a b.txt" || fh.Size != 12 {
		t.Fatalf("multipart: %v %+v", err, fh)
	}
	f.Close()
	if _, _, err := mp.FormFile("missing"); err == nil || err.Error() != "http: no such file" {
		t.Errorf("missing file: %v", err)
	}
}

func TestTryParseFillsTargetsOrExplains(t *testing.T) {
	var (
		i8  int8 = 5
		u16 uint16
		f32 float32
		f64 float64
		b   bool
		s   string
		pi  *int
		ppf **float64
	)
	type code string
	var named code
	tests := []struct {
		text   string
		target any
		err    string
		check  func() bool
	}{
		{"300", &i8, "tryParse(reflect.Value.OverflowInt)", func() bool { return i8 == 5 }},
		{"", &i8, "", func() bool { return i8 == 5 }},
		{"-7", &i8, "", func() bool { return i8 == -7 }},
		{"70000", &u16, "tryParse(reflect.Value.OverflowUint)", nil},
		{"x", &u16, `strconv.ParseUint: parsing "x": invalid syntax`, nil},
		{"-1", &u16, `strconv.ParseUint: parsing "-1": invalid syntax`, nil},
		{"2.5", &f32, "", func() bool { return f32 == 2.5 }},
		{"1e39", &f32, `strconv.ParseFloat: parsing "1e39": value out of range`, nil},
		{"inf", &f32, "", func() bool { return math.IsInf(float64(f32), 1) }},
		{"1e39", &f64, "", func() bool { return f64 == 1e39 }},
		{"T", &b, "", func() bool { return b }},
		{"yes", &b, `strconv.ParseBool: parsing "yes": invalid syntax`, nil},
		{"as is", &s, "", func() bool { return s == "as is" }},
		{"A-1", &named, "", func() bool { return named == "A-1" }},
		{"42", &pi, "", func() bool { return pi != nil && *pi == 42 }},
		{"0.5", &ppf, "", func() bool { return ppf != nil && *ppf != nil && **ppf == 0.5 }},
		{"1", nil, "TryParse(nil)", nil},
		{"1", (*int)(nil), "TryParse(nil)", nil},
		{"1", 5, "TryParse(non-pointer int)", nil},
		{"1", &[]int{}, "tryParse(unsupported type '[]int')", nil},
		{"1", &struct{}{}, "tryParse(unsupported type 'struct {}')", nil},
	}
	for _, tt := range tests {
		err := TryParse(tt.text, tt.target)
		if fmt.Sprint(err) != map[bool]string{true: "<nil>", false: tt.err}[tt.err == ""] {
			t.Errorf("%q into %T: %v, want %q", tt.text, tt.target, err, tt.err)
		}
		// Text that is no value is the client's fault; a target that takes
		// none is the caller's.
		callers := strings.HasPrefix(tt.err, "TryParse(") || strings.Contains(tt.err, "unsupported type")
		if err != nil && errors.Is(err, ErrInvalid) == callers {
			t.Errorf("%q into %T: client error %v", tt.text, tt.target, !callers)
		}
		if tt.check != nil && !tt.check() {
			t.Errorf("%q into %T: target not as expected", tt.text, tt.target)
		}
	}
}

// FuzzCtxParsers feeds arbitrary text to the typed getters, TryParse and
// the header and query readers: each either gives strconv's answer or an
// error, and none panics.
func FuzzCtxParsers(f *testing.F) {
	for _, seed := range []string{"42", "-128", "300", "1e39", "0x1p-2", "True", "", "%zz", "a=1&b=%&c", "Bearer x,y,,z", "\xff\xfe"} {
		f.Add(seed)
	}
	f.Fuzz(func(t *testing.T, text string) {
		r := httptest.NewRequest("GET", "/", nil)
		r.URL.RawQuery = text
		r.Header.Set("Attrs", text)
		r.Header.Set("Authorization", text)
		c := acquireCtx(httptest.NewRecorder(), r, &Params{{"v", text}}, 0, false)
		defer c.release()

		var i8 int8
		if err := TryParse(text, &i8); err == nil && text != "" {
			if want, err := c.ParamInt8("v"); err != nil || want != i8 {
				t.Errorf("TryParse(%q) = %d, ParamInt8 = %d %v", text, i8, want, err)
			}
		}
		var f32 float32
		TryParse(text, &f32)
		var u64 uint64
		TryParse(text, &u64)
		var p **bool
		TryParse(text, &p)
		c.QueryPage(1)
		c.QueryFilter()
		if attrs := c.HeaderAttrs(); attrs != nil && strings.Join(attrs, ",") != c.Get("Attrs") {
			t.Errorf("HeaderAttrs(%q) = %q", text, attrs)
		}
		if tok := c.BearerToken(); tok != "" && !strings.HasSuffix(c.Get("Authorization"), tok) {
			t.Errorf("BearerToken(%q) = %q", text, tok)
		}
	})
}
