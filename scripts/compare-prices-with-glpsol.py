#!/usr/bin/env python3
"""Runs the exact methods and glpsol on random models with redundant rows (a row repeated as an
equation, or the sum of two rows), where runs end with an artificial basic at zero or drop a row.
Compares the outcome and z with glpsol, and checks in exact fractions, from the model alone, that
the reported shadow prices are dual feasible (each line's sign, each variable's dual line, yb = z),
that each reported range holds its current value, and that a reported other optimum meets every
line with the same z. Usage: compare-prices-with-glpsol.py CLI [COUNT] [SEED]"""
import importlib.util, json, os, random, subprocess, sys
from fractions import Fraction as F

spec = importlib.util.spec_from_file_location(
    "compare", os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare-with-glpsol.py"))
compare = importlib.util.module_from_spec(spec)
spec.loader.exec_module(compare)

def redundant_model():
    sense, n, c, rows, free, neg = compare.model()
    for _ in range(random.randint(1, 2)):
        a, b = random.randrange(len(rows)), random.randrange(len(rows))
        rows[a] = (rows[a][0], "=", rows[a][2]); rows[b] = (rows[b][0], "=", rows[b][2])
        coef = [x + (y if a != b else 0) for x, y in zip(rows[a][0], rows[b][0])]
        rhs = rows[a][2] + (rows[b][2] if a != b else 0)
        if all(v == 0 for v in coef): continue
        rows.insert(random.randint(0, len(rows)), (coef, "=", rhs))
    return sense, n, c, rows, free, neg

def check(j, sense, n, c, rows, free, neg):
    faults = []
    s = 1 if sense == "max" else -1
    y = [F(v) for v in j["duals_exact"]]
    z = F(j["z_exact"])
    for i, (a, rel, b) in enumerate(rows):
        sign = (y[i] > 0) - (y[i] < 0)
        if rel == "<=" and sign * s < 0: faults.append("price of line %d has the wrong sign" % (i + 1))
        if rel == ">=" and sign * s > 0: faults.append("price of line %d has the wrong sign" % (i + 1))
    if sum(y[i] * rows[i][2] for i in range(len(rows))) != z: faults.append("yb is not z")
    for k in range(n):
        d = (sum(y[i] * rows[i][0][k] for i in range(len(rows))) - c[k]) * s
        if k in free and d != 0: faults.append("dual line of free x%d" % (k + 1))
        elif k in neg and d > 0: faults.append("dual line of x%d <= 0" % (k + 1))
        elif k not in free and k not in neg and d < 0: faults.append("dual line of x%d" % (k + 1))
    for kind in ("rows", "variables"):
        for i, item in enumerate(j["sensitivity"][kind]):
            cur = F(item["rhs"] if kind == "rows" else item["cost"])
            low = item["rhs_low" if kind == "rows" else "cost_low"]
            high = item["rhs_high" if kind == "rows" else "cost_high"]
            if (low is not None and F(low) > cur) or (high is not None and F(high) < cur):
                faults.append("range of %s %d misses its value" % (kind, i + 1))
    other = j.get("other_optimum")
    if other:
        x = [F(v) for v in other]
        if sum(c[k] * x[k] for k in range(n)) != z: faults.append("other optimum has another z")
        if x == [F(v) for v in j["values_exact"]]: faults.append("other optimum is the same point")
        for i, (a, rel, b) in enumerate(rows):
            lhs = sum(a[k] * x[k] for k in range(n))
            if (rel == "<=" and lhs > b) or (rel == ">=" and lhs < b) or (rel == "=" and lhs != b):
                faults.append("other optimum breaks line %d" % (i + 1))
        for k in range(n):
            if (k in neg and x[k] > 0) or (k not in neg and k not in free and x[k] < 0):
                faults.append("other optimum breaks the sign of x%d" % (k + 1))
    return faults

def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    problems, optima, others, notes = 0, 0, 0, 0
    for _ in range(count):
        mdl = redundant_model()
        text = compare.orvessa_text(*mdl)
        status, z, _, _ = compare.glpsol(compare.lp_text(*mdl), mdl[1], len(mdl[3]))
        kind = {"OPTIMAL": "optimal", "UNBOUNDED": "unbounded", "INFEASIBLE": "infeasible",
                "UNDEFINED": "infeasible"}.get(status, status)
        for method in ("bigm", "twophase"):
            r = subprocess.run([cli, "--method", method, "--json", "-"], input=text.encode(), capture_output=True)
            j = json.loads(r.stdout)
            got = "optimal" if j.get("outcome") in ("optimal", "multiple") else j.get("outcome")
            if got != kind:
                print("outcome differs", method, got, kind, "\n" + text); problems += 1; continue
            if kind != "optimal": continue
            optima += 1
            others += bool(j.get("other_optimum"))
            notes += "note" in j["sensitivity"]
            if not compare.close(float(F(j["z_exact"])), z):
                print("z differs", method, j["z_exact"], z, "\n" + text); problems += 1
            for fault in check(j, *mdl):
                print(fault, method, "\n" + text); problems += 1
    print("models:", count, "optima checked:", optima, "with another optimum shown:", others,
          "with a note on the prices:", notes, "problems:", problems)
    sys.exit(1 if problems else 0)

if __name__ == "__main__":
    main()
