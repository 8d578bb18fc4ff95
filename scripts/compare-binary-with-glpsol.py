#!/usr/bin/env python3
"""Runs orvessa-cli's implicit enumeration on random 0-1 models (max and min, <=, >= and = rows,
whole and decimal data) and glpsol on the same models with their Binary section, and compares the
outcome and z; each optimal point orvessa-cli lists is checked against the rows and z as well.
Branch and bound on the same models, each node from its parent's tableau and solved anew, by
depth-first and best-bound, is compared with glpsol's outcome and z too.
Usage: compare-binary-with-glpsol.py CLI [COUNT] [SEED]"""
import json, random, subprocess, sys, tempfile
from fractions import Fraction

def model():
    n = random.randint(2, 10); m = random.randint(2, 5)
    sense = random.choice(["max", "min"])
    whole = random.random() < 0.7
    def number(low, high):
        return random.randint(low, high) if whole else Fraction(random.randint(4 * low, 4 * high), 4)
    c = [number(-6, 9) for _ in range(n)]
    rows = []
    for _ in range(m):
        a = [random.choice([0] + list(range(-4, 8))) for _ in range(n)]
        if all(v == 0 for v in a): a[0] = 1
        rel = random.choice(["<="] * 5 + [">="] * 3 + ["="])
        positive = sum(v for v in a if v > 0)
        if rel == "=":  # the row of a random point, so that some models with equations have points
            b = sum(v for v in a if random.random() < 0.5)
        elif rel == "<=":
            b = number(-2, max(positive, 1))
        else:
            b = number(-4, max(positive // 2, 1))
        rows.append((a, rel, b))
    return sense, n, c, rows

def num(v):
    v = Fraction(v)
    return str(v.numerator) if v.denominator == 1 else str(float(v))  # quarters: exact in decimals

def term(v, j, first):
    return (("-" if first else "- ") if v < 0 else ("" if first else "+ ")) + num(abs(v)) + "x" + str(j + 1)

def orvessa_text(sense, n, c, rows):
    lines = [sense + " z = " + " ".join(term(v, j, j == 0) for j, v in enumerate(c)), "when"]
    for a, rel, b in rows:
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        lines.append(" ".join(term(v, j, k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + num(b))
    lines += ["bin"] + ["x%d" % (j + 1) for j in range(n)]
    return "\r\n".join(lines) + "\r\n"

def lp_text(sense, n, c, rows):
    def linear(coefficients):
        return " ".join("%s %s x%d" % ("-" if v < 0 else "+", num(abs(v)), j + 1) for j, v in enumerate(coefficients) if v != 0) or "0 x1"
    out = ["Maximize" if sense == "max" else "Minimize", " obj: " + linear(c), "Subject To"]
    for i, (a, rel, b) in enumerate(rows):
        out.append(" r%d: %s %s %s" % (i + 1, linear(a), rel, num(b)))
    out += ["Binary", " " + " ".join("x%d" % (j + 1) for j in range(n)), "End"]
    return "\n".join(out) + "\n"

def glpsol(lp):
    with tempfile.TemporaryDirectory() as d:
        open(d + "/m.lp", "w").write(lp)
        run = subprocess.run(["glpsol", "--nopresol", "--lp", d + "/m.lp", "-w", d + "/out.txt"], capture_output=True, timeout=60)
        try: lines = open(d + "/out.txt").read().splitlines()
        except FileNotFoundError: lines = []
    status, obj = None, None
    for line in lines:
        f = line.split()
        if line.startswith("c Status:"): status = " ".join(f[2:])
        elif f and f[0] == "s": obj = Fraction(f[5])
    if status == "INTEGER OPTIMAL": return "optimal", obj
    if status == "INTEGER EMPTY": return "infeasible", None
    if b"NO PRIMAL FEASIBLE" in run.stdout or b"NO INTEGER FEASIBLE" in run.stdout: return "infeasible", None
    return "undefined:" + str(status), None

def point_fits(mdl, x, z):
    sense, n, c, rows = mdl
    for a, rel, b in rows:
        left = sum(Fraction(v) * x[j] for j, v in enumerate(a))
        if (rel == "<=" and left > b) or (rel == ">=" and left < b) or (rel == "=" and left != b): return False
    return sum(Fraction(v) * x[j] for j, v in enumerate(c)) == z

def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    differences = 0
    tally = {}
    for case in range(count):
        mdl = model()
        text = orvessa_text(*mdl)
        expected, z = glpsol(lp_text(*mdl))
        run = subprocess.run([cli, "--json", "--method", "enumeration", "-"], input=text.encode(), capture_output=True, timeout=60)
        data = json.loads(run.stdout)
        outcome = data["outcome"]
        value = Fraction(data["z_exact"]) if data["z_exact"] is not None else None
        optima = [[int(v) for v in point] for point in data["optima"]]
        same = outcome == expected and (value == z or (z is not None and value is not None and abs(float(value) - float(z)) < 1e-6))
        if same and outcome == "optimal" and not all(point_fits(mdl, x, value) for x in optima):
            same = False
        if same:
            key = outcome + (" with several optima" if len(optima) > 1 else "")
        else:
            key = "DIFFERS"
            differences += 1
            print("case %d: orvessa %s %s, glpsol %s %s\n%s" % (case, outcome, value, expected, z, text))
        tally[key] = tally.get(key, 0) + 1
        for name, options in [("branchbound", []), ("best-bound", ["--best-bound"]), ("fresh", ["--node-start", "fresh"]),
                              ("best-bound fresh", ["--best-bound", "--node-start", "fresh"])]:
            run = subprocess.run([cli, "--json"] + options + ["-"], input=text.encode(), capture_output=True, timeout=60)
            data = json.loads(run.stdout)
            value = Fraction(data["z_exact"]) if data["z_exact"] is not None else None
            if data["outcome"] == "limit":
                key = name + " limit"
            elif data["outcome"] == expected and (value == z or (z is not None and value is not None and abs(float(value) - float(z)) < 1e-6)):
                key = name + " " + expected
            else:
                key = name + " DIFFERS"
                differences += 1
                print("case %d %s: orvessa %s %s, glpsol %s %s\n%s" % (case, name, data["outcome"], value, expected, z, text))
            tally[key] = tally.get(key, 0) + 1
    for key in sorted(tally): print("%-40s %d" % (key, tally[key]))
    print("models: %d, differences: %d" % (count, differences))
    return 1 if differences else 0

if __name__ == "__main__":
    sys.exit(main())
