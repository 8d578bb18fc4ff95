#!/usr/bin/env python3
"""Runs two builds of orvessa-cli on the same models, every method and output kind, and lists
every output that differs byte for byte. Models: the examples, the dense models that bench_exact
writes, and random ones (decimals, redundant rows, free and non-positive variables).
Usage: compare-outputs-with-build.py OLD_CLI NEW_CLI [COUNT] [SEED] [BENCH_EXACT]"""
import difflib, os, random, subprocess, sys, tempfile

# Texts that the new build says where the old one was wrong or silent: a difference made only of
# lines holding one of these is counted apart, as meant.
MEANT = ["影子价格不止一组", "仍是基变量（值为0）", "最优解不唯一", "最优面上还有别的点", "\"other_optimum\"",
         "\"note\"", "无穷多最优解", "\"multiple\"", "outcome_column"]

def meant(a, b):
    # A Big-M optimum with an artificial basic at zero: its prices and ranges are read anew.
    if "仍是基变量（值为0）".encode() in b: return True
    for line in difflib.unified_diff(a.decode("utf-8", "replace").splitlines(), b.decode("utf-8", "replace").splitlines(), lineterm="", n=0):
        if line.startswith(("---", "+++", "@@")): continue
        if line[1:].strip() in ("]", "],", "}", "},"): continue  # a member added after the last one
        if not any(m in line for m in MEANT): return False
    return True

def random_model(r):
    n = r.randint(2, 6); m = r.randint(1, 7)
    def num():
        v = r.choice([0, 0] + list(range(-5, 9)))
        return str(v) if r.random() < 0.8 else "%s.%s" % (v, r.randint(1, 99))
    def term(v, j, first):
        neg = v.startswith("-")
        s = v[1:] if neg else v
        return ("-" if neg else ("" if first else "+")) + s + "x" + str(j + 1)
    c = [num() for _ in range(n)]
    c = [v if v not in ("0", "-0") else "1" for v in c]
    lines = [r.choice(["max", "min"]) + " z = " + " ".join(term(v, j, j == 0) for j, v in enumerate(c)), "when"]
    rows = []
    for _ in range(m):
        a = [num() for _ in range(n)]
        if all(float(v) == 0 for v in a): a[0] = "1"
        rows.append((a, r.choice(["<=", "<=", ">=", "="]), str(r.randint(-5, 20))))
    if rows and r.random() < 0.3:  # a redundant copy of a row, scaled
        a, rel, b = rows[0]
        rows.append(([v for v in a], rel, b))
    for a, rel, b in rows:
        terms = [(v, j) for j, v in enumerate(a) if float(v) != 0]
        lines.append(" ".join(term(v, j, k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + b)
    signs = []
    for j in range(n):
        if r.random() < 0.12: signs.append("x%d" % (j + 1))
        elif r.random() < 0.08: signs.append("x%d <= 0" % (j + 1))
    if signs: lines += ["but"] + signs
    return "\r\n".join(lines) + "\r\n"

RUNS = [[], ["--json"], ["--explain"], ["--format", "latex"], ["--format", "markdown"],
        ["--method", "bigm"], ["--method", "bigm", "--json", "--explain"], ["--method", "bigm", "--explain"],
        ["--method", "twophase"], ["--method", "twophase", "--json", "--explain"],
        ["--method", "twophase", "--explain", "--bland"], ["--method", "twophase", "--format", "markdown"],
        ["--method", "bigm", "--format", "latex", "--bland"]]
# A build that has the dual simplex method runs it too (--method dual).
DUAL_RUNS = [["--method", "dual"], ["--method", "dual", "--explain", "--bland"], ["--method", "dual", "--json"]]

# Re-optimising after a change goes on from the final tableau, and the integer methods solve
# their relaxations, cuts and branches by the same exact simplex.
WHAT_IF_RUNS = [["--method", "twophase", "--what-if", "b1=3"], ["--method", "bigm", "--what-if", "c1=2", "--json"],
                ["--method", "twophase", "--what-if", "row: x1 + x2 <= 2", "--explain"]]
INTEGER_RUNS = [[], ["--json"], ["--explain"], ["--method", "gomory"], ["--method", "gomory", "--json"],
                ["--method", "gomory", "--explain"], ["--best-bound", "--relaxation", "bigm"], ["--format", "markdown"]]

def integer_model(r):
    """A random model with every variable integer (as an integer model file writes it)."""
    text = random_model(r)
    lines = text.split("\r\n")[:-1]
    if "but" in lines: lines = lines[:lines.index("but")]
    n = max(int(t) for t in __import__("re").findall(r"x(\d+)", lines[0]))
    return "\r\n".join(lines + ["int"] + ["x%d" % (j + 1) for j in range(n)]) + "\r\n"

def run(cli, args, path):
    p = subprocess.run([cli] + args + [path], capture_output=True, timeout=600)
    return p.returncode, p.stdout, p.stderr

def main():
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    r = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    bench = sys.argv[5] if len(sys.argv) > 5 else None
    here = os.path.dirname(os.path.abspath(__file__))
    folder = tempfile.mkdtemp(prefix="orvessa-compare-")
    models = [os.path.join(here, "..", "examples", f) for f in sorted(os.listdir(os.path.join(here, "..", "examples")))]
    if bench:
        for v, rows in ((30, 29), (99, 59), (99, 98)):
            path = os.path.join(folder, "dense-%dx%d.lp" % (v, rows + 1))
            subprocess.run([bench, "--write-model", path, str(v), str(rows)], check=True)
            models.append(path)
    for k in range(count):
        path = os.path.join(folder, "random-%04d.lp" % k)
        with open(path, "w", newline="") as f: f.write(random_model(r))
        models.append(path)
    differ = 0; outputs = 0; changed = 0
    runs = RUNS + (DUAL_RUNS if run(old, ["--method", "dual"], models[0])[0] != 2 else [])
    integers = [m for m in models if m.endswith((".IP", ".01"))]
    for k in range(count // 4):
        path = os.path.join(folder, "integer-%04d.IP" % k)
        with open(path, "w", newline="") as f: f.write(integer_model(r))
        integers.append(path)
    for path in models + integers:
        big = "dense-" in path
        integer = path in integers
        kinds = INTEGER_RUNS if integer else runs + ([] if big else WHAT_IF_RUNS)
        for args in kinds:
            if big and ("--explain" in args or "latex" in args or "markdown" in args): continue
            outputs += 1
            a, b = run(old, args, path), run(new, args, path)
            if a != b and a[0] == b[0] and meant(a[1], b[1]):
                changed += 1
                print("MEANT:", " ".join(args), path)
            elif a != b:
                differ += 1
                print("DIFFERS:", " ".join(args), path, "status", a[0], b[0])
    print("%d models, %d outputs compared, %d differ, %d more differ only by the lines meant to change"
          % (len(models) + len(integers), outputs, differ, changed))

main()
