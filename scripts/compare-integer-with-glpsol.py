#!/usr/bin/env python3
"""Runs orvessa-cli's branch and bound (depth-first and best-bound, each node from its parent's
tableau and solved anew) and Gomory's cuts (on the pure
integer models with whole data) on random small pure and mixed integer models, and glpsol on the
same models with their General and Binary sections, and compares the outcome and z.
Usage: compare-integer-with-glpsol.py CLI [COUNT] [SEED]"""
import json, random, subprocess, sys, tempfile
from fractions import Fraction

def model():
    n = random.randint(2, 5); m = random.randint(2, 5)
    sense = random.choice(["max", "min"])
    c = [random.randint(-6, 9) for _ in range(n)]
    whole = random.random() < 0.6
    def number():
        return random.randint(-3, 24) if whole else Fraction(random.randint(-6, 48), random.choice([1, 2, 4]))
    rows = []
    for _ in range(m):
        a = [random.choice([0, 0] + list(range(-4, 8))) for _ in range(n)]
        if all(v == 0 for v in a): a[0] = 1
        rows.append((a, random.choice(["<="] * 6 + [">="] * 2 + ["="]), number()))
    # Boxes on some variables, so that most relaxations are bounded.
    for j in range(n):
        if random.random() < 0.6:
            a = [0] * n; a[j] = 1
            rows.append((a, "<=", random.randint(1, 8)))
    free = [j for j in range(n) if random.random() < 0.1]
    neg = [j for j in range(n) if j not in free and random.random() < 0.08]
    pure = random.random() < 0.5
    kinds = []
    for j in range(n):
        if not pure and random.random() < 0.4: kinds.append("c")
        elif j not in free and j not in neg and random.random() < 0.2: kinds.append("b")
        else: kinds.append("i")
    if all(k == "c" for k in kinds): kinds[0] = "i"
    return sense, n, c, rows, free, neg, kinds

def num(v):
    v = Fraction(v)
    return str(v.numerator) if v.denominator == 1 else "%.10g" % float(v) if len(str(float(v))) < 12 else str(float(v))

def term(v, j, first):
    return ("-" if v < 0 else ("" if first else "+")) + str(abs(v)) + "x" + str(j + 1)

def orvessa_text(sense, n, c, rows, free, neg, kinds):
    lines = [sense + " z = " + " ".join(term(v, j, j == 0) for j, v in enumerate(c)), "when"]
    for a, rel, b in rows:
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        lines.append(" ".join(term(v, j, k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + num(b))
    if free or neg:
        lines.append("but")
        lines += ["x%d" % (j + 1) for j in free] + ["x%d <= 0" % (j + 1) for j in neg]
    ints = [j for j in range(n) if kinds[j] == "i"]
    bins = [j for j in range(n) if kinds[j] == "b"]
    if ints: lines += ["int"] + ["x%d" % (j + 1) for j in ints]
    if bins: lines += ["bin"] + ["x%d" % (j + 1) for j in bins]
    return "\r\n".join(lines) + "\r\n"

def lp_text(sense, n, c, rows, free, neg, kinds):
    out = ["Maximize" if sense == "max" else "Minimize",
           " obj: " + " ".join(("%+d x%d" % (v, j + 1)) for j, v in enumerate(c)), "Subject To"]
    for i, (a, rel, b) in enumerate(rows):
        out.append(" r%d: " % (i + 1) + " ".join(("%+d x%d" % (v, j + 1)) for j, v in enumerate(a) if v != 0) + " " + rel + " " + num(b))
    out.append("Bounds")
    for j in range(n):
        if kinds[j] == "b": continue  # Binary gives its own bounds
        if j in free: out.append(" x%d free" % (j + 1))
        elif j in neg: out.append(" -inf <= x%d <= 0" % (j + 1))
        else: out.append(" x%d >= 0" % (j + 1))
    ints = [j for j in range(n) if kinds[j] == "i"]
    bins = [j for j in range(n) if kinds[j] == "b"]
    if ints: out += ["General", " " + " ".join("x%d" % (j + 1) for j in ints)]
    if bins: out += ["Binary", " " + " ".join("x%d" % (j + 1) for j in bins)]
    out.append("End")
    return "\n".join(out) + "\n"

def glpsol(lp):
    with tempfile.TemporaryDirectory() as d:
        open(d + "/m.lp", "w").write(lp)
        # Without the presolvers: glpsol 5.0's MIP preprocessor stops on an assertion for some
        # models with equations, and the LP one hides which status the relaxation has.
        try:
            run = subprocess.run(["glpsol", "--nointopt", "--nopresol", "--tmlim", "10", "--lp", d + "/m.lp", "-w", d + "/out.txt"],
                                 capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            return "glpsol timeout", None
        # Without a solution file when the presolver already finds no point.
        try: lines = open(d + "/out.txt").read().splitlines()
        except FileNotFoundError: lines = []
    status, obj = None, None
    for line in lines:
        f = line.split()
        if line.startswith("c Status:"): status = " ".join(f[2:])
        elif f and f[0] == "s": obj = Fraction(f[5])
    if status == "INTEGER OPTIMAL": return "optimal", obj
    if status == "INTEGER EMPTY": return "infeasible", None
    if b"UNBOUNDED" in run.stdout: return "unbounded", None
    if b"NO PRIMAL FEASIBLE" in run.stdout or b"NO INTEGER FEASIBLE" in run.stdout: return "infeasible", None
    if b"TIME LIMIT EXCEEDED" in run.stdout: return "glpsol time limit", None
    return "undefined:" + str(status), None

def orvessa(cli, text, options):
    run = subprocess.run([cli, "--json"] + options + ["-"], input=text.encode(), capture_output=True, timeout=120)
    try:
        data = json.loads(run.stdout)
    except ValueError:
        raise SystemExit("orvessa-cli gave no JSON (status %d) on\n%s\n%s" % (run.returncode, text, run.stderr.decode()))
    return data["outcome"], (Fraction(data["z_exact"]) if data["z_exact"] is not None else None), run.returncode

def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    differences = 0
    tally = {}
    for case in range(count):
        mdl = model()
        text = orvessa_text(*mdl)
        expected, z = glpsol(lp_text(*mdl))
        runs = [("branchbound", []), ("best-bound", ["--best-bound"]), ("bigm", ["--relaxation", "bigm"]),
                ("fresh", ["--node-start", "fresh"]), ("best-bound fresh", ["--best-bound", "--node-start", "fresh"]),
                ("bigm fresh", ["--relaxation", "bigm", "--node-start", "fresh"])]
        sense, n, c, rows, free, neg, kinds = mdl
        whole = all(Fraction(b).denominator == 1 for _, _, b in rows)
        if all(k != "c" for k in kinds) and whole: runs.append(("gomory", ["--method", "gomory"]))
        for name, options in runs:
            outcome, value, status = orvessa(cli, text, options)
            if outcome == "limit":
                key = name + " limit"
            elif expected.startswith("glpsol"):
                key = name + " " + outcome + " (glpsol: no verdict in its time)"
            elif outcome == expected and (value == z or (z is not None and value is not None and abs(float(value) - float(z)) < 1e-6)):
                key = name + " " + outcome
            elif outcome == "unbounded" and expected == "infeasible":
                key = name + " unbounded relaxation, no integer point"  # no conclusion drawn, as said
            else:
                key = name + " DIFFERS"
                differences += 1
                print("case %d %s: orvessa %s %s, glpsol %s %s\n%s" % (case, name, outcome, value, expected, z, text))
            tally[key] = tally.get(key, 0) + 1
    for key in sorted(tally): print("%-55s %d" % (key, tally[key]))
    print("models: %d, differences: %d" % (count, differences))
    return 1 if differences else 0

if __name__ == "__main__":
    sys.exit(main())
