#!/usr/bin/python3
"""Checks orvessa-cli's project networks against networkx and scipy on random activity tables.

    /usr/bin/python3 scripts/compare-project-with-networkx.py CLI [COUNT] [SEED]

Each table has 1 to 200 activities whose predecessor sets are taken over from other activities,
grown from them, or drawn at random, so that many need dummies; some have a planned time T, some
are PERT tables with three estimates and a date. For every table the JSON of `CLI --json` must give

  * the duration networkx finds as the longest path of the activity-on-node graph
    (dag_longest_path_length), and ES, EF, LS, LF of a forward and a backward pass over that graph,
    the total float LS - ES, the free float tE(j) - EF, the critical activities those of the least
    float, the critical paths exactly the graph's longest paths (counted, and all listed when
    there are at most 50);
  * a drawn network with one start and one end event, numbers increasing along every arc, no two
    arcs on one pair of events, and a way from one activity's arc to another's exactly when the
    table makes the first precede the second (nothing lost, nothing added by a dummy);
  * for PERT: te = (a + 4m + b) / 6 and σ² = ((b - a) / 6)² exactly, the project's variance the
    largest of the critical paths', and P(T) = scipy.stats.norm.cdf((T - TE) / σ) to four decimals.

A quarter of the tables are also written back as the network's arcs, their events numbered in a
shuffled order, and must give the same times. Prints the counts and every difference; exit 1 on any.
Runs Debian's Python (networkx and scipy from python3-networkx and python3-scipy).
"""
import json
import math
import random
import subprocess
import sys
import time
from fractions import Fraction

import networkx as nx
from scipy.stats import norm

LARGEST = 200


def frac(text):
    return Fraction(text)


def decimal_text(value):
    """A duration written as a decimal the language reads exactly."""
    return str(value) if value.denominator == 1 else "%s" % (float(value),)


def random_table(r, n):
    """n activities, each after some of those before it; names shuffled so that the table's order
    is no topological order of its own."""
    sets = []
    for b in range(n):
        s = set()
        if b > 0:
            how = r.randrange(5)
            if how == 0 and sets:
                s = set(r.choice(sets))
            elif how == 1 and sets:
                s = set(r.choice(sets)) | {r.randrange(b)}
            elif how == 2:
                s = {r.randrange(b) for _ in range(r.randrange(1, 5))}
            elif how == 3 and sets:
                # Overlapping: part of one set and part of another.
                one, two = r.choice(sets), r.choice(sets)
                s = set(list(one)[: len(one) // 2 + 1]) | set(list(two)[len(two) // 2:])
        sets.append(sorted(x for x in s if x < b))
    order = list(range(n))
    r.shuffle(order)  # the order in which the lines are written
    return sets, order


def make_instance(r):
    n = r.choice([1, 2, 3, 5, 8, 12, 20, 30, 40, 60]) if r.random() < 0.9 else r.randint(100, LARGEST)
    sets, order = random_table(r, n)
    names = ["A%d" % k for k in range(n)]
    pert = r.random() < 0.35
    durations, estimates = [], []
    for _ in range(n):
        if pert:
            a = Fraction(r.randint(0, 8)) + (Fraction(r.randint(0, 9), 10) if r.random() < 0.3 else 0)
            m = a + r.randint(0, 6)
            b = m + r.randint(0, 8)
            estimates.append((a, m, b))
            durations.append((a + 4 * m + b) / 6)
        else:
            d = Fraction(r.randint(0, 12))
            if r.random() < 0.25:
                d += Fraction(r.randint(1, 9), 10)
            durations.append(d)
    date = None
    if pert and r.random() < 0.85:
        date = Fraction(r.randint(0, 90))
    elif not pert and r.random() < 0.3:
        date = Fraction(r.randint(0, 90))
    head = ("pert" if pert else "cpm") + ("" if date is None else " %s" % date)
    lines = [head]
    for k in order:
        times = " ".join(decimal_text(t) for t in estimates[k]) if pert else decimal_text(durations[k])
        preds = ", ".join(names[p] for p in sets[k]) if sets[k] else "-"
        lines.append("%s %s %s" % (names[k], times, preds))
    return {"text": "\r\n".join(lines) + "\r\n", "names": names, "sets": sets, "durations": durations,
            "estimates": estimates, "pert": pert, "date": date}


def run_cli(cli, text):
    done = subprocess.run([cli, "--json", "-"], input=text.encode(), capture_output=True)
    return done.returncode, json.loads(done.stdout.decode())


def expected(inst):
    """Times, floats and paths from the activity-on-node graph alone."""
    names, sets, d = inst["names"], inst["sets"], inst["durations"]
    n = len(names)
    g = nx.DiGraph()
    g.add_node("start")
    g.add_node("finish")
    for b in range(n):
        g.add_node(b)
        if not sets[b]:
            g.add_edge("start", b, weight=0)
        for a in sets[b]:
            g.add_edge(a, b, weight=d[a])
    for a in range(n):
        if g.out_degree(a) == 0:
            g.add_edge(a, "finish", weight=d[a])
    duration = nx.dag_longest_path_length(g, weight="weight", default_weight=0)
    duration = Fraction(duration)
    topo = [v for v in nx.topological_sort(g) if v not in ("start", "finish")]
    es = {}
    for b in topo:
        es[b] = max((es[a] + d[a] for a in sets[b]), default=Fraction(0))
    end = inst["date"] if (inst["date"] is not None and not inst["pert"]) else duration
    succ = {a: [b for b in g.successors(a) if b != "finish"] for a in range(n)}
    lf = {}
    for a in reversed(topo):
        lf[a] = min((lf[b] - d[b] for b in succ[a]), default=end)
    total = {a: lf[a] - d[a] - es[a] for a in range(n)}
    least = min(total.values())
    critical = {a for a in range(n) if total[a] == least}
    # The longest paths: chains of critical activities, each starting when the one before ends,
    # along the table's immediate precedence (a predecessor that another one implies is no link
    # of a path of its own).
    table = nx.DiGraph()
    table.add_nodes_from(range(n))
    table.add_edges_from((a, b) for b in range(n) for a in sets[b])
    reduced = nx.transitive_reduction(table)
    crit = nx.DiGraph()
    crit.add_nodes_from(critical)
    for a, b in reduced.edges():
        if a in critical and b in critical and es[a] + d[a] == es[b]:
            crit.add_edge(a, b)
    starts = [a for a in critical if not sets[a]]
    ends = [a for a in critical if not succ[a]]
    ways = {}
    for a in reversed(list(nx.topological_sort(crit))):
        ways[a] = (1 if a in ends else 0) + sum(ways[b] for b in crit.successors(a))
    count = sum(ways[a] for a in starts)
    return {"g": g, "duration": duration, "es": es, "lf": lf, "total": total, "least": least, "critical": critical,
            "crit": crit, "starts": starts, "ends": ends, "count": count}


def check_network(inst, out, problems):
    names, sets = inst["names"], inst["sets"]
    index = {name: k for k, name in enumerate(names)}
    arcs = [(a["from"], a["to"], index[a["name"]]) for a in out["activities"]] + [(i, j, None) for i, j in out["dummies"]]
    net = nx.DiGraph()
    net.add_nodes_from(e["id"] for e in out["events"])
    pairs = set()
    for i, j, _ in arcs:
        if not i < j:
            problems.append("an arc %d -> %d against the numbering" % (i, j))
        if (i, j) in pairs:
            problems.append("two arcs on the events %d, %d" % (i, j))
        pairs.add((i, j))
        net.add_edge(i, j)
    sources = [v for v in net if net.in_degree(v) == 0]
    sinks = [v for v in net if net.out_degree(v) == 0]
    if len(sources) != 1 or len(sinks) != 1:
        problems.append("%d start and %d end events" % (len(sources), len(sinks)))
    # Precedence in the table, closed, against ways in the drawn network.
    table = nx.DiGraph()
    table.add_nodes_from(range(len(names)))
    for b, s in enumerate(sets):
        for a in s:
            table.add_edge(a, b)
    head = {act: j for i, j, act in arcs if act is not None}
    tail = {act: i for i, j, act in arcs if act is not None}
    reach = {v: nx.descendants(net, v) | {v} for v in net}
    for a in range(len(names)):
        before = nx.descendants(table, a)
        for b in range(len(names)):
            if a != b and ((tail[b] in reach[head[a]]) != (b in before)):
                problems.append("%s %s %s in the network" % (names[a], "reaches" if b not in before else "misses", names[b]))
                return
    return net, arcs


def check(inst, out, problems):
    exp = expected(inst)
    names, d = inst["names"], inst["durations"]
    if frac(out["duration_exact"]) != exp["duration"]:
        problems.append("duration %s, networkx %s" % (out["duration_exact"], exp["duration"]))
        return
    built = check_network(inst, out, problems)
    if not built:
        return
    net, arcs = built
    te = {e["id"]: frac(e["te"]) for e in out["events"]}
    # The events' earliest times: longest ways from the start in the drawn network.
    weight = {(i, j): (d[act] if act is not None else Fraction(0)) for i, j, act in arcs}
    longest = {}
    for v in nx.topological_sort(net):
        longest[v] = max((longest[u] + weight[(u, v)] for u in net.predecessors(v)), default=Fraction(0))
        if longest[v] != te[v]:
            problems.append("tE(%d) = %s, the longest way to it %s" % (v, te[v], longest[v]))
    for a in out["activities"]:
        k = names.index(a["name"])
        es, lf = exp["es"][k], exp["lf"][k]
        got = [frac(a[f]) for f in ("es", "ef", "ls", "lf", "total_float", "free_float")]
        want = [es, es + d[k], lf - d[k], lf, lf - d[k] - es, te[a["to"]] - es - d[k]]
        if got != want:
            problems.append("%s: es ef ls lf R r %s, expected %s" % (a["name"], [str(x) for x in got], [str(x) for x in want]))
        if a["critical"] != (k in exp["critical"]):
            problems.append("%s critical %s" % (a["name"], a["critical"]))
        if frac(a["duration_exact"]) != d[k]:
            problems.append("%s: duration %s" % (a["name"], a["duration_exact"]))
    if int(out["critical_path_count"]) != exp["count"]:
        problems.append("%s critical paths, networkx %d" % (out["critical_path_count"], exp["count"]))
    listed = {tuple(p) for p in out["critical_paths"]}
    if exp["count"] <= 50:
        want = set()
        crit = exp["crit"]
        for s in exp["starts"]:
            for e in exp["ends"]:
                if s == e:
                    want.add((names[s],))
                else:
                    for path in nx.all_simple_paths(crit, s, e):
                        want.add(tuple(names[x] for x in path))
        if listed != want:
            problems.append("critical paths %s, networkx %s" % (sorted(listed), sorted(want)))
    if inst["pert"]:
        check_pert(inst, out, exp, problems)


def check_pert(inst, out, exp, problems):
    names = inst["names"]
    var = [((b - a) / 6) ** 2 for a, m, b in inst["estimates"]]
    for a in out["activities"]:
        k = names.index(a["name"])
        ea, em, eb = inst["estimates"][k]
        if (frac(a["a"]), frac(a["m"]), frac(a["b"])) != (ea, em, eb) or frac(a["mean"]) != inst["durations"][k] or \
                frac(a["variance"]) != var[k]:
            problems.append("%s: estimates %s %s %s %s %s" % (a["name"], a["a"], a["m"], a["b"], a["mean"], a["variance"]))
    # The largest variance over the critical paths, by a pass over the critical chains.
    crit = exp["crit"]
    best = {}
    for x in reversed(list(nx.topological_sort(crit))):
        options = [best[y] for y in crit.successors(x) if best[y] is not None]
        if x in exp["ends"]:
            options.append(Fraction(0))
        best[x] = var[x] + max(options) if options else None
    variance = max(best[s] for s in exp["starts"] if best[s] is not None)
    if frac(out["variance_exact"]) != variance:
        problems.append("variance %s, expected %s" % (out["variance_exact"], variance))
        return
    path_var = sum(var[names.index(x)] for x in out["variance_path"])
    if path_var != variance:
        problems.append("the variance path %s has %s" % (out["variance_path"], path_var))
    sigma = math.sqrt(variance)
    if abs(out["sigma"] - sigma) > 0.00005 + 1e-12:
        problems.append("sigma %s, expected %.4f" % (out["sigma"], sigma))
    date = inst["date"]
    if date is None:
        if out["probability"] is not None:
            problems.append("a probability without a date")
        return
    got = out["probability"]
    if sigma == 0:
        want_p = 1.0 if date >= exp["duration"] else 0.0
        if got["z"] is not None or got["p"] != want_p:
            problems.append("σ = 0: z %s p %s" % (got["z"], got["p"]))
        return
    z = float(date - exp["duration"]) / sigma
    p = norm.cdf(z)
    STATS["probabilities"] += 1
    if got["p"] != round(p, 4):
        # At a tie of the fifth decimal both roundings are right; anything else is a fault.
        if abs(got["p"] - p) <= 0.00005 + 1e-12:
            STATS["rounding ties"] += 1
        else:
            problems.append("P = %s, scipy %.6f (z %s, expected %.6f)" % (got["p"], p, got["z"], z))
    if abs(got["z"] - round(z, 4)) > 0.00005 + 1e-12:
        problems.append("z %s, expected %.6f" % (got["z"], z))


def as_arcs(inst, out, r):
    """The drawn network typed back as arcs, its events renumbered in a shuffled order."""
    ids = [e["id"] for e in out["events"]]
    shuffled = ids[:]
    r.shuffle(shuffled)
    number = dict(zip(ids, shuffled))
    lines = [inst["text"].split("\r\n")[0]]
    est = {n: e for n, e in zip(inst["names"], inst["estimates"])} if inst["pert"] else {}
    for a in out["activities"]:
        k = inst["names"].index(a["name"])
        times = " ".join(decimal_text(t) for t in est[a["name"]]) if inst["pert"] else decimal_text(inst["durations"][k])
        lines.append("%d -> %d %s %s" % (number[a["from"]], number[a["to"]], a["name"], times))
    for i, j in out["dummies"]:
        lines.append("%d -> %d dummy" % (number[i], number[j]))
    return "\r\n".join(lines) + "\r\n"


STATS = {"probabilities": 0, "rounding ties": 0}


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    r = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 35)
    failed = 0
    tally = {"tables": 0, "pert": 0, "with T": 0, "activities": 0, "dummies": 0, "plain dummies": 0, "arc forms": 0,
             "largest": 0}
    slowest = 0.0
    for k in range(count):
        inst = make_instance(r)
        started = time.perf_counter()
        status, out = run_cli(cli, inst["text"])
        slowest = max(slowest, time.perf_counter() - started)
        problems = []
        if status != 0:
            problems.append("exit %d: %s" % (status, out.get("messages")))
        else:
            check(inst, out, problems)
            if not problems and r.random() < 0.25:
                status2, again = run_cli(cli, as_arcs(inst, out, r))
                tally["arc forms"] += 1
                same = lambda o: ([(a["name"], a["es"], a["lf"], a["total_float"]) for a in o["activities"]], o["duration_exact"])
                if status2 != 0 or sorted(same(again)[0]) != sorted(same(out)[0]) or same(again)[1] != same(out)[1]:
                    problems.append("the arcs typed back give other times: %s" % again.get("messages"))
        tally["tables"] += 1
        tally["pert"] += inst["pert"]
        tally["with T"] += inst["date"] is not None
        tally["activities"] += len(inst["names"])
        tally["largest"] = max(tally["largest"], len(inst["names"]))
        if status == 0:
            tally["dummies"] += len(out["dummies"])
            # The plain construction: an event for each activity's end and for each set of
            # predecessors, joined by a dummy for each member of each set and each last activity.
            reduced = nx.transitive_reduction(nx.DiGraph([(a, b) for b, s in enumerate(inst["sets"]) for a in s]))
            sets = {frozenset(reduced.predecessors(b)) for b in reduced.nodes} - {frozenset()}
            ends = sum(1 for k in range(len(inst["names"])) if not any(k in s for s in inst["sets"]))
            tally["plain dummies"] += sum(len(s) for s in sets) + ends
        if problems:
            failed += 1
            print("DIFFERS (table %d):\n%s" % (k, inst["text"].replace("\r\n", "\n")))
            for p in problems[:8]:
                print("  " + p)
    print("%d tables (%d PERT, %d with a date T, %d to %d activities, %d activities and %d dummies in all, where "
          "the plain construction would draw %d), %d typed back as arcs; %d probabilities against scipy (%d at a "
          "rounding tie); slowest run %.0f ms; %d differ"
          % (tally["tables"], tally["pert"], tally["with T"], 1, tally["largest"], tally["activities"], tally["dummies"],
             tally["plain dummies"], tally["arc forms"], STATS["probabilities"], STATS["rounding ties"], slowest * 1000,
             failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
