"""The stage being generated, and what its generators save.

The runner (run.py) begins a stage, runs the generators in its folder, and
then writes what they saved, all at once, under the asset root:

  save_picture(name, svg)  -> sprites/<stage>/<name>.svg
  save_scene(header, doc)  -> scenes/<stage>.yaml
  save_walk(name, text)    -> walkthroughs/<name>  (<stage>.walk, <stage>-x.walk,
                                                    <stage>-x.1.walk, ...)
"""
import os

from . import outline, palette


class Stage:
    """A stage's name (its folder under assets/stages/), its saved files
    (path under the asset root -> text, in the order saved) and the options
    of this run."""

    def __init__(self, name, folder, tint_hotspots=False, shots=False, from_title=False):
        self.name = name
        self.folder = folder
        self.tint_hotspots = tint_hotspots
        self.shots = shots
        self.from_title = from_title
        self.files = {}

    def save(self, path, text):
        if path in self.files:
            raise ValueError("%s is saved twice" % path)
        self.files[path] = text

    def owns(self, path):
        """Whether a file under the asset root belongs to this stage's output."""
        d, base = os.path.split(path)
        if d == "sprites/" + self.name:
            return base.endswith(".svg")
        if d == "scenes":
            return base == self.name + ".yaml"
        if d == "walkthroughs":
            return is_walk_name(self.name, base)
        return False


def is_walk_name(stage_name, file_name):
    """<stage>.walk, <stage>.N.walk, <stage>-x.walk, <stage>-x.N.walk."""
    return file_name.endswith(".walk") and (file_name.startswith(stage_name + ".")
                                            or file_name.startswith(stage_name + "-"))


_current = None


def begin(name, folder, **options):
    """Starts generating stage `name`: drawing state back to its defaults."""
    global _current
    outline.reset()
    palette.reset()
    _current = Stage(name, folder, **options)
    return _current


def current():
    if _current is None:
        raise RuntimeError("no stage is being generated: run the generators with `make stages`")
    return _current


def save_picture(name, svg_text):
    """Saves picture `name` (without .svg) of the stage."""
    current().save("sprites/%s/%s.svg" % (current().name, name), svg_text)


def save_walk(name, text):
    """Saves a play script under walkthroughs/; its name starts with the stage's."""
    if not is_walk_name(current().name, name):
        raise ValueError("walk %s: a stage's walks are named %s.walk, %s-NAME.walk or NAME.N.walk"
                         % (name, current().name, current().name))
    current().save("walkthroughs/" + name, text)
