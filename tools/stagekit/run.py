"""Runs the stages' generators: `make stages`, or

  python3 tools/stagekit [--assets DIR] [--out DIR] [--check]
                         [--tint-hotspots] [--shots] [STAGE ...]

Each stage folder assets/stages/<stage>/ holds its design note and its
generators, run in this order when present: make_sprites.py (pictures),
make_scene.py (the scene), make_walks.py (play scripts). They save their
files through the kit (stage.py); this runner then writes them under the
asset root, removing the stage's pictures and walks that are no longer made.

  --assets DIR      the asset root the stages are read from (default assets/)
  --out DIR         write under DIR instead of the asset root
  --check           write nothing: regenerate into a temporary folder and fail
                    when a committed file differs from it, is missing, or is
                    stale (no generator makes it any more)
  --tint-hotspots   scenes with every hot spot tinted, to see on screenshots
                    that each lies over its drawing (needs --out)
  --shots           only the walks, with a `shot` in every room state (needs
                    --out; play them with --screenshot-dir)
"""
import difflib
import os
import runpy
import shutil
import sys
import tempfile
import time
import traceback

from . import stage as stage_module

GENERATORS = ("make_sprites.py", "make_scene.py", "make_walks.py")
REPO_ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


class Failure(Exception):
    pass


def stage_names(assets):
    """Every folder under assets/stages/ with a generator in it."""
    root = os.path.join(assets, "stages")
    if not os.path.isdir(root):
        return []
    return sorted(d for d in os.listdir(root)
                  if any(os.path.isfile(os.path.join(root, d, g)) for g in GENERATORS))


def generate(assets, name, tint_hotspots=False, shots=False):
    """Runs one stage's generators; the Stage with the files they saved."""
    folder = os.path.join(assets, "stages", name)
    if not os.path.isdir(folder):
        raise Failure("no stage folder %s" % folder)
    st = stage_module.begin(name, folder, tint_hotspots=tint_hotspots, shots=shots)
    for g in GENERATORS:
        script = os.path.join(folder, g)
        if os.path.isfile(script):
            try:
                runpy.run_path(script, run_name="__main__")
            except Exception:
                raise Failure("%s/%s failed:\n%s" % (name, g, traceback.format_exc()))
    return st


def owned_files(root, st):
    """The files under root that belong to stage st's output."""
    found = []
    for d in ("sprites/" + st.name, "scenes", "walkthroughs"):
        full = os.path.join(root, d)
        if os.path.isdir(full):
            found += [d + "/" + f for f in sorted(os.listdir(full)) if st.owns(d + "/" + f)]
    return found


def read(path):
    with open(path, encoding="utf-8", newline="") as fh:
        return fh.read()


def write_files(root, st, only_walks=False):
    """Writes st's files under root (only those that changed) and removes
    its stale ones; returns (written, removed)."""
    files = {p: t for p, t in st.files.items() if not only_walks or p.startswith("walkthroughs/")}
    written = 0
    for path, text in files.items():
        full = os.path.join(root, path)
        if os.path.isfile(full) and read(full) == text:
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="") as fh:
            fh.write(text)
        written += 1
    removed = []
    if not only_walks:
        for path in owned_files(root, st):
            if path not in files:
                os.remove(os.path.join(root, path))
                removed.append(path)
    return written, removed


def compare(assets, generated, st):
    """Problems of the committed files of st against the regenerated ones."""
    problems = []
    for path in st.files:
        committed = os.path.join(assets, path)
        if not os.path.isfile(committed):
            problems.append("%s is not committed (the generator makes it)" % path)
            continue
        old, new = read(committed), read(os.path.join(generated, path))
        if old != new:
            diff = list(difflib.unified_diff(old.splitlines(), new.splitlines(), "committed " + path,
                                             "generated " + path, lineterm="", n=1))
            shown = "\n".join(line[:200] for line in diff[:24]) + ("\n..." if len(diff) > 24 else "")
            problems.append("%s differs from its generator's output:\n%s" % (path, shown))
    for path in owned_files(assets, st):
        if path not in st.files:
            problems.append("%s is stale: no generator of stage %s makes it" % (path, st.name))
    return problems


def summary(st):
    pictures = sum(1 for p in st.files if p.startswith("sprites/"))
    walks = sum(1 for p in st.files if p.startswith("walkthroughs/"))
    scene = [t for p, t in st.files.items() if p.startswith("scenes/")]
    lines = "scene %d lines" % scene[0].count("\n") if scene else "no scene"
    return "%s: %d pictures, %s, %d walks" % (st.name, pictures, lines, walks)


def main(argv):
    args = list(argv)
    assets, out = REPO_ASSETS, None
    check = tint = shots = False
    names = []
    while args:
        a = args.pop(0)
        if a in ("-h", "--help"):
            print(__doc__.strip())
            return 0
        elif a == "--assets" and args:
            assets = os.path.abspath(args.pop(0))
        elif a == "--out" and args:
            out = os.path.abspath(args.pop(0))
        elif a == "--check":
            check = True
        elif a == "--tint-hotspots":
            tint = True
        elif a == "--shots":
            shots = True
        elif a.startswith("-"):
            print("stagekit: unknown option %s (see --help)" % a, file=sys.stderr)
            return 2
        else:
            names.append(a)
    if (tint or shots) and (check or not out):
        print("stagekit: --tint-hotspots and --shots write altered files: give --out DIR", file=sys.stderr)
        return 2
    names = names or stage_names(assets)
    started = time.monotonic()
    try:
        if check:
            return run_check(assets, names)
        for name in names:
            st = generate(assets, name, tint, shots)
            written, removed = write_files(out or assets, st, only_walks=shots)
            for path in removed:
                print("removed stale %s" % path)
            print("%s (%d written)" % (summary(st), written))
    except Failure as e:
        print("stagekit: %s" % e, file=sys.stderr)
        return 1
    print("stages generated in %.2f s" % (time.monotonic() - started))
    return 0


def run_check(assets, names):
    if not names:
        print("stagekit: no stages under %s/stages" % assets, file=sys.stderr)
        return 1
    problems, files = [], 0
    generated = tempfile.mkdtemp(prefix="stagekit_check_")
    try:
        for name in names:
            st = generate(assets, name)
            write_files(generated, st)
            problems += compare(assets, generated, st)
            files += len(st.files)
    finally:
        shutil.rmtree(generated, ignore_errors=True)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("stagekit: %d of the committed files are not what the generators make; run `make stages`"
              % len(problems), file=sys.stderr)
        return 1
    print("stagekit: %d files of %d stage(s) are what their generators make" % (files, len(names)))
    return 0
