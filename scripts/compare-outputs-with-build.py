#!/usr/bin/env python3
"""Runs two builds of orvessa-cli on the same models, every kind, method and output format, and
lists every output (exit status, standard output, standard error and any SVG written) that differs
byte for byte. Models: the examples, the dense models that bench_exact writes, and random ones of
every kind: linear (decimals, redundant rows, free and non-positive variables), integer, 0-1,
assignment matrices, transportation tables and goal models; then faulty copies of them all (a
character put in, taken out or changed), which the checkers reject.
A faulty linear model that the old build took for another kind and the new one gives to the
linear checker is counted apart, as mended.
The environment's NEW_INTEGER_ARGS (say "--node-start fresh") are given to the new build on every
run of an integer or 0-1 model by branch and bound, to compare one of its choices with the old build's only way.
Usage: compare-outputs-with-build.py OLD_CLI NEW_CLI [COUNT] [SEED] [BENCH_EXACT]"""
import difflib, json, os, random, re, subprocess, sys, tempfile

# Texts that the new build says where the old one was wrong or silent: a difference made only of
# lines holding one of these is counted apart, as meant.
MEANT = ["影子价格不止一组", "仍是基变量（值为0）", "最优解不唯一", "最优面上还有别的点", "\"other_optimum\"",
         "\"note\"", "无穷多最优解", "\"multiple\"", "outcome_column",
         # every chapter's uniqueness decided over the optimal face, and the other point shown
         "最优方案不唯一", "单独调整方案不变", "满意解不唯一", "满意解仍是唯一的", "达到同样达成值的点不止一个",
         # every kind's JSON message with the line and column it points at
         "\"icon\": \"error\"", "\"line\": ", "\"column\": "]

def meant(a, b):
    # A Big-M optimum with an artificial basic at zero: its prices and ranges are read anew.
    if "仍是基变量（值为0）".encode() in b: return True
    for line in difflib.unified_diff(a.decode("utf-8", "replace").splitlines(), b.decode("utf-8", "replace").splitlines(), lineterm="", n=0):
        if line.startswith(("---", "+++", "@@")): continue
        if line[1:].strip() in ("]", "],", "}", "},"): continue  # a member added after the last one
        if not any(m in line for m in MEANT): return False
    return True

def num(r):
    v = r.choice([0, 0] + list(range(-5, 9)))
    return str(v) if r.random() < 0.8 else "%s.%s" % (v, r.randint(1, 99))

def term(v, j, first, name="x"):
    neg = v.startswith("-")
    s = v[1:] if neg else v
    return ("-" if neg else ("" if first else "+")) + s + name + str(j + 1)

def random_model(r):
    n = r.randint(2, 6); m = r.randint(1, 7)
    c = [num(r) for _ in range(n)]
    c = [v if v not in ("0", "-0") else "1" for v in c]
    lines = [r.choice(["max", "min"]) + " z = " + " ".join(term(v, j, j == 0) for j, v in enumerate(c)), "when"]
    rows = []
    for _ in range(m):
        a = [num(r) for _ in range(n)]
        if all(float(v) == 0 for v in a): a[0] = "1"
        rows.append((a, r.choice(["<=", "<=", ">=", "="]), str(r.randint(-5, 20))))
    if rows and r.random() < 0.3:  # a redundant copy of a row, scaled
        a, rel, b = rows[0]
        rows.append(([v for v in a], rel, b))
    for a, rel, b in rows:
        terms = [(v, j) for j, v in enumerate(a) if float(v) != 0]
        lines.append(" ".join(term(v, j, k == 0) for k, (v, j) in enumerate(terms)) + " " + rel + " " + b)
    signs = []
    for j in range(n):
        if r.random() < 0.12: signs.append("x%d" % (j + 1))
        elif r.random() < 0.08: signs.append("x%d <= 0" % (j + 1))
    if signs: lines += ["but"] + signs
    return "\r\n".join(lines) + "\r\n"

def integer_model(r, section="int"):
    """A random model with every variable integer, or 0-1 with section "bin"."""
    text = random_model(r)
    lines = text.split("\r\n")[:-1]
    if "but" in lines: lines = lines[:lines.index("but")]
    n = max(int(t) for t in re.findall(r"x(\d+)", lines[0]))
    names = ["x%d" % (j + 1) for j in range(n)]
    if section == "mixed":  # some integer, some 0-1, some continuous
        ints = [v for v in names if r.random() < 0.4]
        bins = [v for v in names if v not in ints and r.random() < 0.5]
        tail = (["int"] + ints if ints else []) + (["bin"] + bins if bins else []) or ["int", "x1"]
        return "\r\n".join(lines + tail) + "\r\n"
    return "\r\n".join(lines + [section] + names) + "\r\n"

def assignment_model(r):
    rows = r.randint(1, 6); columns = r.choice([rows, rows, r.randint(1, 6)])
    decimals = r.random() < 0.2
    def cell():
        if r.random() < 0.1: return "M"
        return "%.1f" % r.uniform(-2, 20) if decimals else str(r.randint(-2, 20))
    lines = [r.choice(["min", "max"])] + [" ".join(cell() for _ in range(columns)) for _ in range(rows)]
    return "\r\n".join(lines) + "\r\n"

def transport_model(r):
    m, n = r.randint(1, 5), r.randint(1, 5)
    decimals = r.random() < 0.2
    def cost():
        if r.random() < 0.1: return "M"
        return str(r.randint(0, 20) / 10) if decimals else str(r.randint(0, 20))
    supply = [r.randint(0, 30) for _ in range(m)]
    demand = [r.randint(0, 30) for _ in range(n)]
    if r.random() < 0.6:
        gap = sum(supply) - sum(demand)
        if gap > 0: demand[-1] += gap
        else: supply[-1] -= gap
    lines = [r.choice(["min", "min", "max"])]
    lines += [" ".join(cost() for _ in range(n)) + " | " + str(s) for s in supply]
    lines.append(" ".join(str(d) for d in demand))
    return "\r\n".join(lines) + "\r\n"

def goal_model(r):
    n = r.choice([1, 2, 2, 3]); goals = r.randint(1, 3); hard = r.randint(0, 2)
    levels = r.randint(1, min(3, 2 * goals))
    devs = [(g, s) for g in range(1, goals + 1) for s in "-+"]
    r.shuffle(devs)
    terms = []
    for i, (g, s) in enumerate(devs):
        level = i + 1 if i < levels else r.randint(1, levels + 1)
        if level <= levels: terms.append((level, r.choice(["", "", "2", "3", "1.5"]), g, s))
    objective = []
    for level in range(1, levels + 1):
        mine = ["%sd%d%s" % (w, g, s) for (l, w, g, s) in terms if l == level]
        if len(mine) > 1 or r.random() < 0.3: objective.append("P%d(%s)" % (level, " + ".join(mine)))
        else: objective.append(mine[0].replace("d", "P%dd" % level, 1))  # a weight stands before the P
    lines = ["min z = " + " + ".join(objective), "when"]
    for k in range(goals + hard):
        a = [str(r.choice([0, 1, 1, 2, 3, -1, 5])) for _ in range(n)]
        a[k % n] = "1" if a[k % n] == "0" else a[k % n]
        row = " ".join(term(v, j, i == 0) for i, (j, v) in enumerate((j, v) for j, v in enumerate(a) if v != "0"))
        if k < goals: lines.append(row + " + d%d- - d%d+ = %d" % (k + 1, k + 1, r.randint(-5, 25)))
        else: lines.append(row + " " + r.choice(["<=", ">=", "="]) + " %d" % r.randint(0, 30))
    if r.random() < 0.2: lines += ["but", "x1"]
    return "\r\n".join(lines) + "\r\n"

ALPHABET = "pPdDx|=<>+-.0123456789 ()Mminawbu\tz"

def faulty(r, text):
    """The text with one character put in, taken out or changed (blank lines left as they are)."""
    at = r.randrange(len(text) - 2)
    while text[at] in "\r\n" and at > 0: at -= 1
    how = r.random()
    c = r.choice(ALPHABET)
    if how < 0.4: return text[:at] + c + text[at:]
    if how < 0.7: return text[:at] + text[at + 1:]
    return text[:at] + c + text[at + 1:]

LINEAR_RUNS = [[], ["--json"], ["--explain"], ["--format", "latex"], ["--format", "markdown"],
               ["--method", "bigm"], ["--method", "bigm", "--json", "--explain"], ["--method", "bigm", "--explain"],
               ["--method", "twophase"], ["--method", "twophase", "--json", "--explain"],
               ["--method", "twophase", "--explain", "--bland"], ["--method", "twophase", "--format", "markdown"],
               ["--method", "bigm", "--format", "latex", "--bland"],
               ["--method", "dual"], ["--method", "dual", "--explain", "--bland"], ["--method", "dual", "--json"],
               ["--dual"], ["--dual", "--json"], ["--graph", "{svg}"], ["--method", "twophase", "--graph", "{svg}", "--json"],
               ["--check-pivots", "1,1;2,2"], ["--method", "bigm", "--check-pivots", "1,1", "--json"],
               ["--bland"], ["--method", "gomory"], ["--start", "vogel"], ["--best-bound"]]
# Re-optimising after a change goes on from the final tableau.
WHAT_IF_RUNS = [["--method", "twophase", "--what-if", "b1=3"], ["--method", "bigm", "--what-if", "c1=2", "--json"],
                ["--method", "twophase", "--what-if", "row: x1 + x2 <= 2", "--explain"]]
INTEGER_RUNS = [[], ["--json"], ["--explain"], ["--method", "gomory"], ["--method", "gomory", "--json"],
                ["--method", "gomory", "--explain"], ["--best-bound", "--relaxation", "bigm"], ["--format", "markdown"],
                ["--format", "latex"], ["--method", "bigm", "--bland"], ["--method", "enumeration"], ["--dual"],
                ["--method", "hundredths"]]
BINARY_RUNS = INTEGER_RUNS + [["--method", "enumeration", "--json"], ["--method", "enumeration", "--explain"],
                              ["--method", "enumeration", "--format", "latex"], ["--method", "enumeration", "--format", "markdown"]]
ASSIGNMENT_RUNS = [[], ["--json"], ["--explain"], ["--json", "--explain"], ["--format", "latex"], ["--format", "markdown"],
                   ["--method", "bigm"], ["--bland"]]
TRANSPORT_RUNS = [[], ["--json"], ["--explain"], ["--format", "latex"], ["--format", "markdown"], ["--start", "northwest"],
                  ["--start", "leastcost", "--check", "loops"], ["--check", "loops", "--json", "--explain"],
                  ["--method", "bigm"], ["--graph", "{svg}"]]
GOAL_RUNS = [[], ["--json"], ["--explain"], ["--bland"], ["--json", "--explain", "--bland"], ["--format", "latex"],
             ["--format", "markdown"], ["--graph", "{svg}"], ["--graph", "{svg}", "--json"], ["--method", "twophase"], ["--dual"]]
FAULTY_RUNS = [[], ["--json"]]

def run(cli, args, path, svg):
    args = [a.replace("{svg}", svg) for a in args]
    if os.path.exists(svg): os.remove(svg)
    p = subprocess.run([cli] + args + [path], capture_output=True, timeout=600)
    picture = open(svg, "rb").read() if os.path.exists(svg) else None
    return p.returncode, p.stdout, p.stderr, picture

def kind_of(json_output):
    try:
        return json.loads(json_output).get("kind", "linear")
    except ValueError:
        return None

def main():
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    r = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    bench = sys.argv[5] if len(sys.argv) > 5 else None
    here = os.path.dirname(os.path.abspath(__file__))
    folder = tempfile.mkdtemp(prefix="orvessa-compare-")
    svgs = os.path.join(folder, "old.svg"), os.path.join(folder, "new.svg")
    examples = os.path.join(here, "..", "examples")
    endings = {".lp": "linear", ".IP": "integer", ".01": "binary", ".asg": "assignment", ".tp": "transport", ".OP": "goal"}
    models = []  # (path, what, faulty)
    for f in sorted(os.listdir(examples)):
        if os.path.splitext(f)[1] in endings: models.append((os.path.join(examples, f), endings[os.path.splitext(f)[1]], False))
    if bench:
        for v, rows in ((30, 29), (99, 59), (99, 98)):
            path = os.path.join(folder, "dense-%dx%d.lp" % (v, rows + 1))
            subprocess.run([bench, "--write-model", path, str(v), str(rows)], check=True)
            models.append((path, "dense", False))
    makers = [("linear", random_model, count), ("integer", lambda r: integer_model(r, r.choice(["int", "mixed"])), count // 4),
              ("binary", lambda r: integer_model(r, "bin"), count // 4), ("assignment", assignment_model, count // 2),
              ("transport", transport_model, count // 2), ("goal", goal_model, count // 2)]
    made = []
    for what, make, how_many in makers:
        for k in range(how_many):
            made.append((what, make(r)))
    for k, (what, text) in enumerate(made):
        path = os.path.join(folder, "%s-%04d.txt" % (what, k))
        with open(path, "w", newline="") as f: f.write(text)
        models.append((path, what, False))
    for k, (what, text) in enumerate(made):
        path = os.path.join(folder, "faulty-%s-%04d.txt" % (what, k))
        with open(path, "w", newline="") as f: f.write(faulty(r, text))
        models.append((path, what, True))
    runs = {"linear": LINEAR_RUNS + WHAT_IF_RUNS, "dense": [a for a in LINEAR_RUNS if not set(a) & {"--explain", "latex", "markdown"}],
            "integer": INTEGER_RUNS, "binary": BINARY_RUNS, "assignment": ASSIGNMENT_RUNS, "transport": TRANSPORT_RUNS,
            "goal": GOAL_RUNS}
    differ = 0; outputs = 0; changed = 0; mended = 0; mended_models = []
    help_a, help_b = run(old, ["--help"], "", svgs[0]), run(new, ["--help"], "", svgs[1])
    outputs += 1
    if help_a != help_b:
        differ += 1
        print("DIFFERS: --help")
    for path, what, broken in models:
        steal = None
        if broken:
            a, b = run(old, ["--json"], path, svgs[0]), run(new, ["--json"], path, svgs[1])
            was, now = kind_of(a[1]), kind_of(b[1])
            if was != now:
                steal = "%s -> %s" % (was, now)
                mended_models.append((path, steal))
        for args in (FAULTY_RUNS if broken else runs[what]):
            outputs += 1
            # Branch and bound's options, refused beside the other integer methods.
            tree = what in ("integer", "binary") and not {"gomory", "enumeration"} & set(args)
            extra = os.environ.get("NEW_INTEGER_ARGS", "").split() if tree else []
            a, b = run(old, args, path, svgs[0]), run(new, extra + args, path, svgs[1])
            if a == b: continue
            if steal:
                mended += 1
            elif a[0] == b[0] and a[3] == b[3] and meant(a[1], b[1]) and a[2] == b[2]:
                changed += 1
                print("MEANT:", " ".join(args), path)
            else:
                differ += 1
                print("DIFFERS:", " ".join(args), path, "status", a[0], b[0])
    for path, steal in mended_models:
        print("MENDED (%s): %s" % (steal, path))
    print("%d models (%d faulty), %d outputs compared, %d differ, %d more differ only by the lines meant to change, "
          "%d more are those of %d faulty models that the new build gives to another kind"
          % (len(models), sum(1 for m in models if m[2]), outputs, differ, changed, mended, len(mended_models)))

main()
