"""Where Egret's things stand, in room-view coordinates (720 x 720, origin at
the centre, y up): make_scene.py puts the hot spots and make_sprites.py the
drawings at the same numbers, so every hot spot lies over its drawing. A
rectangle is (x, y, w, h) around its centre; a point is (x, y)."""

# ---- Room_01, the terrace ----
TERRACE = {"Zoom_Easel": (-70, 40, 230, 330), "Zoom_Table": (200, -140, 210, 150),
           "Zoom_IrisBed": (-190, -220, 230, 120),
           "easel": (-70, 80), "painter": (-150, -40), "table": (200, -150), "bed": (-190, -225)}
# ---- Room_01_01, the easel ----
EASEL = {"easel": (60, 60), "easel_scale": 1.2, "canvas": (60, 48, 264, 216),
         "painter": (-190, -20), "painter_scale": 0.95, "stool": (245, -200),
         "Zoom_Foot": (70, -205, 190, 110), "Zoom_Pallet": (250, -170, 170, 110),
         "balloon": (-150, 245, 210, 150), "seal": (164, -33)}
FOOT = {"Use_Biscuit": (0, -20, 320, 260), "mouse": (0, -40)}
TABLE = {"Get_Charcoal": (-90, 20, 160, 220), "jar": (-90, -10)}
IRIS_BED = {"Use_Trowel": (40, -60, 300, 200), "Get_Key": (40, -60, 220, 160), "hole": (40, -70)}
# ---- Room_02, the shed yard ----
YARD = {"Zoom_ShedDoor": (-130, 40, 150, 250), "Zoom_Hatch": (130, -200, 230, 130),
        "Zoom_PottingBox": (-120, -210, 190, 110), "Zoom_LampPost": (205, 60, 100, 300),
        "door": (-130, 40), "hatch": (130, -200), "box": (-120, -210), "lamp": (205, 60)}
SHED_DOOR = {"Use_Hammer": (0, 20, 360, 200), "Zoom_Padlock": (110, -10, 120, 120),
             "Open_Door": (-90, -10, 130, 150), "padlock": (110, -10), "handle": (-90, -10)}
PADLOCK = {"dials": [(-170, -20), (0, -20), (170, -20)], "Shackle": (0, 190, 200, 110)}
DOORWAY = {"Use_Strawberry": (-20, -150, 340, 200), "balloon": (150, 90, 200, 150),
           "Get_SmallKey": (-230, 140, 110, 130), "Get_Pink": (230, 190, 150, 100),
           "Zoom_Shed": (-20, 30, 260, 200)}
POTTING_BOX = {"dials": [(-170, -40), (0, -40), (170, -40)], "Latch": (0, -190, 170, 100),
               "Get_Trowel": (0, -20, 360, 180), "icons_y": 120}
LAMP_FOOT = {"Use_Screwdriver": (0, -40, 260, 260), "Get_Fuse": (0, -40, 200, 180)}
HATCH = {"Use_Key": (90, 0, 140, 140), "Open_Hatch": (-60, -10, 300, 240)}
# ---- the cellar ----
CELLAR = {"Zoom_Shelf": (-200, 60, 200, 200), "Zoom_Rack": (200, 60, 170, 240), "Zoom_FuseBox": (10, -20, 140, 150),
          "Zoom_Pegboard": (-200, -170, 200, 150), "Zoom_Beam": (120, 250, 260, 90)}
SHELF = {"Get_Knife": (0, 20, 340, 160)}
RACK = {"Get_Screwdriver": (40, 0, 160, 300)}
FUSE_BOX = {"Use_Fuse": (0, -20, 220, 240)}
PEGBOARD = {"Get_Hammer": (0, 10, 200, 300)}
BEAM = {"Get_Net": (0, 40, 360, 320)}
# ---- Room_04, the dovecote lawn ----
LAWN = {"Zoom_Foot": (-90, -70, 200, 200), "Zoom_Pond": (170, -200, 260, 130), "Zoom_Bench": (170, 90, 180, 110),
        "dovecote": (-90, 20), "pond": (170, -210), "bench": (170, 80)}
DOVE_FOOT = {"Use_Ladder": (0, 40, 300, 400), "Zoom_Up": (0, 150, 220, 200)}
LOFT_HATCH = {"Use_Crank": (150, -60, 170, 170), "Open_Hatch": (-40, 60, 320, 260)}
POND = {"Use_Net": (20, -40, 260, 200), "Get_Key": (20, -40, 220, 160)}
BENCH = {"Get_Tin": (0, 0, 220, 160)}
# ---- Room_06 and under the bench ----
SHED = {"Zoom_UnderBench": (20, -190, 300, 130)}
UNDER_BENCH = {"Use_Torch": (0, -20, 400, 300), "Zoom_Crank": (0, -40, 300, 200)}
CRANK = {"Get_Crank": (0, -40, 300, 200)}
# ---- Room_07, the summerhouse ----
SUMMERHOUSE = {"Zoom_Perch": (-220, 150, 150, 190), "Zoom_Feeder": (-200, -120, 150, 140),
               "Zoom_Cupboard": (190, -20, 150, 300), "Zoom_CupboardOpen": (185, -20, 160, 300),
               "Zoom_Sill": (0, 70, 220, 130), "Zoom_Frame": (10, -220, 250, 110)}
PERCH = {"Use_Seeds": (-20, 40, 300, 300), "Zoom_Nest": (150, 230, 180, 130)}
NEST = {"Get_Key": (0, 0, 240, 180)}
SILL = {"pots": [(-200, -60), (0, -60), (200, -60)]}
FRAME = {"Get_Torch": (0, 40, 300, 120), "Zoom_Padlock": (150, -60, 130, 130)}
FRAME_LOCK = {"Use_SmallKey": (0, 0, 200, 200), "Get_Strawberry": (-60, -60, 200, 160)}
CUPBOARD = {"Use_Key": (100, 0, 140, 160), "Get_Ladder": (-100, 0, 150, 400), "Get_Biscuit": (120, 120, 160, 110)}
# ---- Room_09, the loft ----
LOFT = {"Zoom_Pulley": (90, 210, 260, 150), "Zoom_Basket": (90, -150, 200, 170),
        "Zoom_NestBoxes": (-230, -40, 150, 250), "Zoom_Wall": (240, 20, 120, 260)}
NEST_BOXES = {"Get_Rope": (0, -40, 260, 180)}
LOFT_WALL = {"Get_Hook": (0, 0, 200, 420)}
PULLEY = {"Use_Hook": (0, 120, 280, 180), "Use_Rope": (0, 120, 280, 180), "Tap_Basket": (0, -130, 200, 180)}
BASKET = {"buttons": [(-180, 20), (0, 20), (180, 20)], "lamps": [(-60, 190), (0, 190), (60, 190)],
          "Try": (0, -160, 170, 100), "Get_Seal": (0, -10, 220, 220)}
