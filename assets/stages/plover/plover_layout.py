"""Where Plover's things stand, in room-view coordinates (720 x 720, origin
at the centre, y up): the hot spots of make_scene.py and the drawings of
make_sprites.py are placed from the same numbers, so every hot spot lies
over its drawing. A rectangle is (x, y, w, h) around its centre."""

# ---- Room_01, the front room -----------------------------------------------
FRONT = {
    "Zoom_Clock": (-190, 10, 130, 440),
    "Get_Tin": (60, -95, 110, 88),
    "clock": (-190, 10),
    "table": (60, -170),
    "window": (110, 150),
}
CLOCK = {"Zoom_Case": (0, -70, 200, 300), "Zoom_Works": (0, 250, 200, 190)}  # Room_01_02, the tall clock
CASE = {  # Room_01_02_01, the clock's case door and its picture lock
    "dials": [(-130, 40), (0, 40), (130, 40)],
    "Case_Knob": (0, -140, 150, 100),
    "Get_Weight": (-70, -170, 200, 110),
}
WORKS = {  # Room_01_02_01_01, inside the case
    "Zoom_Face": (70, 160, 220, 190),
    "Get_Crank": (-190, 160, 120, 150),
    "Zoom_Weights": (0, -130, 300, 220),
    "spanner": (230, -70, 100, 160),
    "Get_Spanner": (230, -70, 100, 150),
}
FACE = {  # Room_01_02_01_01_01, the clock face's three windows
    "dials": [(-150, 40), (0, 40), (150, 40)],
    "Face_Button": (0, -170, 150, 100),
}
WEIGHTS = {  # Room_01_02_01_01_02, the winding side
    "Zoom_Wheel": (-140, 60, 200, 220),
    "Zoom_Hook": (140, -40, 200, 280),
    "bolt": (-140, 60),
}
WHEEL = {"Use_Spanner": (0, 0, 150, 150), "Turn_Wheel": (0, 0, 320, 320)}  # Room_01_02_01_01_02_01
HOOK = {"Use_Weight": (0, 80, 170, 200), "Get_Book": (0, -190, 220, 100)}  # Room_01_02_01_01_02_02

# ---- Room_02, the organ room -----------------------------------------------
ORGAN_ROOM = {
    "Zoom_Organ": (0, 10, 300, 380),
    "Open_Pot": (-210, 60, 100, 120),
    "Get_Key": (-210, 50, 100, 100),
    "Use_CupboardKey": (240, 150, 100, 150),
    "Get_Oil": (240, 150, 100, 150),
    "stand": (-150, -150),
}
ORGAN = {  # Room_02_02, the organ's front
    "Use_Crank": (235, -10, 100, 130),
    "Zoom_Stops": (0, -190, 320, 100),
    "Zoom_Doll": (-110, 80, 150, 210),
    "Zoom_Cabinet": (110, 80, 150, 210),
    "Get_Lamp": (0, 240, 100, 100),
}
DOLL = {"Use_Clog": (0, 0, 220, 320)}  # Room_02_02_01
STOPS = {  # Room_02_02_02, the four stops
    "stops": [(-225, 10), (-75, 10), (75, 10), (225, 10)],
    "lamps": [(-90, 190), (-30, 190), (30, 190), (90, 190)],
    "Organ_Pull": (0, -180, 160, 100),
}
CABINET = {"Get_Handle": (0, 225, 220, 90), "Zoom_Door": (0, -40, 240, 300), "Zoom_Box": (0, -40, 240, 260)}
CABINET_DOOR = {"Use_Handle": (90, 0, 120, 140)}  # Room_02_02_03_01
MUSIC_BOX = {"Use_Right": (135, 20, 190, 260), "Use_Left": (-135, 20, 190, 260), "Zoom_Drawer": (0, -200, 260, 100)}
DRAWER = {"Get_CupboardKey": (0, 0, 180, 120)}  # Room_02_02_03_05

# ---- Room_03, the hall -------------------------------------------------------
HALL = {
    "Zoom_Door": (-20, 10, 200, 380),
    "Use_Lamp": (165, 110, 100, 130),
    "Zoom_Lamp": (165, 110, 100, 130),
    "Get_PumpHandle": (-225, -150, 100, 170),
}
DOOR = {"Rattle_Handle": (70, -30, 130, 130), "Zoom_Lock": (0, 110, 240, 180)}  # Room_03_01
LAMP = {"Use_Oil": (0, 20, 260, 360)}  # Room_03_02, the lamp on its hook
LOCK = {"dials": [(-225, 30), (-75, 30), (75, 30), (225, 30)], "Lock_Knob": (0, -170, 160, 100)}

# ---- Room_04, the bulb shed --------------------------------------------------
SHED = {
    "Zoom_Cabinet": (-150, -30, 220, 320),
    "Get_Trowel": (105, 30, 90, 120),
    "Get_Spanner": (205, 30, 90, 120),
    "Use_Scissors": (130, 215, 110, 130),
    "Get_Bag": (130, 215, 110, 130),
    "Use_Trowel": (120, -210, 220, 110),
    "Get_Dish": (120, -210, 220, 110),
}
SHED_CABINET = {"Zoom_Tray": (0, -110, 320, 170)}  # Room_04_01
TRAY = {"Use_Knob": (0, -40, 120, 120), "Pull_Knob": (0, -40, 120, 120), "Zoom_TrayLock": (180, 90, 150, 150)}
TRAY_LOCK = {"dials": [(-150, 30), (0, 30), (150, 30)], "Lock_Shackle": (0, -170, 160, 100)}
TRAY_OUT = {"Get_Tile": (0, 0, 170, 150)}  # Room_04_01_01_02

# ---- Room_07, the kitchen ----------------------------------------------------
KITCHEN = {
    "Zoom_Pump": (-170, -10, 180, 260),
    "Zoom_Drawer": (150, -170, 200, 110),
    "Use_Dish": (150, 150, 200, 120),
    "Get_Rusk": (100, 50, 100, 88),
    "tiles": (-170, 200),
}
PUMP = {"Use_PumpHandle": (120, 60, 120, 150), "Zoom_Spout": (-60, -30, 220, 300)}  # Room_07_01
SPOUT = {"Use_Tile": (-40, 200, 100, 170), "Work_Pump": (200, -40, 110, 220), "tiles": (-40, 200, 300, 180)}  # Room_07_01_01
KITCHEN_DRAWER = {  # Room_07_02, the drawer's counting lock
    "dials": [(-150, 20), (0, 20), (150, 20)],
    "Drawer_Pull": (0, -180, 170, 100),
    "Get_Scissors": (0, 40, 260, 160),
}

# ---- Room_08, the window nook ------------------------------------------------
NOOK = {
    "Zoom_Parrot": (-110, 70, 220, 300),
    "Get_Knob": (20, -215, 100, 88),
    "catalogue": (150, -150, 140, 90),
    "Get_Catalogue": (150, -150, 130, 88),
}
PARROT = {"Talk_Parrot": (-20, 40, 240, 300), "Give_1": (-20, 40, 240, 300), "Give_2": (-20, 40, 240, 300),
          "Balloon": (200, 200)}
