#!/usr/bin/env python3
"""Solves random goal-programming models with orvessa-cli and with glpsol (its exact simplex) the sequential way: one
linear program per priority, each minimising its level's weighted deviations with the levels above
held at what glpsol reached for them. Compares the outcome (infeasible hard lines or a satisfying
solution) and the achievement of every level; checks that orvessa's point meets every line and
gives its own achievement. For two decision variables it also asks for the graph (--graph) and
checks that glpsol's point of the last program lies in the last step's region of satisfying
points (where it lies inside the picture's box).
Usage: compare-goal-with-glpsol.py CLI [COUNT] [SEED]"""
import json, random, subprocess, sys, tempfile, os
from fractions import Fraction

cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 500
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)

def model():
    n = random.choice([1, 2, 2, 3, 4])
    goals = random.randint(1, 4)
    hard = random.randint(0, 3)
    levels = random.randint(1, min(4, 2 * goals))
    rows = []
    for r in range(goals + hard):
        a = [random.choice([0, 0] + list(range(-3, 7)) + [Fraction(1, 2), Fraction(5, 2)]) for _ in range(n)]
        if r < goals:
            rows.append((a, "=", random.randint(-5, 25), r + 1))
        else:
            rows.append((a, random.choice(["<=", "<=", ">=", "="]), random.randint(-5, 30), 0))
    devs = [(g, s) for g in range(1, goals + 1) for s in "-+"]
    random.shuffle(devs)
    terms = []  # (level, weight, goal, side)
    for i, (g, s) in enumerate(devs):
        level = i + 1 if i < levels else random.randint(1, levels + 1)
        if level <= levels:
            terms.append((level, random.choice([1, 1, 2, 3, Fraction(3, 2)]), g, s))
    signs = [random.choice(["", "", "", "", "free", "neg"]) for _ in range(n)]
    return n, rows, levels, terms, signs

def num(v):
    v = Fraction(v)
    return str(v.numerator) if v.denominator == 1 else str(float(v))  # halves only: exact decimals

def orvessa_text(n, rows, levels, terms, signs):
    obj = []
    for level in range(1, levels + 1):
        inner = " + ".join((num(w) if w != 1 else "") + "d%d%s" % (g, s) for (l, w, g, s) in terms if l == level)
        obj.append("P%d(%s)" % (level, inner))
    lines = ["min z = " + " + ".join(obj), "when"]
    for a, rel, b, goal in rows:
        t = ""
        for j, v in enumerate(a):
            t += ("-" if v < 0 else ("" if j == 0 else " + ")) if j == 0 else (" - " if v < 0 else " + ")
            t += num(abs(v)) + "x%d" % (j + 1)
        if goal: t += " + d%d- - d%d+" % (goal, goal)
        lines.append(t + " " + rel + " " + str(b))
    extra = ["x%d" % (j + 1) + (" <= 0" if s == "neg" else "") for j, s in enumerate(signs) if s]
    if extra: lines += ["but"] + extra
    return "\r\n".join(lines) + "\r\n"

def lp_text(n, rows, terms, signs, level, fixed):
    def dv(g, s): return "dm%d" % g if s == "-" else "dp%d" % g
    def lin(pairs): return " ".join("%+.17g %s" % (float(c), v) for c, v in pairs) or "0 x1"
    goal_ids = [goal for (_, _, _, goal) in rows if goal]
    # The x's first, at cost 0: glpsol numbers its columns as they first appear.
    obj = [(0, "x%d" % (j + 1)) for j in range(n)] + [(w, dv(g, s)) for (l, w, g, s) in terms if l == level]
    out = ["Minimize", " obj: " + lin(obj), "Subject To"]
    for i, (a, rel, b, goal) in enumerate(rows):
        pairs = [(v, "x%d" % (j + 1)) for j, v in enumerate(a) if v != 0]
        if goal: pairs += [(1, dv(goal, "-")), (-1, dv(goal, "+"))]
        if not pairs: pairs = [(0, "x1")]
        out.append(" r%d: %s %s %s" % (i + 1, lin(pairs), rel, b))
    for l, value in enumerate(fixed, start=1):
        pairs = [(w, dv(g, s)) for (k, w, g, s) in terms if k == l]
        out.append(" f%d: %s <= %.17g" % (l, lin(pairs), value + 1e-9 * (1 + abs(value))))
    out.append("Bounds")
    for j, s in enumerate(signs):
        out.append(" x%d free" % (j + 1) if s == "free" else (" -inf <= x%d <= 0" % (j + 1) if s == "neg" else " x%d >= 0" % (j + 1)))
    for g in goal_ids:
        out += [" dm%d >= 0" % g, " dp%d >= 0" % g]
    return "\n".join(out + ["End"]) + "\n"

def glpsol(lp, work):
    open(work + "/m.lp", "w").write(lp)
    subprocess.run(["glpsol", "--exact", "--lp", work + "/m.lp", "-w", work + "/out.txt"], capture_output=True, timeout=60)
    status, obj, x = None, None, {}
    for line in open(work + "/out.txt").read().splitlines():
        f = line.split()
        if line.startswith("c Status:"): status = f[2]
        elif f and f[0] == "s": obj = float(f[6])
        elif f and f[0] == "j": x[int(f[1])] = float(f[3])
    return status, obj, x

def close(a, b, eps=1e-6):
    return abs(a - b) <= eps * max(1.0, abs(a), abs(b))

def in_region(q, region, eps=1e-6):
    """q in the convex polygon (counter-clockwise), or on the segment or at the point it has shrunk to."""
    if not region: return False
    if len(region) == 1: return close(q[0], region[0][0], eps) and close(q[1], region[0][1], eps)
    if len(region) == 2:
        (ax, ay), (bx, by) = region
        cross = (bx - ax) * (q[1] - ay) - (by - ay) * (q[0] - ax)
        dot = (q[0] - ax) * (bx - ax) + (q[1] - ay) * (by - ay)
        length = (bx - ax) ** 2 + (by - ay) ** 2
        return abs(cross) <= eps * max(1.0, length) and -eps * max(1.0, length) <= dot <= length * (1 + eps) + eps
    for (ax, ay), (bx, by) in zip(region, region[1:] + region[:1]):
        if (bx - ax) * (q[1] - ay) - (by - ay) * (q[0] - ax) < -eps * max(1.0, abs(bx - ax) + abs(by - ay)): return False
    return True

def inside_box(q, got):
    """The picture's box is the first step's bounding box at most; None when q lies outside it."""
    corners = [(float(Fraction(a)), float(Fraction(b))) for s in got["graph"]["steps"] for a, b in s["vertices"]]
    if not corners: return None
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    if min(xs) - 1e-6 <= q[0] <= max(xs) + 1e-6 and min(ys) - 1e-6 <= q[1] <= max(ys) + 1e-6: return True
    return None

problems, seen, graphs, outside = 0, {}, 0, 0
with tempfile.TemporaryDirectory() as work:
    for case in range(count):
        n, rows, levels, terms, signs = mdl = model()
        text = orvessa_text(*mdl)
        graph = ["--graph", work + "/g.svg"] if n == 2 else []
        r = subprocess.run([cli, "--json"] + graph + ["-"], input=text.encode(), capture_output=True)
        got = json.loads(r.stdout)
        if got.get("kind") != "goal" or got.get("messages"):
            print("not solved:", got.get("messages"), "\n" + text); problems += 1; continue
        fixed, outcome = [], "optimal"
        for level in range(1, levels + 1):
            status, obj, point = glpsol(lp_text(n, rows, terms, signs, level, fixed), work)
            if status in ("INFEASIBLE", "UNDEFINED", "EMPTY") and level == 1:
                outcome = "infeasible"; break
            if status != "OPTIMAL":
                outcome = "glpsol " + str(status); break
            fixed.append(obj)
        kind = got["outcome"] + (" (several)" if got.get("multiple") else "")
        seen[kind] = seen.get(kind, 0) + 1
        if got["outcome"] != outcome:
            print("outcome differs:", got["outcome"], outcome, "\n" + text); problems += 1; continue
        if outcome != "optimal": continue
        ours = [float(Fraction(a)) for a in got["achievement"]]
        if not all(close(a, b) for a, b in zip(ours, fixed)):
            print("achievement differs:", got["achievement"], fixed, "\n" + text); problems += 1; continue
        # The point itself: every line holds exactly, and its deviations give the achievement.
        x = [Fraction(v) for v in got["values_exact"]]
        d = {k: Fraction(v) for k, v in got["deviations"].items()}
        for a, rel, b, goal in rows:
            left = sum(Fraction(c) * v for c, v in zip(a, x))
            if goal: left += d["d%d-" % goal] - d["d%d+" % goal]
            if not {"<=": left <= b, ">=": left >= b, "=": left == b}[rel]:
                print("a line does not hold:", a, rel, b, "\n" + text); problems += 1
        for level in range(1, levels + 1):
            value = sum(Fraction(w) * d["d%d%s" % (g, s)] for (l, w, g, s) in terms if l == level)
            if value != Fraction(got["achievement"][level - 1]):
                print("the point's level value differs from its achievement", level, "\n" + text); problems += 1
        if n == 2:
            # glpsol's columns: x1 and x2 come first in every program it is given.
            q = (point.get(1, 0.0), point.get(2, 0.0))
            region = [(float(Fraction(a)), float(Fraction(b))) for a, b in got["graph"]["steps"][-1]["vertices"]]
            box = [(float(Fraction(a)), float(Fraction(b))) for a, b in got["graph"]["steps"][0]["vertices"]] + region
            if inside_box(q, got) is None: outside += 1
            elif not in_region(q, region):
                print("glpsol's point off the last region:", q, region, "\n" + text); problems += 1
            else: graphs += 1
print("models:", count, seen, "problems:", problems, "graph points checked:", graphs, "outside the box:", outside)
sys.exit(1 if problems else 0)
