#!/usr/bin/env python3
"""Checks every "unique optimum" orvessa-cli claims, of every kind and method, against glpsol on
random degenerate models: where orvessa-cli reaches an optimum, glpsol --exact maximises and
minimises each coordinate of the solution over the optimal face; the optimum is unique exactly
when every coordinate's maximum equals its minimum. An other optimum that orvessa-cli shows must
lie on that face, in exact fractions.
  linear models     twophase, bigm and dual (a dual-feasible start), each with and without
                    Bland's rule; the face of z; the coordinates x1..xn
  re-optimising     --what-if of each kind (b, c, row, var) after twophase; the changed model
  transportation    every start (northwest, leastcost, vogel) with either check; the face of the
                    total; the coordinates are the routes (a dummy's shipments follow from them)
  goal models       with and without Bland's rule; the face of the last priority's achievement
                    (each level held at its own); the coordinates x1..xn
  assignment        the Hungarian method; the face of the total; the coordinates the user's pairs
Integer models claim no uniqueness (branch and bound and the cuts report one optimum, implicit
enumeration lists every optimal point) and are not drawn.
Usage: compare-uniqueness-with-glpsol.py CLI [COUNT] [SEED] [KINDS]   (KINDS: comma list, default all)"""
import json, os, random, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction as F
from math import lcm

EPS = 1e-9

# --- a small LP and glpsol --------------------------------------------------------------------

class LP:
    """Variables with bounds (lo, hi; None for infinite) and rows {var: coefficient} rel rhs."""
    def __init__(self):
        self.bounds = {}
        self.rows = []
    def var(self, name, lo=F(0), hi=None):
        self.bounds[name] = (lo, hi)
    def row(self, coefs, rel, rhs):
        self.rows.append(({k: F(v) for k, v in coefs.items() if F(v) != 0}, rel, F(rhs)))

def integral(coefs, rhs):
    """The row times the least common multiple of its denominators: integers that glpsol reads exactly."""
    m = 1
    for v in list(coefs.values()) + [rhs]: m = lcm(m, v.denominator)
    return {k: int(v * m) for k, v in coefs.items()}, int(rhs * m)

def lp_text(lp, objective, sense):
    out = ["Maximize" if sense == "max" else "Minimize"]
    obj, _ = integral({k: F(v) for k, v in objective.items()}, F(0))
    first = next(iter(lp.bounds))
    out.append(" obj: " + (" ".join("%+d %s" % (v, k) for k, v in obj.items() if v) or "0 " + first))
    out.append("Subject To")
    for i, (coefs, rel, rhs) in enumerate(lp.rows):
        c, r = integral(coefs, rhs)
        out.append(" r%d: %s %s %d" % (i + 1, " ".join("%+d %s" % (v, k) for k, v in c.items()) or "0 " + first, rel, r))
    out.append("Bounds")
    for k, (lo, hi) in lp.bounds.items():
        if lo is None and hi is None: out.append(" %s free" % k)
        elif lo is None: out.append(" -inf <= %s <= %s" % (k, float(hi)))
        elif hi is None: out.append(" %s >= %s" % (k, float(lo)))
        else: out.append(" %s <= %s <= %s" % (float(lo), k, float(hi)))
    out.append("End")
    return "\n".join(out) + "\n"

def glpsol(lp, objective, sense):
    """glpsol --exact's status and objective value (None unless OPTIMAL)."""
    with tempfile.TemporaryDirectory() as d:
        open(d + "/m.lp", "w").write(lp_text(lp, objective, sense))
        subprocess.run(["glpsol", "--exact", "--lp", d + "/m.lp", "-w", d + "/out.txt"], capture_output=True, timeout=120)
        status, obj = None, None
        for line in open(d + "/out.txt").read().splitlines():
            f = line.split()
            if line.startswith("c Status:"): status = f[2]
            elif f and f[0] == "s": obj = float(f[6])
    return status, (obj if status == "OPTIMAL" else None)

def unique_over(lp, coordinates):
    """True when every coordinate has one value over the LP's feasible set (the optimal face);
    with the ranges found, None standing for an unbounded end."""
    ranges = []
    for k in coordinates:
        hi = glpsol(lp, {k: 1}, "max")[1]
        lo = glpsol(lp, {k: 1}, "min")[1]
        ranges.append((lo, hi))
        if lo is None or hi is None or hi - lo > EPS: return False, ranges
    return True, ranges

def cli(path, args, text):
    p = subprocess.run([path] + args + ["-"], input=text.encode(), capture_output=True, timeout=300)
    return json.loads(p.stdout) if p.stdout else {}

# --- linear models and re-optimising ------------------------------------------------------------

def linear_model(r, dual_feasible=False):
    n = r.randint(2, 5); m = r.randint(2, 6)
    if dual_feasible:  # min with costs >= 0 over "<=" and ">=" rows: the slack basis is dual feasible
        c = [r.choice([0, 0, 1, 2, 3]) for _ in range(n)]
        rels = ["<=", ">=", ">="]
        free, neg, sense = [], [], "min"
    else:
        c = [r.choice([0, 0, 1, 2, -1, 3]) for _ in range(n)]
        rels = ["<=", "<=", ">=", "="]
        free = [j for j in range(n) if r.random() < 0.35]
        neg = [j for j in range(n) if j not in free and r.random() < 0.1]
        sense = r.choice(["max", "min"])
    rows = []
    for _ in range(m):
        a = [r.choice([0, 0, 1, -1, 2, -2, 3]) for _ in range(n)]
        if all(v == 0 for v in a): a[0] = 1
        rows.append((a, r.choice(rels), r.choice([0, 0, 0, 1, 2, 4])))
    return {"sense": sense, "c": c, "rows": rows, "free": free, "neg": neg}

def term(v, name, first):
    v = F(v)
    s = str(abs(v)) if v.denominator == 1 else "%s" % float(abs(v))
    return ("-" if v < 0 else ("" if first else "+ ")) + s + name

def linear_text(mdl):
    c = mdl["c"]
    lines = [mdl["sense"] + " z = " + " ".join(term(v, "x%d" % (j + 1), j == 0) for j, v in enumerate(c)), "when"]
    for a, rel, b in mdl["rows"]:
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        lines.append(" ".join(term(v, "x%d" % (j + 1), k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + str(b))
    if mdl["free"] or mdl["neg"]:
        lines += ["but"] + ["x%d" % (j + 1) for j in mdl["free"]] + ["x%d <= 0" % (j + 1) for j in mdl["neg"]]
    return "\n".join(lines) + "\n"

def linear_lp(mdl):
    lp = LP()
    n = len(mdl["c"])
    for j in range(n):
        name = "x%d" % (j + 1)
        if j in mdl["free"]: lp.var(name, None, None)
        elif j in mdl["neg"]: lp.var(name, None, F(0))
        else: lp.var(name)
    for a, rel, b in mdl["rows"]:
        lp.row({"x%d" % (j + 1): v for j, v in enumerate(a)}, rel, b)
    return lp

def linear_meets(mdl, x, z):
    for a, rel, b in mdl["rows"]:
        left = sum(F(v) * x[j] for j, v in enumerate(a))
        if (rel == "<=" and left > b) or (rel == ">=" and left < b) or (rel == "=" and left != b): return False
    for j in range(len(mdl["c"])):
        if j not in mdl["free"] and ((j in mdl["neg"] and x[j] > 0) or (j not in mdl["neg"] and x[j] < 0)): return False
    return sum(F(v) * x[j] for j, v in enumerate(mdl["c"])) == z

def check_linear_claim(mdl, said, z, other, what):
    """The faults of one claim about a linear model: orvessa-cli's outcome against glpsol's face."""
    lp = linear_lp(mdl)
    lp.row({"x%d" % (j + 1): v for j, v in enumerate(mdl["c"])}, "=", z)
    unique, ranges = unique_over(lp, ["x%d" % (j + 1) for j in range(len(mdl["c"]))])
    faults = []
    if other and not linear_meets(mdl, [F(v) for v in other], z):
        faults.append("OTHER POINT OFF THE FACE: %s %r" % (what, linear_text(mdl)))
    if said != unique:
        faults.append("%s but glpsol's face %s: %s %r" % ("UNIQUE" if said else "MULTIPLE", ranges, what, linear_text(mdl)))
    return unique, faults

def linear_case(path, r):
    mdl = linear_model(r, dual_feasible=r.random() < 0.3)
    text = linear_text(mdl)
    claims = []
    methods = ["twophase", "bigm"] + (["dual"] if mdl["sense"] == "min" and all(v >= 0 for v in mdl["c"]) else [])
    for method in methods:
        for bland in ([], ["--bland"]):
            j = cli(path, ["--method", method, "--json"] + bland, text)
            if j.get("outcome") not in ("optimal", "multiple"): continue
            claims.append(("linear " + method + " ".join([""] + bland), check_linear_claim(
                mdl, j["outcome"] == "optimal", F(j["z_exact"]), j.get("other_optimum"), method + " " + " ".join(bland))))
    return claims

def changed(mdl, r):
    """A random change of the model: its --what-if text and the changed model."""
    n, m = len(mdl["c"]), len(mdl["rows"])
    new = {k: (list(v) if isinstance(v, list) else v) for k, v in mdl.items()}
    new["rows"] = [(list(a), rel, b) for a, rel, b in mdl["rows"]]
    kind = r.choice(["b", "c", "row", "var"])
    if kind == "b":
        i = r.randrange(m); v = r.choice([0, 0, 1, 2, 3, 5])
        a, rel, _ = new["rows"][i]
        new["rows"][i] = (a, rel, v)
        return "b%d=%d" % (i + 1, v), new
    if kind == "c":
        k = r.randrange(n); v = r.choice([0, 0, 1, -1, 2])
        new["c"][k] = v
        return "c%d=%d" % (k + 1, v), new
    if kind == "row":
        a = [r.choice([0, 1, -1, 2]) for _ in range(n)]
        if all(v == 0 for v in a): a[0] = 1
        rel = r.choice(["<=", ">=", "="]); b = r.choice([0, 0, 1, 2, 3])
        new["rows"].append((a, rel, b))
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        return "row: " + " ".join(term(v, "x%d" % (j + 1), q == 0) for q, (v, j) in enumerate(terms)) + " " + rel + " " + str(b), new
    cost = r.choice([0, 0, 1, -1, 2]); column = [r.choice([0, 1, -1, 2]) for _ in range(m)]
    new["c"].append(cost)
    new["rows"] = [(a + [column[i]], rel, b) for i, (a, rel, b) in enumerate(new["rows"])]
    return "var: " + ", ".join(str(v) for v in [cost] + column), new

def what_if_case(path, r):
    mdl = linear_model(r)
    change, new = changed(mdl, r)
    claims = []
    for bland in ([], ["--bland"]):
        j = cli(path, ["--method", "twophase", "--json", "--what-if", change] + bland, linear_text(mdl)).get("what_if", {})
        if j.get("outcome") not in ("optimal", "multiple"): continue
        claims.append(("what-if " + change.split(":")[0].split("=")[0].rstrip("0123456789") + " ".join([""] + bland),
                       check_linear_claim(new, j["outcome"] == "optimal", F(j["z_exact"]), j.get("other_optimum"),
                                          "--what-if %r %s" % (change, " ".join(bland)))))
    return claims

# --- transportation tables ------------------------------------------------------------------

def transport_table(r):
    m, n = r.randint(2, 4), r.randint(2, 4)
    sense = r.choice(["min", "min", "max"])
    cost = [[None if r.random() < 0.08 else r.choice([0, 1, 2, 2, 3, 4]) for _ in range(n)] for _ in range(m)]
    supply = [r.choice([0, 5, 5, 10, 15]) for _ in range(m)]
    demand = [r.choice([0, 5, 5, 10]) for _ in range(n)]
    if r.random() < 0.7:  # balanced, the usual source of degenerate plans
        gap = sum(supply) - sum(demand)
        if gap > 0: demand[-1] += gap
        else: supply[-1] -= gap
    return {"sense": sense, "cost": cost, "supply": supply, "demand": demand}

def transport_text(t):
    lines = [t["sense"]]
    for i, row in enumerate(t["cost"]):
        lines.append(" ".join("M" if c is None else str(c) for c in row) + " | " + str(t["supply"][i]))
    lines.append(" ".join(str(d) for d in t["demand"]))
    return "\n".join(lines) + "\n"

def transport_lp(t):
    lp = LP()
    m, n = len(t["supply"]), len(t["demand"])
    cells = [(i, j) for i in range(m) for j in range(n) if t["cost"][i][j] is not None]
    for i, j in cells: lp.var("x%d_%d" % (i + 1, j + 1))
    more, less = sum(t["supply"]) > sum(t["demand"]), sum(t["supply"]) < sum(t["demand"])
    for i in range(m):  # a dummy destination takes what a source keeps
        lp.row({"x%d_%d" % (i + 1, j + 1): 1 for (ii, j) in cells if ii == i}, "<=" if more else "=", t["supply"][i])
    for j in range(n):  # a dummy source stands for what a destination lacks
        lp.row({"x%d_%d" % (i + 1, j + 1): 1 for (i, jj) in cells if jj == j}, "<=" if less else "=", t["demand"][j])
    return lp, cells

def transport_case(path, r):
    t = transport_table(r)
    text = transport_text(t)
    claims = []
    for start in ("northwest", "leastcost", "vogel"):
        for check in ("potentials", "loops"):
            j = cli(path, ["--json", "--start", start, "--check", check], text)
            if j.get("outcome") not in ("optimal", "multiple"): continue
            z = F(j["z_exact"])
            lp, cells = transport_lp(t)
            lp.row({"x%d_%d" % (i + 1, jj + 1): t["cost"][i][jj] for i, jj in cells}, "=", z)
            unique, ranges = unique_over(lp, ["x%d_%d" % (i + 1, jj + 1) for i, jj in cells])
            faults = []
            other = j.get("other_optimum")
            if other:
                x = {(a - 1, b - 1): F(v) for a, b, v in other}
                if (any(k not in cells for k in x) or any(v < 0 for v in x.values()) or
                        sum(t["cost"][i][jj] * v for (i, jj), v in x.items()) != z or
                        any(not ok for ok in transport_sums_fit(t, x))):
                    faults.append("OTHER PLAN OFF THE FACE: %s %s %r" % (start, check, text))
            if (j["outcome"] == "optimal") != unique:
                faults.append("%s but glpsol's face %s: %s %s %r" % ("UNIQUE" if j["outcome"] == "optimal" else "MULTIPLE",
                                                                   ranges, start, check, text))
            claims.append(("transport " + start + " " + check, (unique, faults)))
    return claims

def transport_sums_fit(t, x):
    m, n = len(t["supply"]), len(t["demand"])
    more, less = sum(t["supply"]) > sum(t["demand"]), sum(t["supply"]) < sum(t["demand"])
    for i in range(m):
        s = sum(v for (a, b), v in x.items() if a == i)
        yield s <= t["supply"][i] if more else s == t["supply"][i]
    for j in range(n):
        s = sum(v for (a, b), v in x.items() if b == j)
        yield s <= t["demand"][j] if less else s == t["demand"][j]

# --- goal models ------------------------------------------------------------------------------

def goal_model(r):
    n = r.choice([2, 2, 3]); goals = r.randint(1, 3); hard = r.randint(0, 2)
    levels = r.randint(1, min(3, 2 * goals))
    devs = [(g, s) for g in range(1, goals + 1) for s in "-+"]
    r.shuffle(devs)
    terms = []  # (level, weight, goal, side); some deviations unpenalised
    for i, (g, s) in enumerate(devs):
        level = i + 1 if i < levels else r.randint(1, levels + 1)
        if level <= levels: terms.append((level, r.choice([1, 1, 2, 3]), g, s))
    rows = []
    for k in range(goals + hard):
        a = [r.choice([0, 0, 1, 1, 2, -1]) for _ in range(n)]
        if all(v == 0 for v in a): a[k % n] = 1
        if k < goals: rows.append([a, "=", r.choice([0, 0, 2, 5, 10]), k + 1])
        else: rows.append([a, r.choice(["<=", ">="]), r.choice([0, 3, 6, 10]), 0])
    for j in range(n):  # the language knows the variables its lines name
        if all(row[0][j] == 0 for row in rows): r.choice(rows)[0][j] = 1
    free = [j for j in range(n) if r.random() < 0.15]
    return {"n": n, "levels": levels, "terms": terms, "rows": rows, "free": free}

def goal_text(g):
    parts = []
    for level in range(1, g["levels"] + 1):
        mine = [("%d" % w if w != 1 else "") + "d%d%s" % (goal, s) for (l, w, goal, s) in g["terms"] if l == level]
        parts.append("P%d(%s)" % (level, " + ".join(mine)))
    lines = ["min z = " + " + ".join(parts), "when"]
    for a, rel, b, goal in g["rows"]:
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        left = " ".join(term(v, "x%d" % (j + 1), q == 0) for q, (v, j) in enumerate(terms))
        lines.append(left + (" + d%d- - d%d+ = %d" % (goal, goal, b) if goal else " %s %d" % (rel, b)))
    if g["free"]: lines += ["but"] + ["x%d" % (j + 1) for j in g["free"]]
    return "\n".join(lines) + "\n"

def goal_lp(g):
    lp = LP()
    for j in range(g["n"]): lp.var("x%d" % (j + 1), None if j in g["free"] else F(0), None)
    for a, rel, b, goal in g["rows"]:
        row = {"x%d" % (j + 1): v for j, v in enumerate(a)}
        if goal:
            lp.var("dm%d" % goal); lp.var("dp%d" % goal)
            row.update({"dm%d" % goal: 1, "dp%d" % goal: -1})
        lp.row(row, rel, b)
    return lp

def level_of(g, level):
    out = {}
    for (l, w, goal, s) in g["terms"]:
        if l == level:
            k = ("dm%d" if s == "-" else "dp%d") % goal
            out[k] = out.get(k, 0) + w
    return out

def goal_case(path, r):
    g = goal_model(r)
    text = goal_text(g)
    claims = []
    for bland in ([], ["--bland"]):
        j = cli(path, ["--json"] + bland, text)
        if j.get("outcome") != "optimal": continue
        lp = goal_lp(g)
        achievement = [F(v) for v in j["achievement"]]
        for level in range(1, g["levels"] + 1): lp.row(level_of(g, level), "=", achievement[level - 1])
        unique, ranges = unique_over(lp, ["x%d" % (k + 1) for k in range(g["n"])])
        faults = []
        # The achievement itself: each level at glpsol's least value with the levels above held.
        check = goal_lp(g)
        for level in range(1, g["levels"] + 1):
            best = glpsol(check, level_of(g, level), "min")[1]
            if best is None or abs(best - float(achievement[level - 1])) > 1e-6:
                faults.append("ACHIEVEMENT P%d %s, glpsol %s: %r" % (level, achievement[level - 1], best, text))
                break
            check.row(level_of(g, level), "=", achievement[level - 1])
        other = j.get("other_optimum")
        if other and not goal_point_on_face(g, [F(v) for v in other], achievement):
            faults.append("OTHER SOLUTION OFF THE FACE: %s %r" % (" ".join(bland), text))
        if (not j["multiple"]) != unique:
            faults.append("%s but glpsol's face %s: %s %r" % ("UNIQUE" if not j["multiple"] else "MULTIPLE", ranges, " ".join(bland), text))
        claims.append(("goal" + " ".join([""] + bland), (unique, faults)))
    return claims

def goal_point_on_face(g, x, achievement):
    """The point meets every hard line and, with its smallest deviations, reaches every level."""
    devs = {}
    for a, rel, b, goal in g["rows"]:
        left = sum(F(v) * x[k] for k, v in enumerate(a))
        if goal:
            devs["dm%d" % goal], devs["dp%d" % goal] = max(b - left, 0), max(left - b, 0)
        elif (rel == "<=" and left > b) or (rel == ">=" and left < b):
            return False
    if any(x[k] < 0 for k in range(g["n"]) if k not in g["free"]): return False
    return all(sum(w * devs[k] for k, w in level_of(g, level).items()) == achievement[level - 1]
               for level in range(1, g["levels"] + 1))

# --- assignment problems ------------------------------------------------------------------------

def assignment_case(path, r):
    rows = r.randint(2, 4); columns = r.choice([rows, rows, r.randint(2, 4)])
    sense = r.choice(["min", "max"])
    cells = [[None if r.random() < 0.08 else r.choice([0, 1, 1, 2, 2, 3]) for _ in range(columns)] for _ in range(rows)]
    text = sense + "\n" + "\n".join(" ".join("M" if c is None else str(c) for c in row) for row in cells) + "\n"
    j = cli(path, ["--json"], text)
    if j.get("outcome") != "optimal": return []
    z = F(j["z_exact"])
    lp = LP()
    pairs = [(i, k) for i in range(rows) for k in range(columns) if cells[i][k] is not None]
    for i, k in pairs: lp.var("x%d_%d" % (i + 1, k + 1), F(0), F(1))
    for i in range(rows): lp.row({"x%d_%d" % (i + 1, k + 1): 1 for (ii, k) in pairs if ii == i}, "<=" if rows > columns else "=", 1)
    for k in range(columns): lp.row({"x%d_%d" % (i + 1, k + 1): 1 for (i, kk) in pairs if kk == k}, "<=" if columns > rows else "=", 1)
    lp.row({"x%d_%d" % (i + 1, k + 1): cells[i][k] for i, k in pairs}, "=", z)
    unique, ranges = unique_over(lp, ["x%d_%d" % (i + 1, k + 1) for i, k in pairs])
    faults = []
    other = j.get("other_optimum")
    if other:
        used = [(a - 1, b - 1) for a, b in other]
        if (any(p not in pairs for p in used) or len({a for a, _ in used}) != len(used) or len({b for _, b in used}) != len(used)
                or len(used) != min(rows, columns) or sum(cells[a][b] for a, b in used) != z):
            faults.append("OTHER ASSIGNMENT OFF THE FACE: %r" % text)
    if (other is None) != unique:
        faults.append("%s but glpsol's face %s: %r" % ("UNIQUE" if other is None else "MULTIPLE", ranges, text))
    return [("assignment", (unique, faults))]

# --- the run ----------------------------------------------------------------------------------

KINDS = {"linear": linear_case, "what-if": what_if_case, "transport": transport_case, "goal": goal_case,
         "assignment": assignment_case}

def main():
    path = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    kinds = sys.argv[4].split(",") if len(sys.argv) > 4 else list(KINDS)
    jobs = [(kind, seed * 1000003 + k) for kind in kinds for k in range(count)]
    with ThreadPoolExecutor(max_workers=int(os.environ.get("ORVESSA_JOBS", "4"))) as pool:
        results = list(pool.map(lambda job: KINDS[job[0]](path, random.Random(job[1])), jobs))
    tally = {}
    faults = 0
    for claims in results:
        for what, (unique, found) in claims:
            checked, multiple = tally.get(what, (0, 0))
            tally[what] = (checked + 1, multiple + (not unique))
            for f in found: print(f)
            faults += len(found)
    for what in sorted(tally):
        print("%-32s %6d optima checked, %5d not unique" % (what, *tally[what]))
    total = sum(c for c, _ in tally.values())
    print("%d models, %d optima checked (%d not unique), %d faults" %
          (len(jobs), total, sum(m for _, m in tally.values()), faults))
    sys.exit(1 if faults else 0)

main()
