"""What changes in a main view, laid over it: a chain of pictures, each the
view cut to one rect in the state after its flag is cleared. Each link lies
inside the one before it, so a view whose flags are cleared in the chain's
order shows its latest state; the view's LogicRoomManager (or a
FlagRoomManager per link) shows each link once its flag is clear.

    nodes, params = chain("Corner", (140, -95, 320, 290), [("LogicFlag020", "corner_b"), ...])
"""
from .nodes import node, picture
from .scene_yaml import FlowMap


def chain(prefix, rect, links, extra=None):
    """The nodes of a chain of overlays and the LogicParameters that show them.

    links: [(flag, picture name)] in the order their flags are cleared;
    extra: {picture name: [nodes]} shown with that link (a zoom into what
    it opened). The groups are named <prefix>_1, <prefix>_1/<prefix>_2, ...
    """
    x, y, w, h = rect
    inner = []
    for i in range(len(links), 0, -1):
        flag, pic = links[i - 1]
        kids = [picture(pic, pic, x, y, w, h)] + list((extra or {}).get(pic, [])) + inner
        inner = [node("%s_%d" % (prefix, i), children=kids, active=False)]
    params, path = [], "."
    for i, (flag, _) in enumerate(links, 1):
        path += "/%s_%d" % (prefix, i)
        params.append(FlowMap({"LogicFlag": flag, "ObjectAfterClear": path}))
    return inner, params
