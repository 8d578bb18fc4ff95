#!/usr/bin/python3
"""Solves random assignment models with orvessa-cli and with scipy's linear_sum_assignment (Debian's
python3-scipy, so run it with /usr/bin/python3); compares the outcome (a full assignment or none)
and, at an optimum, the total, exactly: scipy's pairs are summed as fractions of the typed numbers.
Also checks that orvessa's own pairs are allowed, one per row and column, and add up to its z.
Square and rectangular matrices up to 12 x 12, min and max, decimals, ties, forbidden pairs (M).
Usage: /usr/bin/python3 compare-assignment-with-scipy.py CLI [COUNT] [SEED]"""
import json, math, random, subprocess, sys
from fractions import Fraction

import numpy as np
from scipy.optimize import linear_sum_assignment

cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)

def model():
    rows = random.randint(2, 12)
    columns = random.choice([rows, rows, random.randint(1, 12)])
    sense = random.choice(["min", "max"])
    top = random.choice([3, 9, 30, 1000])
    forbidden = random.choice([0, 0, 0.1, 0.3, 0.6])
    decimals = random.random() < 0.3
    cells = []
    for _ in range(rows):
        row = []
        for _ in range(columns):
            if random.random() < forbidden:
                row.append("M")
            elif decimals:
                row.append("%.2f" % random.uniform(-2, top))
            else:
                row.append(str(random.randint(-2, top)))
        cells.append(row)
    return sense, cells

def scipy_total(sense, cells):
    big = -math.inf if sense == "max" else math.inf
    cost = np.array([[big if c == "M" else float(Fraction(c)) for c in row] for row in cells])
    try:
        r, c = linear_sum_assignment(cost, maximize=(sense == "max"))
    except ValueError:
        return None
    if any(cells[i][j] == "M" for i, j in zip(r, c)):
        return None
    return sum((Fraction(cells[i][j]) for i, j in zip(r, c)), Fraction(0))

counts = {"optimal": 0, "infeasible": 0, "differ": 0, "rectangular": 0, "max": 0, "with M": 0}
for case in range(count):
    sense, cells = model()
    text = sense + "\r\n" + "".join(" ".join(row) + "\r\n" for row in cells)
    run = subprocess.run([cli, "--json", "-"], input=text.encode(), capture_output=True, timeout=120)
    result = json.loads(run.stdout)
    expected = scipy_total(sense, cells)
    ours = None if result["outcome"] != "optimal" else Fraction(result["z_exact"])
    problem = ""
    if (expected is None) != (ours is None) or (ours is not None and ours != expected):
        problem = "scipy %s, orvessa %s" % (expected, ours)
    elif ours is not None:
        pairs = result["assignment"]
        rows_used = [p[0] for p in pairs]
        columns_used = [p[1] for p in pairs]
        if len(set(rows_used)) != len(pairs) or len(set(columns_used)) != len(pairs) \
                or len(pairs) != min(len(cells), len(cells[0])) \
                or any(cells[r - 1][c - 1] == "M" for r, c in pairs) \
                or sum((Fraction(cells[r - 1][c - 1]) for r, c in pairs), Fraction(0)) != ours:
            problem = "orvessa's pairs %s do not make its z %s" % (pairs, ours)
    if (run.returncode == 0) != (ours is not None):
        problem += " exit status %d" % run.returncode
    if problem:
        counts["differ"] += 1
        print("case %d: %s\n%s" % (case, problem, text))
    counts["optimal" if ours is not None else "infeasible"] += 1
    counts["rectangular"] += len(cells) != len(cells[0])
    counts["max"] += sense == "max"
    counts["with M"] += any("M" in row for row in cells)
print("%d models: %s" % (count, ", ".join("%s %d" % kv for kv in counts.items())))
sys.exit(1 if counts["differ"] else 0)
