#!/usr/bin/env python3
"""Draws random two-variable models with orvessa-cli --graph and solves them with glpsol; compares
the outcome (empty region, unbounded objective, optimum) and, at an optimum, z and the optimal
corner: glpsol's point must be that corner, or lie on the optimal edge or ray.
Usage: compare-graph-with-glpsol.py CLI [COUNT] [SEED]"""
import json, random, subprocess, sys, tempfile, os
from fractions import Fraction

cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)

def model():
    m = random.randint(2, 5)
    sense = random.choice(["max", "min"])
    c = [random.randint(-5, 6) for _ in range(2)]
    rows = []
    for _ in range(m):
        a = [random.choice([0] + list(range(-4, 7))) for _ in range(2)]
        if a == [0, 0]: a[0] = 1
        rows.append((a, random.choice(["<=", "<=", "<=", ">=", "="]), random.randint(-3, 15)))
    sign = random.choice(["", "", "", "free1", "free2", "neg2"])
    return sense, c, rows, sign

def term(v, j, first):
    return ("-" if v < 0 else ("" if first else "+")) + str(abs(v)) + "x" + str(j + 1)

def orvessa_text(sense, c, rows, sign):
    lines = [sense + " z = " + " ".join(term(v, j, j == 0) for j, v in enumerate(c)), "when"]
    for a, rel, b in rows:
        terms = [(v, j) for j, v in enumerate(a) if v != 0]
        lines.append(" ".join(term(v, j, k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + str(b))
    if sign:
        lines += ["but", {"free1": "x1", "free2": "x2", "neg2": "x2 <= 0"}[sign]]
    return "\r\n".join(lines) + "\r\n"

def lp_text(sense, c, rows, sign):
    out = ["Maximize" if sense == "max" else "Minimize",
           " obj: " + " ".join("%+d x%d" % (v, j + 1) for j, v in enumerate(c)), "Subject To"]
    for i, (a, rel, b) in enumerate(rows):
        out.append(" r%d: " % (i + 1) + " ".join("%+d x%d" % (v, j + 1) for j, v in enumerate(a) if v != 0) + " " + rel + " " + str(b))
    out.append("Bounds")
    out.append(" x1 free" if sign == "free1" else " x1 >= 0")
    out.append(" x2 free" if sign == "free2" else (" -inf <= x2 <= 0" if sign == "neg2" else " x2 >= 0"))
    return "\n".join(out + ["End"]) + "\n"

def glpsol(lp):
    with tempfile.TemporaryDirectory() as d:
        open(d + "/m.lp", "w").write(lp)
        subprocess.run(["glpsol", "--nopresol", "--lp", d + "/m.lp", "-w", d + "/out.txt"], capture_output=True, timeout=60)
        lines = open(d + "/out.txt").read().splitlines()
    status, obj, x = None, None, {}
    for line in lines:
        f = line.split()
        if line.startswith("c Status:"): status = f[2]
        elif f and f[0] == "s": obj = float(f[6])
        elif f and f[0] == "j": x[int(f[1])] = float(f[3])
    return status, obj, (x.get(1, 0.0), x.get(2, 0.0))

def close(a, b, eps=1e-7):
    return abs(a - b) <= eps * max(1.0, abs(a), abs(b))

def point(p): return (float(Fraction(p[0])), float(Fraction(p[1])))

def on_segment(q, a, b):
    ax, ay = a; bx, by = b; qx, qy = q
    cross = (bx - ax) * (qy - ay) - (by - ay) * (qx - ax)
    dot = (qx - ax) * (bx - ax) + (qy - ay) * (by - ay)
    length = (bx - ax) ** 2 + (by - ay) ** 2
    return abs(cross) <= 1e-6 * max(1.0, length) and -1e-9 * max(1.0, length) <= dot <= length * (1 + 1e-9)

problems, seen = 0, {}
with tempfile.TemporaryDirectory() as work:
    svg = os.path.join(work, "g.svg")
    for case in range(count):
        mdl = model()
        text = orvessa_text(*mdl)
        status, z, x = glpsol(lp_text(*mdl))
        want = {"OPTIMAL": "optimum", "UNBOUNDED": "unbounded", "INFEASIBLE": "none", "UNDEFINED": "none"}.get(status, status)
        r = subprocess.run([cli, "--method", "twophase", "--json", "--graph", svg, "-"], input=text.encode(), capture_output=True)
        g = json.loads(r.stdout).get("graph")
        if g is None or not os.path.getsize(svg):
            print("no graph", r.stderr.decode(), "\n" + text); problems += 1; continue
        kind = g["optimum"]["kind"]
        got = kind if kind in ("none", "unbounded") else "optimum"
        seen[kind] = seen.get(kind, 0) + 1
        if got != want:
            print("outcome differs", kind, status, "\n" + text); problems += 1; continue
        if got != "optimum": continue
        if not close(float(Fraction(g["optimum"]["z"])), z):
            print("z differs", g["optimum"]["z"], z, "\n" + text); problems += 1
        pts = [point(p) for p in g["optimum"]["points"]]
        if kind == "vertex" and not (close(pts[0][0], x[0]) and close(pts[0][1], x[1])):
            print("corner differs", pts[0], x, "\n" + text); problems += 1
        if kind == "edge" and not on_segment(x, pts[0], pts[1]):
            print("glpsol's point off the optimal edge", pts, x, "\n" + text); problems += 1
        if kind == "ray":
            d = point(g["optimum"]["direction"])
            far = (pts[0][0] + d[0] * 1e6, pts[0][1] + d[1] * 1e6)
            if not on_segment(x, pts[0], far):
                print("glpsol's point off the optimal ray", pts, d, x, "\n" + text); problems += 1
print("models:", count, seen, "problems:", problems)
sys.exit(1 if problems else 0)
