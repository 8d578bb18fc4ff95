#!/usr/bin/env python3
"""Draws random transportation tables (up to 8 x 8; unbalanced, forbidden M routes, max tables and
decimal costs among them), solves each with orvessa-cli --json by every start and check method in
turn, and the same problem as a linear model with glpsol. Compares the outcome (a plan exists or
not) and the optimal total, and checks that orvessa's shipments meet every supply and demand, use
no forbidden route and cost what it says.
Usage: compare-transport-with-glpsol.py CLI [COUNT] [SEED]"""
import json, random, subprocess, sys, tempfile, os
from fractions import Fraction

cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 500
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
starts = ["northwest", "leastcost", "vogel"]
checks = ["potentials", "loops"]

def table():
    m, n = random.randint(1, 8), random.randint(1, 8)
    maximize = random.random() < 0.25
    decimals = random.random() < 0.2
    forbidden = random.choice([0, 0, 0.1, 0.3])
    def cost():
        if random.random() < forbidden: return None
        value = random.randint(0, 20)
        return Fraction(value, 10) if decimals else Fraction(value)
    costs = [[cost() for _ in range(n)] for _ in range(m)]
    supply = [random.randint(0, 30) for _ in range(m)]
    demand = [random.randint(0, 30) for _ in range(n)]
    if random.random() < 0.6:  # balanced
        gap = sum(supply) - sum(demand)
        if gap > 0: demand[-1] += gap
        else: supply[-1] -= gap
    return maximize, costs, supply, demand

def text_of(t):
    maximize, costs, supply, demand = t
    def c(v): return "M" if v is None else (str(float(v)) if v.denominator != 1 else str(v))
    lines = ["max" if maximize else "min"]
    lines += [" ".join(c(v) for v in row) + " | " + str(s) for row, s in zip(costs, supply)]
    lines.append(" ".join(str(d) for d in demand))
    return "\r\n".join(lines) + "\r\n"

def lp_of(t):
    maximize, costs, supply, demand = t
    m, n = len(supply), len(demand)
    more_supply, more_demand = sum(supply) > sum(demand), sum(demand) > sum(supply)
    x = lambda i, j: "x_%d_%d" % (i + 1, j + 1)
    out = ["Maximize" if maximize else "Minimize",
           " obj: " + " ".join("+ %s %s" % (float(costs[i][j] or 0), x(i, j)) for i in range(m) for j in range(n)),
           "Subject To"]
    for i in range(m):
        out.append(" s%d: " % (i + 1) + " + ".join(x(i, j) for j in range(n)) + (" <= " if more_supply else " = ") + str(supply[i]))
    for j in range(n):
        out.append(" d%d: " % (j + 1) + " + ".join(x(i, j) for i in range(m)) + (" <= " if more_demand else " = ") + str(demand[j]))
    out.append("Bounds")
    out += [" %s = 0" % x(i, j) for i in range(m) for j in range(n) if costs[i][j] is None]
    return "\n".join(out + ["End"]) + "\n"

def glpsol(lp, work):
    open(work + "/t.lp", "w").write(lp)
    subprocess.run(["glpsol", "--lp", work + "/t.lp", "-w", work + "/out.txt"], capture_output=True, timeout=60)
    status, obj = None, None
    for line in open(work + "/out.txt").read().splitlines():
        f = line.split()
        if line.startswith("c Status:"): status = f[2]
        elif f and f[0] == "s": obj = float(f[6])
    return status, obj

def plan_fault(t, shipments, z):
    maximize, costs, supply, demand = t
    sent, got, total = [0] * len(supply), [0] * len(demand), Fraction(0)
    for i, j, amount in shipments:
        a = Fraction(amount)
        if a <= 0: return "a shipment that is not positive"
        if costs[i - 1][j - 1] is None: return "a shipment on a forbidden route"
        sent[i - 1] += a; got[j - 1] += a; total += a * costs[i - 1][j - 1]
    more_supply, more_demand = sum(supply) > sum(demand), sum(demand) > sum(supply)
    if any(s > cap if more_supply else s != cap for s, cap in zip(sent, supply)): return "supplies not met"
    if any(g > cap if more_demand else g != cap for g, cap in zip(got, demand)): return "demands not met"
    if total != Fraction(z): return "the shipments cost %s, not %s" % (total, z)
    return None

problems, seen, sizes = 0, {}, {}
with tempfile.TemporaryDirectory() as work:
    for case in range(count):
        t = table()
        start, check = starts[case % 3], checks[(case // 3) % 2]
        text = text_of(t)
        r = subprocess.run([cli, "--json", "--start", start, "--check", check, "-"], input=text.encode(), capture_output=True)
        got = json.loads(r.stdout)
        outcome = got["outcome"]
        seen[outcome] = seen.get(outcome, 0) + 1
        status, z = glpsol(lp_of(t), work)
        want = "optimum" if status == "OPTIMAL" else "none"
        mine = "optimum" if outcome in ("optimal", "multiple") else "none"
        if outcome not in ("optimal", "multiple", "infeasible"):
            print("unexpected outcome", outcome, start, check, "\n" + text); problems += 1; continue
        if mine != want:
            print("outcome differs:", outcome, status, start, check, "\n" + text); problems += 1; continue
        if mine != "optimum": continue
        if abs(float(Fraction(got["z_exact"])) - z) > 1e-7 * max(1.0, abs(z)):
            print("total differs:", got["z_exact"], z, start, check, "\n" + text); problems += 1; continue
        fault = plan_fault(t, got["shipments"], got["z_exact"])
        if fault:
            print(fault, start, check, "\n" + text); problems += 1
        key = "%dx%d" % (len(t[2]), len(t[3]))
        sizes[key] = sizes.get(key, 0) + 1
print("tables:", count, "outcomes:", seen, "problems:", problems, "largest size compared:",
      max(sizes, key=lambda k: eval(k.replace("x", "*"))) if sizes else None)
sys.exit(1 if problems else 0)
