#!/usr/bin/env python3
"""Draws random flow networks up to the language's bound (60 vertices, 400 arcs): opposite arcs
between two vertices, zero capacities, few different numbers (ties everywhere), quarters, given
feasible initial flows, negative costs (and negative cycles, which the checker must refuse), flow
values F below, at and above the maximum. Solves each with orvessa-cli --json and checks it
against Debian's python3-networkx (maximum_flow_value, minimum_cut, max_flow_min_cost,
min_cost_flow; on integers, quarters scaled to whole numbers) and, every few instances, against
glpsol on the flow's linear program: the value, the cut's capacity, the cost and the outcome. Every
round is replayed: each label as its rule gives it, the path's θ, every flow feasible (capacities,
conservation), each cheapest path as long as W(f) says and no shorter than the one before.
Usage: compare-flow-with-networkx.py CLI [COUNT] [SEED]   (run by /usr/bin/python3)"""
import json, os, random, subprocess, sys, tempfile
from fractions import Fraction

import networkx as nx

cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
GLPSOL_EVERY = 10

figures = {}
def note(key):
    figures[key] = figures.get(key, 0) + 1

differences = []
def differ(what, text):
    differences.append(what)
    if len(differences) <= 10: print("DIFFERS:", what, "\n" + text)
    return False

def number_text(v):
    return str(v.numerator) if v.denominator == 1 else str(float(v))

def name(v):
    return "v%d" % (v + 1)

def draw():
    """Arcs (a, b, capacity, second) among vertices 0..n-1; both directions between a pair allowed."""
    n = random.choice([2, 3, 4, 5, 6, 8, 10, 15, 25, 40, 60])
    wanted = min(400, max(1, int(random.random() * n * (n - 1))))
    if random.random() < 0.6: wanted = min(wanted, random.randint(1, 3 * n))
    small = random.random() < 0.5
    quarters = random.random() < 0.2
    taken, arcs = set(), []
    for _ in range(wanted * 3):
        if len(arcs) >= wanted: break
        a, b = random.sample(range(n), 2)
        if (a, b) in taken: continue
        c = Fraction(random.randint(0, 4 if small else 30))
        if quarters: c = Fraction(random.randint(0, 40), 4)
        taken.add((a, b))
        arcs.append([a, b, c, Fraction(0)])
    return n, arcs, quarters

def digraph(arcs, cost=False, scale=1, cost_scale=1):
    g = nx.DiGraph()
    for a, b, c, w in arcs:
        g.add_edge(name(a), name(b), capacity=int(c * scale), **({"weight": int(w * cost_scale)} if cost else {}))
    return g

def orvessa(text):
    run = subprocess.run([cli, "--json", "-"], input=text.encode(), capture_output=True)
    return run.returncode, json.loads(run.stdout)

def feasible(arcs, flows, s, t):
    """The flow's value when it keeps every capacity and conservation; None otherwise."""
    balance = {}
    for (a, b, c, _), f in zip(arcs, flows):
        if f < 0 or f > c: return None
        balance[a] = balance.get(a, 0) - f
        balance[b] = balance.get(b, 0) + f
    if any(v != 0 for k, v in balance.items() if k not in (s, t)): return None
    return -balance.get(s, 0)

def replay(flows, arcs_of, step):
    """Sends the step's θ along its arcs."""
    theta = Fraction(step["theta"])
    for a, b, sign in step["arcs"]:
        k = arcs_of[(a, b)]
        flows[k] += theta if sign == "+" else -theta

def glpsol_cost(arcs, s, t, value):
    """The least cost of a flow of the given value by glpsol's exact simplex; None when there is none."""
    terms = " ".join("%s %s x%d" % ("-" if w < 0 else "+", number_text(abs(w)), k) for k, (_, _, _, w) in enumerate(arcs))
    lines = ["Minimize", " cost: " + terms, "Subject To"]
    n = 1 + max(max(a, b) for a, b, _, _ in arcs)
    for v in range(n):
        terms = ["+ x%d" % k for k, (a, b, _, _) in enumerate(arcs) if a == v] + ["- x%d" % k for k, (a, b, _, _) in enumerate(arcs) if b == v]
        if not terms: continue
        rhs = value if v == s else (-value if v == t else 0)
        lines.append(" b%d: %s = %s" % (v, " ".join(terms), number_text(rhs)))
    lines.append("Bounds")
    lines += [" 0 <= x%d <= %s" % (k, number_text(c)) for k, (_, _, c, _) in enumerate(arcs)]
    lines.append("End")
    with tempfile.TemporaryDirectory() as folder:
        lp, out = os.path.join(folder, "flow.lp"), os.path.join(folder, "flow.txt")
        open(lp, "w").write("\n".join(lines) + "\n")
        solved = subprocess.run(["glpsol", "--exact", "--lp", lp, "-w", out], capture_output=True, text=True)
        if not os.path.exists(out): raise RuntimeError("glpsol wrote no solution:\n" + solved.stdout)
        words = open(out).read().split("\n")
    for line in words:
        parts = line.split()
        if parts and parts[0] == "s":
            # s bas ROWS COLUMNS PRIMAL DUAL OBJECTIVE; the primal status f is feasible.
            if parts[4] != "f": return None
            return Fraction(parts[6]).limit_denominator(10000)
    return None

def check_maxflow(text, n, arcs, s, t, scale, quarters):
    status, out = orvessa(text)
    if out["outcome"] != "optimal": return differ("maxflow outcome " + str(out["outcome"]), text)
    g = digraph(arcs, scale=scale)
    truth = Fraction(nx.maximum_flow_value(g, name(s), name(t)), scale)
    value = Fraction(out["value_exact"])
    if value != truth: return differ("maxflow value %s, networkx %s" % (value, truth), text)
    cut_value, _ = nx.minimum_cut(g, name(s), name(t))
    side = set(out["cut"]["source_side"])
    capacity = sum((c for a, b, c, _ in arcs if name(a) in side and name(b) not in side), Fraction(0))
    if name(s) not in side or name(t) in side: return differ("cut does not part S from T", text)
    if capacity != Fraction(cut_value, scale) or Fraction(out["cut"]["capacity_exact"]) != capacity:
        return differ("cut capacity %s, networkx %s" % (capacity, Fraction(cut_value, scale)), text)
    listed = {tuple(x) for x in out["cut"]["arcs"]}
    if listed != {(name(a), name(b)) for a, b, _, _ in arcs if name(a) in side and name(b) not in side}:
        return differ("cut arcs", text)
    # Every round: each label by its rule, the path traced back, θ = δ(T), a feasible flow after.
    arcs_of = {(name(a), name(b)): k for k, (a, b, _, _) in enumerate(arcs)}
    flows = [f for _, _, _, f in arcs]
    steps = out["steps"]
    for index, step in enumerate(steps):
        labels = step["labels"]
        order = list(labels)
        if order[0] != name(s) or labels[name(s)] != ["0", None]: return differ("source label", text)
        for v in order[1:]:
            sign_from, delta = labels[v]
            sign, u = sign_from[0], sign_from[1:]
            if u not in labels or order.index(u) >= order.index(v): return differ("label of %s from an unlabelled vertex" % v, text)
            k = arcs_of.get((u, v) if sign == "+" else (v, u))
            if k is None: return differ("label of %s along no arc" % v, text)
            room = arcs[k][2] - flows[k] if sign == "+" else flows[k]
            before = labels[u][1]
            want = room if before is None else min(room, Fraction(before))
            if room <= 0 or Fraction(delta) != want: return differ("label of %s: delta %s, rule %s" % (v, delta, want), text)
        last = index + 1 == len(steps)
        if last != (name(t) not in labels): return differ("round %d: T labelled %s" % (index, name(t) in labels), text)
        if last:
            # No arc leaves the labelled set with room, none enters it with flow.
            for k, (a, b, c, _) in enumerate(arcs):
                if name(a) in labels and name(b) not in labels and flows[k] < c: return differ("final labels not closed", text)
                if name(b) in labels and name(a) not in labels and flows[k] > 0: return differ("final labels not closed", text)
            if set(labels) != side: return differ("cut side is not the last labels", text)
            break
        if Fraction(step["theta"]) != Fraction(labels[name(t)][1]): return differ("theta is not delta(T)", text)
        replay(flows, arcs_of, step)
        if feasible(arcs, flows, s, t) is None: return differ("round %d leaves an infeasible flow" % index, text)
    if [Fraction(f[2]) for f in out["flows"]] != flows: return differ("flows are not the rounds replayed", text)
    if feasible(arcs, flows, s, t) != value: return differ("final flow's value", text)
    note("maxflow" + (", initial flow" if any(f for _, _, _, f in arcs) else "") + (", quarters" if quarters else ""))
    note("maxflow rounds %s" % ("1" if len(steps) == 1 else "2-5" if len(steps) <= 5 else "6+"))
    return True

def negative_cycle(arcs):
    g = nx.DiGraph()
    for a, b, c, w in arcs:
        if c > 0: g.add_edge(a, b, weight=w)
    return g.number_of_edges() > 0 and nx.negative_edge_cycle(g)

def check_mincost(index, text, n, arcs, s, t, want, scale):
    status, out = orvessa(text)
    if negative_cycle(arcs):
        if out["problem"] is not None or "负费用的圈" not in out["messages"][0]["text"]: return differ("negative cycle not refused", text)
        note("mincost negative cycle refused")
        return True
    if out["problem"] != "mincost": return differ("mincost refused: " + json.dumps(out["messages"], ensure_ascii=False), text)
    g = digraph(arcs, cost=True, scale=scale, cost_scale=scale)
    maximum = Fraction(nx.maximum_flow_value(g, name(s), name(t)), scale)
    if want is None or want > maximum:
        best = nx.max_flow_min_cost(g, name(s), name(t))
        truth_value, truth_cost = maximum, Fraction(nx.cost_of_flow(g, best), scale * scale)
    else:
        g.nodes[name(s)]["demand"] = -int(want * scale)
        g.nodes[name(t)]["demand"] = int(want * scale)
        truth_value, truth_cost = want, Fraction(nx.cost_of_flow(g, nx.min_cost_flow(g)), scale * scale)
    outcome = "infeasible" if want is not None and want > maximum else "optimal"
    if out["outcome"] != outcome: return differ("mincost outcome %s, networkx %s" % (out["outcome"], outcome), text)
    value, cost = Fraction(out["value_exact"]), Fraction(out["cost_exact"])
    if value != truth_value or cost != truth_cost:
        return differ("mincost value %s cost %s, networkx %s %s" % (value, cost, truth_value, truth_cost), text)
    if index % GLPSOL_EVERY == 0:
        by_glpsol = glpsol_cost(arcs, s, t, value)
        if by_glpsol != cost: return differ("mincost cost %s, glpsol %s" % (cost, by_glpsol), text)
        note("mincost also by glpsol")
    arcs_of = {(name(a), name(b)): k for k, (a, b, _, _) in enumerate(arcs)}
    flows = [Fraction(0)] * len(arcs)
    previous, sent, spent = None, Fraction(0), Fraction(0)
    for k, step in enumerate(out["steps"]):
        if not step["path"]:
            if k + 1 != len(out["steps"]): return differ("a round without a path before the last", text)
            break
        # The path's length in W(f): forward arcs at their cost, backward ones at minus it.
        length = sum((arcs[arcs_of[(a, b)]][3] * (1 if sign == "+" else -1) for a, b, sign in step["arcs"]), Fraction(0))
        if length != Fraction(step["path_cost"]): return differ("round %d: path cost %s, W(f) %s" % (k, step["path_cost"], length), text)
        if previous is not None and length < previous: return differ("round %d: a cheaper path after a dearer one" % k, text)
        previous = length
        replay(flows, arcs_of, step)
        theta = Fraction(step["theta"])
        sent, spent = sent + theta, spent + theta * length
        if feasible(arcs, flows, s, t) != sent or Fraction(step["value_exact"]) != sent or Fraction(step["cost_exact"]) != spent:
            return differ("round %d: flow, value or cost" % k, text)
    if [Fraction(f[2]) for f in out["flows"]] != flows: return differ("flows are not the rounds replayed", text)
    note("mincost" + (" F below max" if want is not None and want < maximum else " F at max" if want == maximum
                      else " F above max" if want is not None else " max flow") +
         (", negative costs" if any(w < 0 for _, _, _, w in arcs) else ""))
    return True

for index in range(count):
    problem = random.choice(["maxflow", "mincost"])
    n, arcs, quarters = draw()
    used = sorted({v for a, b, _, _ in arcs for v in (a, b)})
    s, t = random.sample(used, 2)
    scale = 4 if quarters else 1
    if problem == "maxflow":
        if random.random() < 0.4:
            # A feasible initial flow: networkx's maximum one, scaled down by a random fraction.
            g = digraph(arcs, scale=4)
            _, flow = nx.maximum_flow(g, name(s), name(t))
            part = Fraction(random.randint(0, 4), 4)
            for arc in arcs:
                arc[3] = Fraction(flow[name(arc[0])][name(arc[1])], 4) * part
            scale = 16
        lines = ["maxflow %s %s" % (name(s), name(t))] + \
                ["%s -> %s %s %s" % (name(a), name(b), number_text(c), number_text(f)) for a, b, c, f in arcs]
        check_maxflow("\n".join(lines) + "\n", n, arcs, s, t, scale, quarters)
    else:
        negative = random.random() < 0.3
        for arc in arcs:
            arc[3] = Fraction(random.randint(-3 if negative else 0, 3 if random.random() < 0.5 else 20))
            if quarters: arc[3] = Fraction(random.randint(-8 if negative else 0, 40), 4)
        maximum = Fraction(nx.maximum_flow_value(digraph(arcs, scale=4), name(s), name(t)), 4)
        want = random.choice([None, None, maximum, maximum + 1, maximum / 2, Fraction(0)])
        if want is not None and scale == 1: want = Fraction(int(want))
        if want is not None and scale == 4: want = Fraction(int(want * 4), 4)
        head = "mincost %s %s" % (name(s), name(t)) + ("" if want is None else " " + number_text(want))
        lines = [head] + ["%s -> %s %s %s" % (name(a), name(b), number_text(c), number_text(w)) for a, b, c, w in arcs]
        check_mincost(index, "\n".join(lines) + "\n", n, arcs, s, t, want, scale)

print("%d instances:" % count, ", ".join("%s %d" % kv for kv in sorted(figures.items())))
print("%d differences" % len(differences))
sys.exit(1 if differences else 0)
