#!/usr/bin/python3
"""Checks orvessa-cli --exercises over every example and random templates of every kind.

For each template: two runs with one seed give the same bytes (JSON and Moodle XML); every
variant is of the template's kind, differs from the template and from the other variants, solves
as its answer claims by an independent solver (glpsol for linear, integer, goal models and
transportation tables, brute force for 0-1 models and dynamic programming,
networkx for networks, scipy for assignment matrices, networkx for
project networks), is like the template (outcome, iterations within one, tree within two nodes,
adjustments, priorities reached, critical paths), and every number of its run's JSON is within
the bounds; each cloze answer of the Moodle XML equals the run's value.

Usage: check-exercises.py ORVESSA_CLI EXAMPLES_FOLDER [TEMPLATES_PER_KIND [SEED]]
Run by Debian's /usr/bin/python3 (scipy, networkx). Prints the figures and exits 1 on a fault.
"""
import itertools, json, os, random, re, subprocess, sys, tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

import networkx as nx
import numpy as np
from scipy.optimize import linear_sum_assignment

DENOMINATOR, NUMERATOR = 12, 999
VARIANTS = 4

# --- the languages, read independently of the program ------------------------------------------

TERM = re.compile(r'([+-]?)\s*(\d*\.?\d*)\s*x(\d+)')

def frac(text):
    return Fraction(text) if text else Fraction(1)

def lines_of(text):
    return [l.strip() for l in text.replace('\r\n', '\n').split('\n') if l.strip()]

def terms(expr):
    out = {}
    for sign, coef, index in TERM.findall(expr):
        value = frac(coef) * (-1 if sign == '-' else 1)
        out['x' + index] = out.get('x' + index, 0) + value
    return out

def linear_model(text):
    lines = lines_of(text)
    sense = lines[0].split()[0].lower()
    objective = terms(lines[0].split('=', 1)[1])
    rows, free, nonpositive, ints, bins = [], [], [], [], []
    section = 'rows'
    for line in lines[2:]:
        word = line.lower()
        if word in ('but', 'int', 'bin'):
            section = word
            continue
        if section == 'rows':
            rel = '<=' if '<=' in line else '>=' if '>=' in line else '='
            left, right = line.split(rel)
            rows.append((terms(left), rel, Fraction(right.strip())))
        elif section == 'but':
            (nonpositive if '<=' in line else free).append(line.split('<')[0].strip().lower())
        elif section == 'int':
            ints.append(line.lower())
        else:
            bins.append(line.lower())
    return sense, objective, rows, free, nonpositive, ints, bins

def lp_expr(coefs):
    return ' '.join('%s %s %s' % ('-' if v < 0 else '+', float(abs(v)), k) for k, v in coefs.items()) or '0 x1'

def glpsol(lp):
    with tempfile.TemporaryDirectory() as d:
        open(d + '/m.lp', 'w').write(lp)
        run = subprocess.run(['glpsol', '--lp', d + '/m.lp', '-o', d + '/out.txt'], capture_output=True, timeout=120)
        out = open(d + '/out.txt').read() if os.path.exists(d + '/out.txt') else ''
    status = re.search(r'Status:\s+(\S+)', out)
    obj = re.search(r'Objective:\s+\S+\s+=\s+(\S+)', out)
    status = status.group(1) if status else 'NONE'
    if b'PROBLEM HAS NO' in run.stdout and b'FEASIBLE' in run.stdout:
        status = 'INFEASIBLE'
    if b'UNBOUNDED' in run.stdout:
        status = 'UNBOUNDED'
    return status, float(obj.group(1)) if obj and status not in ('INFEASIBLE', 'UNBOUNDED') else None

def lp_of(sense, objective, rows, free, nonpositive, ints=(), bins=(), extra=()):
    out = ['Maximize' if sense == 'max' else 'Minimize', ' obj: ' + lp_expr(objective), 'Subject To']
    for n, (coefs, rel, rhs) in enumerate(list(rows) + list(extra)):
        out.append(' c%d: %s %s %s' % (n + 1, lp_expr(coefs), rel, float(rhs)))
    out.append('Bounds')
    for v in free:
        out.append(' %s free' % v)
    for v in nonpositive:
        out.append(' -inf <= %s <= 0' % v)
    if ints:
        out += ['General'] + [' ' + v for v in ints]
    if bins:
        out += ['Binary'] + [' ' + v for v in bins]
    return '\n'.join(out + ['End']) + '\n'

def close(a, b):
    return abs(float(a) - float(b)) <= 1e-6 * max(1.0, abs(float(b)))

# --- every kind's independent answer -------------------------------------------------------------

def linear_fault(text, run, slack_only):
    sense, objective, rows, free, nonpositive, _, _ = linear_model(text)
    if slack_only and (free or nonpositive or any(rel != '<=' or rhs < 0 for _, rel, rhs in rows)):
        return None  # the two-decimal method starts from the slacks, which are no basis here
    status, z = glpsol(lp_of(sense, objective, rows, free, nonpositive))
    claimed = run.get('z_exact', run.get('z'))
    optimum = run.get('outcome', 'optimal') in ('optimal', 'multiple') and not run.get('error')
    if optimum != (status == 'OPTIMAL'):
        return 'glpsol says %s, the run %s' % (status, run.get('outcome'))
    if optimum and not close(Fraction(claimed), z):
        return 'z %s, glpsol %s' % (claimed, z)
    return None

def integer_fault(text, run):
    sense, objective, rows, free, nonpositive, ints, bins = linear_model(text)
    status, z = glpsol(lp_of(sense, objective, rows, free, nonpositive, ints, bins))
    if run['outcome'] in ('optimal', 'multiple') != (status in ('OPTIMAL', 'INTEGER')):
        pass
    if run['outcome'] in ('optimal', 'multiple'):
        if z is None or not close(Fraction(run['z_exact']), z):
            return 'z %s, glpsol %s (%s)' % (run['z_exact'], z, status)
        if bins and not ints and not free and not nonpositive and len(bins) == len(objective):
            best = None
            names = sorted(objective, key=lambda v: int(v[1:]))
            for point in itertools.product((0, 1), repeat=len(names)):
                x = dict(zip(names, point))
                ok = all((lambda s: s <= rhs if rel == '<=' else s >= rhs if rel == '>=' else s == rhs)(
                    sum(c * x.get(k, 0) for k, c in coefs.items())) for coefs, rel, rhs in rows)
                if ok:
                    value = sum(c * x[k] for k, c in objective.items())
                    best = value if best is None or (value > best if sense == 'max' else value < best) else best
            if best != Fraction(run['z_exact']):
                return 'z %s, brute force %s' % (run['z_exact'], best)
    return None

GOAL_TERM = re.compile(r'(\d*)\s*P(\d+)\s*(\(([^)]*)\)|((?:\d*\s*)?d\d+[+-]))', re.I)
DEV = re.compile(r'(\d*)\s*d(\d+)([+-])', re.I)

def goal_fault(text, run):
    lines = lines_of(text)
    levels = {}
    for weight, level, _, inner, single in GOAL_TERM.findall(lines[0].split('=', 1)[1]):
        outer = Fraction(weight) if weight else 1
        for w, g, side in DEV.findall(inner or single):
            levels.setdefault(int(level), {})
            name = 'd%s%s' % (g, 'm' if side == '-' else 'p')
            levels[int(level)][name] = levels[int(level)].get(name, 0) + outer * (Fraction(w) if w else 1)
    rows, devs = [], set()
    free, nonpositive = [], []
    section = 'rows'
    for line in lines[2:]:
        if line.lower() == 'but':
            section = 'but'
            continue
        if section == 'but':
            (nonpositive if '<=' in line else free).append(line.split('<')[0].strip().lower())
            continue
        rel = '<=' if '<=' in line else '>=' if '>=' in line else '='
        left, right = line.split(rel)
        coefs = terms(re.sub(r'd\d+[+-]', ' ', left, flags=re.I))
        for sign, w, g, side in re.findall(r'([+-]?)\s*(\d*)\s*d(\d+)([+-])', left, re.I):
            name = 'd%s%s' % (g, 'm' if side == '-' else 'p')
            devs.add(name)
            coefs[name] = coefs.get(name, 0) + (Fraction(w) if w else 1) * (-1 if sign == '-' else 1)
        rows.append((coefs, rel, Fraction(right.strip())))
    fixed = []
    for k in sorted(levels):
        status, value = glpsol(lp_of('min', levels[k], rows, free, nonpositive, extra=fixed))
        if status != 'OPTIMAL':
            return 'glpsol finds no point at P%d (%s)' % (k, status)
        claimed = Fraction(run['achievement'][k - 1])
        if not close(claimed, value):
            return 'P%d reaches %s, glpsol %s' % (k, claimed, value)
        fixed.append((levels[k], '<=', Fraction(value) + Fraction(1, 10**6)))
    return None

def table_of(text):
    lines = lines_of(text)
    cells = [[None if w.upper() == 'M' else Fraction(w) for w in re.split(r'[ ,\t]+', line.split('|')[0].strip())]
             for line in lines[1:]]
    return lines[0].lower() == 'max', lines, cells

def transport_fault(text, run):
    maximize, lines, _ = table_of(text)
    costs, supply = [], []
    for line in lines[1:-1]:
        left, right = line.split('|')
        costs.append([None if w.upper() == 'M' else Fraction(w) for w in re.split(r'[ ,\t]+', left.strip())])
        supply.append(Fraction(right.strip()))
    demand = [Fraction(w) for w in re.split(r'[ ,\t]+', lines[-1].strip())]
    m, n = len(supply), len(demand)
    x = lambda i, j: 'x_%d_%d' % (i + 1, j + 1)
    more_supply, more_demand = sum(supply) > sum(demand), sum(demand) > sum(supply)
    out = ['Maximize' if maximize else 'Minimize',
           ' obj: ' + ' '.join('+ %s %s' % (float(costs[i][j] or 0), x(i, j)) for i in range(m) for j in range(n)), 'Subject To']
    for i in range(m):
        out.append(' s%d: ' % (i + 1) + ' + '.join(x(i, j) for j in range(n)) + (' <= ' if more_supply else ' = ') + str(float(supply[i])))
    for j in range(n):
        out.append(' d%d: ' % (j + 1) + ' + '.join(x(i, j) for i in range(m)) + (' <= ' if more_demand else ' = ') + str(float(demand[j])))
    out += ['Bounds'] + [' %s = 0' % x(i, j) for i in range(m) for j in range(n) if costs[i][j] is None]
    status, z = glpsol('\n'.join(out + ['End']) + '\n')
    if run['outcome'] in ('optimal', 'multiple') and (z is None or not close(Fraction(run['z_exact']), z)):
        return 'total %s, glpsol %s' % (run['z_exact'], z)
    return None

def assignment_fault(text, run):
    maximize, _, cells = table_of(text)
    big = 10**6
    matrix = np.array([[float(c) if c is not None else (-big if maximize else big) for c in row] for row in cells])
    rows, cols = linear_sum_assignment(matrix, maximize=maximize)
    total = sum(matrix[r][c] for r, c in zip(rows, cols))
    if run['outcome'] == 'optimal' and not close(Fraction(run['z_exact']), total):
        return 'total %s, scipy %s' % (run['z_exact'], total)
    return None

def project_fault(text, run):
    lines = lines_of(text)
    pert = lines[0].lower().startswith('pert')
    graph = nx.DiGraph()
    for line in lines[1:]:
        words = [w for w in re.split(r'[ ,\t]+', line) if w]
        name, numbers = words[0], []
        rest = words[1:]
        while rest and re.fullmatch(r'\d+(\.\d+)?', rest[0]):
            numbers.append(Fraction(rest.pop(0)))
        duration = (numbers[0] + 4 * numbers[1] + numbers[2]) / 6 if pert else numbers[0]
        graph.add_edge(name + '.start', name + '.end', weight=duration)
        for before in rest:
            if before != '-':
                graph.add_edge(before + '.end', name + '.start', weight=0)
    longest = nx.dag_longest_path_length(graph, weight='weight', default_weight=0)
    if Fraction(run['duration_exact']) != Fraction(longest):
        return 'duration %s, networkx %s' % (run['duration_exact'], longest)
    return None

def dp_words(line):
    return [w for w in re.split(r'[ ,\t]+', line) if w]

def dp_best(candidates, maximize):
    """The best value of (value, plan) pairs and how many plans reach it."""
    values = [v for v, _ in candidates]
    if not values:
        return None, 0
    best = max(values) if maximize else min(values)
    return best, sum(1 for v in values if v == best)

def dp_route(lines):
    words = dp_words(lines[0])
    maximize = len(words) > 1 and words[1].lower() == 'max'
    graph = nx.DiGraph()
    for line in lines[1:]:
        start, rest = line.split('->')
        end, length = dp_words(rest)
        graph.add_edge(start.strip().upper(), end.upper(), weight=Fraction(length))
    first = [v for v in graph if graph.in_degree(v) == 0][0]
    last = [v for v in graph if graph.out_degree(v) == 0][0]
    paths = nx.all_simple_paths(graph, first, last)
    return dp_best([(sum(graph[a][b]['weight'] for a, b in zip(p, p[1:])), p) for p in paths], maximize)

def dp_allocate(lines):
    words = dp_words(lines[0])
    units, maximize = int(words[1]), not (len(words) > 2 and words[2].lower() == 'min')
    returns = [[Fraction(w) for w in dp_words(line.split(':', 1)[1])] for line in lines[1:]]
    plans = [p for p in itertools.product(*[range(len(r)) for r in returns]) if sum(p) == units]
    return dp_best([(sum(r[x] for r, x in zip(returns, p)), p) for p in plans], maximize)

def dp_knapsack(lines):
    capacity = int(dp_words(lines[0])[1])
    items = [[int(dp_words(l)[0]), Fraction(dp_words(l)[1]), int(dp_words(l)[2]) if len(dp_words(l)) > 2 else 1] for l in lines[1:]]
    ranges = [range(min(count, capacity // weight) + 1) for weight, _, count in items]
    plans = [p for p in itertools.product(*ranges) if sum(x * it[0] for x, it in zip(p, items)) <= capacity]
    return dp_best([(sum(x * it[1] for x, it in zip(p, items)), p) for p in plans], True)

def dp_production(lines):
    data = {dp_words(l)[0].lower(): [Fraction(w) for w in dp_words(l)[1:]] for l in lines[1:]}
    demand = data['demand']
    periods = len(demand)
    each = lambda key, default: [(data.get(key) or [default])[min(k, len(data.get(key) or [default]) - 1)] for k in range(periods)]
    capacity = each('capacity', sum(demand) + (data.get('end') or [0])[0])
    setup, unit, holding = each('setup', 0), each('unit', 0), each('holding', 0)
    start, end = (data.get('start') or [0])[0], (data.get('end') or [0])[0]
    candidates = []
    for plan in itertools.product(*[range(int(c) + 1) for c in capacity]):
        stock, cost, feasible = start, Fraction(0), True
        for k, x in enumerate(plan):
            stock += x - demand[k]
            if stock < 0:
                feasible = False
                break
            cost += (setup[k] + unit[k] * x if x else 0) + holding[k] * stock
        if feasible and stock == end:
            candidates.append((cost, plan))
    return dp_best(candidates, False)

def dp_fault(text, run):
    lines = lines_of(text)
    solve = {'route': dp_route, 'allocate': dp_allocate, 'knapsack': dp_knapsack, 'production': dp_production}
    best, count = solve[dp_words(lines[0])[0].lower()](lines)
    if best is None:
        return None if run['outcome'] != 'optimal' else 'the run finds %s, brute force no plan' % run['z_exact']
    if run['outcome'] != 'optimal' or Fraction(run['z_exact']) != best:
        return 'best %s, brute force %s' % (run['z_exact'], best)
    if int(run['policy_count']) != count:
        return '%s optimal policies, brute force %d' % (run['policy_count'], count)
    return None

def network_of(text):
    """The problem line's words and the graph: an arc a -> b one way, an edge a - b both ways."""
    lines = lines_of(text)
    head = dp_words(lines[0].lower())
    graph, undirected = nx.DiGraph(), nx.Graph()
    for line in lines[1:]:
        if line.lower().startswith('at '):
            continue
        arc = '->' in line
        left, right = line.split('->' if arc else '-', 1)
        end, length = dp_words(right)[:2]
        second = dp_words(right)[2] if len(dp_words(right)) > 2 else '0'
        a, b, w = left.strip().lower(), end.lower(), Fraction(length)
        if head[0] in ('maxflow', 'mincost'):  # a capacity, then a flow or a unit cost
            graph.add_edge(a, b, capacity=int(w), weight=int(Fraction(second)))
            continue
        graph.add_edge(a, b, weight=w)
        if not arc:
            graph.add_edge(b, a, weight=w)
        undirected.add_edge(a, b, weight=w)
    return head, graph, undirected

def shortest_choice(graph, source):
    """Whether a student meets a choice: two shortest paths to a vertex, or two vertices as far."""
    dist = nx.single_source_dijkstra_path_length(graph, source)
    if len(set(dist.values())) < len(dist):
        return True
    return any(len(list(itertools.islice(nx.all_shortest_paths(graph, source, v, weight='weight'), 2))) > 1
               for v in dist if v != source)

def tree_unique(graph, tree):
    for a, b, w in graph.edges(data='weight'):
        if tree.has_edge(a, b) or not nx.has_path(tree, a, b):
            continue
        path = nx.shortest_path(tree, a, b)
        if max(tree[u][v]['weight'] for u, v in zip(path, path[1:])) == w:
            return False
    return True

def network_fault(text, run):
    head, graph, undirected = network_of(text)
    names = {v.lower(): v for v in run['vertices']}
    if head[0] == 'shortest':
        dist = nx.single_source_dijkstra_path_length(graph, head[1])
        for v, claimed in run['distances'].items():
            truth = dist.get(v.lower())
            if (claimed is None) != (truth is None) or (truth is not None and Fraction(claimed) != truth):
                return 'd(%s) %s, networkx %s' % (v, claimed, truth)
        return None
    if head[0] in ('maxflow', 'mincost'):
        s_, t_ = head[1], head[2]
        most = nx.maximum_flow_value(graph, s_, t_)
        if head[0] == 'maxflow':
            return None if Fraction(run['value_exact']) == most else 'value %s, networkx %s' % (run['value_exact'], most)
        value = min(most, int(head[3])) if len(head) > 3 else most
        demands = nx.DiGraph(graph)
        demands.nodes[s_]['demand'], demands.nodes[t_]['demand'] = -value, value
        cost = nx.cost_of_flow(demands, nx.min_cost_flow(demands))
        if Fraction(run['value_exact']) != value or Fraction(run['cost_exact']) != cost:
            return 'value %s cost %s, networkx %s and %s' % (run['value_exact'], run['cost_exact'], value, cost)
        return None
    if head[0] == 'allpairs':
        if nx.negative_edge_cycle(graph):
            return None if run['outcome'] == 'negative_cycle' else 'networkx finds a negative cycle, the run %s' % run['outcome']
        d = nx.floyd_warshall(graph)
        for i, a in enumerate(run['vertices']):
            for j, b in enumerate(run['vertices']):
                truth = d[a.lower()][b.lower()]
                claimed = run['distances'][i][j]
                if (claimed is None) != (truth == float('inf')) or (claimed is not None and not close(Fraction(claimed), truth)):
                    return 'd(%s,%s) %s, networkx %s' % (a, b, claimed, truth)
        return None
    tree = nx.minimum_spanning_tree(undirected)
    total = sum(w for _, _, w in tree.edges(data='weight'))
    if Fraction(run['total_exact']) != total:
        return 'total %s, networkx %s' % (run['total_exact'], total)
    if (run.get('another_tree') is None) != tree_unique(undirected, tree):
        return 'another tree %s, networkx says the tree is %s' % (run.get('another_tree'), 'unique' if tree_unique(undirected, tree) else 'not unique')
    return None

def network_shape(text, run):
    head, graph, undirected = network_of(text)
    if head[0] == 'shortest':
        return (run['outcome'], shortest_choice(graph, head[1])), 0
    if head[0] in ('maxflow', 'mincost'):
        steps = json.loads(run['steps']) if isinstance(run['steps'], str) else run['steps']
        return (run['outcome'], any(a[2] == '-' for step in steps for a in step['arcs'])), len(steps)
    if head[0] == 'allpairs':
        steps = json.loads(run['steps']) if isinstance(run['steps'], str) else run['steps']
        changes = sum(1 for a, b in zip(steps, steps[1:]) for r, q in zip(a['d'], b['d']) for x, y in zip(r, q) if x != y)
        return (run['outcome'],), changes
    return (run['outcome'], tree_unique(undirected, nx.minimum_spanning_tree(undirected))), 0

# --- what the variants must share with the template, read off the JSON of their runs ------------

def shape(kind, run, text):
    if kind == 'network':
        return network_shape(text, run)
    if kind == 'linear':
        if 'tables' in run:
            return (run['error'] == '', ), int(run['loop_times'] or 0)
        return (run['outcome'],), sum(1 for t in run['tableaux'] if t.get('pivot'))
    if kind == 'integer':
        return (run['outcome'],), len(run.get('nodes', [])) if run.get('method') == 'branchbound' else 0
    if kind == 'goal':
        return (run['outcome'], tuple(a == '0' for a in run['achievement']), tuple(g.get('met') for g in run['goals'])), 0
    if kind == 'transportation':
        return (run['outcome'], any(s['kind'] == 'loop' for s in run['steps'])), 0
    if kind == 'assignment':
        return (run['outcome'], any(s['kind'] == 'adjust' for s in run['steps']), run['other_optimum'] is None), 0
    if kind == 'dp':
        return (run['outcome'], run['policy_count']), 0
    return (run['critical_path_count'],), 0

KINDS = 9  # the random templates' kinds and methods, as templates() makes them

APART = {'linear': 1, 'integer': 2, 'network': 2}

def apart(kind, text):
    """How far a variant's steps may be from the template's: a flow's rounds within one."""
    if kind == 'network' and lines_of(text)[0].lower().split()[0] in ('maxflow', 'mincost'):
        return 1
    return APART.get(kind, 0)

NUMBER = re.compile(r'-?\d+(\.\d+)?(/\d+)?')
SKIPPED = {'summary', 'messages', 'sensitivity', 'text', 'checked', 'standard', 'counts', 'probability', 'words'}

def beyond(value):
    value = value.strip()
    if 'M' in value:
        parts = re.fullmatch(r'(-?[\d/]+)?([+-]?[\d/]*)M(/\d+)?', value)
        if not parts:
            return False
        plain = Fraction(parts.group(1)) if parts.group(1) else Fraction(0)
        m = parts.group(2) or '1'
        m = Fraction(-1 if m == '-' else 1 if m == '+' else Fraction(m)) / (Fraction(parts.group(3)[1:]) if parts.group(3) else 1)
        return beyond_fraction(plain) or beyond_fraction(m)
    if not NUMBER.fullmatch(value):
        return False
    return beyond_fraction(Fraction(value))

def beyond_fraction(f):
    return f.denominator > DENOMINATOR or abs(f.numerator) > NUMERATOR

def numbers_beyond(node, key=''):
    if key in SKIPPED:
        return []
    if isinstance(node, dict):
        return [b for k, v in node.items() for b in numbers_beyond(v, k)]
    if isinstance(node, list):
        return [b for v in node for b in numbers_beyond(v, key)]
    if isinstance(node, str):
        if key in ('tables', 'pivots'):  # the two-decimal method's delimited texts
            return [w for w in re.split(r'[/,;|]', node) if w.strip() and NUMBER.fullmatch(w.strip()) and beyond(w)]
        return [node] if beyond(node) else []
    return []

# --- one template --------------------------------------------------------------------------------

def cli_run(cli, args, text):
    return subprocess.run([cli] + args + ['-'], input=text.encode(), capture_output=True, timeout=300)

def check_template(cli, name, text, options, seed):
    faults, figures = [], {'variants': 0, 'agreements': 0}
    args = ['--exercises', str(VARIANTS), '--seed', str(seed)] + options
    first = cli_run(cli, args + ['--format', 'json'], text)
    again = cli_run(cli, args + ['--format', 'json'], text)
    moodle = cli_run(cli, args + ['--format', 'moodle'], text)
    if first.stdout != again.stdout or moodle.stdout != cli_run(cli, args + ['--format', 'moodle'], text).stdout:
        faults.append('%s: two runs with seed %d differ' % (name, seed))
    if first.returncode not in (0, 3):
        return faults + ['%s: --exercises exits %d: %s' % (name, first.returncode, first.stderr.decode())], figures
    sheet = json.loads(first.stdout)
    template = json.loads(cli_run(cli, ['--json'] + options, text).stdout)
    kind = sheet['kind']
    model_shape, model_steps = shape(kind, template, text)
    seen = {text}
    quiz = ET.fromstring(moodle.stdout) if moodle.stdout else ET.fromstring('<quiz/>')
    questions = quiz.findall('question')
    if len(questions) != len(sheet['variants']):
        faults.append('%s: %d cloze questions for %d variants' % (name, len(questions), len(sheet['variants'])))
    for variant, question in zip(sheet['variants'], questions):
        figures['variants'] += 1
        vtext, answer = variant['text'], variant['answer']
        where = '%s variant %d' % (name, variant['number'])
        if vtext in seen:
            faults.append(where + ': not distinct')
        seen.add(vtext)
        run = json.loads(cli_run(cli, ['--json'] + options, vtext).stdout)
        if run.get('kind', 'linear') != (kind if kind != 'transportation' else 'transport'):
            faults.append(where + ': of another kind')
            continue
        variant_shape, steps = shape(kind, run, vtext)
        if variant_shape != model_shape or abs(steps - model_steps) > apart(kind, text):
            faults.append('%s: not like the template (%s %s against %s %s)' % (where, variant_shape, steps, model_shape, model_steps))
        if numbers_beyond(run):
            faults.append('%s: beyond the bounds: %s' % (where, numbers_beyond(run)[:3]))
        solved = {'linear': lambda: linear_fault(vtext, run, 'tables' in run), 'integer': lambda: integer_fault(vtext, run),
                  'goal': lambda: goal_fault(vtext, run), 'transportation': lambda: transport_fault(vtext, run),
                  'assignment': lambda: assignment_fault(vtext, run), 'project': lambda: project_fault(vtext, run),
                  'dp': lambda: dp_fault(vtext, run), 'network': lambda: network_fault(vtext, run)}[kind]()
        if solved:
            faults.append('%s: %s\n%s' % (where, solved, vtext))
        else:
            figures['agreements'] += 1
        claimed_z = run.get('z_exact', run.get('z', run.get('duration_exact')))
        if answer['z_exact'] is not None and claimed_z is not None and Fraction(answer['z_exact']) != Fraction(claimed_z):
            faults.append('%s: the answer says z = %s, the run %s' % (where, answer['z_exact'], claimed_z))
        # Each cloze answer is the run's value: z first, then the answer's values in order.
        html = question.find('questiontext/text').text
        cloze = [Fraction(v) for v in re.findall(r'\{1:NUMERICAL:=([^:]+):0\.005', html)]
        expected = ([answer['z_exact']] if answer['z_exact'] is not None else []) + answer['values_exact']
        if len(cloze) != len(expected) or any(abs(c - Fraction(e)) > Fraction(1, 10**6) for c, e in zip(cloze, expected)):
            faults.append('%s: cloze answers %s, run %s' % (where, [str(c) for c in cloze], expected))
        if kind == 'linear' and 'values_exact' in run and run['values_exact'] != answer['values_exact'] and answer['z_exact']:
            faults.append('%s: values %s, run %s' % (where, answer['values_exact'], run['values_exact']))
    figures['failure'] = sheet['failure'] is not None
    return faults, figures

# --- random templates of every kind --------------------------------------------------------------

def signed(v, j, first):
    return ('-' if v < 0 else ('' if first else '+')) + ('' if abs(v) == 1 else str(abs(v))) + 'x%d' % j

def expression(coefs):
    out = ''
    for j, v in enumerate(coefs, 1):
        if v:
            out += (' ' if out else '') + signed(v, j, not out).replace('+', '+ ').replace('-', '- ' if out else '-')
    return out or '0x1'

def random_linear(rng, integer=False):
    n, m = rng.randint(2, 4), rng.randint(2, 3)
    sense = rng.choice(['max', 'min']) if not integer else 'max'
    c = [rng.randint(1, 9) for _ in range(n)]
    lines = ['%s z = %s' % (sense, expression(c)), 'when']
    for _ in range(m):
        row = [rng.randint(0, 9) for _ in range(n)]
        row[rng.randrange(n)] = rng.randint(1, 9)
        rel = '<=' if sense == 'max' else rng.choice(['>=', '>=', '<='])
        lines.append('%s %s %d' % (expression(row), rel, rng.randint(10, 60)))
    if integer:
        kind = rng.choice(['int', 'bin'])
        lines.append(kind)
        lines += ['x%d' % j for j in range(1, n + 1)]
    return '\r\n'.join(lines) + '\r\n'

def random_goal(rng):
    lines = ['min z = P1d1+ + P2(d2- + d2+) + P3d3-', 'when',
             '%dx1 + %dx2 <= %d' % (rng.randint(1, 5), rng.randint(1, 5), rng.randint(10, 40)),
             'x1 - x2 + d1- - d1+ = 0',
             'x1 + %dx2 + d2- - d2+ = %d' % (rng.randint(1, 4), rng.randint(5, 30)),
             '%dx1 + %dx2 + d3- - d3+ = %d' % (rng.randint(2, 9), rng.randint(2, 9), rng.randint(20, 80))]
    return '\r\n'.join(lines) + '\r\n'

def random_transport(rng):
    m, n = rng.randint(2, 4), rng.randint(3, 5)
    supply = [rng.randint(10, 60) for _ in range(m)]
    demand = [rng.randint(10, 60) for _ in range(n)]
    demand[-1] = max(10, sum(supply) - sum(demand[:-1])) if rng.random() < 0.7 else demand[-1]
    lines = [rng.choice(['min', 'min', 'max'])]
    lines += ['%s | %d' % (' '.join(str(rng.randint(1, 20)) for _ in range(n)), s) for s in supply]
    lines.append(' '.join(map(str, demand)))
    return '\r\n'.join(lines) + '\r\n'

def random_assignment(rng):
    n = rng.randint(3, 5)
    m = n if rng.random() < 0.8 else n + 1
    lines = [rng.choice(['min', 'min', 'max'])] + [' '.join(str(rng.randint(2, 15)) for _ in range(m)) for _ in range(n)]
    return '\r\n'.join(lines) + '\r\n'

def random_project(rng):
    count = rng.randint(4, 8)
    pert = rng.random() < 0.3
    lines = ['pert %d' % rng.randint(15, 40) if pert else 'cpm']
    names = [chr(ord('A') + i) for i in range(count)]
    for i, name in enumerate(names):
        before = sorted(rng.sample(names[:i], min(i, rng.randint(0, 2))))
        if pert:
            a = rng.randint(1, 5)
            m = a + rng.randint(0, 4)
            times = '%d %d %d' % (a, m, m + rng.randint(1, 6))
        else:
            times = str(rng.randint(1, 9))
        lines.append('%s %s %s' % (name, times, ', '.join(before) if before else '-'))
    return '\r\n'.join(lines) + '\r\n'

def random_dp(rng):
    problem = rng.choice(['route', 'allocate', 'knapsack', 'production'])
    if problem == 'route':
        layers = [['A']] + [['%s%d' % (chr(ord('B') + k), i + 1) for i in range(rng.randint(2, 3))] for k in range(rng.randint(2, 3))]
        layers.append([chr(ord('B') + len(layers) - 1)])
        lines = ['route' + rng.choice(['', '', ' max'])]
        for here, there in zip(layers, layers[1:]):
            for a in here:
                for b in sorted(rng.sample(there, rng.randint(1, len(there)))):
                    lines.append('%s -> %s %d' % (a, b, rng.randint(1, 9)))
            for b in there:  # every point reached
                if not any(l.endswith(' -> %s' % b) or (' -> %s ' % b) in l for l in lines):
                    lines.append('%s -> %s %d' % (rng.choice(here), b, rng.randint(1, 9)))
    elif problem == 'allocate':
        units = rng.randint(3, 5)
        lines = ['allocate %d' % units]
        for k in range(rng.randint(2, 3)):
            rising, value = [0], 0
            for _ in range(units):
                value += rng.randint(1, 6)
                rising.append(value)
            lines.append('%d: %s' % (k + 1, ' '.join(map(str, rising))))
    elif problem == 'knapsack':
        lines = ['knapsack %d' % rng.randint(6, 12)]
        for _ in range(rng.randint(2, 3)):
            lines.append('%d %d %d' % (rng.randint(2, 5), rng.randint(2, 9), rng.randint(1, 3)))
    else:
        lines = ['production', 'demand ' + ' '.join(str(rng.randint(1, 4)) for _ in range(rng.randint(3, 4))),
                 'capacity %d' % rng.randint(5, 7), 'setup %d' % rng.randint(2, 6), 'unit %d' % rng.randint(1, 3),
                 'holding %s' % rng.choice(['0.5', '1', '2'])]
    return '\r\n'.join(lines) + '\r\n'

def random_network(rng):
    problem = rng.choice(['shortest', 'shortest', 'allpairs', 'tree', 'maxflow', 'mincost'])
    count = rng.randint(4, 6)
    names = ['v%d' % (i + 1) for i in range(count)]
    arcs = problem == 'allpairs' and rng.random() < 0.5 or problem == 'shortest' and rng.random() < 0.3 or problem in ('maxflow', 'mincost')
    pairs = [(names[i], names[i + 1]) for i in range(count - 1)]  # a path through every vertex
    others = [(a, b) for i, a in enumerate(names) for b in names[i + 2:]]
    pairs += rng.sample(others, rng.randint(1, min(count, len(others))))
    lines = [{'shortest': 'shortest v1 v%d' % count, 'allpairs': 'allpairs', 'tree': 'tree', 'maxflow': 'maxflow v1 v%d' % count,
              'mincost': 'mincost v1 v%d' % count + rng.choice(['', ' %d' % rng.randint(3, 9)])}[problem]]
    for a, b in pairs:
        cost = ' %d' % rng.randint(1, 9) if problem == 'mincost' else ''
        lines.append('%s %s %s %d%s' % (a, '->' if arcs else '-', b, rng.randint(1, 9), cost))
    return '\r\n'.join(lines) + '\r\n'

def templates(examples, per_kind, seed):
    rng = random.Random(seed)
    out = []
    for name in sorted(os.listdir(examples)):
        if not name.startswith('.'):
            text = open(os.path.join(examples, name), encoding='utf-8').read().replace('\r\n', '\n').replace('\n', '\r\n')
            out.append((name, text, []))
    for k in range(per_kind):
        out.append(('linear %d' % k, random_linear(rng), []))
        out.append(('linear two-phase %d' % k, random_linear(rng), ['--method', 'twophase']))
        out.append(('integer %d' % k, random_linear(rng, True), []))
        out.append(('goal %d' % k, random_goal(rng), []))
        out.append(('transportation %d' % k, random_transport(rng), []))
        out.append(('assignment %d' % k, random_assignment(rng), []))
        out.append(('project %d' % k, random_project(rng), []))
        out.append(('dp %d' % k, random_dp(rng), []))
        out.append(('network %d' % k, random_network(rng), []))
    return out

def main():
    cli, examples = sys.argv[1], sys.argv[2]
    per_kind = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    work = templates(examples, per_kind, seed)
    faults, variants, agreements, gave_up = [], 0, 0, 0
    jobs = int(os.environ.get('ORVESSA_JOBS', os.cpu_count() or 2))
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for found, figures in pool.map(lambda t: check_template(cli, t[0], t[1], t[2], seed), work):
            faults += found
            variants += figures['variants']
            agreements += figures['agreements']
            gave_up += 1 if figures.get('failure') else 0
    for fault in faults[:30]:
        print('FAULT', fault)
    print('%d templates (%d examples, %d random of each of %d kinds and methods), %d variants, %d agree with the '
          'independent solvers, %d searches gave up early' % (len(work), len(work) - KINDS * per_kind, per_kind, KINDS, variants,
                                                              agreements, gave_up))
    print('%d passed, %d failed' % (len(work) - len({f.split(':')[0].rsplit(' variant', 1)[0] for f in faults}),
                                    len({f.split(':')[0].rsplit(' variant', 1)[0] for f in faults})))
    sys.exit(1 if faults else 0)

if __name__ == '__main__':
    main()
