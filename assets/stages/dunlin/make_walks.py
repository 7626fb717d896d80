"""Dunlin's play scripts, from one list of steps: the walkthrough
dunlin.walk, the restart pair dunlin-resume.1/.2.walk and the half-laid
decoy shelf dunlin-progress.1/.2.walk. Regenerate with `make stages`; with
`--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import CLEAR_DIALOG, DIALOG, Walk

CARD = "/StageSelect/Stage02"
OPENING_SECONDS = 4.8


def opening(w):
    w.comment("Loading, then the stage-select grid; Dunlin is the second card (known by")
    w.comment("its picture: the walk is played in English and Japanese).")
    w.start_from_grid(CARD, "Dunlin", "Room_01_01", any_language=True)
    w.comment("The opening plays at once, its goal captioned: the last ferry leaves.")
    w.expect_visible("Caption")
    w.hint(101)
    w.wait(1.2); w.shot("opening")
    w.wait(OPENING_SECONDS - 1.2)
    w.expect_flag("LogicFlag001")
    w.expect_hidden("Caption")
    w.shot("room_01_01")


def landing_start(w):
    """Steps 1 to 5: the bottle, the driftwood, the pump handle, the water."""
    w.comment("Step 1: the empty bottle on the jetty's planks.")
    w.tap("Get_Bottle"); w.got("Item001"); w.shot("room_01_01_empty")
    w.hint(102, 103)
    w.comment("Step 2: the driftwood on the shingle by the fire pit.")
    w.back("Room_01"); w.shot("room_01")
    w.left("Room_04"); w.shot("room_04")
    w.tap("Driftwood/Get"); w.got("Item003"); w.shot("room_04_nowood")
    w.hint(104, 105)
    w.comment("Step 3: under the upturned boat at the shed, the pump handle.")
    w.left("Room_03"); w.shot("room_03")
    w.comment("The dog pants for water: its thought bubbles rise one by one.")
    w.tap("Talk_Dog"); w.wait(2.8); w.shot("room_03_bubbles")
    w.expect_visible("Bubbles/Bubble_3")
    w.zoom("Zoom_Boat", "Room_03_02"); w.shot("room_03_02")
    w.tap("Lift_Boat", 0.5); w.shot("room_03_02_open")
    w.tap("Get_Handle"); w.got("Item004"); w.shot("room_03_02_empty")
    w.hint(106)
    w.comment("Leaving and coming back, the boat lies upturned again.")
    w.back("Room_03"); w.zoom("Zoom_Boat", "Room_03_02"); w.expect_visible("Lift_Boat"); w.back("Room_03")
    w.comment("Step 4: the handle fitted to the pump beside the hut.")
    w.left("Room_02"); w.shot("room_02")
    w.zoom("Zoom_Pump", "Room_02_02"); w.shot("room_02_02")
    w.zoom("Zoom_PumpHead", "Room_02_02_01"); w.shot("room_02_02_01")
    w.select("Item004"); w.tap("Use_Handle"); w.used("Item004"); w.shot("room_02_02_01_handle")
    w.expect_visible("Tap_Lever")
    w.hint(107, 108)
    w.comment("Step 5: the lever always answers; with the bottle held it fills.")
    w.tap("Tap_Lever", 1.2)
    w.line("expect item Item001 held")
    w.select("Item001"); w.tap("Tap_Lever", 1.3)
    w.swap("Item001", "Item002"); w.line("expect item Item001 used"); w.line("expect slot 0 Item002")
    w.hint(109, 110)
    w.back("Room_02_02"); w.shot("room_02_02_handle"); w.back("Room_02"); w.shot("room_02_handle")


def landing_fire(w):
    """Steps 6 to 12: the key in the ashes, the hut, the match, the fire,
    the dog, the smokehouse."""
    w.comment("Step 6: the sooty key in the cold ashes of the fire pit.")
    w.left("Room_01"); w.left("Room_04")
    w.tap("Get_Key"); w.got("Item006"); w.shot("room_04_nokey")
    w.hint(111)
    w.comment("Step 7: the key opens the hut; the matchbox on its shelf.")
    w.right("Room_01"); w.right("Room_02")
    w.zoom("Zoom_HutDoor", "Room_02_01"); w.shot("room_02_01")
    w.select("Item006"); w.tap("Use_Key", 1.0); w.used("Item006")
    w.moved_to("Room_02_01_01"); w.shot("room_02_01_01")
    w.tap("Matchbox/Get"); w.got("Item007"); w.shot("room_02_01_01_empty")
    w.hint(112)
    w.comment("Step 8: strike a match in the matchbox's close-up.")
    w.closeup("Item007")
    w.line(f"expect visible {DIALOG}StrikeMatch"); w.shot("closeup_matchbox")
    w.line(f"tap {DIALOG}StrikeMatch"); w.wait(0.8)
    w.swap("Item007", "Item008")
    w.line("expect item Item007 used"); w.line("expect item Item008 held")
    w.line(f"expect hidden {DIALOG}StrikeMatch"); w.shot("closeup_litmatch")
    w.line(f"tap {DIALOG}CloseButton")
    w.hint(113, 114)
    w.comment("Step 9: wood and match in the fire pit; a burning stick from the fire.")
    w.back("Room_02_01"); w.shot("room_02_01_open"); w.back("Room_02"); w.shot("room_02_open")
    w.left("Room_01"); w.left("Room_04")
    w.select("Item003"); w.tap("Use_Wood"); w.used("Item003"); w.shot("room_04_wood")
    w.select("Item008"); w.tap("Use_Match", 0.8); w.used("Item008"); w.shot("room_04_lit")
    w.zoom("Zoom_Fire", "Room_04_02"); w.shot("room_04_02")
    w.tap("Get_Stick"); w.got("Item009"); w.shot("room_04_02_empty")
    w.hint(115)
    w.comment("Step 10: the water for the old dog; it moves to its bowl.")
    w.back("Room_04"); w.left("Room_03")
    w.select("Item002"); w.tap("Talk_Dog", 1.8); w.used("Item002")
    w.moved_to("Room_03_01"); w.shot("room_03_01")
    w.hint(116, 117)
    w.comment("Step 11: the wooden gull on the shed's doorstep.")
    w.tap("Get_Gull"); w.got("Item010"); w.shot("room_03_01_empty")
    w.hint(118)
    w.comment("Step 12: the burning stick lights the smokehouse stove.")
    w.back("Room_03"); w.shot("room_03_watered")
    w.expect_hidden("Talk_Dog")
    w.right("Room_04")
    w.zoom("Zoom_Smokehouse", "Room_04_01"); w.shot("room_04_01")
    w.zoom("Zoom_Stove", "Room_04_01_02"); w.shot("room_04_01_02")
    w.select("Item009"); w.tap("Use_Stove", 1.1); w.used("Item009"); w.shot("room_04_01_02_lit")
    w.hint(119, 120)
    w.comment("Shown again, the stove's pipe puffs four times, then rests.")
    w.back("Room_04_01"); w.shot("room_04_01_smoke")
    w.zoom("Zoom_Stove", "Room_04_01_02"); w.wait(6.0); w.shot("room_04_01_02_smoke")
    w.expect_visible("Puffs/Puff_4")
    w.back("Room_04_01"); w.back("Room_04"); w.shot("room_04_smoke")


def landing_shed(w):
    """Steps 13 to 19: the counting lock, the lit shed, the decoys, the
    goose's fare."""
    w.comment("Step 13: the locker on the jetty: 4 puffs, 5 fish, 2 crabs.")
    w.right("Room_01")
    w.zoom("Zoom_Locker", "Room_01_02"); w.shot("room_01_02")
    set_dials(w, "LockerInput", LOCKER_TAPS)
    w.tap("LockerInput/Locker_LatchReady/Locker_Latch")
    w.expect_flag("LogicFlag002"); w.shot("room_01_02_open")
    w.tap("Get_Lantern"); w.got("Item005"); w.shot("room_01_02_empty")
    w.hint(121)
    w.back("Room_01"); w.shot("room_01_open")
    w.comment("Step 14: the glowing lantern on the hook over the shed's bench.")
    w.left("Room_04"); w.left("Room_03")
    w.zoom("Zoom_ShedDoor", "Room_03_01")
    w.zoom("Zoom_Inside", "Room_03_01_01"); w.shot("room_03_01_01")
    w.expect_hidden("Lit")
    w.zoom("Zoom_Bench", "Room_03_01_01_03"); w.shot("room_03_01_01_03")
    w.select("Item005"); w.tap("Use_Lantern", 0.4); w.used("Item005"); w.shot("room_03_01_01_03_lit")
    w.expect_visible("Zoom_Perches")
    w.hint(122)
    w.comment("Step 15: the wooden eider on the lit shed's shelf.")
    w.back("Room_03_01_01"); w.shot("room_03_01_01_lit")
    w.tap("Lit/Eider/Get"); w.got("Item011"); w.shot("room_03_01_01_noeider")
    w.hint(123, 124)
    w.comment("Step 16: the fish token in the tool chest.")
    w.zoom("Lit/Zoom_ToolChest", "Room_03_01_01_02"); w.shot("room_03_01_01_02")
    w.tap("Open_Chest"); w.shot("room_03_01_01_02_open")
    w.tap("Get_Token"); w.got("Item013"); w.shot("room_03_01_01_02_empty")
    w.hint(125, 126)
    w.comment("Step 17: the goose scatters its straw: the nest's painted eggs.")
    w.back("Room_03_01_01"); w.back("Room_03_01"); w.back("Room_03"); w.shot("room_03_lit")
    w.left("Room_02")
    w.zoom("Zoom_Goose", "Room_02_04"); w.shot("room_02_04")
    w.zoom("Zoom_Nest", "Room_02_04_01"); w.shot("room_02_04_01"); w.back("Room_02_04")
    w.tap("Talk_Goose", 1.1)
    w.expect_flag("LogicFlag007")
    w.expect_visible("BalloonFish"); w.expect_visible("BalloonGoose"); w.shot("room_02_04_talked")
    w.zoom("Zoom_Nest", "Room_02_04_01"); w.shot("room_02_04_01_eggs")
    w.expect_visible("Eggs")
    w.back("Room_02_04"); w.back("Room_02"); w.right("Room_03")
    w.zoom("Zoom_ShedDoor", "Room_03_01"); w.zoom("Zoom_Inside", "Room_03_01_01")
    w.zoom("Lit/Zoom_EggLocker", "Room_03_01_01_04"); w.shot("room_03_01_01_04")
    set_dials(w, "EggInput", EGG_TAPS)
    w.tap("EggInput/Locker_KnobReady/Locker_Knob")
    w.expect_flag("LogicFlag003"); w.shot("room_03_01_01_04_open")
    w.tap("Get_Dunlin"); w.got("Item012"); w.shot("room_03_01_01_04_empty")
    w.hint(127, 128)
    w.back("Room_03_01_01"); w.shot("room_03_01_01_eggs")
    w.comment("Step 18: the decoys on the board as on the jetty's posts: eider, dunlin, gull.")
    lay_decoys(w, [(1, "Item011"), (2, "Item012")])
    lay_decoys(w, [(3, "Item010")], last=True)
    w.moved_to("Room_03_01_01_03"); w.got("Item014"); w.shot("room_03_01_01_03_solved")
    w.expect_visible("Decoys")
    w.hint(129)
    w.comment("Step 19: both tokens for the goose, in either order: it flies you across.")
    w.back("Room_03_01_01"); w.back("Room_03_01"); w.back("Room_03"); w.left("Room_02")
    w.zoom("Zoom_Goose", "Room_02_04")
    w.select("Item013"); w.tap("Give_Tokens"); w.used("Item013")
    w.expect_hidden("BalloonFish"); w.expect_visible("BalloonGoose")
    w.line(f"expect room Room_02_04")
    w.select("Item014"); w.tap("Give_Tokens", 2.0); w.used("Item014")
    w.moved_to("Room_05"); w.shot("room_05")
    w.hint(130, 131)


def set_dials(w, inputs, taps):
    """Taps each dial of a lock's inputs node the given number of times."""
    for dial, n in taps:
        for _ in range(n):
            w.tap("%s/%s" % (inputs, dial))


LOCKER_TAPS = (("Pips_1", 3), ("Pips_2", 4), ("Pips_3", 1))  # 4 puffs, 5 fish, 2 crabs
EGG_TAPS = (("Egg_1", 2), ("Egg_2", 1), ("Egg_3", 3))        # stripes, dots, zigzag


def lantern_into_shed(w):
    """From the jetty: the counting lock's lantern, hung over the shed's bench."""
    w.zoom("Zoom_Locker", "Room_01_02")
    set_dials(w, "LockerInput", LOCKER_TAPS)
    w.tap("LockerInput/Locker_LatchReady/Locker_Latch"); w.tap("Get_Lantern"); w.got("Item005")
    w.back("Room_01"); w.left("Room_04"); w.left("Room_03")
    w.zoom("Zoom_ShedDoor", "Room_03_01"); w.zoom("Zoom_Inside", "Room_03_01_01")
    w.zoom("Zoom_Bench", "Room_03_01_01_03")
    w.select("Item005"); w.tap("Use_Lantern", 0.4); w.used("Item005")


def eggs_from_the_goose(w):
    """From inside the shed: wake the goose, then open the egg cabinet."""
    w.back("Room_03_01"); w.back("Room_03"); w.left("Room_02")
    w.zoom("Zoom_Goose", "Room_02_04"); w.tap("Talk_Goose", 1.1); w.back("Room_02"); w.right("Room_03")
    w.zoom("Zoom_ShedDoor", "Room_03_01"); w.zoom("Zoom_Inside", "Room_03_01_01")
    w.zoom("Lit/Zoom_EggLocker", "Room_03_01_01_04")
    set_dials(w, "EggInput", EGG_TAPS)
    w.tap("EggInput/Locker_KnobReady/Locker_Knob"); w.tap("Get_Dunlin"); w.got("Item012")
    w.back("Room_03_01_01")


def lay_decoys(w, pairs, last=False):
    """From the shed, to the decoy board; lays (perch, item) pairs."""
    if w.room != "Room_03_01_01_03_02":
        if w.room == "Room_03_01_01":
            w.zoom("Zoom_Bench", "Room_03_01_01_03")
        w.zoom("Zoom_Perches", "Room_03_01_01_03_02")
        w.shot("room_03_01_01_03_02")
    for perch, item in pairs:
        w.select(item)
        w.tap("Perch_%d" % perch, 1.4 if last else None)
        w.used(item)


def far_bank_mill(w):
    """Steps 20 to 26: the bar, the waterwheel, the raft, the frog, the key."""
    w.comment("Step 20: the iron bar across the tide mill's door.")
    w.left("Room_08"); w.shot("room_08")
    w.tap("Get_Bar"); w.got("Item015"); w.shot("room_08_nobar")
    w.hint(132, 133)
    w.comment("Step 21: the bar levers the branch out of the waterwheel.")
    w.select("Item015"); w.tap("Use_Wheel", 1.3); w.used("Item015")
    w.expect_flag("LogicFlag015"); w.shot("room_08_turning")
    w.hint(141)
    w.zoom("Zoom_MillDoor", "Room_08_01"); w.wait(0.4); w.shot("room_08_01_turning")
    w.expect_visible("Bells")
    w.back("Room_08")
    w.comment("Step 22: the filled millpond floats the raft; the island's oil can.")
    w.left("Room_07"); w.shot("room_07_full")
    w.zoom("Zoom_Raft", "Room_07_01"); w.shot("room_07_01_full")
    w.zoom("Zoom_OnRaft", "Room_07_01_01"); w.shot("room_07_01_01_full")
    w.tap("Pole_Raft", 1.0); w.moved_to("Room_07_01_01_01"); w.shot("room_07_01_01_01")
    w.tap("Get_Oil"); w.got("Item017")
    w.hint(134)
    w.comment("Step 23: the jar with the fly by the island hut's window.")
    w.tap("Jar/Get"); w.got("Item016"); w.shot("room_07_01_01_01_empty")
    w.hint(135)
    w.comment("Step 24: any other tap makes the frog jump; the fly it takes.")
    w.back("Room_07_01_01"); w.back("Room_07_01"); w.back("Room_07"); w.left("Room_06"); w.shot("room_06")
    w.zoom("Zoom_Frog", "Room_06_02"); w.shot("room_06_02")
    w.tap("Use_Frog", 0.8)
    w.line("expect item Item016 held")
    w.select("Item016"); w.tap("Use_Frog", 1.2); w.used("Item016"); w.shot("room_06_02_gone")
    w.expect_visible("Zoom_Pad")
    w.hint(136, 137)
    w.comment("Step 25: the little key on the frog's lily pad.")
    w.zoom("Zoom_Pad", "Room_06_02_01"); w.shot("room_06_02_01")
    w.tap("Get_Key"); w.got("Item018"); w.shot("room_06_02_01_empty")
    w.hint(138)
    w.comment("Step 26: the key opens the beaver's lodge; the beaver asks for two things.")
    w.back("Room_06_02"); w.back("Room_06"); w.shot("room_06_nofrog"); w.right("Room_07")
    w.zoom("Zoom_Lodge", "Room_07_02"); w.shot("room_07_02")
    w.zoom("Zoom_LodgeDoor", "Room_07_02_01"); w.shot("room_07_02_01")
    w.select("Item018"); w.tap("Use_Key", 0.9); w.used("Item018")
    w.moved_to("Room_07_02_01_open"); w.shot("room_07_02_01_open")
    w.hint(139, 140)
    w.zoom("Zoom_Beaver", "Room_07_02_01_01"); w.shot("room_07_02_01_01")
    w.tap("Talk_Beaver", 1.4)
    w.expect_visible("BalloonGoggles"); w.expect_visible("BalloonSnorkel"); w.shot("room_07_02_01_01_talked")


def far_bank_beaver(w):
    """Steps 27 to 31: the bells' locker, the lantern's colours, the
    chest, the otters, the beaver."""
    w.comment("Step 27: the gears strike big, small, small, medium; the locker opens.")
    w.back("Room_07_02_01_open"); w.back("Room_07_02_01"); w.shot("room_07_02_01_open_door")
    w.back("Room_07_02"); w.shot("room_07_02_open"); w.back("Room_07"); w.shot("room_07_open")
    w.right("Room_08"); w.zoom("Zoom_MillDoor", "Room_08_01")
    w.zoom("Zoom_Locker", "Room_08_01_01"); w.shot("room_08_01_01")
    for b in ("Big", "Small", "Small", "Medium"):
        w.tap("BellInput/Bell_" + b)
    w.shot("room_08_01_01_entered")
    w.tap("BellInput/Locker_HandleReady/Locker_Handle", 1.2)
    w.expect_flag("LogicFlag024")
    w.moved_to("Room_08_01_02"); w.shot("room_08_01_02")
    w.tap("Get_Goggles"); w.got("Item021")
    w.hint(142)
    w.comment("Step 28: the glass float beside them.")
    w.tap("Float/Get"); w.got("Item019"); w.shot("room_08_01_02_empty")
    w.hint(143, 144)
    w.back("Room_08_01"); w.shot("room_08_01_open"); w.expect_visible("LockerOpen")
    w.comment("Step 29: oil in the signal lantern; it flashes green, red, red, white.")
    w.back("Room_08"); w.left("Room_07")
    w.zoom("Zoom_Lantern", "Room_07_03"); w.shot("room_07_03")
    w.select("Item017"); w.tap("Use_Oil", 1.0); w.used("Item017"); w.shot("room_07_03_oiled")
    w.tap("Pull_Lever", 0.3); w.shot("room_07_03_green"); w.wait(0.7); w.shot("room_07_03_red"); w.wait(2.5)
    w.back("Room_07")
    w.zoom("Zoom_Lodge", "Room_07_02"); w.zoom("Zoom_LodgeDoor", "Room_07_02_01")
    w.tap("Enter_Lodge"); w.moved_to("Room_07_02_01_open")
    w.zoom("Zoom_Chest", "Room_07_02_01_02"); w.shot("room_07_02_01_02")
    w.zoom("Zoom_ChestLock", "Room_07_02_01_02_01"); w.shot("room_07_02_01_02_01")
    set_dials(w, "ChestInput", (("Wheel_1", 2), ("Wheel_4", 3)))  # green, red, red, white
    w.tap("ChestInput/Chest_CheckReady/Chest_Check", 1.3)
    w.expect_flag("LogicFlag020")
    w.moved_to("Room_07_02_01_open"); w.got("Item020"); w.shot("room_07_02_01_open_chest")
    w.expect_hidden("Zoom_Chest")
    w.hint(145)
    w.comment("Step 30: a float in each otter's paws; the niche gives the snorkel.")
    w.back("Room_07_02_01"); w.back("Room_07_02"); w.back("Room_07"); w.left("Room_06"); w.left("Room_05")
    w.zoom("Zoom_Otters", "Room_05_01"); w.shot("room_05_01")
    w.select("Item020"); w.tap("Tap_Left"); w.used("Item020"); w.shot("room_05_01_left")
    w.select("Item019"); w.tap("Tap_Right", 1.5); w.used("Item019"); w.got("Item022"); w.shot("room_05_01_final")
    w.hint(146)
    w.back("Room_05"); w.shot("room_05_floats")
    w.comment("Step 31: goggles and snorkel for the beaver; it dives, then builds its bridge.")
    w.right("Room_06"); w.right("Room_07")
    w.zoom("Zoom_Lodge", "Room_07_02"); w.zoom("Zoom_LodgeDoor", "Room_07_02_01")
    w.tap("Enter_Lodge"); w.moved_to("Room_07_02_01_open")
    w.zoom("Zoom_Beaver", "Room_07_02_01_01")
    w.select("Item022"); w.tap("Use_Beaver"); w.used("Item022")
    w.expect_hidden("BalloonSnorkel"); w.expect_visible("BalloonGoggles")
    w.select("Item021"); w.tap("Use_Beaver", 2.5); w.used("Item021")
    w.expect_flag("LogicFlag019")
    w.moved_to("Room_06_03"); w.shot("room_06_03")
    w.expect_visible("Cross_Bridge")
    w.hint(147, 148)


def lighthouse(w):
    """The last lock: the lamp's rings as the tower's bands."""
    w.comment("Over the log bridge to the lighthouse's lamp room.")
    w.tap("Cross_Bridge", 1.0); w.moved_to("Room_09"); w.shot("room_09")
    w.zoom("Zoom_Sketch", "Room_09_01"); w.shot("room_09_01"); w.back("Room_09")
    w.tap("Pull_Hood", 1.0)
    w.expect_flag("LogicFlag023"); w.shot("room_09_open")
    w.zoom("LampArea/Zoom_Lamp", "Room_09_02"); w.shot("room_09_02")
    w.comment("The rings from the top: red, white, yellow, as the tower's bands.")
    w.tap("LampInput/Ring_2")
    for _ in range(3):
        w.tap("LampInput/Ring_3")
    w.shot("room_09_02_set")
    w.tap("LampInput/Lamp_Lever")
    w.wait(2.0); w.shot("ending_beam")
    w.line("expect hidden " + CLEAR_DIALOG)
    w.wait(2.7)
    w.line("expect cleared Dunlin")
    w.line("expect visible " + CLEAR_DIALOG)
    w.line("expect sound correct")
    w.wait(1)
    w.shot("clear_dialog")
    w.hint(147, 148)


def after_clear(w):
    """Home from the clear, Continue: the game now begins on the far bank."""
    w.comment("Home from the clear dialog, then Continue: the jetty's end hands on")
    w.comment("to the far bank at once, as after every crossing.")
    w.home_and_continue("Room_05", from_clear=True)
    w.hint(147, 148)
    if w.shots:
        w.right("Room_06"); w.shot("room_06_lit")
        w.zoom("Zoom_Bank", "Room_06_03"); w.shot("room_06_03_lit")
        w.tap("Cross_Bridge", 1.0); w.room = "Room_09"; w.shot("room_09_lit")
        w.zoom("LampArea/Zoom_Lamp", "Room_09_02"); w.shot("room_09_02_lit")
        w.back("Room_09"); w.back("Room_06_03"); w.back("Room_06"); w.right("Room_07")
        w.zoom("Zoom_Lodge", "Room_07_02"); w.zoom("Zoom_LodgeDoor", "Room_07_02_01"); w.shot("room_07_02_01_final")
        w.tap("Enter_Lodge"); w.room = "Room_07_02_01_open"; w.shot("room_07_02_01_inside_final")
    w.comment("The stage-select card of Dunlin now wears its cleared mark.")
    w.line("load 1")
    w.wait(0.6)
    w.line("expect sprite %s/Mark ui/cleared_stamp" % CARD)


HEADERS = {
    "dunlin.walk": "# Dunlin from a fresh data directory: loading, stage select, Start and the\n"
                   "# opening, every step in the order of the hint selector to the clear, then\n"
                   "# Continue (on the far bank) and the last hint. Made by\n"
                   "# assets/stages/dunlin/make_walks.py from the same steps as the resume pair.\n",
    "dunlin-resume.1.walk": "# Dunlin half played on the west landing (up to the lantern hung in the\n"
                            "# shed); dunlin-resume.2.walk goes on after a process restart.\n",
    "dunlin-resume.2.walk": "# Continues dunlin-resume.1.walk after a restart: the saved state is back,\n"
                            "# the opening does not play again, the landing is finished and the goose\n"
                            "# flies the player across; from then on Continue begins on the far bank.\n",
    "dunlin-progress.1.walk": "# A half-laid decoy board keeps its decoys after leaving the shed and\n"
                              "# after the title view; dunlin-progress.2.walk checks it after a\n"
                              "# process restart and finishes it.\n",
    "dunlin-progress.2.walk": "# Continues dunlin-progress.1.walk after a restart: the eider is still on\n"
                              "# its perch, and the dunlin and the gull finish the board.\n",
}


def full():
    w = Walk()
    opening(w)
    for part in (landing_start, landing_fire, landing_shed, far_bank_mill, far_bank_beaver, lighthouse, after_clear):
        part(w)
    return w


def to_shed_inside(w):
    """From the first view (the jetty's end) into the boat shed."""
    w.back("Room_01"); w.left("Room_04"); w.left("Room_03")
    w.zoom("Zoom_ShedDoor", "Room_03_01"); w.zoom("Zoom_Inside", "Room_03_01_01")


def resume():
    w = Walk()
    opening(w)
    landing_start(w)
    landing_fire(w)
    w.comment("On to the lantern hung in the shed (steps 13 and 14).")
    w.right("Room_01")
    lantern_into_shed(w)
    w.hint(122)
    w.comment("The process ends here; dunlin-resume.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue; no opening this time.")
    w2.continue_from_grid(CARD, "Room_01_01")
    w2.expect_hidden("Caption")
    w2.line(f"expect sprite {ROOMS}Room_01_01 dunlin/room_01_01_empty")
    w2.comment("The saved state is back: slots, used items, flags, the hint.")
    for i, it in enumerate(w2.slots):
        w2.line(f"expect slot {i} {it or 'empty'}")
    for it in ("Item001", "Item002", "Item003", "Item004", "Item005", "Item006", "Item007", "Item008", "Item009"):
        w2.line(f"expect item {it} used")
    for f in ("LogicFlag001", "LogicFlag002", "LogicFlag010", "LogicFlag011", "LogicFlag012", "LogicFlag014"):
        w2.line(f"expect flag {f} clear")
    w2.hint(122)
    w2.comment("The shed stays lit, the dog by its bowl, the hut open.")
    to_shed_inside(w2)
    w2.expect_visible("Lit")
    w2.tap("Lit/Eider/Get"); w2.got("Item011")
    w2.hint(123, 124)
    w2.zoom("Lit/Zoom_ToolChest", "Room_03_01_01_02"); w2.tap("Open_Chest"); w2.tap("Get_Token"); w2.got("Item013")
    w2.back("Room_03_01_01")
    eggs_from_the_goose(w2)
    lay_decoys(w2, [(1, "Item011"), (2, "Item012")])
    lay_decoys(w2, [(3, "Item010")], last=True)
    w2.moved_to("Room_03_01_01_03"); w2.got("Item014")
    w2.back("Room_03_01_01"); w2.back("Room_03_01"); w2.back("Room_03"); w2.left("Room_02")
    w2.zoom("Zoom_Goose", "Room_02_04")
    w2.select("Item014"); w2.tap("Give_Tokens"); w2.used("Item014")
    w2.select("Item013"); w2.tap("Give_Tokens", 2.0); w2.used("Item013")
    w2.moved_to("Room_05")
    w2.hint(130, 131)
    w2.comment("Home and Continue: the jetty's end hands on to the far bank at once.")
    w2.home_and_continue("Room_05")
    w2.hint(130, 131)
    return w, w2


def progress():
    """A half-laid decoy board: the eider on its perch survives leaving the
    shed, the title view and a process restart."""
    w = Walk()
    opening(w)
    landing_start(w)
    landing_fire(w)
    landing_shed_until_board(w)
    lay_decoys(w, [(1, "Item011")])
    perch = f"{ROOMS}Room_03_01_01_03_02/PerchImage_1"

    def still_half(w):
        w.line("expect flag LogicFlag031 10")  # Item011 lies on the first perch
        w.line("expect flag LogicFlag032 0")
        w.line("expect flag LogicFlag004 none")
        w.line(f"expect sprite {perch} dunlin/perch_eider")
        w.line(f"expect visible {perch}")
    still_half(w)
    w.comment("Out of the shed and back: the eider still sits on its perch.")
    w.back("Room_03_01_01_03"); w.back("Room_03_01_01"); w.back("Room_03_01"); w.back("Room_03")
    w.zoom("Zoom_ShedDoor", "Room_03_01"); w.zoom("Zoom_Inside", "Room_03_01_01")
    lay_decoys(w, [])
    still_half(w)
    w.comment("Home, the interstitial, Continue: still there.")
    w.home_and_continue("Room_01_01")
    to_shed_inside(w)
    lay_decoys(w, [])
    still_half(w)
    w.comment("The process ends here; dunlin-progress.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue, back to the board.")
    w2.continue_from_grid(CARD, "Room_01_01", check_title=False)
    to_shed_inside(w2)
    lay_decoys(w2, [])
    still_half(w2)
    w2.comment("The dunlin and the gull finish the board.")
    lay_decoys(w2, [(2, "Item012")])
    lay_decoys(w2, [(3, "Item010")], last=True)
    w2.expect_flag("LogicFlag004")
    w2.moved_to("Room_03_01_01_03"); w2.got("Item014")
    return w, w2


def landing_shed_until_board(w):
    """Steps 13 to 17 without the shots: all three decoys in hand."""
    w.right("Room_01")
    lantern_into_shed(w)
    w.back("Room_03_01_01"); w.tap("Lit/Eider/Get"); w.got("Item011")
    eggs_from_the_goose(w)


full().save("dunlin.walk", HEADERS["dunlin.walk"])
for name, walk in zip(("dunlin-resume.1.walk", "dunlin-resume.2.walk"), resume()):
    walk.save(name, HEADERS[name])
for name, walk in zip(("dunlin-progress.1.walk", "dunlin-progress.2.walk"), progress()):
    walk.save(name, HEADERS[name])
