"""Where things stand in Finch's views, shared by the pictures
(make_sprites.py) and the scene (make_scene.py), so that every hot spot lies
over what is drawn for it.

Room coordinates: 720 x 720, origin at the centre, y up. A close-up of a
wall is that wall seen closer: `Zoom(X, Y, s)` shows the room point (X, Y)
at the centre of the close-up, s times as large, and `at()` / `rect()` turn a
point or rectangle of the wall into the close-up's own coordinates.
"""


class Zoom:
    def __init__(self, x, y, s):
        self.x, self.y, self.s = x, y, s

    def at(self, x, y):
        """The close-up coordinates of wall point (x, y)."""
        return round((x - self.x) * self.s), round((y - self.y) * self.s)

    def rect(self, x, y, w, h):
        """A wall rectangle (x, y, w, h around its centre) in the close-up."""
        cx, cy = self.at(x, y)
        return cx, cy, round(w * self.s), round(h * self.s)

    def then(self, x, y, s):
        """A close-up of this close-up, at its point (x, y): as a zoom of the wall."""
        return Zoom(self.x + x / self.s, self.y + y / self.s, self.s * s)


FLOOR_Y = -212  # the hall's floor line on its walls

# ---- Room_01: the Fortune Finch's wall. The booth's local origin is the
# centre of its glass case (see booth() in make_sprites.py).
BOOTH = (0, 96)
PALM = (-262, -150)
SCALE_MACHINE = (250, -96)
ZOOM_BOOTH = Zoom(0, 60, 1.7)
ZOOM_BOX = Zoom(0, 64, 5.0)

# ---- Room_02: the shutter wall.
SHUTTER = (0, -22)           # centre of the doorway the shutter closes, 360 x 380
CRANK_SOCKET = (212, 40)
HATCH = (-222, 238)          # the loft hatch high on the wall, 120 x 90
CHANGE_MACHINE = (268, -122)
SHIP_PICTURE = (-262, 60)
ZOOM_SOCKET = Zoom(212, 40, 4.0)
ZOOM_HATCH = Zoom(-200, 150, 2.0)

# ---- Room_03: the front doors and the prize counter.
FRONT_DOORS = (-214, -32)
POSTER = (-160, 52)
COUNTER = (118, -150)        # the counter's top centre at y -88
CAROUSEL = (70, -78)         # the toy carousel standing on the counter (local origin at its base's centre)
VIEWER = (262, -128)
ZOOM_COUNTER = Zoom(70, -40, 3.0)
ZOOM_CAROUSEL = Zoom(70, -42, 5.0)
ZOOM_POSTER = Zoom(-160, 52, 5.2)
ZOOM_VIEWER = Zoom(262, -110, 3.0)

# ---- Room_04: the photo booth, the Laughing Sailor, the claw machine.
PHOTO_BOOTH = (-205, -40)
SAILOR_CASE = (0, -22)
CLAW_MACHINE = (196, -30)
ZOOM_PHOTO = Zoom(-205, -30, 1.9)
ZOOM_CASE = Zoom(0, -14, 1.75)
ZOOM_SAILOR = Zoom(0, 30, 3.0)
ZOOM_CLAW = Zoom(196, -60, 1.7)

# ---- Room_05: the arcade's back door and the capsule machine (pier).
BACK_DOOR = (-196, -40)
CAPSULE_MACHINE = (176, -60)
ZOOM_CAPSULE = Zoom(176, -10, 1.7)

# ---- Room_06: the kiosk and the lost-property lockers.
KIOSK = (-140, -40)
FISH_BOARD = (-262, 150)
LOCKERS = (172, -70)
ZOOM_KIOSK_HATCH = Zoom(-130, 10, 2.6)
ZOOM_FISH_BOARD = Zoom(-262, 150, 5.0)
ZOOM_GRILLE_LOCK = Zoom(96, -80, 5.0)
ZOOM_LOCKER = Zoom(236, -140, 3.0)

# ---- Room_07: the steam calliope and the washstand.
CALLIOPE = (-120, -36)
WASHSTAND = (190, -70)
ZOOM_CALLIOPE = Zoom(-120, 10, 1.55)
ZOOM_WASHSTAND = Zoom(190, -70, 1.6)

# ---- Room_08: the end of the pier.
LAMP_POST = (-206, -212)     # its foot; the gull's nest on its top at y 262
FISHING_ROD = (104, -60)
PLANK_GAP = (-30, -226)
LANTERN_HOOK = (200, 36)     # the end of the davit over the water
ZOOM_NEST = Zoom(-206, 250, 3.2)
ZOOM_ROD = Zoom(104, -20, 2.6)
ZOOM_GAP = Zoom(-30, -222, 3.6)
ZOOM_LANTERN = Zoom(214, 10, 3.0)

# ---- Room_09: the boat shed and the bandstand with its jukebox.
BOAT_SHED = (-170, -20)
JUKEBOX = (196, -96)
ZOOM_SHED_DOOR = Zoom(-170, -40, 1.8)
ZOOM_JUKEBOX = Zoom(196, -110, 2.2)

# ---- deeper close-ups (each a zoom of its wall unless noted)
ZOOM_SLOT = Zoom(196, -52, 3.6)          # the capsule machine's coin slot, handle and chute
ZOOM_PANEL = Zoom(124, -104, 9.0)        # its service panel with the colour lock
ZOOM_TILL = Zoom(-186, -44, 6.0)
ZOOM_DRAWER = Zoom(-100, -70, 6.0)
ZOOM_TIN = Zoom(-76, -46, 7.0)
ZOOM_BOX_SHELF = Zoom(252, -104, 6.0)    # the lost-property box on the locker's top shelf
ZOOM_LOCKER_LOCK = Zoom(252, -176, 11.0)
ZOOM_BURNER = Zoom(-120, -104, 5.0)
ZOOM_KEYS = Zoom(-120, -26, 3.2)
ZOOM_READER = Zoom(-8, -46, 5.0)
ZOOM_TAP = Zoom(226, 20, 2.8)
ZOOM_VALVE = Zoom(190, -176, 4.0)
ZOOM_FLAGS = Zoom(-170, 20, 4.2)
ZOOM_COVER = Zoom(196, -168, 7.0)
ZOOM_RECORD = Zoom(196, -50, 5.0)

# The claw machine's picker in ZOOM_CLAW: its carriage moves across the four
# columns, its head up and down the three rows of parcels.
CLAW_COLUMNS = [-82, -27, 27, 82]
CLAW_ROWS = [102, 37, -27]        # each row's parcel centre, in ZOOM_CLAW
CLAW_BUTTONS = [(-95, -133), (0, -133), (95, -133)]   # across, up and down, grab

# Views inside things, in their own coordinates.
LOFT_WICK = (-150, -40)           # the coil of wick on a crate in the loft
LOFT_TRUNK = (150, -60)
ZOOM_TRUNK = Zoom(150, -60, 2.4)
SHED_BOX = (-120, -40)            # the ladder box on the shed's shelf
SHED_BELL = (150, 90)
ZOOM_LADDER_BOX = Zoom(-120, -40, 1.9)
FISH_DIALS = [-209, 0, 209]       # the ladder box's three fish, in ZOOM_LADDER_BOX

# Parts of objects that hot spots and pictures must find, in the objects'
# own drawing coordinates (y down), with the scale the wall draws them at.
SAILOR_SCALE = 0.62             # the sailor in his case
SAILOR_HEAD = (0, -114)
SAILOR_HAND = (46, -10)
CAROUSEL_SCALE = 0.56           # the carousel on the counter
CAP_ON_COUNTER_SCALE = 1.25     # the sailor's cap over the carousel, in the carousel's drawing
CAP_ON_COUNTER_Y = -18          # its centre: the visor's underside on the counter (the base's bottom, y 30)
CAROUSEL_SPOTS = {"back": (8, -70, 0.26), "left": (-44, -56, 0.34), "right": (48, -56, 0.34), "front": (-4, -40, 0.46)}
WHISTLES = [(-70, 0.62), (-26, 1.0), (18, 0.8), (62, 0.45)]  # the calliope's whistles: x, relative height
