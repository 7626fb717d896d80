"""A new stage made the way README.md ("Making a stage") says: its design
note, generators, text tables and build-list line are the README's own
blocks, written into a copy of the asset root; then the kit generates the
stage, escape-check checks it as the README's command does, and its
walkthrough is played.

  new_stage_test.py ESCAPE ESCAPE_CHECK [--keep DIR]

The walk starts at the app's start: the stage's card on the grid comes
from its line in the build list alone.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(REPO, "assets")
# Folders of the asset root that the new stage adds to: their entries are
# linked one by one, the new stage's files written beside them.
SHARED_FOLDERS = ("sprites", "scenes", "LocalizeText")
# Folders that hold only the new stage's files in the copy.
OWN_FOLDERS = ("stages", "walkthroughs")


def readme_section():
    text = open(os.path.join(REPO, "README.md"), encoding="utf-8").read()
    m = re.search(r"^## Making a stage\n(.*?)(?=^## )", text, re.S | re.M)
    if not m:
        raise SystemExit("README.md has no section \"## Making a stage\"")
    return m.group(1)


def blocks(section):
    """(path, append, text) of every fenced block whose info names a file
    under assets/ ("```python assets/stages/x/make_scene.py", "... append")."""
    out = []
    for info, body in re.findall(r"^```([^\n]*)\n(.*?)^```$", section, re.S | re.M):
        words = info.split()
        if len(words) >= 2 and words[1].startswith("assets/"):
            out.append((words[1][len("assets/"):], words[2:] == ["append"], body))
    return out


def check_command(section):
    """The README's escape-check command line, as arguments."""
    for line in section.splitlines():
        line = line.strip()
        if line.startswith("build/escape-check "):
            return shlex.split(line)[1:]
    raise SystemExit("README.md shows no build/escape-check command")


def asset_copy(root):
    """An asset root at root that shares the repository's assets."""
    os.makedirs(root)
    for entry in sorted(os.listdir(ASSETS)):
        src = os.path.join(ASSETS, entry)
        dst = os.path.join(root, entry)
        if entry in OWN_FOLDERS:
            os.makedirs(dst)
        elif entry in SHARED_FOLDERS:
            os.makedirs(dst)
            for child in os.listdir(src):
                os.symlink(os.path.join(src, child), os.path.join(dst, child))
        elif entry == "build.yaml":
            shutil.copy(src, dst)
        else:
            os.symlink(src, dst)


def run(what, args, cwd=REPO):
    print("$ " + " ".join(args), flush=True)
    p = subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(p.stdout, end="")
    if p.returncode != 0:
        raise SystemExit("FAILED: %s (exit %d)" % (what, p.returncode))
    return p.stdout


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    escape, escape_check = argv[0], argv[1]
    keep = argv[argv.index("--keep") + 1] if "--keep" in argv else None
    section = readme_section()
    files = blocks(section)
    stages = {p.split("/")[1] for p, _, _ in files if p.startswith("stages/")}
    if len(stages) != 1:
        raise SystemExit("the README's blocks should make one stage, not %s" % sorted(stages))
    stage = stages.pop()
    tmp = keep or tempfile.mkdtemp(prefix="new_stage_")
    if keep:
        shutil.rmtree(keep, ignore_errors=True)
    root = os.path.join(tmp, "assets")
    try:
        asset_copy(root)
        for path, append, text in files:
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "a" if append else "w", encoding="utf-8") as fh:
                fh.write(text)
        run("the kit generating the stage", [sys.executable, os.path.join(REPO, "tools", "stagekit"),
                                             "--assets", root, stage])
        args = [a if not a.startswith("assets/") else os.path.join(root, a[len("assets/"):])
                for a in check_command(section)]
        run("escape-check on the stage", [escape_check] + args)
        walks = sorted(w for w in os.listdir(os.path.join(root, "walkthroughs")))
        if stage + ".walk" not in walks:
            raise SystemExit("FAILED: the stage has no walkthrough %s.walk (it has %s)" % (stage, walks))
        data = os.path.join(tmp, "data")
        run("the walkthrough", [escape, "--headless", "--assets", root, "--data-dir", data,
                                "--script", os.path.join(root, "walkthroughs", stage + ".walk")])
    finally:
        if not keep:
            shutil.rmtree(tmp, ignore_errors=True)
    print("the README's new stage %s generates, passes escape-check and plays its walkthrough" % stage)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
