"""The outline every picture is drawn with.

One dark outline colour is shared by all stages; its width is one weight per
view size (VIEW_WIDTH in the 720 px room views, SMALL_WIDTH in icons, item
close-ups and the small pictures laid over a view). Primitives read the
current width; `outline()` sets it for a block of drawing, and
`room_view.place()` divides it by the scale of what it places, so an object
drawn at any scale keeps the view's weight.
"""
import contextlib

COLOUR = "#2B2233"
VIEW_WIDTH = 5
SMALL_WIDTH = 4

_width = VIEW_WIDTH


def width():
    """The current outline width, in the units of the drawing being made."""
    return _width


def set_width(w):
    """Sets the current outline width (until the next call or `outline()` block)."""
    global _width
    _width = w


@contextlib.contextmanager
def outline(w):
    """Draws the block with outline width w, then restores the previous width."""
    old = _width
    set_width(w)
    try:
        yield
    finally:
        set_width(old)


def reset():
    """Back to the room-view width (each stage starts with it)."""
    set_width(VIEW_WIDTH)
