"""Where Lark's state pictures lie, shared by make_sprites.py (which draws
them as parts of their views) and make_scene.py (which lays them over the
views): rectangles (x, y, w, h) in room-view coordinates, y up. A state
picture shows one thing of a view in its own state (DESIGN.md, "Pictures
and the state")."""

# Room_01, the window wall
COAT = (-200, 20, 200, 310)
WINDOW = (20, 110, 290, 290)

SEAT = (20, -175, 360, 200)
TIN = (205, -5, 150, 130)

# Room_02, the dresser wall
DRESSER = (-140, 35, 290, 580)
CUPBOARD = (140, -110, 260, 270)

# Room_03, the front door and the clock
FRONT_DOOR = (-130, -10, 280, 480)

# Room_04, the cellar door and the workbench
CELLAR_DOOR = (-150, -60, 270, 400)
WORKBENCH = (130, -130, 270, 200)
CABINET = (150, 140, 290, 230)

# Room_05, the kitchen door and the byre
KITCHEN_DOOR = (-170, -20, 210, 440)
HAY = (60, -190, 240, 160)

# Close-ups. A state picture laid under a hot spot (a zoom, an open button)
# is placed relative to it: make_scene.py subtracts the hot spot's centre.
ICE_KEY = (153, -100, 140, 80)  # Room_01_02: the key frozen in the bird bath, under Zoom_Ice
CAPTION = (0, 282, 640, 120)  # Room_01_02: the goal, during and after the opening
CHEESE_UNDER_DOME = (-170, -55, 160, 80)  # Room_02_01_01: the cheese seen through the closed dome, under Open_Dome
DOLLS_WINDOW = (170, -70, 190, 90)  # Room_02_01_01: the doll's house dining window (the mole gone or not)
TALK_DOTS = (0, 222, 200, 110)  # Room_02_01_01_01_01: the speech dots over the pair, in Talk_Pair
COG_ON_PLATE = (-170, -126, 110, 100)  # Room_02_01_01_01_01: the cog on the mouse's plate, in Zoom_Plate
CLOCK_TRUNK = (0, -25, 260, 190)  # Room_03_02: the clock's trunk door, shut or open
TRUNK_FROST = (140, -150, 130, 160)  # Room_03_02_02: the frost figure inside the open trunk, in Zoom_TrunkInside
LOFT_LARK = (-120, 45, 300, 170)  # Room_03_02_01_01: the lark on its perch, beaming once fed
LOFT_KEY = (-192, -34, 90, 50)  # Room_03_02_01_01: the front-door key on the perch, until given
KITCHEN_STOVE = (-115, -80, 150, 120)  # Room_05_01: the stove's firebox seen through the open door, in Zoom_Counter
KITCHEN_MATCHES = (6, 154, 90, 90)  # Room_05_01: the match holder seen through the open door, in Zoom_Counter
COUNTER_MATCHES = (20, 160, 140, 140)  # Room_05_01_01: the match holder on the wall, in Zoom_Matches
OVEN_WARM = (0, -200, 580, 70)  # Room_05_01_01_01_01: the oven floor, warm once the fire is lit
COW_LEDGE = (200, -150, 300, 100)  # Room_05_02: the ledge of the half-door, in CowBalloon
