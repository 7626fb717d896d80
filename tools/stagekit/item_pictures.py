"""The two pictures of every item: its icon in the slot (100 px) and its
picture in the item close-up (520 px), drawn from one drawing so that both
look alike.

An item's drawing is a function drawing it centred on (0, 0); `scale` and
`turn` (degrees) fit it to its slot: a thin thing is turned and drawn
larger. The close-up shows it closeup_scale(scale) times as large, over the
stage's close-up backdrop. Pictures are named item_<name>_icon and
item_<name>_closeup; the scene lists them with `icons()` and `closeups()`.
"""
from . import outline, stage
from .nodes import sprite
from .svg import num

ICON = 100
CLOSEUP = 520


def closeup_scale(icon_scale):
    """The close-up's scale for an item drawn at icon_scale in its slot."""
    return min(2.0 * icon_scale / 0.42, 2.8)


def icon(draw, scale, turn=0):
    """The 100 px slot picture of the item draw() draws."""
    with outline.outline(outline.SMALL_WIDTH / scale):
        body = draw()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
            '<g transform="translate(50,50) scale(%s) rotate(%d)">%s</g></svg>\n' % (num(scale), turn, body))


def closeup(draw, scale, turn, backdrop):
    """The 520 px close-up picture of the item draw() draws, over backdrop."""
    with outline.outline(outline.SMALL_WIDTH / scale):
        body = draw()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="520" height="520" viewBox="0 0 520 520">%s'
            '<g transform="translate(260,260) scale(%s) rotate(%d)">%s</g></svg>\n' % (backdrop, num(scale), turn, body))


def closeup_frame(draw, backdrop, scale=2.0):
    """A frame of an animation played in the item close-up (an item being
    opened, lit, ...): draw() centred, at scale, over backdrop."""
    with outline.outline(outline.SMALL_WIDTH / scale):
        body = draw()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="520" height="520" viewBox="0 0 520 520">%s'
            '<g transform="translate(260,260) scale(%s)">%s</g></svg>\n' % (backdrop, scale, body))


def save_item_pictures(name, draw, scale, turn, backdrop):
    """Saves item_<name>_icon and item_<name>_closeup."""
    stage.save_picture("item_%s_icon" % name, icon(draw, scale, turn))
    stage.save_picture("item_%s_closeup" % name, closeup(draw, closeup_scale(scale), turn, backdrop))


def icons(names):
    """The sprites of the items' icons, for ItemManager.itemImages (by item number)."""
    return [sprite("item_%s_icon" % n) for n in names]


def closeups(names):
    """The sprites of the items' close-up pictures, by item number."""
    return [sprite("item_%s_closeup" % n) for n in names]
