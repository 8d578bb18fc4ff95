#!/usr/bin/env python3
"""Draws random graphs and networks up to the language's bound (60 vertices, 400 edges): edges
and arcs, ties, zero and decimal lengths, unreachable vertices, disconnected graphs, negative
arcs and negative cycles for Floyd. Solves each with orvessa-cli --json and the same problem with
Debian's python3-networkx, in exact fractions: Dijkstra's distances and outcome, Floyd's matrix or
negative cycle, the minimum spanning tree's (or forest's) total and whether another tree of the
same total exists; and checks every step of orvessa's run against the rules of its method.
Usage: compare-network-with-networkx.py CLI [COUNT] [SEED]   (run by /usr/bin/python3)"""
import json, random, subprocess, sys
from fractions import Fraction
from itertools import islice

import networkx as nx

cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)

def number_text(v):
    return str(v.numerator) if v.denominator == 1 else str(float(v))

def fraction_of(text):
    return None if text is None else Fraction(text)

def draw(problem):
    """A random graph: vertices v1..vn, a list of (a, b, directed, length)."""
    n = random.choice([2, 3, 4, 5, 6, 8, 10, 15, 25, 40, 60])
    dense = random.random()
    wanted = min(400, max(1, int(dense * n * (n - 1) / (1 if problem != "tree" else 2))))
    if random.random() < 0.5: wanted = min(wanted, random.randint(1, 3 * n))
    arcs_too = problem != "tree" and random.random() < 0.7
    all_arcs = problem != "tree" and random.random() < 0.3
    small = random.random() < 0.5  # few different lengths: ties everywhere
    decimals = random.random() < 0.2
    negative = problem == "allpairs" and random.random() < 0.5
    taken, edges = set(), []
    for _ in range(wanted * 3):
        if len(edges) >= wanted: break
        a, b = random.sample(range(n), 2)
        directed = all_arcs or (arcs_too and random.random() < 0.5)
        if (a, b) in taken or (not directed and (b, a) in taken): continue
        length = Fraction(random.randint(0, 3 if small else 30))
        if decimals: length = Fraction(random.randint(0, 60), 4)
        if negative and directed and random.random() < 0.15: length = -length - random.randint(0, 2)
        taken.add((a, b))
        if not directed: taken.add((b, a))
        edges.append((a, b, directed, length))
    return n, edges

def text_of(problem, n, edges, source, target):
    head = problem + ("" if source is None else " v%d" % (source + 1)) + ("" if target is None else " v%d" % (target + 1))
    lines = [head] + ["v%d %s v%d %s" % (a + 1, "->" if d else "-", b + 1, number_text(l)) for a, b, d, l in edges]
    return "\n".join(lines) + "\n"

def digraph(edges):
    g = nx.DiGraph()
    for a, b, d, l in edges:
        g.add_edge("v%d" % (a + 1), "v%d" % (b + 1), weight=l)
        if not d: g.add_edge("v%d" % (b + 1), "v%d" % (a + 1), weight=l)
    return g

def direct_lengths(edges):
    """The length from one vertex name to another along the edge or arc between them."""
    length = {}
    for a, b, d, l in edges:
        length[("v%d" % (a + 1), "v%d" % (b + 1))] = l
        if not d: length[("v%d" % (b + 1), "v%d" % (a + 1))] = l
    return length

def orvessa(text, method=None):
    args = [cli, "--json"] + (["--method", method] if method else []) + ["-"]
    run = subprocess.run(args, input=text.encode(), capture_output=True)
    return run.returncode, json.loads(run.stdout)

figures = {}
def note(key):
    figures[key] = figures.get(key, 0) + 1

differences = []
def differ(what, text):
    differences.append(what)
    if len(differences) <= 10: print("DIFFERS:", what, "\n" + text)

def check_shortest(text, n, edges, source, target):
    status, out = orvessa(text)
    g = digraph(edges)
    truth = nx.single_source_dijkstra_path_length(g, "v%d" % (source + 1))
    names = out["vertices"]
    for v in names:
        got = fraction_of(out["distances"][v])
        if got != truth.get(v):
            return differ("distance to %s: %s, networkx %s" % (v, got, truth.get(v)), text)
    infeasible = target is not None and "v%d" % (target + 1) not in truth
    if out["outcome"] != ("infeasible" if infeasible else "optimal") or status != (3 if infeasible else 0):
        return differ("outcome %s (exit %d)" % (out["outcome"], status), text)
    # Every step: the vertex made P has the least T label of the step before (the lowest-numbered
    # on a tie) and that label is its true distance; every finite label is P(from) + l(from, v).
    length = direct_lengths(edges)
    before = None
    permanent = set()
    for step in out["steps"]:
        p = step["permanent"]
        if before is not None:
            open_labels = [(fraction_of(before[v][0]), names.index(v), v) for v in names if v not in permanent and before[v][0] is not None]
            if min(open_labels)[2] != p: return differ("step makes %s permanent, not the least T label" % p, text)
        permanent.add(p)
        if fraction_of(step["labels"][p][0]) != truth[p]: return differ("P(%s) is not its distance" % p, text)
        for v, (value, frm) in step["labels"].items():
            if value is None: continue
            if frm is None:
                if v != out["source"]: return differ("label of %s without its predecessor" % v, text)
                continue
            if fraction_of(value) != truth[frm] + length[(frm, v)]: return differ("label of %s is not P(%s) + l" % (v, frm), text)
        before = step["labels"]
    note("shortest, " + ("unreachable target" if infeasible else "optimal"))

def check_allpairs(text, edges):
    status, out = orvessa(text)
    g = digraph(edges)
    cycle = nx.negative_edge_cycle(g)
    if cycle != (out["outcome"] == "negative_cycle") or status != (3 if cycle else 0):
        return differ("negative cycle %s, networkx %s" % (out["outcome"], cycle), text)
    names = out["vertices"]
    n = len(names)
    direct = direct_lengths(edges)
    if cycle:
        named = out["negative_cycle"]
        total = sum(direct[(named[k], named[(k + 1) % len(named)])] for k in range(len(named)))
        if total >= 0 or len(set(named)) != len(named): return differ("the named cycle %s is not negative" % named, text)
        note("allpairs, negative cycle")
        return
    truth = nx.floyd_warshall(g)
    for i, a in enumerate(names):
        for j, b in enumerate(names):
            want = truth[a][b]
            want = None if want == float("inf") else want
            if fraction_of(out["distances"][i][j]) != want: return differ("d(%s,%s)" % (a, b), text)
    # Every step: no entry grows, and each finite entry is the length of the path R(k) reads.
    previous = None
    for step in out["steps"]:
        d, r = step["d"], step["r"]
        for i in range(n):
            for j in range(n):
                value = fraction_of(d[i][j])
                if previous is not None:
                    old = fraction_of(previous[i][j])
                    if old is not None and (value is None or value > old): return differ("D(%d) grew" % step["k"], text)
                if value is None or i == j: continue
                path = [names[i]]
                while path[-1] != names[j] and len(path) <= n:
                    path.append(r[names.index(path[-1])][j])
                if sum(direct[(path[k], path[k + 1])] for k in range(len(path) - 1)) != value:
                    return differ("R(%d) does not read d(%s,%s)" % (step["k"], names[i], names[j]), text)
        previous = d
    note("allpairs, optimal")

def check_tree(text, n, edges, method):
    status, out = orvessa(text, method)
    g = nx.Graph()
    for a, b, d, l in edges: g.add_edge("v%d" % (a + 1), "v%d" % (b + 1), weight=l)
    connected = nx.is_connected(g)
    forest = nx.minimum_spanning_tree(g)
    total = sum(w for _, _, w in forest.edges(data="weight"))
    if Fraction(out["total_exact"]) != total: return differ("total %s, networkx %s" % (out["total_exact"], total), text)
    if (out["outcome"] == "optimal") != connected or status != (0 if connected else 3):
        return differ("outcome %s, connected %s" % (out["outcome"], connected), text)
    if len(out["parts"]) != nx.number_connected_components(g): return differ("parts", text)
    if connected:
        trees = list(islice(nx.algorithms.tree.mst.SpanningTreeIterator(g), 2))
        another = len(trees) == 2 and sum(w for _, _, w in trees[1].edges(data="weight")) == total
        if another != (out["another_tree"] is not None): return differ("another tree %s, networkx %s" % (out["another_tree"], another), text)
    # Every step by its method's rule, in a forest grown or cut as the steps say.
    names = out["vertices"]
    order = {}
    for index, (a, b, d, l) in enumerate(edges): order[frozenset(("v%d" % (a + 1), "v%d" % (b + 1)))] = (l, index)
    kept = nx.Graph(); kept.add_nodes_from(g.nodes)
    if method == "breakcycle": kept.add_edges_from(g.edges(data=True))
    reached = {names[0]}
    last = None
    for step in out["steps"]:
        a, b, l = step["edge"]
        key = order[frozenset((a, b))]
        if method == "breakcycle":
            cycle = step["cycle"]
            ring = [frozenset((cycle[k], cycle[(k + 1) % len(cycle)])) for k in range(len(cycle))]
            if not all(kept.has_edge(*e) for e in ring) or frozenset((a, b)) not in ring:
                return differ("break: %s is no cycle through %s-%s" % (cycle, a, b), text)
            if max(order[e] for e in ring) != key: return differ("break: not the cycle's longest edge", text)
            kept.remove_edge(a, b)
            continue
        if method == "prim":
            if "new_part" in step: reached.add(step["new_part"])
            crossing = [order[frozenset(e)] for e in g.edges if (e[0] in reached) != (e[1] in reached)]
            if not step["taken"] or min(crossing) != key: return differ("prim: %s-%s is not the shortest edge out of the tree" % (a, b), text)
            reached |= {a, b}
        elif last is not None and key < last:
            return differ("kruskal: %s-%s out of order" % (a, b), text)
        last = key
        joined = nx.has_path(kept, a, b)
        if step["taken"] == joined: return differ("step on %s-%s: taken %s, its ends joined %s" % (a, b, step["taken"], joined), text)
        if step["taken"]: kept.add_edge(a, b)
    if not nx.is_forest(kept) or kept.number_of_edges() != g.number_of_nodes() - nx.number_connected_components(g):
        return differ("the steps leave no spanning forest", text)
    note("tree " + method + (", connected" if connected else ", forest"))

for index in range(count):
    problem = random.choice(["shortest", "shortest", "allpairs", "tree", "tree"])
    n, edges = draw(problem)
    used = sorted({v for a, b, _, _ in edges for v in (a, b)})
    # Vertices are numbered in order of first appearance; names keep their own numbers.
    if problem == "shortest":
        source = random.choice(used)
        target = random.choice([None] + [v for v in used if v != source]) if len(used) > 1 else None
        check_shortest(text_of(problem, n, edges, source, target), n, edges, source, target)
    elif problem == "allpairs":
        check_allpairs(text_of(problem, n, edges, None, None), edges)
    else:
        check_tree(text_of(problem, n, edges, None, None), n, edges, random.choice(["kruskal", "breakcycle", "prim"]))

print("%d instances:" % count, ", ".join("%s %d" % kv for kv in sorted(figures.items())))
print("%d differences" % len(differences))
sys.exit(1 if differences else 0)
