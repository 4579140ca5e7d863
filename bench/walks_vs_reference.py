"""Start-to-picture time and peak memory of Meandrix against the plain numpy + matplotlib
reference script, on the same workload: N walks of n positions drawn and saved as a PNG.

Runs alternate (Meandrix, reference, Meandrix, ...) so that a noisy machine hurts both alike.
Each run is timed from start to exit; its peak memory is the child's maximum resident set
size as the kernel reports it on wait (the figure /usr/bin/time -v prints).

Usage: /usr/bin/python3 bench/walks_vs_reference.py [--meandrix PATH] [--runs K]
The default binary is the Release build of tools/test.sh (build/src/meandrix).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
REFERENCE = ROOT.parent / "shared" / "bench" / "reference_walks.py"
WORKLOADS = [
    # (walks, positions, at least this many times faster, at most this share of its memory)
    (10_000, 1_000, 10.0, 0.5),
    (25, 50, 3.0, None),
]


def run(command, cwd, env=None):
    """Wall time in seconds and peak resident memory in MiB of one run."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    errors = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{command[0]} failed ({child.returncode}):\n{errors}")
    return seconds, usage.ru_maxrss / 1024


def meandrix_command(binary, walks, positions, out):
    setup = (f"set(findobj('Tag','NumWalksBox'),'String','{walks}'); "
             f"set(findobj('Tag','NumBox'),'String','{positions}'); meandrixsw('Walk')")
    return [str(binary), "--headless", "--seed", "1", "--exec", setup, "--grab", str(out)]


def reference_env():
    # The machine may pin OpenBLAS to an old kernel for safety; the reference should get
    # numpy at its normal speed, so both settings are dropped for its runs only.
    env = dict(os.environ)
    env.pop("OPENBLAS_CORETYPE", None)
    env.pop("OPENBLAS_L2_SIZE", None)
    return env


def compare(binary, walks, positions, runs, workdir):
    ours, theirs = [], []
    env = reference_env()
    for _ in range(runs):
        ours.append(run(meandrix_command(binary, walks, positions, workdir / "out.png"), workdir))
        theirs.append(run(["/usr/bin/python3", str(REFERENCE), str(walks), str(positions),
                           str(workdir / "ref.png")], workdir, env))
    ratios = [t[0] / o[0] for o, t in zip(ours, theirs)]
    return {
        "ours_s": statistics.median(t for t, _ in ours),
        "ref_s": statistics.median(t for t, _ in theirs),
        "ratio": statistics.median(ratios),
        "ours_mib": max(m for _, m in ours),
        "ref_mib": max(m for _, m in theirs),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--meandrix", type=Path, default=ROOT / "build" / "src" / "meandrix")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    binary = args.meandrix.resolve()
    if not binary.is_file():
        sys.exit(f"No Meandrix binary at {binary}: build it (Release) or pass --meandrix.")
    if not REFERENCE.is_file():
        sys.exit(f"No reference script at {REFERENCE}.")

    all_met = True
    with tempfile.TemporaryDirectory() as tmp:
        for walks, positions, speed_goal, memory_goal in WORKLOADS:
            r = compare(binary, walks, positions, args.runs, Path(tmp))
            print(f"{walks} walks x {positions} positions, {args.runs} runs each")
            print(f"  median wall time  meandrix {r['ours_s']:.3f} s   reference {r['ref_s']:.3f} s")
            print(f"  median ratio      {r['ratio']:.1f}x faster (goal {speed_goal:g}x)")
            print(f"  peak memory       meandrix {r['ours_mib']:.0f} MiB   reference "
                  f"{r['ref_mib']:.0f} MiB ({r['ours_mib'] / r['ref_mib']:.0%})")
            met = r["ratio"] >= speed_goal
            if memory_goal is not None:
                print(f"  memory goal       at most {memory_goal:.0%} of the reference")
                met = met and r["ours_mib"] <= memory_goal * r["ref_mib"]
            print(f"  {'goals met' if met else 'GOAL MISSED'}")
            all_met = all_met and met
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
