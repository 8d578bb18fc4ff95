#!/usr/bin/env python3
"""Compares orvessa-cli's sensitivity report (shadow prices, right-side ranges, reduced costs,
cost ranges) with glpsol's --ranges report on random models whose optimum is unique and
non-degenerate, where every item is well defined. Models come from compare-with-glpsol.py.
Usage: compare-sensitivity-with-glpsol.py CLI [COUNT] [SEED]"""
import importlib.util, json, math, os, random, subprocess, sys, tempfile
from fractions import Fraction

spec = importlib.util.spec_from_file_location(
    "compare", os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare-with-glpsol.py"))
compare = importlib.util.module_from_spec(spec)
spec.loader.exec_module(compare)


def number(text):
    if text == ".":
        return 0.0
    if text in ("+Inf", "-Inf"):
        return math.inf if text[0] == "+" else -math.inf
    return float(text)


def glpsol_ranges(lp):
    """Rows and columns of glpsol's sensitivity report: status, activity, marginal, activity range
    and objective-coefficient range."""
    with tempfile.TemporaryDirectory() as d:
        open(d + "/m.lp", "w").write(lp)
        subprocess.run(["glpsol", "--nopresol", "--lp", d + "/m.lp", "--ranges", d + "/r.txt"],
                       capture_output=True, timeout=60)
        lines = open(d + "/r.txt").read().splitlines()
    items, section, i = {"rows": [], "columns": []}, None, 0
    while i < len(lines):
        line = lines[i]
        if "Row name" in line:
            section = "rows"
        elif "Column name" in line:
            section = "columns"
        f = line.split()
        if section and len(f) >= 8 and f[0].isdigit():
            g = lines[i + 1].split()
            # First line: No. name St activity slack-or-cost lower range-low coef-low ...
            # second line: marginal upper range-high coef-high ...
            items[section].append({"status": f[2], "activity": number(f[3]), "marginal": number(g[0]),
                                   "range": (number(f[6]), number(g[2])),
                                   "coef": (number(f[7]), number(g[3]))})
            i += 2
            continue
        i += 1
    return items


def ours(text):
    return None if text is None else float(Fraction(text))


def close(a, b):
    if a is None:
        return math.isinf(b)
    if math.isinf(b):
        return False
    return abs(a - b) <= 1e-4 * max(1.0, abs(a), abs(b))


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    problems, compared = 0, 0
    for case in range(count):
        mdl = compare.model()
        sense, n, c, rows, free, neg = mdl
        text = compare.orvessa_text(*mdl)
        for method in ("bigm", "twophase"):
            r = subprocess.run([cli, "--method", method, "--json", "-"], input=text.encode(), capture_output=True)
            j = json.loads(r.stdout)
            if j.get("outcome") != "optimal":
                break
            final = j["tables"][-1]
            if any(t["degenerate"] for t in j["tableaux"]) or any(Fraction(row[2]) == 0 for row in final[:-1]):
                break
            g = glpsol_ranges(compare.lp_text(*mdl))
            s = j["sensitivity"]
            compared += 1
            report = []
            for i, (item, row) in enumerate(zip(s["rows"], g["rows"])):
                relation = rows[i][1]
                if row["status"] == "BS":
                    # An inactive line: its right side may move up to (down to) its activity.
                    want = (row["activity"], math.inf) if relation == "<=" else (-math.inf, row["activity"])
                else:
                    want = row["range"]
                if not close(ours(item["shadow_price"]), row["marginal"]):
                    report.append("row %d shadow price %s, glpsol %s" % (i + 1, item["shadow_price"], row["marginal"]))
                if not close(ours(item["rhs_low"]), want[0]) or not close(ours(item["rhs_high"]), want[1]):
                    report.append("row %d rhs range %s..%s, glpsol %s" % (i + 1, item["rhs_low"], item["rhs_high"], want))
            for k, (item, col) in enumerate(zip(s["variables"], g["columns"])):
                if not close(ours(item["reduced_cost"]), col["marginal"]):
                    report.append("x%d reduced cost %s, glpsol %s" % (k + 1, item["reduced_cost"], col["marginal"]))
                if not close(ours(item["cost_low"]), col["coef"][0]) or not close(ours(item["cost_high"]), col["coef"][1]):
                    report.append("x%d cost range %s..%s, glpsol %s" % (k + 1, item["cost_low"], item["cost_high"], col["coef"]))
            if report:
                problems += 1
                print(method, "\n  ".join(report), "\n" + text)
    print("models:", count, "compared runs:", compared, "problems:", problems)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
