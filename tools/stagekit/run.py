"""Runs the stages' generators: `make stages`, or

  python3 tools/stagekit [--assets DIR] [--out DIR] [--check]
                         [--tint-hotspots] [--shots] [--from-title] [STAGE ...]

Each stage folder assets/stages/<stage>/ holds its design note and its
generators, run in this order when present: make_sprites.py (pictures),
make_scene.py (the scene), make_walks.py (play scripts). They save their
files through the kit (stage.py); this runner then writes them under the
asset root, removing the stage's pictures and walks that are no longer made.

  --assets DIR      the asset root the stages are read from (default assets/)
  --out DIR         write under DIR instead of the asset root, and link the
                    rest of the asset root there, so that DIR can be played
                    (escape --assets DIR)
  --check           write nothing: regenerate into a temporary folder and fail
                    when a committed file differs from it, is missing, or is
                    stale (no generator makes it any more)
  --tint-hotspots   scenes with every hot spot tinted, to see on screenshots
                    that each lies over its drawing (needs --out)
  --shots           walks with a `shot` in every room state (needs --out;
                    play them with --screenshot-dir)
  --from-title      walks that start at the stage's title view, to be played
                    with its scene given to escape (needs --out, or --assets
                    of a copy: the committed walks start from the grid)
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


def generate(assets, name, **options):
    """Runs one stage's generators with the options of stage.Stage; the
    Stage with the files they saved. The generators may import the other
    modules of their folder (layout shared by pictures and scene), which
    are forgotten again afterwards, so stages never see each other's."""
    folder = os.path.join(assets, "stages", name)
    if not os.path.isdir(folder):
        raise Failure("no stage folder %s" % folder)
    st = stage_module.begin(name, folder, **options)
    sys.path.insert(0, folder)
    try:
        for g in GENERATORS:
            script = os.path.join(folder, g)
            if os.path.isfile(script):
                try:
                    runpy.run_path(script, run_name="__main__")
                except Exception:
                    raise Failure("%s/%s failed:\n%s" % (name, g, traceback.format_exc()))
    finally:
        sys.path.remove(folder)
        for mod_name, mod in list(sys.modules.items()):
            if os.path.dirname(os.path.abspath(getattr(mod, "__file__", None) or "")) == os.path.abspath(folder):
                del sys.modules[mod_name]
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


def real_folder(root, folder):
    """Makes root/folder a real folder: a link on the way (left by
    link_rest) is replaced, so nothing is written through it."""
    path = root
    for part in folder.split("/"):
        path = os.path.join(path, part)
        if os.path.islink(path):
            os.remove(path)
        os.makedirs(path, exist_ok=True)


def write_files(root, st):
    """Writes st's files under root (only those that changed) and removes
    its stale ones; returns (written, removed)."""
    written = 0
    for path, text in st.files.items():
        full = os.path.join(root, path)
        real_folder(root, os.path.dirname(path))
        if os.path.islink(full):
            os.remove(full)
        elif os.path.isfile(full) and read(full) == text:
            continue
        with open(full, "w", encoding="utf-8", newline="") as fh:
            fh.write(text)
        written += 1
    removed = []
    for path in owned_files(root, st):
        if path not in st.files:
            os.remove(os.path.join(root, path))
            removed.append(path)
    return written, removed


def link_rest(assets, out):
    """Links every entry of the asset root that out lacks, in folders out
    has made too, so that out can be played (escape --assets OUT)."""
    for dirpath, dirnames, filenames in os.walk(out):
        rel = os.path.relpath(dirpath, out)
        source = os.path.normpath(os.path.join(assets, rel))
        if not os.path.isdir(source):
            continue
        for entry in os.listdir(source):
            if not os.path.lexists(os.path.join(dirpath, entry)):
                os.symlink(os.path.join(source, entry), os.path.join(dirpath, entry))
        dirnames[:] = [d for d in dirnames if not os.path.islink(os.path.join(dirpath, d))]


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
    check = tint = shots = from_title = False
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
        elif a == "--from-title":
            from_title = True
        elif a.startswith("-"):
            print("stagekit: unknown option %s (see --help)" % a, file=sys.stderr)
            return 2
        else:
            names.append(a)
    if (tint or shots or from_title) and (check or (not out and assets == REPO_ASSETS)):
        print("stagekit: --tint-hotspots, --shots and --from-title write altered files: give --out DIR",
              file=sys.stderr)
        return 2
    names = names or stage_names(assets)
    started = time.monotonic()
    try:
        if check:
            return run_check(assets, names)
        for name in names:
            st = generate(assets, name, tint_hotspots=tint, shots=shots, from_title=from_title)
            written, removed = write_files(out or assets, st)
            for path in removed:
                print("removed stale %s" % path)
            print("%s (%d written)" % (summary(st), written))
        if out:
            link_rest(assets, out)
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
