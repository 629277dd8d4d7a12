#!/usr/bin/env python3
"""Throws malformed HTTP at a running `fwkgen serve` and watches it survive.

Starts the server in a scratch project (TCP on loopback), then sends
generated requests from several threads: broken request lines, huge and
many header fields, chunked bodies with bad sizes and trailers, pipelined
requests, and connections closed half-way. After each batch it checks the
process is alive and still answers; a death is recorded with the inputs
that led to it under OUT/crash-N/ and the server is started again.

    fuzz/serve_socket_fuzz.py build/fwkgen --minutes 30 --out /tmp/serve-fuzz
"""
import argparse
import json
import os
import random
import socket
import subprocess
import sys
import tempfile
import threading
import time

METHODS = [b"GET", b"POST", b"PUT", b"DELETE", b"HEAD", b"OPTIONS", b"PATCH", b"CONNECT", b"TRACE",
           b"G\x00T", b"", b"get", b"X" * 300]
PATHS = [b"/", b"/config/rbac/", b"/user/1", b"/%zz", b"/%00", b"*", b"http://h/x?y", b"//a/../..",
         b"/a?" + b"q=" * 500, b"/" + b"a" * 70000, b"/\xff\xfe", b"/login", b"/config/", b"nope"]
VERSIONS = [b"HTTP/1.1", b"HTTP/1.0", b"HTTP/2.0", b"HTTP/1.2", b"HTTP/9", b"HTTP/1.1 x", b"", b"HTTP/1.10",
            b"http/1.1"]
NAMES = [b"Host", b"Content-Length", b"Transfer-Encoding", b"Connection", b"Expect", b"Authorization",
         b"Origin", b"Cookie", b"Content-Type", b"X", b"Upgrade", b"Access-Control-Request-Method"]
VALUES = [b"x", b"chunked", b"gzip, chunked", b"chunked, gzip", b"100-continue", b"close", b"keep-alive",
          b"-1", b"0", b"18446744073709551616", b"99999999999", b"1, 2", b"Bearer abc", b"Bearer ",
          b"http://evil", b"application/json", b"multipart/form-data; boundary=zz",
          b"application/x-www-form-urlencoded", b"\x00", b"\x7f\xff", b" ", b""]
BIG = [100, 4095, 8192, 65533, 65534, 65535, 65536, 70000, 200000, 1 << 20]


def field(rng):
    r = rng.random()
    if r < 0.1:
        return b"X-" + b"n" * rng.choice(BIG) + b": v"
    if r < 0.2:
        return rng.choice(NAMES) + b": " + b"v" * rng.choice(BIG)
    if r < 0.25:
        return rng.choice([b"NoColon", b": empty", b" Leading: space", b"Tab\t: x", b"A:\r", b"\x00: x"])
    return rng.choice(NAMES) + rng.choice([b": ", b":", b" : "]) + rng.choice(VALUES)


def chunked(rng):
    out = b""
    for _ in range(rng.randint(0, 5)):
        size = rng.choice([0, 1, 5, 16, 100, 4096])
        data = b"d" * size
        head = rng.choice([b"%x" % size, b"%X" % size, b"%x;ext=1" % size, b"zz", b"-1",
                           b"ffffffffffffffffff", b"%x " % size, b""])
        out += head + b"\r\n" + data + rng.choice([b"\r\n", b"\n", b"", b"xx"])
    out += rng.choice([b"0\r\n\r\n", b"0\r\nT: v\r\n\r\n", b"0\r\nT: " + b"t" * rng.choice(BIG) + b"\r\n\r\n",
                       b"0\r\n" + b"T: v\r\n" * 5000 + b"\r\n", b"", b"0\r\n"])
    return out


def request(rng):
    line = rng.choice(METHODS) + b" " + rng.choice(PATHS) + b" " + rng.choice(VERSIONS)
    if rng.random() < 0.05:
        line = bytes(rng.getrandbits(8) for _ in range(rng.randint(0, 64)))
    fields = [b"Host: h"] if rng.random() < 0.9 else []
    count = rng.choice([0, 1, 3, 10, 100, 1000, 20000])
    fields += [field(rng) for _ in range(min(count, 50))]
    if count > 50:
        fields += [b"X-Many: v"] * count
    body = b""
    kind = rng.random()
    if kind < 0.3:
        fields.append(b"Transfer-Encoding: chunked")
        body = chunked(rng)
    elif kind < 0.6:
        body = b"{\"a\":1}" * rng.randint(0, 3)
        n = len(body) + rng.choice([0, 0, 0, -1, 1, 1000])
        fields.append(b"Content-Length: %d" % max(n, 0))
    eol = rng.choice([b"\r\n"] * 8 + [b"\n", b"\r"])
    return line + eol + eol.join(fields) + eol + eol + body


def exchange(port, rng, log):
    parts = [request(rng) for _ in range(rng.choice([1, 1, 1, 2, 5, 20]))]  # pipelined
    data = b"".join(parts)
    log.append(data)
    cut = rng.random() < 0.2
    if cut:
        data = data[:rng.randint(0, len(data))]
    try:
        s = socket.create_connection(("127.0.0.1", port), timeout=3)
    except OSError:
        return False
    try:
        pos = 0
        while pos < len(data):
            step = rng.choice([len(data), 1, 7, 512, 65536])
            s.sendall(data[pos:pos + step])
            pos += step
        if cut:
            if rng.random() < 0.5:
                s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
            return True
        s.shutdown(socket.SHUT_WR) if rng.random() < 0.3 else None
        while s.recv(65536):
            pass
    except OSError:
        pass
    finally:
        s.close()
    return True


def alive(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
            s.sendall(b"GET /config/rbac/ HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n")
            return s.recv(64).startswith(b"HTTP/1.1 ")
    except OSError:
        return False


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start(binary, project, port, timeout):
    with open(os.path.join(project, "config.json"), "w") as f:
        json.dump({"server": {"network": "tcp", "addr": "127.0.0.1:%d" % port, "readTimeout": timeout,
                              "writeTimeout": timeout, "idleTimeout": timeout}}, f)
    err = open(os.path.join(project, "stderr.txt"), "ab")
    p = subprocess.Popen([binary, "serve"], cwd=project, stdout=subprocess.DEVNULL, stderr=err)
    for _ in range(500):
        if alive(port):
            return p
        time.sleep(0.01)
    raise SystemExit("server did not start; see " + project)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--minutes", type=float, default=30)
    ap.add_argument("--threads", type=int, default=4)
    ap.add_argument("--timeout", type=int, default=3, help="the server's time-outs in seconds")
    ap.add_argument("--seed", type=int, default=int(time.time()))
    ap.add_argument("--out", default=tempfile.mkdtemp(prefix="serve-fuzz-"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    project = tempfile.mkdtemp(prefix="project-", dir=args.out)
    port = free_port()
    server = start(os.path.abspath(args.binary), project, port, args.timeout)
    end = time.time() + args.minutes * 60
    crashes = sent = 0
    batch = 0
    while time.time() < end:
        logs = [[] for _ in range(args.threads)]

        def work(i, seed):
            rng = random.Random(seed)
            for _ in range(20):
                exchange(port, rng, logs[i])

        threads = [threading.Thread(target=work, args=(i, args.seed * 100003 + batch * 31 + i))
                   for i in range(args.threads)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        batch += 1
        sent += sum(len(l) for l in logs)
        if server.poll() is not None or not alive(port):
            crashes += 1
            where = os.path.join(args.out, "crash-%d" % crashes)
            os.makedirs(where)
            for i, l in enumerate(logs):
                with open(os.path.join(where, "thread-%d.bin" % i), "wb") as f:
                    f.write(b"\n=====\n".join(l))
            print("crash %d (status %s) after %d exchanges; inputs in %s" % (crashes, server.poll(), sent, where),
                  flush=True)
            if server.poll() is None:
                server.kill()
            server.wait()
            server = start(os.path.abspath(args.binary), project, port, args.timeout)
        if batch % 50 == 0:
            print("%d exchanges, %d crashes" % (sent, crashes), flush=True)
    server.terminate()
    server.wait()
    print("done: %d exchanges in %.1f minutes, %d crashes, seed %d, server log %s/stderr.txt"
          % (sent, args.minutes, crashes, args.seed, project))
    return 1 if crashes else 0


if __name__ == "__main__":
    sys.exit(main())
