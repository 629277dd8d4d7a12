#!/usr/bin/env python3
"""Differential check of the Go reader against gofmt (a development aid, not
part of the test suite): mutates valid .go files of a corpus (truncation,
deleted bytes, inserted tokens, moved bytes) and compares which mutants each
side rejects.

usage: tools/goast_diff.py CHECKER [SEED] [COUNT] [CORPUS]
CHECKER is a program that takes .go paths and prints "path:line:col: msg"
for each file it rejects (build/bench/models/goast_check, built with -DFWK_BUILD_BENCH=ON)."""
import os, random, re, shutil, subprocess, sys, tempfile

checker = sys.argv[1]
random.seed(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
count = int(sys.argv[3]) if len(sys.argv) > 3 else 500
corpus = sys.argv[4] if len(sys.argv) > 4 else '/usr/lib/go/src'

files = []
for root, _, names in os.walk(corpus, followlinks=True):
    files += [os.path.join(root, n) for n in names if n.endswith('.go') and os.path.isfile(os.path.join(root, n))]
files.sort()
ok = subprocess.run(['gofmt', '-e', '-l'] + files, capture_output=True)
invalid = {l.split(':', 1)[0] for l in ok.stderr.decode(errors='replace').splitlines()}
files = [f for f in files if f not in invalid]

toks = ['(', ')', '{', '}', '[', ']', ',', ';', '.', ':', ':=', '=', '*', '<-', 'chan', 'func', 'type', 'var',
        'const', 'struct', 'interface', 'map', 'x', '1', '"s"', '...', '~', '|', 'go', 'defer', 'range', 'for',
        'if', 'else', 'switch', 'case', 'default', 'return', '\n', '//c\n', '/*c*/', '`', "'", '"', 'import',
        'package']
out = tempfile.mkdtemp(prefix='goast-diff-')
names = []
for i in range(count):
    src = open(random.choice(files), 'rb').read()
    pos = random.randrange(len(src) + 1)
    k = random.random()
    if k < 0.25:
        src = src[:pos]
    elif k < 0.5:
        src = src[:pos] + src[pos + random.randrange(1, 12):]
    elif k < 0.8:
        src = src[:pos] + random.choice(toks).encode() + src[pos:]
    else:
        n = random.randrange(1, 6)
        piece, src = src[pos:pos + n], src[:pos] + src[pos + n:]
        p2 = random.randrange(len(src) + 1)
        src = src[:p2] + piece + src[p2:]
    name = os.path.join(out, f'm{i}.go')
    open(name, 'wb').write(src)
    names.append(name)

pattern = re.compile(r'^(' + re.escape(out) + r'/m\d+\.go):', re.M)
g = subprocess.run(['gofmt', '-e', '-l'] + names, capture_output=True).stderr.decode(errors='replace')
o = subprocess.run([checker] + names, capture_output=True).stdout.decode(errors='replace')
gbad, obad = set(pattern.findall(g)), set(pattern.findall(o))
print(f'{count} mutants: gofmt rejects {len(gbad)}, we reject {len(obad)}')
for n in sorted(gbad - obad):
    print('accepted but gofmt rejects:', [l for l in g.splitlines() if l.startswith(n + ':')][:1])
for n in sorted(obad - gbad):
    print('rejected but gofmt accepts:', [l for l in o.splitlines() if l.startswith(n + ':')][:1])
shutil.rmtree(out)
sys.exit(1 if gbad != obad else 0)
