-- wrk script: one line of figures for http_bench.sh (latencies in microseconds).
done = function(summary, latency, requests)
  io.write(string.format("figures %.0f %d %d %d %d\n", summary.requests / (summary.duration / 1e6),
                         latency:percentile(50), latency:percentile(90), latency:percentile(99),
                         summary.errors.connect + summary.errors.read + summary.errors.write +
                         summary.errors.status + summary.errors.timeout))
end
