#!/usr/bin/env python3
"""Times orvessa-cli beside glpsol on the same models, whole processes, median of N runs each:
orvessa-cli ARGS MODEL > out (JSON or text) against glpsol --exact (or --simplex) --lp on the
model written in CPLEX LP form. Usage:
  time-with-glpsol.py CLI "ORVESSA ARGS" "GLPSOL ARGS" RUNS MODEL...
for example: time-with-glpsol.py build/src/cli/orvessa-cli "--method twophase --json" "--exact" 7 m.lp"""
import os, re, statistics, subprocess, sys, tempfile, time

def cplex(text):
    lines = [l.strip() for l in text.replace("\r", "").split("\n") if l.strip()]
    sense, rhs = lines[0].split("=", 1)
    out = ["Maximize" if sense.strip().startswith("max") else "Minimize", " z: " + rhs.strip()]
    but = lines.index("but") if "but" in lines else len(lines)
    out.append("Subject To")
    for i, line in enumerate(lines[2:but]):
        out.append(" c%d: %s" % (i + 1, line.replace("<=", " <= ").replace(">=", " >= ")))
    free = [l for l in lines[but + 1:] if "<" not in l]
    neg = [l.split("<")[0].strip() for l in lines[but + 1:] if "<" in l]
    if free or neg:
        out.append("Bounds")
        out += [" %s free" % v for v in free] + [" -inf <= %s <= 0" % v for v in neg]
    out.append("End")
    return "\n".join(out) + "\n"

def median_time(command, runs, stdout):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        with open(stdout, "wb") as f:
            subprocess.run(command, stdout=f, stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return statistics.median(times)

def main():
    cli, ours, theirs, runs = sys.argv[1], sys.argv[2].split(), sys.argv[3].split(), int(sys.argv[4])
    folder = tempfile.mkdtemp(prefix="orvessa-timing-")
    for model in sys.argv[5:]:
        lp = os.path.join(folder, os.path.basename(model) + ".cplex.lp")
        with open(lp, "w") as f: f.write(cplex(open(model).read()))
        a = median_time([cli] + ours + [model], runs, os.path.join(folder, "ours.out"))
        b = median_time(["glpsol"] + theirs + ["--lp", lp, "-o", os.path.join(folder, "theirs.out")], runs, os.devnull)
        print("%-28s orvessa %8.1f ms  glpsol %8.1f ms  ratio %.2f" % (os.path.basename(model), a * 1e3, b * 1e3, a / b))

main()
