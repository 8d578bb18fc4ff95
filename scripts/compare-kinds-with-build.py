#!/usr/bin/env python3
"""Runs two builds of orvessa-cli on goal models, transportation tables and assignment matrices
(the examples, random ones and faulty ones) in every output kind, handouts above all, and lists
every output that differs byte for byte. The file names carry blanks and TeX's special characters,
since a handout prints the name as its title; some texts end their lines with LF or a lone CR, or
end in blank lines, since each handout splits a model into lines.
Usage: compare-kinds-with-build.py OLD_CLI NEW_CLI [COUNT] [SEED]"""
import os, random, subprocess, sys, tempfile

RUNS = [[], ["--json"], ["--explain"], ["--format", "latex"], ["--format", "markdown"],
        ["--format", "latex", "--explain"], ["--format", "markdown", "--explain"]]
KIND_RUNS = {
    "goal": [["--bland"], ["--bland", "--format", "latex"], ["--bland", "--format", "markdown"]],
    "transport": [["--start", "northwest"], ["--start", "leastcost", "--check", "loops"],
                  ["--start", "northwest", "--check", "loops", "--format", "latex"],
                  ["--start", "leastcost", "--format", "markdown"], ["--check", "loops", "--format", "markdown"]],
    "assignment": [],
}
NAMES = ["%s", "%s copy", "50% off_#1 & {x}~^$", "θ≤σ model", "a`b`c [draft]"]

def number(r, low, high):
    v = r.randint(low, high)
    return str(v) if r.random() < 0.85 else "%d.%d" % (v, r.randint(1, 9))

def goal_model(r):
    n = r.choice([1, 2, 2, 3])
    goals = r.randint(1, 4)
    lines, levels = [], r.randint(1, min(3, goals + 1))
    terms = {k: [] for k in range(1, levels + 1)}
    for g in range(1, goals + 1):
        a = [r.choice([0, 1, 2, 3, -1, 4]) for _ in range(n)]
        if not any(a): a[0] = 1
        t = " ".join(("-" if v < 0 else ("+" if j else "")) + (str(abs(v)) if abs(v) != 1 else "") + "x%d" % (j + 1)
                     for j, v in enumerate(a) if v).lstrip("+")
        lines.append("%s + d%d- - d%d+ = %d" % (t, g, g, r.randint(0, 30)))
        level = r.randint(1, levels)
        terms[level].append(r.choice(["d%d-", "d%d+", "(d%d- + d%d+)"]).replace("%d", str(g)))
    for _ in range(r.randint(0, 2)):
        a = [r.choice([1, 2, 3]) for _ in range(n)]
        lines.append(" + ".join("%dx%d" % (v, j + 1) for j, v in enumerate(a)) + " <= %d" % r.randint(5, 40))
    objective = " + ".join("P%d%s" % (k, ts[0] if len(ts) == 1 else "(" + " + ".join(ts) + ")")
                           for k, ts in terms.items() if ts)
    return ["min z = " + objective, "when"] + lines

def transport_model(r):
    m, n = r.randint(1, 4), r.randint(1, 4)
    rows = [" ".join(r.choice([number(r, 0, 12), number(r, 0, 12), "M"]) for _ in range(n)) + " | " + str(r.randint(1, 20))
            for _ in range(m)]
    return [r.choice(["min", "max"])] + rows + [" ".join(str(r.randint(1, 20)) for _ in range(n))]

def assignment_model(r):
    m, n = r.randint(1, 5), r.randint(1, 5)
    return [r.choice(["min", "max"])] + [" ".join(r.choice([number(r, 0, 15)] * 5 + ["M", "-3"]) for _ in range(n)) for _ in range(m)]

def faulty(r, lines):
    lines = list(lines)
    k = r.randrange(len(lines))
    line = lines[k]
    at = r.randrange(len(line) + 1)
    lines[k] = line[:at] + r.choice(["x", "|", "#", "P", "@", " ", "--", "\\", "_", "1/0", "θ"]) + line[at:]
    if r.random() < 0.2: del lines[r.randrange(len(lines))]
    return lines

def text_of(r, lines):
    end = r.choice(["\r\n"] * 6 + ["\n", "\r"])
    text = end.join(lines) + end
    if r.random() < 0.15: text += end
    if r.random() < 0.05: text = text.rstrip(end)
    return text

def run(cli, args, path):
    p = subprocess.run([cli] + args + [path], capture_output=True, timeout=600)
    return p.returncode, p.stdout, p.stderr

def main():
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    r = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    here = os.path.dirname(os.path.abspath(__file__))
    folder = tempfile.mkdtemp(prefix="orvessa-kinds-")
    endings = {"goal": ".OP", "transport": ".tp", "assignment": ".asg"}
    models = []
    for f in sorted(os.listdir(os.path.join(here, "..", "examples"))):
        for kind, ending in endings.items():
            if f.endswith(ending): models.append((kind, os.path.join(here, "..", "examples", f)))
    makers = {"goal": goal_model, "transport": transport_model, "assignment": assignment_model}
    for kind, make in makers.items():
        for k in range(count):
            lines = make(r)
            if r.random() < 0.25: lines = faulty(r, lines)
            name = r.choice(NAMES).replace("%s", kind)
            path = os.path.join(folder, "%04d %s%s" % (k, name, endings[kind]))
            with open(path, "w", newline="") as f: f.write(text_of(r, lines))
            models.append((kind, path))
    differ = outputs = 0
    for kind, path in models:
        for args in RUNS + KIND_RUNS[kind]:
            outputs += 1
            a, b = run(old, args, path), run(new, args, path)
            if a != b:
                differ += 1
                print("DIFFERS:", " ".join(args), repr(path), "status", a[0], b[0])
    print("%d models, %d outputs compared, %d differ" % (len(models), outputs, differ))

main()
