"""Measures how long orvessa-cli takes, and how much memory it holds at most, to solve random
dense models of a few sizes by each method. Run by hand; the README quotes its figures.

    /usr/bin/python3 scripts/measure-methods.py build/src/cli/orvessa-cli [repeats]
"""
import os, random, re, subprocess, sys, tempfile

# (rows, variables, methods): the last size is the largest the two-decimal method accepts.
SIZES = [(10, 15, ["hundredths", "bigm", "twophase"]),
         (20, 30, ["hundredths", "bigm", "twophase"]),
         (40, 60, ["hundredths", "bigm", "twophase"]),
         (400, 99, ["hundredths"])]


def terms(coefficients):
    text = ""
    for j, a in enumerate(coefficients):
        if a == 0:
            continue
        sign = "-" if a < 0 else ("+" if text else "")
        text += (f" {sign} " if text else sign) + f"{abs(a)}x{j + 1}"
    return text or "0x1"


def model(rows, variables, rng, kind):
    """"easy": positive coefficients, "<=" rows and a ">=" row in four; "mixed": signs of both
    kinds and half the rows ">=" or "=", mostly infeasible; "feasible": see below."""
    if kind == "easy":
        lines = ["max z = " + terms([rng.randint(1, 9) for _ in range(variables)]), "when"]
        for i in range(rows):
            relation = ">=" if i % 4 == 3 else "<="
            b = rng.randint(1, 5) if relation == ">=" else rng.randint(50, 500)
            lines.append(f"{terms([rng.randint(1, 9) for _ in range(variables)])} {relation} {b}")
    elif kind == "feasible":
        # Rows through a known point x0 >= 0, of all three kinds, with large coefficients of both
        # signs: a feasible model whose exact runs pivot long and grow long fractions.
        x0 = [rng.randint(0, 4) for _ in range(variables)]
        lines = ["min z = " + terms([rng.randint(1, 30) for _ in range(variables)]), "when"]
        for i in range(rows):
            a = [rng.randint(-9, 30) for _ in range(variables)]
            value = sum(p * q for p, q in zip(a, x0))
            relation = ["<=", ">=", "=", "<="][i % 4]
            b = value + rng.randint(0, 50) if relation == "<=" else value - rng.randint(0, 50) if relation == ">=" else value
            lines.append(f"{terms(a)} {relation} {b}")
    else:
        lines = ["min z = " + terms([rng.randint(1, 20) for _ in range(variables)]), "when"]
        for i in range(rows):
            relation = rng.choice(["<=", "<=", ">=", "="])
            a = [rng.randint(-5, 12) for _ in range(variables)]
            lines.append(f"{terms(a)} {relation} {rng.randint(5, 60)}")
    return "\r\n".join(lines) + "\r\n"


def measure(cli, path, method):
    out = subprocess.run(["/usr/bin/time", "-f", "%e %M", cli, "--method", method, path],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    seconds, kilobytes = out.stderr.strip().splitlines()[-1].split()
    return float(seconds), int(kilobytes) / 1024.0, out.returncode


def main():
    cli = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    rng = random.Random(25)
    print("rows x vars  kind   method      worst s  worst MB  exit codes")
    with tempfile.TemporaryDirectory() as folder:
        for rows, variables, methods in SIZES:
            for kind in ("easy", "mixed", "feasible"):
                paths = []
                for k in range(repeats):
                    path = os.path.join(folder, f"{kind}{rows}x{variables}_{k}.lp")
                    with open(path, "w", newline="") as f:
                        f.write(model(rows, variables, rng, kind))
                    paths.append(path)
                for method in methods:
                    results = [measure(cli, p, method) for p in paths]
                    print(f"{rows:4} x {variables:<4}  {kind:5}  {method:10}  {max(r[0] for r in results):7.2f}  "
                          f"{max(r[1] for r in results):8.1f}  {sorted(set(r[2] for r in results))}")


if __name__ == "__main__":
    main()
