"""Where things stand in Heron's views, shared by the pictures and the scene:
an object drawn at (x, y) in a view has its hot spot at the same place.
Room-view coordinates (720 x 720, origin at the centre, y up); a rectangle
is (x, y, w, h) around its centre."""

# ---- Room_01, the door wall
DOOR = (-190, -15)           # the front door's centre; 220 x 420
HERON_BOX = (150, -185)      # the keeper's key box on the floor
HERON_MAIN = (150, -130)     # the heron's feet on the box
LANTERN_MAIN = (70, 60)
FRAME_MAIN = (268, 120)
HATCH_MAIN = (-40, -285)
TACKLE = (265, -232)

R01_ZOOM_DOOR = (-180, -10, 176, 380)
R01_ZOOM_HERON = (90, -50, 220, 340)
R01_ZOOM_HATCH = (-30, -285, 240, 100)
R01_ZOOM_TACKLE = (265, -232, 130, 110)

# ---- Room_01_01, the heron close-up
CU_BOX = (0, -190)           # key box, drawn at 2.2
CU_LANTERN = (-215, 150)
CU_FRAME = (215, 120)
CU_BALLOON = (175, 278)
CU_HERON_LEFT = (-95, -110)  # feet of the heron standing on the box, left
CU_HERON_RIGHT = (80, -110)
CU_HERON_FLOOR = (230, -285)
HERON_CU_SCALE = 1.25

USE_FISH = (-120, 40, 240, 300)
USE_SHRIMP = (95, 50, 220, 300)
USE_DRAWING = (215, 120, 170, 150)
USE_SHAWL = (-120, 40, 240, 300)
USE_SALVE = (-110, 140, 200, 200)
ZOOM_LANTERN = (-215, 150, 150, 200)
ZOOM_SCAR = (-30, -40, 130, 130)
ZOOM_LOGIC = (-20, -190, 340, 150)

# ---- Room_02, the kitchen wall
SINK_MAIN = (-155, -60)
STOVE_MAIN = (30, -80)
PANTRY_MAIN = (190, 140)
TABLE_MAIN = (185, -200)
R02_ZOOM_SINK = (-155, 20, 210, 360)
R02_ZOOM_STOVE = (25, -50, 130, 240)
R02_ZOOM_PANTRY = (190, 150, 140, 260)
R02_ZOOM_TABLE = (180, -200, 170, 120)

# ---- Room_03, the shelf wall
STANDS_MAIN = [(-150, 78), (-45, 78), (60, 78)]  # where the figures stand
CABINET_MAIN = (-45, -60)
JAR_MAIN = (195, -95)
MONEYBOX_MAIN = (-230, 175)
R03_ZOOM_STANDS = (-45, 30, 330, 320)
R03_ZOOM_JAR = (195, -95, 120, 140)
R03_ZOOM_MONEYBOX = (-215, 175, 120, 110)
STANDS_CU = [(-200, 125), (0, 125), (200, 125)]  # the figures on the close-up's stands

# ---- Room_04, the hatch corner
HATCH_CEILING = (-150, 300)
NICHE_MAIN = (90, 110)
CHEST_MAIN = (-15, -205)
CHIMES_MAIN = (195, -60)
CUPBOARD_MAIN = (195, -240)
R04_ZOOM_HATCH = (-150, 200, 220, 240)
R04_ZOOM_NICHE = (90, 110, 160, 200)
R04_ZOOM_CHEST = (-15, -205, 230, 140)
R04_ZOOM_CHIMES = (195, -90, 130, 200)
R04_ZOOM_CUPBOARD = (195, -245, 170, 100)

# ---- Room_05, the loft: chest of drawers and high shelf
TANSU_MAIN = (-120, -85)
SHELF_MAIN = (170, 215)
BOX_FLOOR_MAIN = (170, -215)
LOFT_HATCH = (-20, -285)
R05_ZOOM_TANSU = (-120, -80, 270, 270)
R05_ZOOM_SHELF = (170, 20, 180, 470)
R05_ZOOM_DOWN = (-20, -285, 240, 90)

# ---- Room_06, the washstand wall
MEDICINE_MAIN = (-150, 130)
WASHSTAND_MAIN = (150, -130)
R06_ZOOM_MEDICINE = (-150, 130, 170, 170)
R06_ZOOM_WASHSTAND = (150, -110, 220, 260)

# ---- Room_07, the wardrobe wall
WARDROBE_MAIN = (-110, -30)
TOOLBOX_MAIN = (160, -170)
R07_ZOOM_WARDROBE = (-110, -30, 240, 420)
R07_ZOOM_TOOLBOX = (160, -160, 200, 150)

# ---- Room_08, the desk wall
DESK_MAIN = (0, -150)
R08_ZOOM_DESKTOP = (-10, -55, 320, 110)
R08_ZOOM_DRAWER = (0, -165, 240, 100)

# ---- What changes in a main view is laid over it: a chain of pictures, each
# the view cut to one rect in the state after its flag is cleared. Later links
# lie over earlier ones (their flags are cleared in this order), so each chain
# shows the latest state. view -> [(rect, [(flag, picture name), ...]), ...]
OVERLAY_CHAINS = {
    "Room_01": [((95, -70, 330, 360), [("LogicFlag020", "r01_corner_b"), ("LogicFlag021", "r01_corner_c"),
                                        ("LogicFlag022", "r01_corner_d"), ("LogicFlag023", "r01_corner_e"),
                                        ("LogicFlag024", "r01_corner_f"), ("LogicFlag015", "r01_corner_open")]),
                ((-200, -15, 300, 460), [("LogicFlag015", "r01_door_open")]),
                ((100, -290, 130, 60), [("LogicFlag028", "r01_hatch_net")])],
    "Room_02": [((-155, -20, 330, 330), [("LogicFlag025", "r02_sink_off"), ("LogicFlag036", "r02_sink_on")]),
                ((190, 218, 96, 64), [("LogicFlag026", "r02_tin_open")]),
                ((185, -195, 190, 130), [("LogicFlag029", "r02_table_open")])],
    "Room_02_01": [((0, 170, 300, 180), [("LogicFlag026", "r0201_tin_open")])],
    "Room_05": [((-120, -80, 290, 290), [("LogicFlag031", "r05_drawer_1"), ("LogicFlag032", "r05_drawer_2"),
                                        ("LogicFlag033", "r05_drawer_3")]),
                ((170, 0, 180, 500), [("LogicFlag034", "r05_box_down")])],
    "Room_06": [((-150, 130, 180, 180), [("LogicFlag010", "r06_cabinet_open")]),
                ((150, -110, 240, 120), [("LogicFlag037", "r06_basin_water")])],
    "Room_07": [((160, -170, 220, 140), [("LogicFlag004", "r07_toolbox_open")])],
    "Room_08": [((0, -140, 260, 90), [("LogicFlag009", "r08_drawer_open")])],
}

R03_CHANGES = {"r03_cabinet_open": (-45, -48, 440, 170), "r03_moneybox_open": (-230, 190, 120, 100)}
R04_CHANGES = {"r04_chest_open": (-15, -190, 236, 180), "r04_cupboard_open": (195, -238, 200, 110)}
R0603_WATER = (-30, 60, 400, 150)   # the basin in the washstand's close-up, once water is in it
R0801_DRAWER = (0, -300, 640, 120)  # the desk drawer's front at the foot of the desk top

# ---- hot spots and pictures of the close-ups
R0101_BOX = (0, -160, 400, 300)     # the key box in the heron's close-up, opened after the clear
BALLOON_FISH = (60, 250, 180, 130)
BALLOON_SHRIMP = (170, 290, 180, 130)
BALLOON_SHAWL = (-150, 300, 180, 130)
BALLOON_SALVE = (70, 300, 180, 130)
GET_SHRIMP = (60, -190, 180, 120)
ZOOM_MUD = (-100, -60, 190, 130)
ZOOM_TIN = (0, 215, 210, 110)
ZOOM_PUMP = (-170, -10, 200, 340)
ZOOM_CARDS = (235, 195, 130, 130)
ZOOM_BASKET = (50, 20, 170, 360)
USE_HANDLE = (0, 100, 130, 110)
TAP_LEVER = (80, 175, 240, 170)
USE_NAIL = (0, 45, 120, 110)
USE_MATCH = (0, -105, 220, 180)
BOX_SPOT = (60, -130, 240, 130)     # the tin box fallen on the loft floor
GET_CUP = (165, 115, 130, 130)
ZOOM_BASIN = (-60, 40, 300, 110)
