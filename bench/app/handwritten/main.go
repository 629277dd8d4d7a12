// Command handwritten serves the list and detail of products as a developer
// would write them by hand with net/http and database/sql, through the
// framework's MySQL driver: the baseline of the generated application in
// bench/app/app_bench.sh. Like the generated application it asks the token
// service about every request's bearer token, and it answers the same
// bytes.
//
//	handwritten ADDR DSN TOKEN-URL
package main

import (
	"database/sql"
	"encoding/json"
	"errors"
	"log"
	"net/http"
	"os"
	"strconv"
	"strings"
	"time"

	_ "github.com/fernwick/framework/mysql"
)

type product struct {
	ID         uint64     `json:"id"`
	CategoryID uint64     `json:"categoryID"`
	Sku        string     `json:"sku"`
	Title      string     `json:"title"`
	Price      float64    `json:"price"`
	Notes      *string    `json:"notes"`
	Status     int        `json:"status"`
	CreatedAt  *time.Time `json:"createdAt"`
	UpdatedAt  *time.Time `json:"updatedAt"`
}

const columns = "SELECT `id`, `category_id`, `sku_code`, `title`, `price`, `status`, `created_at`, `updated_at` FROM `products` "

var (
	db       *sql.DB
	tokenURL string
	client   = &http.Client{Timeout: 10 * time.Second}
)

func scan(row interface{ Scan(...any) error }, p *product) error {
	return row.Scan(&p.ID, &p.CategoryID, &p.Sku, &p.Title, &p.Price, &p.Status, &p.CreatedAt, &p.UpdatedAt)
}

// authorized asks the token service who holds the request's token and
// whether they may read.
func authorized(r *http.Request) bool {
	auth := r.Header.Get("Authorization")
	if !strings.HasPrefix(auth, "Bearer ") {
		return false
	}
	req, err := http.NewRequestWithContext(r.Context(), http.MethodGet, tokenURL, nil)
	if err != nil {
		return false
	}
	req.Header.Set("Authorization", auth)
	res, err := client.Do(req)
	if err != nil {
		return false
	}
	defer res.Body.Close()
	var caller struct {
		UserID    uint64 `json:"userID"`
		UserRight int64  `json:"userRight"`
	}
	if res.StatusCode != http.StatusOK || json.NewDecoder(res.Body).Decode(&caller) != nil {
		return false
	}
	return caller.UserRight&1 != 0
}

func answer(w http.ResponseWriter, status int, v any) {
	w.Header().Set("Content-Type", "application/json")
	w.WriteHeader(status)
	json.NewEncoder(w).Encode(v)
}

func products(w http.ResponseWriter, r *http.Request) {
	if !authorized(r) {
		answer(w, http.StatusUnauthorized, "unauthorized")
		return
	}
	id := strings.TrimPrefix(r.URL.Path, "/product/")
	if id != "" {
		n, err := strconv.ParseUint(id, 10, 64)
		if err != nil {
			answer(w, http.StatusBadRequest, err.Error())
			return
		}
		var p product
		err = scan(db.QueryRow(columns+"WHERE `id` = ? AND `status` >= 0", n), &p)
		if errors.Is(err, sql.ErrNoRows) {
			answer(w, http.StatusNotFound, "not found")
		} else if err != nil {
			answer(w, http.StatusBadRequest, err.Error())
		} else {
			answer(w, http.StatusOK, &p)
		}
		return
	}
	rows, err := db.Query(columns+"WHERE `status` >= 0 limit ? offset ?", 20, 0)
	if err != nil {
		answer(w, http.StatusBadRequest, err.Error())
		return
	}
	defer rows.Close()
	list := make([]product, 0, 20)
	for rows.Next() {
		var p product
		if err := scan(rows, &p); err != nil {
			answer(w, http.StatusBadRequest, err.Error())
			return
		}
		list = append(list, p)
	}
	answer(w, http.StatusOK, list)
}

func main() {
	if len(os.Args) != 4 {
		log.Fatal("usage: handwritten ADDR DSN TOKEN-URL")
	}
	var err error
	if db, err = sql.Open("mysql", os.Args[2]); err != nil {
		log.Fatal(err)
	}
	// Connections stay open between requests, as many as wrk keeps busy.
	db.SetMaxIdleConns(64)
	tokenURL = os.Args[3]
	http.HandleFunc("/product/", products)
	log.Fatal(http.ListenAndServe(os.Args[1], nil))
}
