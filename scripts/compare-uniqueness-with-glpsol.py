#!/usr/bin/env python3
"""Checks orvessa-cli's "unique optimum" against glpsol on random degenerate models (many zero
right sides, free variables): where orvessa-cli reaches an optimum, glpsol --exact maximises and
minimises each variable over the optimal face (the model's rows and objective = z); the optimum is
unique exactly when every variable's maximum equals its minimum. A reported other optimum must meet
every row and sign with the same z, in exact fractions.
Usage: compare-uniqueness-with-glpsol.py CLI [COUNT] [SEED]"""
import importlib.util, json, os, random, subprocess, sys, tempfile
from fractions import Fraction as F

spec = importlib.util.spec_from_file_location(
    "compare", os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare-with-glpsol.py"))
compare = importlib.util.module_from_spec(spec)
spec.loader.exec_module(compare)

def degenerate_model():
    n = random.randint(2, 5); m = random.randint(2, 6)
    c = [random.choice([0, 0, 1, 2, -1, 3]) for _ in range(n)]
    rows = []
    for _ in range(m):
        a = [random.choice([0, 0, 1, -1, 2, -2, 3]) for _ in range(n)]
        if all(v == 0 for v in a): a[0] = 1
        rows.append((a, random.choice(["<=", "<=", ">=", "="]), random.choice([0, 0, 0, 1, 2, 4])))
    free = [j for j in range(n) if random.random() < 0.35]
    neg = [j for j in range(n) if j not in free and random.random() < 0.1]
    return random.choice(["max", "min"]), n, c, rows, free, neg

def face_range(mdl, z, k):
    """The least and greatest x_k over the optimal face, by glpsol --exact (None when unbounded)."""
    sense, n, c, rows, free, neg = mdl
    out = []
    for goal in ("Maximize", "Minimize"):
        lines = [goal, " obj: x%d" % (k + 1), "Subject To"]
        for i, (a, rel, b) in enumerate(rows):
            lines.append(" r%d: " % (i + 1) + " ".join("%+d x%d" % (v, j + 1) for j, v in enumerate(a) if v != 0) + " " + rel + " " + str(b))
        terms = " ".join("%+d x%d" % (v * z.denominator, j + 1) for j, v in enumerate(c) if v != 0)
        lines.append(" zrow: " + (terms if terms else "0 x1") + " = " + str(z.numerator))
        lines.append("Bounds")
        for j in range(n):
            lines.append(" x%d free" % (j + 1) if j in free else (" -inf <= x%d <= 0" % (j + 1) if j in neg else " x%d >= 0" % (j + 1)))
        lines.append("End")
        with tempfile.TemporaryDirectory() as d:
            open(d + "/m.lp", "w").write("\n".join(lines) + "\n")
            subprocess.run(["glpsol", "--exact", "--lp", d + "/m.lp", "-w", d + "/out.txt"], capture_output=True, timeout=60)
            status, obj = None, None
            for line in open(d + "/out.txt").read().splitlines():
                f = line.split()
                if line.startswith("c Status:"): status = f[2]
                elif f and f[0] == "s": obj = float(f[6])
        out.append(obj if status == "OPTIMAL" else None)
    return out

def meets(mdl, x, z):
    sense, n, c, rows, free, neg = mdl
    for a, rel, b in rows:
        left = sum(F(v) * x[j] for j, v in enumerate(a))
        if (rel == "<=" and left > b) or (rel == ">=" and left < b) or (rel == "=" and left != b): return False
    for j in range(n):
        if j not in free and ((j in neg and x[j] > 0) or (j not in neg and x[j] < 0)): return False
    return sum(F(v) * x[j] for j, v in enumerate(c)) == z

def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    faults = checked = multiple = 0
    for _ in range(count):
        mdl = degenerate_model()
        text = compare.orvessa_text(*mdl)
        for method in ("twophase", "bigm"):
            for bland in ([], ["--bland"]):
                p = subprocess.run([cli, "--method", method, "--json", "-"] + bland, input=text.encode(), capture_output=True)
                j = json.loads(p.stdout)
                if j.get("outcome") not in ("optimal", "multiple"): continue
                z = F(j["z_exact"])
                ranges = [face_range(mdl, z, k) for k in range(mdl[1])]
                unique = all(lo is not None and hi is not None and abs(hi - lo) < 1e-9 for hi, lo in ranges)
                checked += 1
                said = j["outcome"] == "optimal"
                other = j.get("other_optimum")
                if other and not meets(mdl, [F(v) for v in other], z):
                    faults += 1
                    print("OTHER POINT OFF THE FACE:", method, bland, repr(text))
                if said != unique:
                    faults += 1
                    print("UNIQUE" if said else "MULTIPLE", "but glpsol's face", ranges, method, bland, repr(text))
                multiple += not unique
    print("%d optima checked (%d not unique), %d faults" % (checked, multiple, faults))
    sys.exit(1 if faults else 0)

main()
