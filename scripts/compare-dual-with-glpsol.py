#!/usr/bin/env python3
"""Checks orvessa-cli's duality features against glpsol on random models (from
compare-with-glpsol.py):

  dual      the dual text of --dual, solved by glpsol and by orvessa-cli's two-phase method, has
            the primal's optimum (strong duality), infeasible and unbounded pair up, and at a
            unique non-degenerate primal optimum the dual's values are the primal's shadow prices;
  method    --method dual on random dual-feasible models agrees with glpsol (status, z, values);
  what-if   each kind of --what-if change (b, c, row, var) agrees with glpsol solving the changed
            model; the new values meet the changed model exactly and give the reported z.

Usage: compare-dual-with-glpsol.py CLI [COUNT] [SEED] [PART...]   (parts: dual method what-if)"""
import importlib.util, json, os, random, re, subprocess, sys
from fractions import Fraction

spec = importlib.util.spec_from_file_location(
    "compare", os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare-with-glpsol.py"))
compare = importlib.util.module_from_spec(spec)
spec.loader.exec_module(compare)

KIND = {"OPTIMAL": "optimal", "UNBOUNDED": "unbounded", "INFEASIBLE": "infeasible", "UNDEFINED": "infeasible",
        "NOFEAS": "infeasible"}


def run(cli, text, *options):
    r = subprocess.run([cli, *options, "-"], input=text.encode(), capture_output=True)
    return r.returncode, r.stdout.decode()


def parse_model(text):
    """A model text as orvessa-cli writes it: (sense, n, costs, rows, free, neg), numbers as Fractions."""
    lines = [l.strip() for l in text.replace("\r", "").split("\n") if l.strip()]
    term = re.compile(r"([+-]?)\s*([0-9./]*)x(\d+)")

    def terms(s):
        out = {}
        for sign, digits, index in term.findall(s.replace(" ", "")):
            v = Fraction(digits) if digits else Fraction(1)
            out[int(index) - 1] = -v if sign == "-" else v
        return out

    sense = lines[0].split()[0]
    cost = terms(lines[0].split("=", 1)[1])
    n = max(cost) + 1
    c = [cost.get(j, Fraction(0)) for j in range(n)]
    rows, free, neg, i = [], [], [], 2
    while i < len(lines) and lines[i] != "but":
        rel = "<=" if "<=" in lines[i] else (">=" if ">=" in lines[i] else "=")
        left, right = lines[i].split(rel)
        a = terms(left)
        rows.append(([a.get(j, Fraction(0)) for j in range(n)], rel, Fraction(right.strip())))
        i += 1
    for line in lines[i + 1:]:
        j = int(re.search(r"x(\d+)", line).group(1)) - 1
        (neg if "<=" in line else free).append(j)
    return sense, n, c, rows, free, neg


def lp_text(sense, n, c, rows, free, neg):
    """CPLEX LP text for glpsol, Fractions written as decimals (every number here is one)."""
    def num(v):
        return "%.12g" % float(v)
    out = ["Maximize" if sense == "max" else "Minimize",
           " obj: " + " ".join("%s%s x%d" % ("+" if v >= 0 else "-", num(abs(v)), j + 1) for j, v in enumerate(c)),
           "Subject To"]
    for i, (a, rel, b) in enumerate(rows):
        terms = " ".join("%s%s x%d" % ("+" if v >= 0 else "-", num(abs(v)), j + 1) for j, v in enumerate(a) if v != 0)
        out.append(" r%d: %s %s %s" % (i + 1, terms or "0 x1", rel, num(b)))
    out.append("Bounds")
    for j in range(n):
        out.append(" x%d free" % (j + 1) if j in free else (" -inf <= x%d <= 0" % (j + 1) if j in neg else " x%d >= 0" % (j + 1)))
    out.append("End")
    return "\n".join(out) + "\n"


def glpsol(mdl):
    status, z, values, duals = compare.glpsol(lp_text(*mdl), mdl[1], len(mdl[3]))
    return KIND.get(status, status), z, values, duals


def as_fractions(mdl):
    sense, n, c, rows, free, neg = mdl
    return sense, n, [Fraction(v) for v in c], [([Fraction(v) for v in a], r, Fraction(b)) for a, r, b in rows], free, neg


def outcome_kind(outcome):
    return "optimal" if outcome in ("optimal", "multiple") else outcome


def close(a, b):
    return abs(a - b) <= 1e-6 * max(1.0, abs(a), abs(b))


def meets(mdl, x):
    """True when x meets every line and sign of the model exactly."""
    sense, n, c, rows, free, neg = mdl
    for a, rel, b in rows:
        lhs = sum(ai * xi for ai, xi in zip(a, x))
        if (rel == "<=" and lhs > b) or (rel == ">=" and lhs < b) or (rel == "=" and lhs != b):
            return False
    return all((j in free) or (j in neg and x[j] <= 0) or (j not in neg and x[j] >= 0) for j in range(n))


def part_dual(cli, count, report):
    counts = {"pairs": 0, "optimal": 0, "unbounded": 0, "infeasible": 0, "prices": 0, "no text": 0}
    for _ in range(count):
        mdl = compare.model()
        text = compare.orvessa_text(*mdl)
        status, out = run(cli, text, "--dual", "--json")
        j = json.loads(out)
        if j["dual"] is None:
            counts["no text"] += 1
            continue
        dual_text = j["dual"]
        primal_kind, primal_z, _, _ = glpsol(mdl)
        dual_mdl = parse_model(dual_text)
        dual_kind, dual_z, _, _ = glpsol(dual_mdl)
        _, ours_out = run(cli, dual_text, "--method", "twophase", "--json")
        ours = json.loads(ours_out)
        ours_kind = outcome_kind(ours["outcome"])
        counts["pairs"] += 1
        counts[primal_kind] = counts.get(primal_kind, 0) + 1
        if ours_kind != dual_kind:
            report("dual text: orvessa %s, glpsol %s" % (ours_kind, dual_kind), text, dual_text)
        if primal_kind == "optimal":
            if dual_kind != "optimal" or not close(dual_z, primal_z):
                report("strong duality: primal z %s, dual %s %s" % (primal_z, dual_kind, dual_z), text, dual_text)
            if ours_kind == "optimal" and not close(float(Fraction(ours["z_exact"])), primal_z):
                report("dual z %s, primal z %s" % (ours["z_exact"], primal_z), text, dual_text)
            _, p_out = run(cli, text, "--method", "twophase", "--json")
            p = json.loads(p_out)
            final = p["tables"][-1]
            degenerate = any(Fraction(row[2]) == 0 for row in final[:-1])
            if p["outcome"] == "optimal" and not degenerate and ours_kind == "optimal":
                counts["prices"] += 1
                if [Fraction(v) for v in p["duals_exact"]] != [Fraction(v) for v in ours["values_exact"]]:
                    report("shadow prices %s, dual's values %s" % (p["duals_exact"], ours["values_exact"]), text, dual_text)
        elif primal_kind == "unbounded" and dual_kind != "infeasible":
            report("primal unbounded, dual %s" % dual_kind, text, dual_text)
        elif primal_kind == "infeasible" and dual_kind not in ("infeasible", "unbounded"):
            report("primal infeasible, dual %s" % dual_kind, text, dual_text)
    return counts


def dual_feasible_model():
    """Dual feasible at the slack start: a min model with costs >= 0 (or a max one with costs <= 0),
    "<=" and ">=" lines, variables >= 0 or <= 0 with the matching cost sign."""
    n = random.randint(2, 5)
    m = random.randint(2, 6)
    sense = random.choice(["max", "min"])
    neg = [j for j in range(n) if random.random() < 0.15]
    c = []
    for j in range(n):
        v = random.randint(0, 9)
        if sense == "max":
            v = -v
        c.append(-v if j in neg else v)
    rows = []
    for _ in range(m):
        a = [random.choice([0, 0] + list(range(-4, 8))) for _ in range(n)]
        if all(v == 0 for v in a):
            a[0] = 1
        rows.append((a, random.choice(["<=", ">=", ">="]), random.randint(-5, 20)))
    return sense, n, c, rows, [], neg


def part_method(cli, count, report):
    counts = {}
    for _ in range(count):
        mdl = dual_feasible_model()
        text = compare.orvessa_text(*mdl)
        kind, z, values, _ = glpsol(mdl)
        for bland in ([], ["--bland"]):
            _, out = run(cli, text, "--method", "dual", "--json", *bland)
            j = json.loads(out)
            got = outcome_kind(j["outcome"])
            if got != kind:
                report("--method dual %s: %s, glpsol %s" % (bland, got, kind), text)
                continue
            if kind == "optimal":
                x = [Fraction(v) for v in j["values_exact"]]
                if not close(float(Fraction(j["z_exact"])), z):
                    report("--method dual z %s, glpsol %s" % (j["z_exact"], z), text)
                if not meets(as_fractions(mdl), x):
                    report("--method dual values %s break the model" % j["values_exact"], text)
        counts[kind] = counts.get(kind, 0) + 1
    return counts


def changed_model(mdl, kind):
    """A random change of the kind, as orvessa-cli's CHANGE text, and the changed model."""
    sense, n, c, rows, free, neg = mdl
    rows = [(list(a), r, b) for a, r, b in rows]
    c = list(c)
    if kind == "b":
        i = random.randrange(len(rows))
        b = random.randint(-5, 25)
        rows[i] = (rows[i][0], rows[i][1], b)
        return "b%d=%d" % (i + 1, b), (sense, n, c, rows, free, neg)
    if kind == "c":
        k = random.randrange(n)
        c[k] = random.randint(-6, 12)
        return "c%d=%d" % (k + 1, c[k]), (sense, n, c, rows, free, neg)
    if kind == "row":
        a = [random.choice([0] + list(range(-3, 6))) for _ in range(n)]
        if all(v == 0 for v in a):
            a[random.randrange(n)] = 1
        rel = random.choice(["<=", "<=", ">=", "="])
        b = random.randint(-3, 15)
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        line = " ".join(compare.term(v, j, k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + str(b)
        return "row: " + line, (sense, n, c, rows + [(a, rel, b)], free, neg)
    cost = random.randint(-4, 12)
    column = [random.randint(-3, 6) for _ in rows]
    new_rows = [(a + [column[i]], r, b) for i, (a, r, b) in enumerate(rows)]
    return "var: " + ", ".join(str(v) for v in [cost] + column), (sense, n + 1, c + [cost], new_rows, free, neg)


def part_what_if(cli, count, report):
    counts = {}
    case = 0
    while case < count:  # COUNT changes, each from a model with an optimum
        mdl = compare.model()
        if glpsol(mdl)[0] != "optimal":
            continue
        text = compare.orvessa_text(*mdl)
        kind = ("b", "c", "row", "var")[case % 4]
        case += 1
        change, new = changed_model(mdl, kind)
        method = random.choice(["twophase", "bigm"])
        _, out = run(cli, text, "--method", method, "--json", "--what-if", change)
        w = json.loads(out)["what_if"]
        key = kind + " " + ("refused" if w.get("problem") else ("kept" if w["basis_kept"] else "changed"))
        counts[key] = counts.get(key, 0) + 1
        if w.get("problem"):
            continue
        want, z, _, _ = glpsol(new)
        got = outcome_kind(w["outcome"])
        if got != want:
            report("what-if %s (%s): %s, glpsol %s" % (change, method, got, want), text)
            continue
        if got == "optimal":
            if not close(float(Fraction(w["z_exact"])), z):
                report("what-if %s z %s, glpsol %s" % (change, w["z_exact"], z), text)
            x = [Fraction(v) for v in w["values_exact"]]
            f = as_fractions(new)
            if not meets(f, x) or sum(ci * xi for ci, xi in zip(f[2], x)) != Fraction(w["z_exact"]):
                report("what-if %s values %s do not meet the changed model or give z" % (change, w["values_exact"]), text)
    return counts


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    parts = sys.argv[4:] or ["dual", "method", "what-if"]
    problems = [0]

    def report(what, *texts):
        problems[0] += 1
        print(what)
        for t in texts:
            print("  " + t.replace("\r", "").replace("\n", "\n  "))

    for part, function in (("dual", part_dual), ("method", part_method), ("what-if", part_what_if)):
        if part in parts:
            print(part, function(cli, count, report))
    print("problems:", problems[0])
    sys.exit(1 if problems[0] else 0)


if __name__ == "__main__":
    main()
