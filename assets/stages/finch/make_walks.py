"""Finch's play scripts, from one list of steps: the walkthrough finch.walk,
the restart pair finch-resume.1/.2.walk and the half-filled carousel
finch-progress.1/.2.walk. Regenerate with `make stages`; with
`--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import (CLEAR_DIALOG, DIALOG, Walk, grid_card)

CARD = grid_card()


# ---------------------------------------------------------------- ways about


def hall_to_pier(w):
    """From a hall wall to the pier outside the back door (Room_05)."""
    ring(w, "Room_02")
    w.zoom("Zoom_Pier", "Room_05")


def pier_to_hall(w):
    ring(w, "Room_05")
    w.zoom("Zoom_Inside", "Room_02")


HALL = ["Room_01", "Room_02", "Room_03", "Room_04"]
PIER = ["Room_05", "Room_06", "Room_07", "Room_08", "Room_09"]


def ring(w, to):
    """Back out to the wall of the current close-up, then the shorter way
    round its ring of walls to `to` (a wall of the same ring)."""
    while w.room not in HALL + PIER:
        parent = w.room.rsplit("_", 1)[0]
        w.back(parent)
    walls = HALL if w.room in HALL else PIER
    assert to in walls, (w.room, to)
    i, j = walls.index(w.room), walls.index(to)
    n = len(walls)
    right = (j - i) % n
    for _ in range(right if right <= n - right else n - right):
        k = walls.index(w.room)
        if right <= n - right:
            w.right(walls[(k + 1) % n])
        else:
            w.left(walls[(k - 1) % n])


def go(w, wall):
    """To wall `wall`, through the back door if it is in the other ring."""
    here = w.room
    while here not in HALL + PIER:
        here = here.rsplit("_", 1)[0]
    if (here in HALL) != (wall in HALL):
        (hall_to_pier if here in HALL else pier_to_hall)(w)
    ring(w, wall)


def to_finch(w):
    go(w, "Room_01")
    w.zoom("Zoom_Booth", "Room_01_01")


def talk(w, item, wait=1.3):
    w.tap("Talk_Finch", wait)
    w.got(item)


def change(w, old, new):
    """An item turned into another in one write (ItemManager.ChangeItem): the
    new one takes the first empty slot if that comes before the old one's,
    else the old one's slot."""
    i = w.slots.index(old)
    free = w.slots.index(None) if None in w.slots else -1
    if 0 <= free < i:
        w.slots[free], w.slots[i] = new, None
    else:
        w.slots[i] = new


def closeup_tap(w, item, button, new_item, wait):
    """Opens the item's close-up, taps one of its buttons, closes it."""
    w.closeup(item)
    w.line("expect visible %s%s" % (DIALOG, button))
    w.shot("closeup_" + item.lower())
    w.line("tap %s%s" % (DIALOG, button))
    w.wait(wait)
    change(w, item, new_item)
    w.line("expect item %s used" % item)
    w.line("expect item %s held" % new_item)
    w.line("expect hidden %s%s" % (DIALOG, button))
    w.shot("closeup_" + new_item.lower())
    w.line("tap %sCloseButton" % DIALOG)


def hint(w, *ids):
    """The selector's result here; with --shots its page (and answer) too."""
    w.hint(*ids)
    page = "hint_" + "_".join(map(str, ids))
    w.hint_pages(page, page + "_answer" if len(ids) > 1 else None)


def taps(w, name, n):
    for _ in range(n):
        w.tap(name)


# ---------------------------------------------------------------- the stage in its natural order


def opening(w):
    w.comment("Loading, then the stage-select grid and Finch's card.")
    w.start_from_grid(CARD, "Finch", "Room_01_01", any_language=True)
    w.comment("The booth lights up, the finch wakes and pecks a token into its tray; the caption says the goal.")
    w.wait(0.5)
    w.line("expect visible %sRoom_01_01/CaptionSwitch/Caption" % ROOMS)
    w.shot("opening")
    w.wait(2.6)
    w.got("Item001")
    w.expect_flag("LogicFlag001")
    w.expect_visible("Balloon")
    w.line("expect sprite %sRoom_01_01/Balloon/Wish finch/wish_0" % ROOMS)
    w.shot("room_01_01_no1")
    hint(w, 101, 102)


def part1(w):
    """The crank, the shutter, the jukebox, the first gift."""
    w.comment("Step 1: the photo booth's curtain hides the shutter's crank.")
    w.back("Room_01"); w.shot("room_01_no1")
    w.left("Room_04"); w.shot("room_04")
    w.zoom("Zoom_Photo", "Room_04_02"); w.shot("room_04_02")
    w.tap("Open_Curtain"); w.shot("room_04_02_open")
    w.tap("Get_Crank"); w.got("Item006"); w.shot("room_04_02_empty")
    hint(w, 103)
    w.comment("Step 2: the crank in the socket beside the shutter rolls it up.")
    go(w, "Room_02"); w.shot("room_02")
    w.zoom("Zoom_Socket", "Room_02_01"); w.shot("room_02_01")
    w.use("Item006", "Use_Socket", 1.0); w.shot("room_02_01_crank")
    w.back("Room_02"); w.shot("room_02_open")
    w.expect_visible("Zoom_Pier"); w.expect_hidden("Zoom_Socket")
    hint(w, 104, 105)
    w.comment("Step 3: count gulls, boats and buoys at the end of the pier; the jukebox's cover.")
    w.zoom("Zoom_Pier", "Room_05"); w.shot("room_05")
    go(w, "Room_08"); w.shot("room_08")
    go(w, "Room_09"); w.shot("room_09")
    w.zoom("Zoom_Jukebox", "Room_09_03"); w.shot("room_09_03")
    w.zoom("Zoom_Cover", "Room_09_03_01"); w.shot("room_09_03_01")
    taps(w, "CoverInput/Dial_Gull", 2); taps(w, "CoverInput/Dial_Boat", 1); taps(w, "CoverInput/Dial_Buoy", 3)
    w.tap("CoverInput/Cover_Latch", 0.6)
    w.expect_flag("LogicFlag007")
    w.moved_to("Room_09_03"); w.shot("room_09_03_open")
    hint(w, 106)
    w.comment("Step 4: the finch's token plays the jukebox; the finch gives a bulb.")
    w.use("Item001", "Use_Slot", 1.3); w.shot("room_09_03_playing")
    w.zoom("Zoom_Record", "Room_09_03_02"); w.shot("room_09_03_02_playing"); w.back("Room_09_03")
    w.back("Room_09"); w.shot("room_09_playing")
    to_finch(w)
    w.expect_hidden("Balloon")
    talk(w, "Item002")
    w.line("expect sprite %sRoom_01_01/Balloon/Wish finch/wish_1" % ROOMS)
    w.shot("room_01_01_wish1")
    hint(w, 107)


def part2(w):
    """The carousel's horses and the capsule machine's light."""
    w.comment("Step 5: the sailor's cap on the prize counter hides the carousel.")
    go(w, "Room_03"); w.shot("room_03")
    w.zoom("Zoom_Counter", "Room_03_01"); w.shot("room_03_01")
    w.tap("Get_Cap"); w.got("Item007"); w.shot("room_03_01_empty")
    w.expect_visible("Zoom_Carousel")
    hint(w, 108, 109)
    w.comment("Step 6: the claw machine: third across, second down, as the card in the photo booth shows.")
    go(w, "Room_04"); w.zoom("Zoom_Claw", "Room_04_03"); w.shot("room_04_03")
    taps(w, "ClawInput/Across", 2); taps(w, "ClawInput/UpDown", 1)
    w.shot("room_04_03_set")
    w.tap("ClawInput/Grab")
    w.expect_flag("LogicFlag008"); w.shot("room_04_03_won")
    w.tap("Get_Horse"); w.got("Item009"); w.shot("room_04_03_empty")
    hint(w, 110, 111)
    w.comment("Step 7: the gull's nest on the lamp post at the end of the pier.")
    go(w, "Room_08")
    w.zoom("Zoom_Nest", "Room_08_01"); w.shot("room_08_01")
    w.tap("Shoo_Gull", 0.7); w.shot("room_08_01_open")
    w.tap("Get_Horse"); w.got("Item010"); w.shot("room_08_01_empty")
    hint(w, 112)
    w.comment("Step 8: both horses back on the carousel; it turns and plays.")
    go(w, "Room_03"); w.shot("room_03_cap")
    w.zoom("Zoom_Counter", "Room_03_01")
    w.zoom("Zoom_Carousel", "Room_03_01_01"); w.shot("room_03_01_01")
    w.use("Item009", "Use_Horse")
    w.expect_visible("Horse_BrassHolder/Horse_Brass"); w.shot("room_03_01_01_one")
    w.use("Item010", "Use_Horse", 2.2)
    w.moved_to("Room_03_01"); w.shot("room_03_01_full")
    hint(w, 113, 114)
    w.comment("Step 9: the carousel's lamp: coral, brass, teal, plum; the capsule machine's panel.")
    w.tap("Spin", 0.5); w.shot("spin"); w.wait(1.5)
    w.back("Room_03"); w.shot("room_03_full")
    go(w, "Room_05")
    w.zoom("Zoom_Capsule", "Room_05_03"); w.shot("room_05_03")
    w.zoom("Zoom_Panel", "Room_05_03_02"); w.shot("room_05_03_02")
    taps(w, "PanelInput/Gem_1", 1); taps(w, "PanelInput/Gem_2", 3); taps(w, "PanelInput/Gem_4", 2)
    w.tap("PanelInput/Panel_Latch", 0.7)
    w.expect_flag("LogicFlag006")
    w.moved_to("Room_05_03"); w.shot("room_05_03_open")
    hint(w, 115)
    w.comment("Step 10: the bulb in the socket behind the panel; the finch gives a boot.")
    w.use("Item002", "PanelOpen/Use_Bulb", 0.4); w.shot("room_05_03_lit")
    w.back("Room_05"); w.shot("room_05_lit")
    to_finch(w)
    talk(w, "Item003")
    w.shot("room_01_01_wish2")
    hint(w, 116, 117)


def part3(w):
    """The kiosk, the washstand's water and the capsule."""
    w.comment("Step 11: the drawer that sprang open in the carousel's base: the kiosk's key.")
    go(w, "Room_03")
    w.zoom("Zoom_Counter", "Room_03_01"); w.shot("room_03_01_drawer")
    w.tap("HorseGate/Both/Drawer/Get_Key"); w.got("Item011")
    w.expect_visible("HorseGate/Both/Drawer/KeyOut"); w.shot("room_03_01_drawer_empty")
    hint(w, 118)
    w.comment("Step 12: the kiosk's hatch.")
    go(w, "Room_06"); w.shot("room_06")
    w.zoom("Zoom_FishBoard", "Room_06_03"); w.shot("room_06_03"); w.back("Room_06")
    w.zoom("Zoom_Hatch", "Room_06_02"); w.shot("room_06_02")
    w.use("Item011", "Use_HatchLock"); w.shot("room_06_02_open")
    hint(w, 119, 120)
    w.comment("Step 13: the wrench in the kiosk's drawer.")
    w.zoom("Inside/Zoom_Drawer", "Room_06_02_01"); w.shot("room_06_02_01")
    w.tap("Open_Drawer"); w.shot("room_06_02_01_open")
    w.tap("Get_Wrench"); w.got("Item012"); w.shot("room_06_02_01_empty")
    hint(w, 121)
    w.comment("Step 14: the wrench frees the washstand's stuck valve.")
    go(w, "Room_07"); w.shot("room_07")
    w.zoom("Zoom_Washstand", "Room_07_03"); w.shot("room_07_03")
    w.tap("Open_Cupboard"); w.shot("room_07_03_open")
    w.zoom("Zoom_Pipe", "Room_07_03_03"); w.shot("room_07_03_03")
    w.use("Item012", "Use_Cap", 0.8); w.shot("room_07_03_03_freed")
    w.back("Room_07_03")
    w.expect_visible("Zoom_Pipe"); w.shot("room_07_03_freed")
    hint(w, 119)
    w.comment("Step 15: a sandy penny in the kiosk's till.")
    go(w, "Room_06"); w.shot("room_06_hatch")
    w.zoom("Zoom_Hatch", "Room_06_02")
    w.zoom("Inside/Zoom_Till", "Room_06_02_02"); w.shot("room_06_02_02")
    w.tap("Open_Till"); w.shot("room_06_02_02_open")
    w.tap("Get_Penny"); w.got("Item013"); w.shot("room_06_02_02_empty")
    hint(w, 122, 123)
    w.comment("Step 16: the magnet in the biscuit tin.")
    w.back("Room_06_02")
    w.zoom("Inside/Zoom_Tin", "Room_06_02_03"); w.shot("room_06_02_03")
    w.tap("Open_Tin"); w.shot("room_06_02_03_open")
    w.tap("Get_Magnet"); w.got("Item014"); w.shot("room_06_02_03_empty")
    hint(w, 124)
    w.comment("Steps 17, 18: the magnet fishes the valve wheel out of the gap in the planks.")
    go(w, "Room_08")
    w.zoom("Zoom_Gap", "Room_08_03"); w.shot("room_08_03")
    w.use("Item014", "Use_Magnet"); w.shot("room_08_03_pulled")
    hint(w, 125, 126)
    w.tap("Get_Wheel"); w.got("Item015"); w.shot("room_08_03_empty")
    w.back("Room_08"); w.shot("room_08_fished")
    hint(w, 127)
    w.comment("Step 19: the wheel on the valve: the water runs.")
    go(w, "Room_07")
    w.zoom("Zoom_Washstand", "Room_07_03"); w.tap("Open_Cupboard")
    w.zoom("Zoom_Pipe", "Room_07_03_03")
    w.use("Item015", "Use_Spindle"); w.shot("room_07_03_03_wheel")
    w.back("Room_07_03")
    w.expect_visible("Zoom_Pipe/WheelOnHolder/WheelOn"); w.shot("room_07_03_wheel")
    hint(w, 128)
    w.comment("Step 20: the penny washed under the tap, then into the capsule machine.")
    w.zoom("Zoom_Tap", "Room_07_03_02"); w.shot("room_07_03_02")
    w.select("Item013"); w.tap("Tap", 1.5)
    change(w, "Item013", "Item016"); w.line("expect item Item013 used"); w.line("expect item Item016 held")
    w.shot("room_07_03_02_washed")
    w.tap("Tap", 1.0)
    go(w, "Room_05")
    w.zoom("Zoom_Capsule", "Room_05_03"); w.zoom("Zoom_Slot", "Room_05_03_01"); w.shot("room_05_03_01")
    w.use("Item016", "Use_Coin", 1.2); w.got("Item025"); w.shot("room_05_03_01_used")
    w.expect_visible("Turn_Handle")
    w.tap("Turn_Handle", 1.0)
    hint(w, 129, 130)
    w.comment("Step 21: the capsule twists open: a little key.")
    closeup_tap(w, "Item025", "OpenCapsule", "Item017", 1.0)
    hint(w, 131)


def part4(w):
    """The lost-property locker, the sailor, the lantern."""
    w.comment("Step 22: the little key opens the lockers' grille.")
    go(w, "Room_06")
    w.zoom("GrilleSwitch/Zoom_Grille", "Room_06_01"); w.shot("room_06_01")
    w.use("Item017", "Use_Padlock", 0.4); w.shot("room_06_01_open")
    w.back("Room_06"); w.shot("room_06_grille")
    hint(w, 132, 133)
    w.comment("Step 23: the boot's sole: shell, star, anchor; the locker's picture lock.")
    w.closeup("Item003")
    w.line("expect visible %sTurnBoot" % DIALOG)
    w.shot("closeup_item003")
    w.line("tap %sTurnBoot" % DIALOG)
    w.line("expect sprite %sPicture finch/item_bootsole_closeup" % DIALOG)
    w.shot("closeup_bootsole")
    w.line("tap %sTurnBoot" % DIALOG)
    w.line("expect sprite %sPicture finch/item_boot_closeup" % DIALOG)
    w.line("expect item Item003 held")
    w.line("tap %sCloseButton" % DIALOG)
    w.zoom("GrilleSwitch/Zoom_Locker", "Room_06_04"); w.shot("room_06_04")
    w.zoom("Zoom_Lock", "Room_06_04_02"); w.shot("room_06_04_02")
    taps(w, "LockInput/Wheel_1", 1); taps(w, "LockInput/Wheel_2", 2)
    w.tap("LockInput/Lock_Bar", 0.5)
    w.expect_flag("LogicFlag012")
    w.moved_to("Room_06_04")
    w.expect_visible("Open_Locker"); w.shot("room_06_04_unlocked")
    hint(w, 134)
    w.comment("Step 24: the boot beside its twin; the finch gives a clapper.")
    w.tap("Open_Locker"); w.shot("room_06_04_open")
    w.use("Item003", "Use_Boot"); w.shot("room_06_04_pair")
    w.back("Room_06"); w.shot("room_06_unlocked")
    to_finch(w)
    talk(w, "Item004")
    w.shot("room_01_01_wish3")
    hint(w, 132)
    w.comment("Step 25: the spyglass in the box on the locker's top shelf.")
    go(w, "Room_06")
    w.zoom("GrilleSwitch/Zoom_Locker", "Room_06_04")
    w.tap("Open_Locker")
    w.zoom("Zoom_BoxShelf", "Room_06_04_01"); w.shot("room_06_04_01")
    w.tap("Open_Box"); w.shot("room_06_04_01_open")
    w.tap("Get_Spyglass"); w.got("Item008"); w.shot("room_06_04_01_empty")
    w.back("Room_06_04")
    w.expect_visible("Zoom_BoxShelf")
    hint(w, 135, 136)
    w.comment("Step 26: the Laughing Sailor: his cap, then his spyglass; he gives his boat hook.")
    go(w, "Room_04")
    w.zoom("Zoom_Case", "Room_04_01"); w.shot("room_04_01")
    w.zoom("Zoom_Sailor", "Room_04_01_01"); w.shot("room_04_01_01")
    w.use("Item007", "Use_Head", 0.7); w.shot("room_04_01_01_cap")
    w.use("Item008", "Use_Hand", 1.3); w.got("Item018"); w.shot("room_04_01_01_done")
    w.back("Room_04_01")
    w.expect_hidden("WantedCard"); w.shot("room_04_01_done")
    w.back("Room_04"); w.shot("room_04_done")
    hint(w, 137)
    w.comment("Step 27: the boat hook brings down the bar over the boat shed's door, and the lantern on it.")
    go(w, "Room_09"); w.shot("room_09_playing")
    w.zoom("Zoom_ShedDoor", "Room_09_02"); w.shot("room_09_02_barred")
    w.expect_hidden("Bar/Zoom_Flags")
    w.use("Item018", "Bar/Use_Hook"); w.got("Item019"); w.shot("room_09_02")
    w.expect_visible("Bar/Zoom_Flags")
    hint(w, 138)
    w.comment("Step 28: the match tied to the lantern lights it.")
    closeup_tap(w, "Item019", "FireMatch", "Item020", 1.1)
    hint(w, 139, 140)


def part5(w):
    """The boat shed, the ladder, the loft, the steam organ, the box."""
    w.comment("Step 29: the viewer's flags: brass, coral, plum, teal; the boat shed's door.")
    go(w, "Room_03")
    w.zoom("Zoom_Viewer", "Room_03_03"); w.shot("room_03_03")
    w.zoom("Zoom_Eyepiece", "Room_03_03_01"); w.shot("viewer_card_1")
    for i in range(2, 6):
        w.tap("Turn_Card"); w.shot("viewer_card_%d" % i)
    w.tap("Turn_Card")
    w.line("expect sprite %sRoom_03_03_01 finch/viewer_card_1" % ROOMS)
    go(w, "Room_09")
    w.zoom("Zoom_ShedDoor", "Room_09_02")
    w.zoom("Bar/Zoom_Flags", "Room_09_02_01"); w.shot("room_09_02_01")
    for f in ("Brass", "Coral", "Plum", "Teal"):
        w.tap("FlagsInput/Flag_" + f)
    w.tap("FlagsInput/Bell_Push", 0.9)
    w.expect_flag("LogicFlag015")
    w.moved_to("Room_09_02_02"); w.shot("room_09_02_02")
    hint(w, 141, 142)
    w.comment("Step 30: the fish on the ladder box: big, small, middling as on the kiosk's board.")
    w.zoom("Zoom_LadderBox", "Room_09_02_02_01"); w.shot("room_09_02_02_01")
    taps(w, "BoxInput/Fish_1", 2); taps(w, "BoxInput/Fish_3", 1)
    w.shot("room_09_02_02_01_set")
    w.tap("BoxInput/Box_Latch", 1.1)
    w.expect_flag("LogicFlag016"); w.got("Item021")
    w.moved_to("Room_09_02_02"); w.shot("room_09_02_02_bell")
    w.expect_hidden("Zoom_LadderBox")
    hint(w, 143)
    w.comment("The finch's clapper rings the ship's bell.")
    w.use("Item004", "BellGate/Ready/Use_Bell", 1.1); w.shot("room_09_02_02_rung")
    w.comment("Step 31: the folded ladder opens out.")
    closeup_tap(w, "Item021", "OpenLadder", "Item022", 0.9)
    hint(w, 144)
    w.comment("Step 32: the ladder under the little hatch on the shutter wall.")
    w.back("Room_09_02"); w.shot("room_09_02_open")
    w.back("Room_09"); w.shot("room_09_open")
    go(w, "Room_02")
    w.zoom("Zoom_Hatch", "Room_02_02"); w.shot("room_02_02")
    w.use("Item022", "Use_Ladder"); w.shot("room_02_02_ladder")
    w.back("Room_02"); w.shot("room_02_ladder")
    hint(w, 145)
    w.comment("Step 33: the bell rang; the finch gives its song card.")
    to_finch(w)
    talk(w, "Item005", 1.8)
    w.shot("room_01_01_no2")
    hint(w, 146, 147)
    w.back("Room_01"); w.shot("room_01_no5")
    w.comment("Steps 34, 35: the loft: the wick on the crate, the oil in the trunk.")
    go(w, "Room_02")
    w.zoom("Zoom_Hatch", "Room_02_02"); w.zoom("Zoom_Loft", "Room_02_02_01"); w.shot("room_02_02_01")
    w.tap("Get_Wick"); w.got("Item023"); w.shot("room_02_02_01_empty")
    hint(w, 148)
    w.zoom("Zoom_Trunk", "Room_02_02_01_01"); w.shot("room_02_02_01_01")
    w.tap("Open_Trunk"); w.shot("room_02_02_01_01_open")
    w.tap("Get_Oil"); w.got("Item024"); w.shot("room_02_02_01_01_empty")
    hint(w, 149)
    w.comment("Step 36: the steam organ's burner lamp, then the lantern in its firebox.")
    go(w, "Room_07")
    w.zoom("Zoom_Calliope", "Room_07_01"); w.shot("room_07_01")
    w.expect_hidden("BurnerGate/Ready")
    w.zoom("Zoom_Lamp", "Room_07_01_01"); w.shot("room_07_01_01")
    w.use("Item023", "Use_Wick"); w.shot("room_07_01_01_wick")
    w.use("Item024", "Use_Oil", 0.8); w.shot("room_07_01_01_full")
    w.back("Room_07_01")
    w.expect_visible("BurnerGate/Ready/Use_Burner")
    w.use("Item020", "BurnerGate/Ready/Use_Burner", 0.8); w.shot("room_07_01_fired")
    hint(w, 150, 151)
    w.comment("Step 37: steam from the whistles: third, first, fourth, second; the keys.")
    w.back("Room_07"); w.shot("room_07_fired")
    w.zoom("Zoom_Calliope", "Room_07_01")
    w.wait(0.6)
    w.line("expect visible %sRoom_07_01/Puff_3/Steam" % ROOMS)
    w.shot("room_07_01_steam")
    w.wait(2.0)
    w.zoom("Zoom_Keys", "Room_07_01_02"); w.shot("room_07_01_02")
    for k in (3, 1, 4, 2):
        w.tap("KeysInput/Key_%d" % k)
    w.tap("KeysInput/Play_Lever", 1.6)
    w.expect_flag("LogicFlag017")
    w.moved_to("Room_07_01"); w.shot("room_07_01_reader")
    hint(w, 152)
    w.comment("Step 38: the finch's song card in the organ's reader; the finch shows its box.")
    w.zoom("Zoom_Reader", "Room_07_01_03"); w.shot("room_07_01_03")
    w.use("Item005", "Use_Reader", 1.5); w.shot("room_07_01_03_card")
    to_finch(w)
    w.tap("Talk_Finch", 1.5)
    w.expect_flag("LogicFlag002")
    w.expect_visible("Zoom_Box"); w.shot("room_01_01_no3")
    hint(w, 153, 154)
    w.comment("Step 39: the box's clock at nine o'clock, as the fireworks poster shows: the clear.")
    w.back("Room_01"); w.shot("room_01_no6")
    go(w, "Room_03")
    w.zoom("Zoom_Poster", "Room_03_02"); w.shot("room_03_02")
    to_finch(w)
    w.zoom("Zoom_Box", "Room_01_01_01"); w.shot("room_01_01_01")
    taps(w, "BoxInput/Knob_Hour", 9); taps(w, "BoxInput/Knob_Minute", 3)
    w.shot("room_01_01_01_set")
    w.tap("BoxInput/Box_Latch")
    w.comment("The ending: the box open, the finch singing, the front doors open on the fireworks.")
    w.wait(0.3); w.shot("ending_1")
    w.wait(0.2)
    w.line("expect hidden " + CLEAR_DIALOG)
    w.wait(0.3); w.shot("ending_2")
    w.wait(0.7); w.shot("ending_3")
    w.wait(0.8); w.shot("ending_4")
    w.wait(0.6)
    w.line("expect cleared Finch")
    w.line("expect visible " + CLEAR_DIALOG)
    w.line("expect sound correct")
    w.wait(1)
    w.shot("clear_dialog")
    w.hint(153, 154)  # its page is shot after Home and Continue: the dialog covers the hint button


def after_clear(w):
    w.comment("Home from the clear dialog, then Continue: the finch's last hint stays.")
    w.home_and_continue("Room_01_01", from_clear=True)
    hint(w, 153, 154)
    w.comment("The stage-select card of Finch now wears its cleared mark.")
    w.line("load 1")
    w.wait(0.6)
    w.line("expect sprite %s/Mark ui/cleared_stamp" % CARD)


HEADERS = {
    "finch.walk": "# Finch from a fresh data directory: loading, stage select, Start, every\n"
                  "# step in the order of the hint selector to the clear, Continue and the last\n"
                  "# hint. Made by assets/stages/finch/make_walks.py from the same steps as\n"
                  "# the resume pair.\n",
    "finch-resume.1.walk": "# Finch half played (up to the capsule's key); finch-resume.2.walk goes on\n"
                           "# after a process restart on the same data directory.\n",
    "finch-resume.2.walk": "# Continues finch-resume.1.walk after a restart: the saved state is back,\n"
                           "# the opening does not play again, and the stage goes on to the locker.\n",
    "finch-progress.1.walk": "# A half-filled carousel (one horse back on) keeps its horse after leaving\n"
                             "# the room and after the title view; finch-progress.2.walk checks it after a\n"
                             "# process restart and finishes it.\n",
    "finch-progress.2.walk": "# Continues finch-progress.1.walk after a restart: the brass horse is still\n"
                             "# on the carousel, and the plum one makes it turn.\n",
}


def full():
    w = Walk()
    opening(w)
    for p in (part1, part2, part3, part4, part5, after_clear):
        p(w)
    return w


def resume():
    w = Walk()
    opening(w)
    for p in (part1, part2, part3):
        p(w)
    w.comment("Half way: the capsule's key is held. The process ends here.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue, straight into the booth.")
    w2.continue_from_grid(CARD, "Room_01_01")
    w2.comment("The opening has been seen: the booth shows its finch at once, with the game's buttons.")
    w2.line("expect sprite %sRoom_01_01 finch/room_01_01_no1" % ROOMS)
    w2.line("expect visible /GameView/Game/GamePanel/CommonUI")
    w2.line("expect hidden %sRoom_01_01/CaptionSwitch/Caption" % ROOMS)
    w2.line("expect sprite %sRoom_01_01/Balloon/Wish finch/wish_2" % ROOMS)
    w2.comment("The saved state is back: slots, used items, puzzle flags, the hint.")
    for i, it in enumerate(w2.slots):
        w2.line("expect slot %d %s" % (i, it or "empty"))
    for it in ("Item001", "Item002", "Item006", "Item009", "Item010", "Item011", "Item012", "Item013", "Item014",
               "Item015", "Item016", "Item025"):
        w2.line("expect item %s used" % it)
    for f in ("LogicFlag001", "LogicFlag006", "LogicFlag007", "LogicFlag008"):
        w2.line("expect flag %s clear" % f)
    w2.hint(131)
    w2.comment("The shutter stays up, the carousel whole, the washstand's valve turned.")
    w2.back("Room_01"); w2.right("Room_02")
    w2.line("expect sprite %sRoom_02 finch/room_02_open" % ROOMS)
    w2.right("Room_03")
    w2.line("expect sprite %sRoom_03 finch/room_03_full" % ROOMS)
    part4(w2)
    return w, w2


def progress():
    """A half-filled carousel: one horse back on its pole survives leaving the
    room, the title view and a process restart."""
    w = Walk()
    opening(w)
    for p in (part1, ):
        p(w)
    go(w, "Room_03"); w.zoom("Zoom_Counter", "Room_03_01"); w.tap("Get_Cap"); w.got("Item007")
    go(w, "Room_04"); w.zoom("Zoom_Claw", "Room_04_03")
    taps(w, "ClawInput/Across", 2); taps(w, "ClawInput/UpDown", 1); w.tap("ClawInput/Grab")
    w.tap("Get_Horse"); w.got("Item009")
    go(w, "Room_08"); w.zoom("Zoom_Nest", "Room_08_01"); w.tap("Shoo_Gull", 0.7); w.tap("Get_Horse"); w.got("Item010")
    w.comment("The brass horse back on the carousel; the plum one still held.")

    def to_carousel(w):
        go(w, "Room_03")
        w.zoom("Zoom_Counter", "Room_03_01")
        w.zoom("Zoom_Carousel", "Room_03_01_01")

    def still_half(w):
        w.line("expect item Item009 used")
        w.line("expect item Item010 held")
        w.expect_visible("Horse_BrassHolder/Horse_Brass")
        w.expect_hidden("Horse_PlumHolder/Horse_Plum")
        w.line("expect sprite %sRoom_03_01_01 finch/room_03_01_01" % ROOMS)
        w.expect_visible("Use_Horse")

    to_carousel(w)
    w.use("Item009", "Use_Horse")
    still_half(w)
    w.comment("Out to the counter (the horse stands on it there too) and back in.")
    w.back("Room_03_01")
    w.expect_visible("Horse_BrassHolder/Horse_Brass")
    w.back("Room_03")
    w.expect_visible("Horse_BrassHolder/Horse_Brass")
    w.zoom("Zoom_Counter", "Room_03_01"); w.zoom("Zoom_Carousel", "Room_03_01_01")
    still_half(w)
    w.comment("Home, the interstitial, Continue: the horse is still on.")
    w.home_and_continue("Room_01_01")
    to_carousel(w)
    still_half(w)
    w.comment("The process ends here; finch-progress.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.continue_from_grid(CARD, "Room_01_01", check_title=False)
    to_carousel(w2)
    still_half(w2)
    w2.comment("The plum horse makes the carousel whole: it turns, and the player is back at the counter.")
    w2.use("Item010", "Use_Horse", 2.2)
    w2.moved_to("Room_03_01")
    w2.line("expect sprite %sRoom_03_01 finch/room_03_01_full" % ROOMS)
    w2.expect_visible("Spin")
    return w, w2


full().save("finch.walk", HEADERS["finch.walk"])
for name, walk in zip(("finch-resume.1.walk", "finch-resume.2.walk"), resume()):
    walk.save(name, HEADERS[name])
for name, walk in zip(("finch-progress.1.walk", "finch-progress.2.walk"), progress()):
    walk.save(name, HEADERS[name])
