"""Where Dunlin's things stand, in room-view coordinates (720 x 720, origin
at the centre, y up): the hot spots of make_scene.py and the drawings of
make_sprites.py are placed from the same numbers, so every hot spot lies
over its drawing. A rectangle is (x, y, w, h) around its centre."""

# ---- the west landing (sunset) ----
JETTY = {  # Room_01, the jetty looking east over the river
    "Zoom_JettyEnd": (40, 10, 170, 150),
    "Zoom_Locker": (170, -220, 230, 160),
    "posts": [(-270, 40), (-180, 40), (-90, 40)],  # tops of the three mooring posts, left to right
}
JETTY_END = {  # Room_01_01
    "Get_Bottle": (-130, -200, 170, 120),
    "bell": (130, 150),
}
LOCKER = {  # Room_01_02, the tackle locker's lid (the counting lock)
    "dials": [(-160, -20), (0, -20), (160, -20)],
    "icons_y": 120,
    "Locker_Latch": (0, -190, 170, 100),
    "Get_Lantern": (0, 20, 240, 240),
}
HUT = {  # Room_02, the ferry hut
    "Zoom_Pump": (-200, -100, 130, 220),
    "Zoom_HutDoor": (-10, -110, 120, 210),
    "Zoom_Goose": (235, -150, 170, 170),
    "door": (-10, -110),
    "pump": (-200, -100),
    "goose": (235, -150),
}
HUT_DOOR = {"Use_Key": (110, -10, 120, 130), "Enter_Hut": (0, 20, 300, 440)}  # Room_02_01
HUT_INSIDE = {  # Room_02_01_01
    "Get_Matchbox": (190, 185, 140, 110),
}
PUMP = {"Zoom_PumpHead": (0, 120, 300, 260)}  # Room_02_02
PUMP_HEAD = {"Use_Handle": (150, 110, 150, 150), "Tap_Lever": (150, 160, 200, 220), "spout": (-120, -40)}  # Room_02_02_01
GOOSE = {  # Room_02_04
    "Talk_Goose": (40, 60, 300, 240),
    "Give_Tokens": (40, 60, 300, 240),
    "Zoom_Nest": (40, -200, 300, 130),
    "BalloonFish": (-170, 250),
    "BalloonGoose": (160, 250),
}
SHED = {  # Room_03, the boat shed and the old dog
    "Talk_Dog": (90, -150, 230, 120),
    "Zoom_ShedDoor": (90, -20, 130, 230),
    "Zoom_Boat": (-215, -150, 230, 130),
    "dog_head": (22, -141),
    "fish": [(-290, 95), (-235, 90), (-180, 88), (-125, 90), (-70, 95)],
}
SHED_DOOR = {"Get_Gull": (-150, -190, 180, 140), "Zoom_Inside": (60, 40, 230, 380)}  # Room_03_01
SHED_INSIDE = {  # Room_03_01_01
    "Zoom_Bench": (30, 120, 220, 150),
    "Get_Eider": (-230, 150, 150, 120),
    "Zoom_ToolChest": (-220, -200, 200, 130),
    "Zoom_EggLocker": (230, 60, 150, 190),
}
TOOL_CHEST = {"Open_Chest": (0, 0, 360, 260), "Get_Token": (0, 10, 180, 140)}  # Room_03_01_01_02
BENCH = {"Use_Lantern": (0, 190, 140, 150), "Zoom_Perches": (0, 20, 420, 180)}  # Room_03_01_01_03
PERCHES = {"perches": [(-200, -10), (0, -10), (200, -10)]}  # Room_03_01_01_03_02
EGG_LOCKER = {"dials": [(-150, 0), (0, 0), (150, 0)], "Locker_Knob": (0, -170, 150, 100),
              "Get_Dunlin": (0, 10, 260, 220)}  # Room_03_01_01_04
BOAT = {"Lift_Boat": (0, 40, 520, 260), "Get_Handle": (20, -160, 260, 120)}  # Room_03_02
FIRE = {  # Room_04, the fire pit under the sea wall
    "Pit": (10, -140, 200, 130),
    "Zoom_Smokehouse": (185, 30, 150, 300),
    "Get_Wood": (-240, -200, 160, 100),
    "crabs": [(-150, -285), (-60, -300)],
}
FIRE_CLOSE = {"Get_Stick": (120, 40, 220, 160)}  # Room_04_02
SMOKEHOUSE = {"Zoom_Stove": (-20, -100, 260, 300)}  # Room_04_01
STOVE = {  # Room_04_01_02: the stove's placement (x, y, scale), its firebox, its pipe's top
    "stove": (-150, -250, 0.75),
    "Use_Stove": (-169, -242, 170, 130),
    "pipe_top": (-105, 65),
}

# ---- the far bank (twilight) ----
WHARF = {  # Room_05, the mill wharf where the goose lands
    "Zoom_Otters": (0, -30, 440, 300),
    "otters": [(-130, -20), (130, -20)],  # the statues' centres, left and right
}
OTTERS = {  # Room_05_01
    "Tap_Left": (-170, 40, 200, 220),
    "Tap_Right": (170, 40, 200, 220),
}
CREEK = {  # Room_06
    "Zoom_Frog": (-180, -190, 230, 150),
    "Zoom_Bank": (150, 30, 220, 240),
    "bridge": (150, -40),
}
FROG = {"Use_Frog": (-20, -40, 260, 220), "Zoom_Pad": (-20, -120, 300, 130)}  # Room_06_02
LILY_PAD = {"Get_Key": (0, -40, 200, 160)}  # Room_06_02_01
BANK = {"Cross_Bridge": (60, -150, 280, 180)}  # Room_06_03, the bridge's near end
POND = {  # Room_07, the millpond
    "Zoom_Raft": (-150, -220, 240, 120),
    "Zoom_Lodge": (180, -90, 170, 160),
    "Zoom_Lantern": (-200, 80, 110, 230),
    "island": (0, 20),
}
POND_EDGE = {"Zoom_OnRaft": (0, -150, 360, 200)}  # Room_07_01
RAFT = {"Pole_Raft": (60, 60, 200, 300)}  # Room_07_01_01
ISLAND = {"Get_Oil": (-150, -120, 150, 170), "Get_Jar": (170, 40, 130, 140)}  # Room_07_01_01_01
LODGE = {"Zoom_LodgeDoor": (0, -60, 220, 220)}  # Room_07_02
LODGE_DOOR = {"Use_Key": (90, -20, 110, 120), "Enter_Lodge": (0, -30, 280, 300)}  # Room_07_02_01
LODGE_INSIDE = {"Zoom_Beaver": (-150, -50, 250, 300), "Zoom_Chest": (170, -150, 230, 170)}  # Room_07_02_01_open
BEAVER = {"Talk_Beaver": (0, -40, 280, 330), "Use_Beaver": (0, -40, 280, 330),
          "BalloonGoggles": (-170, 230), "BalloonSnorkel": (170, 230)}  # Room_07_02_01_01
CHEST = {"Zoom_ChestLock": (0, -40, 200, 160)}  # Room_07_02_01_02
CHEST_LOCK = {"wheels": [(-225, 20), (-75, 20), (75, 20), (225, 20)], "Chest_Check": (0, -180, 170, 100)}  # Room_07_02_01_02_01
SIGNAL = {"Use_Oil": (0, 80, 200, 200), "Pull_Lever": (150, -90, 140, 200)}  # Room_07_03
MILL = {  # Room_08, the tide mill
    "Use_Wheel": (-150, 20, 220, 300),
    "Get_Bar": (150, -70, 220, 100),
    "Zoom_MillDoor": (150, -80, 140, 190),
}
GEARS = {"Zoom_Locker": (220, -150, 170, 200), "Zoom_LockerOpen": (220, -150, 170, 200), "bells": (-60, 140)}  # Room_08_01
BELL_LOCKER = {  # Room_08_01_01, the order lock
    "buttons": [("Bell_Big", -200, 40, 160, 170, "OrderButton1"), ("Bell_Medium", 0, 40, 140, 150, "OrderButton2"),
                ("Bell_Small", 190, 40, 120, 130, "OrderButton3")],
    "lamps": [(-120, 230), (-40, 230), (40, 230), (120, 230)],
    "Locker_Handle": (0, -180, 160, 100),
}
LOCKER_OPEN = {"Get_Goggles": (-130, 20, 200, 160), "Get_Float": (140, 20, 160, 160)}  # Room_08_01_02

# ---- the lighthouse (night) ----
LAMP_ROOM = {"Pull_Hood": (0, 20, 300, 330), "Zoom_Lamp": (0, 20, 300, 330), "Zoom_Sketch": (-250, -160, 130, 150)}  # Room_09
LAMP = {"rings": [(0, 170), (0, 40), (0, -90)], "Lamp_Lever": (230, -200, 130, 140)}  # Room_09_02
