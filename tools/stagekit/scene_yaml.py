"""Scene files are YAML written in one house style: mappings in block style,
short lists and records on one line (`Flow`, `FlowMap`), keys in the order
they were given, no anchors."""
import yaml


class Flow(list):
    """A list written on one line: [a, b, c]."""


class FlowMap(dict):
    """A mapping written on one line: {a: 1, b: 2}."""


class _Dumper(yaml.SafeDumper):
    def ignore_aliases(self, data):
        return True


_Dumper.add_representer(Flow, lambda d, v: d.represent_sequence("tag:yaml.org,2002:seq", v, flow_style=True))
_Dumper.add_representer(FlowMap, lambda d, v: d.represent_mapping("tag:yaml.org,2002:map", v.items(), flow_style=True))
_Dumper.add_representer(dict, lambda d, v: d.represent_mapping("tag:yaml.org,2002:map", v.items(), flow_style=False))


def dump(doc):
    """The YAML text of doc."""
    return yaml.dump(doc, Dumper=_Dumper, sort_keys=False, width=120, allow_unicode=True)
