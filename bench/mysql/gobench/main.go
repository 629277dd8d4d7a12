// The Go driver through database/sql on the workloads of client_bench.cc
// and mariadb_bench.cc: prepared point selects, one query streaming a
// million rows, inserts in one transaction. The tables are made by
// scripts/bench-mysql; each workload checks what it read or wrote.
package main

import (
	"database/sql"
	"fmt"
	"os"
	"runtime/pprof"
	"strconv"
	"syscall"
	"time"

	_ "github.com/fernwick/framework/mysql"
)

const (
	pointSelects = 20000
	streamRows   = 1000000
	inserts      = 20000
)

// rssKiB is the resident set size in KiB.
func rssKiB() int64 {
	b, err := os.ReadFile("/proc/self/statm")
	if err != nil {
		return 0
	}
	var pages, rss int64
	fmt.Sscan(string(b), &pages, &rss)
	return rss * int64(os.Getpagesize()) / 1024
}

// cpuSeconds is the user and system time of this process.
func cpuSeconds() float64 {
	var u syscall.Rusage
	syscall.Getrusage(syscall.RUSAGE_SELF, &u)
	return float64(u.Utime.Sec+u.Stime.Sec) + float64(u.Utime.Usec+u.Stime.Usec)/1e6
}

type timer struct {
	start time.Time
	cpu   float64
}

func newTimer() timer { return timer{time.Now(), cpuSeconds()} }

func report(workload string, ops int, t timer, rssBefore, rssPeak int64) {
	s := time.Since(t.start).Seconds()
	fmt.Printf("%-8s %-22s %8d ops %8.3f s %10.0f ops/s  cpu %6.3f s  rss %6d KiB -> peak %6d KiB\n",
		"go", workload, ops, s, float64(ops)/s, cpuSeconds()-t.cpu, rssBefore, rssPeak)
}

func wanted(workload string) bool {
	only := os.Getenv("FWK_BENCH_ONLY")
	return only == "" || only == workload
}

func fail(what string, err error) {
	fmt.Fprintf(os.Stderr, "%s: %v\n", what, err)
	os.Exit(1)
}

func main() {
	dsn := os.Getenv("FWK_TEST_MYSQL_USER") + ":" + os.Getenv("FWK_TEST_MYSQL_PASSWORD") +
		"@tcp(127.0.0.1:" + os.Getenv("FWK_TEST_MYSQL_PORT") + ")/fwk_bench?" + os.Getenv("FWK_BENCH_DSN_PARAMS")
	if path := os.Getenv("FWK_BENCH_CPUPROFILE"); path != "" {
		f, err := os.Create(path)
		if err != nil {
			fail("profile", err)
		}
		pprof.StartCPUProfile(f)
		defer pprof.StopCPUProfile()
	}
	db, err := sql.Open("mysql", dsn)
	if err != nil {
		fail("open", err)
	}
	defer db.Close()
	if err := db.Ping(); err != nil {
		fail("ping", err)
	}

	if wanted("point") {
		st, err := db.Prepare("SELECT id, name, val FROM bench_point WHERE id = ?")
		if err != nil {
			fail("prepare", err)
		}
		before := rssKiB()
		t := newTimer()
		var sum, want int64
		for i := 0; i < pointSelects; i++ {
			var id int64
			var name string
			var val float64
			if err := st.QueryRow(i%1000+1).Scan(&id, &name, &val); err != nil {
				fail("select", err)
			}
			sum += id
			want += int64(i%1000 + 1)
		}
		report("prepared point select", pointSelects, t, before, rssKiB())
		if sum != want {
			fail("point selects", fmt.Errorf("sum of ids %d, want %d", sum, want))
		}
		st.Close()
	}

	if wanted("stream") {
		before := rssKiB()
		peak := before
		t := newTimer()
		rows, err := db.Query("SELECT id, name, val FROM bench_stream")
		if err != nil {
			fail("query", err)
		}
		n := 0
		var sum int64
		var id int64
		var name string
		var val float64
		for rows.Next() {
			if err := rows.Scan(&id, &name, &val); err != nil {
				fail("scan", err)
			}
			sum += id
			if n++; n%100000 == 0 {
				if r := rssKiB(); r > peak {
					peak = r
				}
			}
		}
		if err := rows.Err(); err != nil {
			fail("rows", err)
		}
		if r := rssKiB(); r > peak {
			peak = r
		}
		report("stream 1M rows", n, t, before, peak)
		if n != streamRows || sum != int64(streamRows)*(streamRows+1)/2 {
			fail("stream", fmt.Errorf("%d rows with id sum %d", n, sum))
		}
	}

	if wanted("insert") {
		if _, err := db.Exec("TRUNCATE TABLE bench_insert"); err != nil {
			fail("truncate", err)
		}
		before := rssKiB()
		t := newTimer()
		tx, err := db.Begin()
		if err != nil {
			fail("begin", err)
		}
		st, err := tx.Prepare("INSERT INTO bench_insert (id, name, val) VALUES (?, ?, ?)")
		if err != nil {
			fail("prepare", err)
		}
		for i := 0; i < inserts; i++ {
			if _, err := st.Exec(i, "name"+strconv.Itoa(i), float64(i)*1.5); err != nil {
				fail("insert", err)
			}
		}
		st.Close()
		if err := tx.Commit(); err != nil {
			fail("commit", err)
		}
		report("inserts in one tx", inserts, t, before, rssKiB())
		var count, sum int64
		if err := db.QueryRow("SELECT COUNT(*), SUM(id) FROM bench_insert").Scan(&count, &sum); err != nil {
			fail("count", err)
		}
		if count != inserts || sum != int64(inserts)*(inserts-1)/2 {
			fail("inserts", fmt.Errorf("%d rows with id sum %d", count, sum))
		}
	}
}
