#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_cli into FOLDER: every example model, and random models of every
kind as scripts/compare-outputs-with-build.py draws them, each behind option bytes that ask for one
of the formats, methods and options (see fuzz_cli.cpp for what each bit chooses), some with a
change for --what-if. Usage: make_corpus.py FOLDER [COUNT] [SEED]"""
import importlib.util, os, random, sys

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("compare", os.path.join(here, "..", "..", "scripts", "compare-outputs-with-build.py"))
source = open(spec.origin).read().replace("\nmain()\n", "\n")
compare = {}
exec(compile(source, spec.origin, "exec"), compare)

# Option bytes: format and flags; method, start, check; relaxation, time limit, grading; what-if, a second run.
PREFIXES = [bytes(p) for p in ([0, 0, 4, 2], [1, 0, 4, 2], [2, 2, 4, 0], [3, 3, 4, 0], [5, 4, 4, 2], [1, 5, 1, 0],
                               [1, 6, 6, 0], [4, 7, 4, 0], [1, 8, 0, 0], [1, 16, 0, 0], [5, 24 | 32, 0, 2], [17, 3, 4, 0],
                               [1, 3, 0x14, 0], [0x41, 0, 0, 0], [0x81, 3, 4, 0])]
CHANGES = [b"b1=2", b"c2=0", b"row: x1 + x2 <= 3", b"var: 1, 1, 1", b"b2=1e5", b""]

def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    r = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    os.makedirs(folder, exist_ok=True)
    models = []
    examples = os.path.join(here, "..", "..", "examples")
    for name in sorted(os.listdir(examples)):
        models.append(open(os.path.join(examples, name), "rb").read())
    makers = [compare["random_model"], lambda r: compare["integer_model"](r, r.choice(["int", "bin", "mixed"])),
              compare["assignment_model"], compare["transport_model"], compare["goal_model"]]
    for _ in range(count):
        for make in makers: models.append(make(r).encode())
    n = 0
    for model in models:
        for prefix in r.sample(PREFIXES, 4):
            open(os.path.join(folder, "seed-%05d" % n), "wb").write(prefix + model)
            n += 1
        change = r.choice(CHANGES)
        open(os.path.join(folder, "seed-%05d" % n), "wb").write(bytes([1, 3, 4, 1]) + change + b"\0" + model)
        n += 1
    print("%d seeds in %s" % (n, folder))

main()
