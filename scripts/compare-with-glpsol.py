#!/usr/bin/env python3
"""Runs orvessa-cli's exact methods and glpsol on random models and compares status, z, the
values and the shadow prices (values and prices only where the optimum is unique and
non-degenerate, where they are well defined). Usage: compare-with-glpsol.py CLI [COUNT] [SEED]"""
import json, random, re, subprocess, sys, tempfile, os
from fractions import Fraction

def model():
    n = random.randint(2, 5); m = random.randint(2, 6)
    sense = random.choice(["max", "min"])
    c = [random.randint(-6, 9) for _ in range(n)]
    rows = []
    for _ in range(m):
        a = [random.choice([0, 0] + list(range(-4, 8))) for _ in range(n)]
        if all(v == 0 for v in a): a[0] = 1
        rows.append((a, random.choice(["<=", "<=", ">=", "="]), random.randint(-5, 20)))
    free = [j for j in range(n) if random.random() < 0.15]
    neg = [j for j in range(n) if j not in free and random.random() < 0.1]
    return sense, n, c, rows, free, neg

def term(v, j, first):
    s = ("-" if v < 0 else ("" if first else "+")) + str(abs(v)) + "x" + str(j + 1)
    return s

def orvessa_text(sense, n, c, rows, free, neg):
    lines = [sense + " z = " + " ".join(term(v, j, j == 0) for j, v in enumerate(c)), "when"]
    for a, rel, b in rows:
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        lines.append(" ".join(term(v, j, k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + str(b))
    if free or neg:
        lines.append("but")
        lines += ["x%d" % (j + 1) for j in free] + ["x%d <= 0" % (j + 1) for j in neg]
    return "\n".join(lines) + "\n"

def lp_text(sense, n, c, rows, free, neg):
    out = ["Maximize" if sense == "max" else "Minimize",
           " obj: " + " ".join(("%+d x%d" % (v, j + 1)) for j, v in enumerate(c)), "Subject To"]
    for i, (a, rel, b) in enumerate(rows):
        out.append(" r%d: " % (i + 1) + " ".join(("%+d x%d" % (v, j + 1)) for j, v in enumerate(a) if v != 0) + " " + rel + " " + str(b))
    out.append("Bounds")
    for j in range(n):
        if j in free: out.append(" x%d free" % (j + 1))
        elif j in neg: out.append(" -inf <= x%d <= 0" % (j + 1))
        else: out.append(" x%d >= 0" % (j + 1))
    out.append("End")
    return "\n".join(out) + "\n"

def glpsol(lp, n, m):
    with tempfile.TemporaryDirectory() as d:
        open(d + "/m.lp", "w").write(lp)
        run = subprocess.run(["glpsol", "--nopresol", "--lp", d + "/m.lp", "-w", d + "/out.txt"], capture_output=True, timeout=60)
        lines = open(d + "/out.txt").read().splitlines()
    values, duals, status, obj = {}, {}, None, None
    for line in lines:
        f = line.split()
        if line.startswith("c Status:"):
            status = f[2]
        elif f[0] == "s":  # s bas ROWS COLS PSTAT DSTAT OBJ
            obj = float(f[6])
        elif f[0] == "i":
            duals["r" + f[1]] = float(f[4])
        elif f[0] == "j":
            values["x" + f[1]] = float(f[3])
    # Without presolve glpsol names the status of every model; its log says which undefined
    # status means an unbounded one.
    if status == "UNDEFINED" and b"UNBOUNDED" in run.stdout:
        status = "UNBOUNDED"
    return status, obj, values, duals

def close(a, b):
    return abs(a - b) <= 1e-7 * max(1.0, abs(a), abs(b))

def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    problems = 0
    checked = {"optimal": 0, "unbounded": 0, "infeasible": 0, "values": 0}
    for case in range(count):
        mdl = model()
        text = orvessa_text(*mdl)
        status, z, values, duals = glpsol(lp_text(*mdl), mdl[1], len(mdl[3]))
        kind = {"OPTIMAL": "optimal", "UNBOUNDED": "unbounded", "INFEASIBLE": "infeasible",
                "UNDEFINED": "infeasible"}.get(status, status)
        results = {}
        for method in ("bigm", "twophase"):
            for bland in ([], ["--bland"]):
                r = subprocess.run([cli, "--method", method, "--json", *bland, "-"], input=text.encode(), capture_output=True)
                j = json.loads(r.stdout)
                if "outcome" not in j:
                    print("rejected", j["messages"], "\n" + text); problems += 1; break
                results[method + "".join(bland)] = j
                outcome = j["outcome"]
                got = "optimal" if outcome in ("optimal", "multiple") else outcome
                if got != kind:
                    print("status differs", method, bland, got, kind, "\n" + text); problems += 1; continue
                if kind == "optimal":
                    if not close(float(Fraction(j["z_exact"])), z):
                        print("z differs", method, j["z_exact"], z, "\n" + text); problems += 1
                    degenerate = any(t["degenerate"] for t in j["tableaux"]) or any(
                        Fraction(cell) == 0 for row in j["tables"][-1][:-1] for cell in row[2:3])
                    if outcome == "optimal" and not degenerate:
                        checked["values"] += 1
                        for k, v in enumerate(j["values_exact"]):
                            if not close(float(Fraction(v)), values.get("x%d" % (k + 1), 0.0)):
                                print("value differs", method, k + 1, v, values, "\n" + text); problems += 1
                        for i, y in enumerate(j["duals_exact"]):
                            if not close(float(Fraction(y)), duals.get("r%d" % (i + 1), 0.0)):
                                print("dual differs", method, i + 1, y, duals, "\n" + text); problems += 1
        checked[kind] = checked.get(kind, 0) + 1
    print("models:", count, checked, "problems:", problems)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
