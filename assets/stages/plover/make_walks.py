"""Plover's play scripts, from one list of steps: the walkthrough
plover.walk and the restart pair plover-resume.1/.2.walk. Regenerate with
`make stages`; with `--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import CLEAR_DIALOG, DIALOG, Walk, grid_card

CARD = grid_card()  # Plover's card: its place in the build list
OPENING = 4.3  # the window blown open and the door slamming: 4.0 s of frames


def dial(w, name, taps):
    for _ in range(taps):
        w.tap(name)


def use_giving(w, item, spot, given, wait=None):
    """A use that gives an item: the used one leaves its slot first, and the
    new item lands in the first empty slot."""
    w.use(item, spot, wait)
    w.got(given)


def opening(w):
    w.comment("Loading, then the stage-select grid and Plover's card.")
    w.start_from_grid(CARD, "Plover", "Room_01", any_language=True)
    w.comment("The wind slams the front door: the opening, with its caption, plays at once.")
    w.expect_visible("Caption")
    w.wait(1.0)
    w.shot("opening")
    w.wait(OPENING - 1.0)
    w.expect_flag("LogicFlag001")
    w.expect_hidden("Caption")
    w.shot("room_01")
    w.hint(101)
    w.hint_pages("hint_101")


def part1(w):
    """The tin, its key, the trowel, the dish, the pump handle, the wash."""
    w.comment("Step 1: the blue tin on the front room's table.")
    w.tap("Tin/Get"); w.got("Item001"); w.expect_hidden("Tin/Picture"); w.shot("room_01_tin")
    w.hint(102, 103)
    w.hint_pages("hint_102", "hint_102_103")
    w.comment("Step 2: the key under the tulip pot in the organ room.")
    w.right("Room_02"); w.shot("room_02")
    w.tap("Pot/Open"); w.shot("room_02_pot")
    w.tap("Pot/Get"); w.got("Item002"); w.shot("room_02_pot_empty")
    w.hint(104)
    w.comment("Step 3: the tin's close-up, the key selected, the key button: the open tin.")
    w.closeup("Item001")
    w.line("expect visible %sOpenTin" % DIALOG); w.shot("closeup_tin")
    w.combine("Item001", "Item002", "OpenTin", "Item007", 0.9)
    w.line("expect hidden %sOpenTin" % DIALOG); w.shot("closeup_opentin")
    w.line("tap %sCloseButton" % DIALOG)
    w.hint(105, 106)
    w.comment("Steps 4 and 5: the trowel from the shed's tool board digs up the muddy dish.")
    w.right("Room_03"); w.shot("room_03")
    w.right("Room_04"); w.shot("room_04")
    w.tap("Trowel/Get"); w.got("Item003")
    w.hint(107)
    w.use("Item003", "Crate/Use"); w.shot("room_04_dug")
    w.tap("Crate/Get"); w.got("Item004"); w.shot("room_04_crate_empty")
    w.hint(108, 109)
    w.comment("Step 6: the pump handle in the hall's umbrella stand.")
    w.left("Room_03")
    w.tap("PumpHandle/Get"); w.got("Item006"); w.shot("room_03_stand")
    w.hint(110, 111)
    w.comment("Step 7: the handle on the kitchen pump; the dish washed under its spout.")
    w.right("Room_04"); w.right("Room_07"); w.shot("room_07")
    w.zoom("Zoom_Pump", "Room_07_01"); w.shot("room_07_01")
    w.use("Item006", "Use_PumpHandle"); w.shot("room_07_01_handle")
    w.zoom("Zoom_Spout", "Room_07_01_01"); w.shot("room_07_01_01")
    w.tap("Work_Pump", 1.0); w.shot("room_07_01_01_water")
    w.select("Item004"); w.tap("Work_Pump", 1.2)
    w.used("Item004"); w.got("Item005")
    w.hint(112, 113)
    w.comment("The clean dish turned over in its close-up: the maker's mark.")
    w.closeup("Item005")
    w.line("expect visible %sTurnDish" % DIALOG); w.shot("closeup_dish")
    w.line("tap %sTurnDish" % DIALOG)
    w.line("expect sprite %sPicture plover/item_dishback_closeup" % DIALOG); w.shot("closeup_dishback")
    w.line("expect visible %sTurnDish" % DIALOG)
    w.line("tap %sCloseButton" % DIALOG)


def part2(w):
    """The scissors, the seed bag, the parrot's two wishes, the knob."""
    w.comment("Step 8: the kitchen drawer's dots as on the dish's mark: 3, 1, 4.")
    w.back("Room_07_01"); w.back("Room_07")
    w.zoom("Zoom_Drawer", "Room_07_02"); w.shot("room_07_02")
    for name, taps in [("Count_1", 2), ("Count_3", 3)]:
        dial(w, "DrawerInput/" + name, taps)
    w.tap("DrawerInput/Drawer_Pull"); w.expect_flag("LogicFlag008"); w.shot("room_07_02_open")
    w.tap("Get_Scissors"); w.got("Item008"); w.shot("room_07_02_empty")
    w.hint(114, 115)
    w.comment("Step 9: the scissors cut the seed bag down from the shed's beam.")
    w.back("Room_07"); w.left("Room_04")
    w.use("Item008", "Bag/Use"); w.shot("room_04_bag_cut")
    w.tap("Bag/Get"); w.got("Item009")
    w.hint(116)
    w.comment("Steps 10 and 11: the parrot is talked to, fed the seeds, and drops a tiny clog.")
    w.right("Room_07"); w.right("Room_08"); w.shot("room_08")
    w.zoom("Zoom_Parrot", "Room_08_01"); w.shot("room_08_01")
    w.expect_hidden("Give_1")
    w.tap("Talk_Parrot"); w.expect_flag("LogicFlag012"); w.expect_visible("Balloon_1"); w.shot("room_08_01_talk")
    use_giving(w, "Item009", "Give_1", "Item010", 1.0)
    w.expect_visible("Balloon_2"); w.shot("room_08_01_fed")
    w.hint(118)
    w.comment("Steps 12 to 14: the dish in the kitchen's plate rack, the rusk in its drawer, the catalogue on the window seat.")
    w.back("Room_08"); w.left("Room_07")
    w.use("Item005", "Rack/Use"); w.shot("room_07_rack")
    w.hint(119, 120)
    w.tap("Rack/Get"); w.got("Item013")
    w.hint(121, 122)
    w.shot("room_07_rack_done")
    w.right("Room_08")
    w.tap("Catalogue/Get"); w.got("Item011")
    w.hint(123)
    w.comment("Steps 15 and 16: the rusk for the parrot; it hops onto its swing and the knob falls.")
    w.zoom("Zoom_Parrot", "Room_08_01")
    w.use("Item013", "Give_2", 1.0); w.expect_flag("LogicFlag010"); w.shot("room_08_01_swing")
    w.hint(124, 125)
    w.back("Room_08"); w.shot("room_08_knob")
    w.tap("Get_Knob"); w.got("Item014"); w.shot("room_08_empty")
    w.hint(126)


def part3(w):
    """The tray: its knob, its padlock, the first slide and the tile."""
    w.comment("Step 17: the knob on the shed cabinet's tray.")
    w.left("Room_07"); w.left("Room_04")
    w.zoom("Zoom_Cabinet", "Room_04_01"); w.shot("room_04_01")
    w.zoom("Zoom_Tray", "Room_04_01_01"); w.shot("room_04_01_01")
    w.use("Item014", "Use_Knob"); w.shot("room_04_01_01_knob")
    w.hint(127, 128)
    w.comment("Step 18: the padlock's tulips as in the catalogue, red, white, yellow; then the first slide.")
    w.zoom("Zoom_TrayLock", "Room_04_01_01_01"); w.shot("room_04_01_01_01")
    for name, taps in [("Tulip_2", 2), ("Tulip_3", 1)]:
        dial(w, "TrayInput/" + name, taps)
    w.tap("TrayInput/Lock_Shackle", 1.0); w.expect_flag("LogicFlag006")
    w.moved_to("Room_04_01_01"); w.shot("room_04_01_01_unlocked")
    w.tap("Pull_Knob", 1.2); w.moved_to("Room_04_01_01_02"); w.expect_flag("LogicFlag007")
    w.shot("room_04_01_01_02")
    w.hint(129, 130)
    w.tap("Get_Tile"); w.got("Item015"); w.shot("room_04_01_01_02_empty")
    w.hint(131)
    w.comment("Step 20: the tile finishes the picture over the kitchen pump.")
    w.back("Room_04_01_01"); w.back("Room_04_01"); w.back("Room_04"); w.shot("room_04_can")
    w.right("Room_07"); w.zoom("Zoom_Pump", "Room_07_01"); w.zoom("Zoom_Spout", "Room_07_01_01")
    w.use("Item015", "Use_Tile"); w.shot("room_07_01_01_tiles")
    w.hint(132, 133)
    w.back("Room_07_01"); w.shot("room_07_01_tiles")
    w.back("Room_07"); w.expect_visible("Tiles/TilesDone"); w.shot("room_07_tiles")


def part4(w):
    """The clock: its case, the weight, the spanner, the wheel, the book, the face, the crank."""
    w.comment("Step 21: the clock case's dials as on the tiles: ship, windmill, tulip.")
    w.right("Room_08"); w.right("Room_01")
    w.zoom("Zoom_Clock", "Room_01_02"); w.shot("room_01_02")
    w.zoom("Zoom_Case", "Room_01_02_01"); w.shot("room_01_02_01")
    for name, taps in [("Case_1", 2), ("Case_2", 1)]:
        dial(w, "CaseInput/" + name, taps)
    w.tap("CaseInput/Case_Knob"); w.expect_flag("LogicFlag013"); w.shot("room_01_02_01_open")
    w.hint(134, 135)
    w.tap("Get_Weight"); w.got("Item016")
    w.hint(136, 137)
    w.shot("room_01_02_01_empty")
    w.back("Room_01_02"); w.shot("room_01_02_open")
    w.zoom("Zoom_Works", "Room_01_02_01_01"); w.shot("room_01_02_01_01")
    w.tap("Spanner/Get"); w.got("Item017")
    w.hint(138)
    w.comment("Steps 24 and 25: the weight on its hook, the wheel's bolt undone, the wheel turned.")
    w.zoom("Zoom_Weights", "Room_01_02_01_01_02"); w.shot("room_01_02_01_01_02")
    w.zoom("Zoom_Wheel", "Room_01_02_01_01_02_01"); w.shot("room_01_02_01_01_02_01")
    w.back("Room_01_02_01_01_02")
    w.zoom("Zoom_Hook", "Room_01_02_01_01_02_02"); w.shot("room_01_02_01_01_02_02")
    w.use("Item016", "Use_Weight"); w.shot("room_01_02_01_01_02_02_weight")
    w.hint(139)
    w.back("Room_01_02_01_01_02"); w.shot("room_01_02_01_01_02_hung")
    w.zoom("Zoom_Wheel", "Room_01_02_01_01_02_01")
    w.use("Item017", "Use_Spanner", 0.8); w.shot("room_01_02_01_01_02_01_free")
    w.hint(140)
    w.tap("Turn_Wheel", 1.3); w.expect_flag("LogicFlag021")
    w.back("Room_01_02_01_01_02"); w.expect_visible("BoltOff"); w.shot("room_01_02_01_01_02_bolt")
    w.zoom("Zoom_Hook", "Room_01_02_01_01_02_02"); w.shot("room_01_02_01_01_02_02_book")
    w.tap("Get_Book"); w.got("Item012"); w.shot("room_01_02_01_01_02_02_empty")
    w.hint(141, 142)
    w.hint_pages("hint_141", "hint_141_142")
    w.comment("Step 27: the clock face's windows as on the book's cover: sun, star, moon.")
    w.back("Room_01_02_01_01_02"); w.back("Room_01_02_01_01"); w.shot("room_01_02_01_01_running")
    w.zoom("Zoom_Face", "Room_01_02_01_01_01"); w.shot("room_01_02_01_01_01")
    for name, taps in [("Window_2", 2), ("Window_3", 1)]:
        dial(w, "FaceInput/" + name, taps)
    w.tap("FaceInput/Face_ButtonReady/Face_Button"); w.expect_flag("LogicFlag020"); w.shot("room_01_02_01_01_01_open")
    w.hint(143)
    w.back("Room_01_02_01_01"); w.shot("room_01_02_01_01_crank")
    w.tap("Get_Crank"); w.got("Item018"); w.shot("room_01_02_01_01_done")
    w.hint(144)


def part5(w):
    """The organ: its crank, its stops, the dancer, the lamp, the cabinet, the music box."""
    w.comment("Step 29: the crank on the organ.")
    w.back("Room_01_02_01"); w.back("Room_01_02")
    w.back("Room_01"); w.shot("room_01_open")
    w.right("Room_02"); w.zoom("Zoom_Organ", "Room_02_02"); w.shot("room_02_02")
    w.use("Item018", "Use_Crank", 0.6); w.shot("room_02_02_crank")
    w.hint(145, 146)
    w.comment("Step 30: the stops in the order of the song on the stand: ship, tulip, plover, windmill.")
    w.zoom("Zoom_Stops", "Room_02_02_02"); w.shot("room_02_02_02")
    for stop in ("Ship", "Tulip", "Bird", "Mill"):
        w.tap("StopInput/Stop_" + stop)
    w.tap("StopInput/Organ_Pull", 1.1); w.moved_to("Room_02_02"); w.expect_flag("LogicFlag024")
    w.shot("room_02_02_open")
    w.hint(147)
    w.comment("Step 31: the tiny clog for the dancer, who stops and hands over a music book.")
    w.zoom("Inside/Open/Zoom_Doll", "Room_02_02_01"); w.shot("room_02_02_01")
    use_giving(w, "Item010", "Use_Clog", "Item019", 1.1); w.shot("room_02_02_01_still")
    w.hint(148)
    w.back("Room_02_02")
    w.tap("Inside/Open/LampShelf/Get_Lamp"); w.got("Item022"); w.shot("room_02_02_nolamp")
    w.hint(149, 150)
    w.comment("Steps 33 and 34: the handle from the cabinet's top fitted on its door.")
    w.zoom("Inside/Open/Zoom_Cabinet", "Room_02_02_03"); w.shot("room_02_02_03")
    w.tap("Get_Handle"); w.got("Item020"); w.shot("room_02_02_03_bare")
    w.hint(151)
    w.zoom("Zoom_Door", "Room_02_02_03_01"); w.shot("room_02_02_03_01")
    w.use("Item020", "Use_Handle", 1.0); w.shot("room_02_02_03_01_open")
    w.hint(152, 153)
    w.comment("Step 35: both music books in the music box; it plays, and its drawer opens.")
    w.back("Room_02_02_03"); w.shot("room_02_02_03_open")
    w.zoom("Zoom_Box", "Room_02_02_03_04"); w.shot("room_02_02_03_04")
    w.use("Item019", "Use_Left"); w.shot("room_02_02_03_04_left")


def part6(w):
    """The music box's second book, the key, the oil."""
    w.use("Item012", "Use_Right", 1.6); w.moved_to("Room_02_02_03_05"); w.shot("room_02_02_03_05")
    w.tap("Get_CupboardKey"); w.got("Item021"); w.shot("room_02_02_03_05_empty")
    w.hint(154)
    w.back("Room_02_02_03_04"); w.expect_visible("Zoom_DrawerReady1/Zoom_DrawerReady2/Zoom_Drawer"); w.shot("room_02_02_03_04_done")
    w.comment("Step 36: the key opens the little wall cupboard; the oil is inside.")
    w.back("Room_02_02_03"); w.back("Room_02_02"); w.back("Room_02"); w.shot("room_02_open")
    w.use("Item021", "Cupboard/Use")
    w.tap("Cupboard/Get"); w.got("Item023"); w.shot("room_02_cupboard")
    w.hint(155)


def final(w):
    """The lamp in the hall, and the front door's tiles as on the tin's card."""
    w.comment("Step 37: the lamp hung by the door and filled: the hall is lit.")
    w.right("Room_03")
    w.use("Item022", "Use_Lamp"); w.shot("room_03_lamp")
    w.hint(155)
    w.zoom("Zoom_Lamp", "Room_03_02"); w.shot("room_03_02")
    w.use("Item023", "Use_Oil", 1.3); w.shot("room_03_02_lit")
    w.back("Room_03"); w.shot("room_03_lit")
    w.hint(141, 156)
    w.hint_pages("hint_141_last", "hint_141_156")
    w.comment("Step 38: tulip, ship, tulip, plover on the door's lock, then its knob.")
    w.zoom("Zoom_Door", "Room_03_01"); w.shot("room_03_01")
    w.zoom("Zoom_Lock", "Room_03_01_01"); w.shot("room_03_01_01")
    for name, taps in [("Tile_2", 2), ("Tile_4", 3)]:
        dial(w, "LockInput/" + name, taps)
    w.shot("room_03_01_01_set")
    w.tap("LockInput/Lock_Knob")
    w.wait(1.0); w.shot("ending")
    w.wait(1.5)
    w.line("expect cleared Plover")
    w.line("expect visible " + CLEAR_DIALOG)
    w.line("expect sound correct")
    w.wait(1); w.shot("clear_dialog")
    w.hint(141, 156)


def after_clear(w):
    """Home, Continue: the hall stays lit; the card wears its mark."""
    w.comment("Home from the clear dialog, then Continue: the hall is still lit.")
    w.home_and_continue("Room_01", from_clear=True)
    w.hint(141, 156)
    w.left("Room_08"); w.left("Room_07"); w.left("Room_04"); w.left("Room_03")
    w.line("expect sprite %sRoom_03 plover/room_03_lit" % ROOMS)
    w.comment("The stage-select card of Plover now wears its cleared mark.")
    w.line("load 1")
    w.wait(0.6)
    w.line("expect sprite %s/Mark ui/cleared_stamp" % CARD)


HEADERS = {
    "plover.walk": "# Plover from a fresh data directory: loading, stage select, Start, every\n"
                   "# step in the order of the hint selector to the clear, then Continue and\n"
                   "# the lit hall. Made by assets/stages/plover/make_walks.py from the same\n"
                   "# steps as the resume pair.\n",
    "plover-resume.1.walk": "# Plover half played (up to the tile set in the kitchen); plover-resume.2.walk\n"
                            "# goes on after a process restart on the same data directory.\n",
    "plover-resume.2.walk": "# Continues plover-resume.1.walk after a restart: the saved state is back,\n"
                            "# the opening does not play again, and the stage goes on with the clock.\n",
    "plover-progress.1.walk": "# The music box with one music book in keeps it after leaving the view,\n"
                              "# after Home and Continue; plover-progress.2.walk checks it after a\n"
                              "# process restart and finishes it.\n",
    "plover-progress.2.walk": "# Continues plover-progress.1.walk after a restart: the dance book is still\n"
                              "# in its slot, and the music book finishes the box.\n",
}


def full():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, part4, part5, part6, final, after_clear]:
        p(w)
    return w


def resume():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3]:
        p(w)
    w.comment("Half way: the tile is set in the kitchen; the process ends here.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue.")
    w2.continue_from_grid(CARD, "Room_01")
    w2.comment("No opening again: the front room at once, its caption hidden.")
    w2.expect_hidden("Caption")
    w2.line("expect sprite %sRoom_01 plover/room_01" % ROOMS)
    w2.comment("The saved state is back: slots, used items, puzzle flags, the hint.")
    for i, it in enumerate(w2.slots):
        w2.line("expect slot %d %s" % (i, it or "empty"))
    for it in ["Item001", "Item002", "Item003", "Item004", "Item005", "Item006", "Item008", "Item009", "Item013",
               "Item014", "Item015"]:
        w2.line("expect item %s used" % it)
    for f in ["LogicFlag001", "LogicFlag005", "LogicFlag006", "LogicFlag007", "LogicFlag008", "LogicFlag010",
              "LogicFlag012", "LogicFlag014", "LogicFlag015"]:
        w2.expect_flag(f)
    w2.hint(132, 133)
    w2.left("Room_08"); w2.left("Room_07"); w2.expect_visible("Tiles/TilesDone")
    part4(w2)
    return w, w2


def progress():
    """One book in the music box survives leaving the view, the title view
    and a process restart."""
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, part4, part5]:
        p(w)

    def half(w):
        w.line("expect item Item019 used")
        w.line("expect slot %d Item012" % w.slots.index("Item012"))
        w.line("expect sprite %sRoom_02_02_03_04 plover/box_left" % ROOMS)
        w.expect_hidden("Use_Left")
        w.expect_visible("Use_Right")

    def to_box(w):
        w.right("Room_02"); w.zoom("Zoom_Organ", "Room_02_02")
        w.zoom("Inside/Open/Zoom_Cabinet", "Room_02_02_03"); w.zoom("Zoom_Box", "Room_02_02_03_04")

    half(w)
    w.comment("Out of the box's view and back: the dance book is where it was put.")
    w.back("Room_02_02_03"); w.zoom("Zoom_Box", "Room_02_02_03_04"); half(w)
    w.comment("Home, the interstitial, Continue: still there.")
    w.home_and_continue("Room_01")
    to_box(w); half(w)
    w.comment("The process ends here; plover-progress.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue, back to the music box.")
    w2.continue_from_grid(CARD, "Room_01", check_title=False)
    to_box(w2); half(w2)
    w2.comment("The music book finishes the box: it plays and its drawer opens.")
    part6(w2)
    return w, w2


full().save("plover.walk", HEADERS["plover.walk"])
for name, walk in zip(("plover-progress.1.walk", "plover-progress.2.walk"), progress()):
    walk.save(name, HEADERS[name])
for name, walk in zip(("plover-resume.1.walk", "plover-resume.2.walk"), resume()):
    walk.save(name, HEADERS[name])
