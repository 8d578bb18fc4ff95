#!/usr/bin/python3
"""Solves random dynamic-programming problems of every type with orvessa-cli (--json) and checks
them without the program's own code:

  * the outcome and the optimal value against brute force over every policy, where there are at
    most BRUTE_LIMIT feasible policies, or else against glpsol's MIP of the same problem (Debian
    glpk-utils);
  * the set of optimal policies against brute force's (all of them where the run lists them all,
    else the count and that each listed one is optimal); on a MIP instance, that each listed
    policy meets every rule and reaches the optimal value;
  * every stage table: its rows are the states a feasible policy passes through at that stage,
    its cells are the decisions the data allow there and that lead to such a state, each cell is
    the stage's return from the data plus the next stage's f, and each row's f and x* are the
    best of its cells and every decision that reaches it.

The instances reach the language's bounds: up to 20 stages; a route with up to 12 vertices a
stage (states and decisions); allocate N up to 30 (31 states and decisions); knapsack W up to 100
(101 states) with up to 30 of a kind (31 decisions); production with demands and end stock up to
100 in all (101 states) and a capacity up to 30 (31 decisions). Lengths, returns and costs are
whole, halves or quarters, with many ties.

Usage: /usr/bin/python3 compare-dp-with-brute-force.py CLI [COUNT_PER_TYPE] [SEED]"""
import itertools
import json
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

BRUTE_LIMIT = 20000
cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 500
seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1


def number(rng, low, high, ties=True):
    """A whole number, a half or a quarter between low and high; few distinct ones make ties."""
    value = Fraction(rng.randint(low, high))
    if not ties and rng.random() < 0.4:
        value += Fraction(rng.choice([1, 2, 3]), 4)
    return value


def text_of(value):
    return str(float(value)) if value.denominator != 1 else str(value.numerator)


def size(rng, most):
    """Mostly small, sometimes up to the bound, now and then the bound itself."""
    if rng.random() < 0.1:
        return most
    return rng.choice([rng.randint(1, min(4, most)), rng.randint(1, min(8, most)), rng.randint(1, most)])


# --- The problems: each gives its text and its rules (first state, stages, moves, end) ---------

class Route:
    def __init__(self, rng):
        self.maximise = rng.random() < 0.3
        self.n = size(rng, 20)
        ties = rng.random() < 0.5
        levels = [["S"]] + [["v%d_%d" % (j, i) for i in range(size(rng, 12))] for j in range(1, self.n)] + [["T"]]
        density = rng.choice([0.3, 0.6, 1.0])
        arcs = {}
        for j in range(self.n):
            for a in levels[j]:
                for b in levels[j + 1]:
                    if rng.random() < density:
                        arcs[(a, b)] = number(rng, -2, 4 if ties else 9, ties)
            # Every vertex keeps an arc in and an arc out.
            for a in levels[j]:
                if not any((a, b) in arcs for b in levels[j + 1]):
                    arcs[(a, rng.choice(levels[j + 1]))] = number(rng, 0, 9, ties)
            for b in levels[j + 1]:
                if not any((a, b) in arcs for a in levels[j]):
                    arcs[(rng.choice(levels[j]), b)] = number(rng, 0, 9, ties)
        self.arcs = arcs
        items = list(arcs.items())
        rng.shuffle(items)
        lines = ["route max" if self.maximise else "route"]
        for (a, b), length in items:
            # Names are the same whatever their case.
            shown = a.upper() if rng.random() < 0.1 else a
            lines.append("%s -> %s %s" % (shown, b, text_of(length)))
        self.text = "\r\n".join(lines) + "\r\n"
        self.order = {}
        for (a, b), _ in items:
            for v in (a, b):
                self.order.setdefault(v, len(self.order))

    def first(self):
        return "S"

    def moves(self, k, s):
        return [(b, b, length) for (a, b), length in self.arcs.items() if a == s]

    def ends(self, s):
        return s == "T"

    def key(self, decision):
        return self.order[decision]

    def mip(self):
        names = {arc: "y%d" % i for i, arc in enumerate(self.arcs)}
        vertices = sorted(self.order)
        rows = []
        for v in vertices:
            out = " + ".join(names[a] for a in self.arcs if a[0] == v)
            into = " + ".join(names[a] for a in self.arcs if a[1] == v)
            if v == "S":
                rows.append(out + " = 1")
            elif v == "T":
                rows.append(into + " = 1")
            else:
                rows.append(out + " - " + into.replace(" + ", " - ") + " = 0")
        objective = " + ".join("%s %s" % (float(l), names[a]) for a, l in self.arcs.items())
        return lp_text(self.maximise, objective, rows, [], binaries=list(names.values()))


class Allocate:
    def __init__(self, rng):
        self.units = size(rng, 30)
        self.n = size(rng, 20)
        self.maximise = rng.random() < 0.7
        ties = rng.random() < 0.5
        self.returns = []
        for _ in range(self.n):
            limit = self.units if rng.random() < 0.6 else rng.randint(0, self.units)
            self.returns.append([number(rng, -1, 6 if ties else 15, ties) for _ in range(limit + 1)])
        lines = ["allocate %d%s" % (self.units, "" if self.maximise else " min")]
        lines += ["%d: %s" % (k + 1, " ".join(text_of(v) for v in r)) for k, r in enumerate(self.returns)]
        self.text = "\r\n".join(lines) + "\r\n"

    def first(self):
        return self.units

    def moves(self, k, s):
        r = self.returns[k - 1]
        return [(x, s - x, r[x]) for x in range(min(s, len(r) - 1) + 1)]

    def ends(self, s):
        return s == 0

    def key(self, decision):
        return decision

    def mip(self):
        rows, binaries, objective, total = [], [], [], []
        for k, r in enumerate(self.returns):
            names = ["z%d_%d" % (k, x) for x in range(len(r))]
            binaries += names
            rows.append(" + ".join(names) + " = 1")
            objective += ["%s %s" % (float(v), z) for v, z in zip(r, names)]
            total += ["%d %s" % (x, z) for x, z in enumerate(names) if x > 0]
        rows.append((" + ".join(total) if total else "0 z0_0") + " = %d" % self.units)
        return lp_text(self.maximise, " + ".join(objective), rows, [], binaries=binaries)


class Knapsack:
    def __init__(self, rng):
        self.capacity = rng.choice([rng.randint(1, 12), rng.randint(1, 40), rng.randint(1, 100), 100])
        self.n = size(rng, 20)
        self.maximise = True
        ties = rng.random() < 0.5
        self.items = []
        for _ in range(self.n):
            weight = rng.randint(1, min(100, max(1, (self.capacity + 5) // rng.choice([1, 3, 10]))))
            count = rng.choice([1, 1, rng.randint(1, 30)])
            self.items.append((weight, number(rng, -1, 5 if ties else 30, ties), count))
        lines = ["knapsack %d" % self.capacity]
        for w, v, c in self.items:
            lines.append("%d %s%s" % (w, text_of(v), "" if c == 1 and rng.random() < 0.5 else " %d" % c))
        self.text = "\r\n".join(lines) + "\r\n"

    def first(self):
        return self.capacity

    def moves(self, k, s):
        w, v, c = self.items[k - 1]
        return [(x, s - w * x, v * x) for x in range(min(c, s // w) + 1)]

    def ends(self, s):
        return True

    def key(self, decision):
        return decision

    def mip(self):
        names = ["x%d" % k for k in range(self.n)]
        objective = " + ".join("%s %s" % (float(v), x) for (w, v, c), x in zip(self.items, names))
        rows = [" + ".join("%d %s" % (w, x) for (w, v, c), x in zip(self.items, names)) + " <= %d" % self.capacity]
        bounds = ["0 <= %s <= %d" % (x, min(c, self.capacity // w)) for (w, v, c), x in zip(self.items, names)]
        return lp_text(True, objective, rows, bounds, generals=names)


class Production:
    def __init__(self, rng):
        self.n = size(rng, 20)
        self.maximise = False
        ties = rng.random() < 0.5
        self.limited = rng.random() < 0.85
        most = 100 if self.limited else 30
        self.end = rng.choice([0, 0, rng.randint(0, 5)])
        high = max(0, min(9, (most - self.end) // self.n))
        self.demand = [rng.randint(0, high) for _ in range(self.n)]
        self.start = rng.choice([0, 0, rng.randint(0, 10)])
        per = lambda make: [make() for _ in range(self.n)] if rng.random() < 0.3 else [make()] * self.n
        self.limit = per(lambda: rng.randint(max(0, high - 2), min(30, high + 4))) if self.limited else [None] * self.n
        self.setup = per(lambda: number(rng, 0, 5, ties))
        self.unit = per(lambda: number(rng, 0, 3, ties))
        self.holding = per(lambda: Fraction(rng.randint(0, 4), 2))
        wanted = sum(self.demand) + self.end
        for k in range(self.n):
            if self.limit[k] is None:
                self.limit[k] = wanted  # what a period can make at most, without a limit
        show = lambda values: " ".join(text_of(Fraction(v)) for v in (values[:1] if len(set(values)) == 1 else values))
        lines = ["production", "demand " + " ".join(map(str, self.demand))]
        if self.limited:
            lines.append("capacity " + show(self.limit))
        lines += ["setup " + show(self.setup), "unit " + show(self.unit), "holding " + show(self.holding)]
        if self.start or rng.random() < 0.5:
            lines.append("start %d" % self.start)
        if self.end or rng.random() < 0.5:
            lines.append("end %d" % self.end)
        body = lines[1:]
        rng.shuffle(body)
        self.text = "\r\n".join([lines[0]] + body) + "\r\n"

    def first(self):
        return self.start

    def moves(self, k, s):
        d = self.demand[k - 1]
        moves = []
        for x in range(max(0, d - s), self.limit[k - 1] + 1):
            nxt = s + x - d
            cost = self.holding[k - 1] * nxt + ((self.setup[k - 1] + self.unit[k - 1] * x) if x > 0 else 0)
            moves.append((x, nxt, cost))
        return moves

    def ends(self, s):
        return s == self.end

    def key(self, decision):
        return decision

    def mip(self):
        rows, bounds, objective = [], [], []
        for k in range(self.n):
            x, y, s = "x%d" % k, "y%d" % k, "s%d" % k
            before = "s%d" % (k - 1) if k else None
            # s_k = s_(k-1) + x_k - d_k, the stock at the period's end.
            rows.append("%s - %s%s = %d" % (s, x, " - " + before if before else "", (0 if before else self.start) - self.demand[k]))
            rows.append("%s - %d %s <= 0" % (x, self.limit[k], y))
            bounds.append("0 <= %s <= %d" % (x, self.limit[k]))
            bounds.append("%s >= 0" % s)
            objective += ["%s %s" % (float(self.setup[k]), y), "%s %s" % (float(self.unit[k]), x),
                          "%s %s" % (float(self.holding[k]), s)]
        rows.append("s%d = %d" % (self.n - 1, self.end))
        return lp_text(False, " + ".join(objective), rows, bounds,
                       generals=["x%d" % k for k in range(self.n)], binaries=["y%d" % k for k in range(self.n)])


def lp_text(maximise, objective, rows, bounds, generals=(), binaries=()):
    text = ("Maximize\n" if maximise else "Minimize\n") + " obj: " + objective.replace("+ -", "- ") + "\nSubject To\n"
    for i, row in enumerate(rows):
        text += " r%d: %s\n" % (i, row)
    text += "Bounds\n" + "".join(" %s\n" % b for b in bounds)
    if generals:
        text += "General\n " + " ".join(generals) + "\n"
    if binaries:
        text += "Binary\n " + " ".join(binaries) + "\n"
    return text + "End\n"


# --- Independent answers -------------------------------------------------------------------

def feasible_states(p):
    """The states a feasible policy passes through at each stage 1..n+1, forward and backward."""
    reached = [None, {p.first()}]
    for k in range(1, p.n + 1):
        reached.append({nxt for s in reached[k] for _, nxt, _ in p.moves(k, s)})
    alive = [None] * (p.n + 2)
    alive[p.n + 1] = {s for s in reached[p.n + 1] if p.ends(s)}
    for k in range(p.n, 0, -1):
        alive[k] = {s for s in reached[k] if any(nxt in alive[k + 1] for _, nxt, _ in p.moves(k, s))}
    return alive


def policy_count(p, alive):
    ways = {s: 1 for s in alive[p.n + 1]}
    for k in range(p.n, 0, -1):
        ways = {s: sum(ways.get(nxt, 0) for _, nxt, _ in p.moves(k, s)) for s in alive[k]}
    return ways.get(p.first(), 0)


def brute_force(p, alive):
    """Every feasible policy's value: the best value and every policy (its decisions) reaching it."""
    best, policies = None, []

    def go(k, s, value, decisions):
        nonlocal best, policies
        if k > p.n:
            if p.ends(s):
                if best is None or (value > best if p.maximise else value < best):
                    best, policies = value, [tuple(decisions)]
                elif value == best:
                    policies.append(tuple(decisions))
            return
        for x, nxt, v in p.moves(k, s):
            if nxt in alive[k + 1]:
                go(k + 1, nxt, value + v, decisions + [x])

    if p.first() in alive[1]:
        go(1, p.first(), Fraction(0), [])
    return best, policies


def glpsol_value(p):
    """The MIP's optimal value, or None when glpsol finds it infeasible."""
    with tempfile.TemporaryDirectory() as folder:
        model = os.path.join(folder, "m.lp")
        solution = os.path.join(folder, "m.sol")
        with open(model, "w") as f:
            f.write(p.mip())
        run = subprocess.run(["glpsol", "--lp", model, "-w", solution], capture_output=True, text=True, timeout=600)
        if "PROBLEM HAS NO INTEGER FEASIBLE SOLUTION" in run.stdout or "PROBLEM HAS NO PRIMAL FEASIBLE SOLUTION" in run.stdout:
            return None
        for line in open(solution):
            if line.startswith("s mip"):
                parts = line.split()
                if parts[4] == "n":
                    return None
                if parts[4] != "o":
                    raise RuntimeError("glpsol: %s" % line.strip())
                return float(parts[5])
        raise RuntimeError("glpsol wrote no MIP solution:\n" + run.stdout[-800:])


def decision_of(p, text):
    """A state or decision as the JSON writes it: a route's vertex under its name as the script
    wrote it first (the JSON writes the text's first spelling), else the amount."""
    if isinstance(p, Route):
        return next(v for v in p.order if v.lower() == text.lower())
    return int(text)


state_of = decision_of


def check_tables(p, result, alive):
    """Every stage table against the data and the next stage's f; a list of faults."""
    faults = []
    f_next = None
    stages = result["stages"]
    if [s["k"] for s in stages] != list(range(p.n, 0, -1)):
        return ["stages are not n..1: %s" % [s["k"] for s in stages]]
    for stage in stages:
        k = stage["k"]
        names = {state_of(p, row["state"]): row for row in stage["rows"]}
        shown = set(names)
        if shown != alive[k]:
            faults.append("stage %d: rows %s, feasible states %s" % (k, sorted(map(str, shown)), sorted(map(str, alive[k]))))
            continue
        f_here = {}
        for s, row in names.items():
            expected = {}
            for x, nxt, v in p.moves(k, s):
                if nxt in alive[k + 1]:
                    expected[x] = v + (Fraction(0) if k == p.n else f_next[nxt])
            cells = {decision_of(p, d): Fraction(t) for d, t in row["cells"].items()}
            if cells != expected:
                faults.append("stage %d, s = %s: cells %s, from the data %s" % (k, s, cells, expected))
                continue
            best = max(expected.values()) if p.maximise else min(expected.values())
            if Fraction(row["best_exact"]) != best:
                faults.append("stage %d, s = %s: f %s, best cell %s" % (k, s, row["best_exact"], best))
            if [decision_of(p, d) for d in row["best_decisions"]] != sorted((x for x, v in expected.items() if v == best), key=p.key):
                faults.append("stage %d, s = %s: x* %s" % (k, s, row["best_decisions"]))
            f_here[s] = Fraction(row["best_exact"])
        f_next = f_here
    return faults


def policy_value(p, decisions):
    """The value of a policy by the rules, or None where it breaks one."""
    s, value = p.first(), Fraction(0)
    for k, x in enumerate(decisions, start=1):
        move = [m for m in p.moves(k, s) if m[0] == x]
        if not move:
            return None
        s, value = move[0][1], value + move[0][2]
    return value if p.ends(s) else None


def compare(case):
    kind, index = case
    rng = random.Random("%d-%s-%d" % (seed, kind.__name__, index))
    p = kind(rng)
    run = subprocess.run([cli, "--json", "-"], input=p.text.encode(), capture_output=True, timeout=600)
    try:
        result = json.loads(run.stdout)
    except ValueError:
        return kind.__name__, "error", ["no JSON (exit %d): %s" % (run.returncode, run.stderr.decode()[:300])], p.text
    if result["outcome"] == "rejected":
        return kind.__name__, "error", ["rejected: " + result["messages"][0]["text"]], p.text
    alive = feasible_states(p)
    faults = []
    total = policy_count(p, alive)
    ours = None if result["outcome"] == "infeasible" else Fraction(result["z_exact"])
    listed = [tuple(decision_of(p, step["decision"]) for step in policy) for policy in result["policies"]]
    if total <= BRUTE_LIMIT:
        how = "brute"
        best, optimal = brute_force(p, alive)
        if best != ours:
            faults.append("brute force %s, orvessa %s" % (best, ours))
        elif best is not None:
            if int(result["policy_count"]) != len(optimal):
                faults.append("%s optimal policies, orvessa counts %s" % (len(optimal), result["policy_count"]))
            if len(optimal) <= len(listed) and set(listed) != set(optimal):
                faults.append("optimal policies %s, orvessa %s" % (sorted(optimal), sorted(listed)))
            if not set(listed) <= set(optimal):
                faults.append("listed policies that are not optimal: %s" % sorted(set(listed) - set(optimal)))
    else:
        how = "mip"
        value = glpsol_value(p)
        if (value is None) != (ours is None) or (ours is not None and abs(float(ours) - value) > 1e-6 * max(1, abs(value))):
            faults.append("glpsol %s, orvessa %s" % (value, ours))
        for policy in listed:
            if policy_value(p, policy) != ours:
                faults.append("policy %s has value %s, not %s" % (policy, policy_value(p, policy), ours))
    if ours is not None:
        faults += check_tables(p, result, alive)
        if len(listed) != min(100, int(result["policy_count"])) or listed != sorted(listed, key=lambda d: [p.key(x) for x in d]):
            faults.append("listed %d policies of %s, or not in order" % (len(listed), result["policy_count"]))
    elif result["stages"] or result["policies"]:
        faults.append("an infeasible run with tables or policies")
    outcome = "optimal" if ours is not None else "infeasible"
    if ours is not None and int(result["policy_count"]) > 1:
        outcome = "optimal, several"
    return kind.__name__, how + " " + outcome, faults, p.text


def main():
    cases = [(kind, i) for kind in (Route, Allocate, Knapsack, Production) for i in range(count)]
    tally, differ = {}, 0
    with ThreadPoolExecutor(max_workers=int(os.environ.get("ORVESSA_JOBS", "4"))) as pool:
        for kind, outcome, faults, text in pool.map(compare, cases):
            tally[(kind, outcome)] = tally.get((kind, outcome), 0) + 1
            if faults:
                differ += 1
                if differ <= 10:
                    print("DIFFERS (%s):\n%s  %s" % (kind, text, "\n  ".join(faults[:5])))
    for (kind, outcome), n in sorted(tally.items()):
        print("%-10s %-26s %5d" % (kind, outcome, n))
    print("%d problems, %d differ" % (len(cases), differ))
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
