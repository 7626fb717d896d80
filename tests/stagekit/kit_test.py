"""The stage kit's own rules: tap targets clear of the arrows, the
regeneration check, writing beside a linked asset root, hot-spot tint, the
walk's slot bookkeeping and the outline under scaling."""
import contextlib
import io
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from stagekit import outline, palette, stage  # noqa: E402
from stagekit.dials import colour_dial, lock_room  # noqa: E402
from stagekit.nodes import hotspot, node, picture, zoom  # noqa: E402
from stagekit.puzzles import dial_room, shown_after  # noqa: E402
from stagekit.rooms import LayoutError, closeup, get_param, get_room, room, state_picture, use_room  # noqa: E402
from stagekit.room_view import part_of_view, place  # noqa: E402
from stagekit.run import main  # noqa: E402
from stagekit.scene import stage_scene, settings, tinted  # noqa: E402
from stagekit.svg import rect  # noqa: E402
from stagekit.walk import Walk, grid_card  # noqa: E402


def run_kit(*args):
    """(exit code, stdout + stderr) of the runner."""
    buf = io.StringIO()
    with contextlib.redirect_stdout(buf), contextlib.redirect_stderr(buf):
        code = main(list(args))
    return code, buf.getvalue()


class KitTest(unittest.TestCase):
    def setUp(self):
        stage.begin("tiny", "/nonexistent")


class TapTargetTest(KitTest):
    def cases(self):
        return [
            # (what, main room?, left, right, tap target(s), error or None)
            ("a close-up spot over the back arrow", False, None, None, [hotspot("Get", 0, -300, 120, 120)], "back arrow"),
            ("the same spot in a main room without neighbours", True, None, None, [hotspot("Get", 0, -300, 120, 120)], None),
            ("a zoom under the right arrow of a main room", True, None, "Room_02", [zoom("Z", 300, 0, 100, 100, "Room_01_01")],
             "right arrow"),
            ("a spot on the right with only a left neighbour", True, "Room_02", None, [hotspot("Get", 300, 0, 100, 100)], None),
            ("a spot whose edge touches the back arrow", False, None, None, [hotspot("Get", 0, -218, 100, 100)], None),
            ("a button nested under a moved parent", False, None, None,
             [node("Panel", 0, -300, children=[hotspot("Get", 0, 0, 100, 100)])], "back arrow"),
            ("a button shrunk by its parent's scale", False, None, None,
             [node("Panel", 0, 100, scale=0.3, children=[hotspot("Get", 0, 0, 200, 200)])], "smaller than 88 x 88"),
            ("a narrow spot", False, None, None, [hotspot("Get", 0, 100, 300, 80)], "smaller than 88 x 88"),
            ("a picture (no button) under the arrow", False, None, None, [picture("Glint", "glint", 0, -312, 40, 40)], None),
        ]

    def test_cases(self):
        for what, main_room, left, right, children, error in self.cases():
            with self.subTest(what):
                def build():
                    if main_room:
                        return room("Room_01", "room_01", {"type": "FlagRoomManager"}, children, left=left, right=right)
                    return closeup("Room_01_01", "room_01_01", {"type": "FlagRoomManager"}, "Room_01", children)
                if error:
                    with self.assertRaises(LayoutError) as e:
                        build()
                    self.assertIn(error, str(e.exception))
                else:
                    build()


class OutlineTest(KitTest):
    def test_place_keeps_the_weight_of_the_view(self):
        outline.set_width(5)
        g = place(lambda: rect(0, 0, 10, 10, "#FFFFFF"), 0, 0, 2.0)
        self.assertIn('stroke-width="2.5"', g)
        self.assertIn('translate(360,360) scale(2)', g)
        self.assertEqual(outline.width(), 5)

    def test_outline_block_restores_the_width_after_an_error(self):
        outline.set_width(5)
        with self.assertRaises(ZeroDivisionError):
            with outline.outline(4):
                1 / 0
        self.assertEqual(outline.width(), 5)

    def test_palette_rules(self):
        five = dict(a="#111111", b="#222222", c="#333333", d="#444444", e="#555555")
        self.assertEqual(palette.use(highlight="a", **five), tuple(five.values()))
        for what, colours, highlight in [("four colours", dict(list(five.items())[:4]), "a"),
                                         ("a colour that is not #RRGGBB", dict(five, e="#55555"), "a"),
                                         ("a highlight outside the palette", five, "z")]:
            with self.subTest(what), self.assertRaises(ValueError):
                palette.use(highlight=highlight, **colours)


class StatePictureTest(KitTest):
    def test_a_part_of_a_view_lines_up_with_it(self):
        # The part under (100, 50, 200, 100) starts at view pixel (360, 260).
        svg = part_of_view((100, 50, 200, 100), rect(0, 0, 10, 10, "#FFFFFF"))
        self.assertIn('width="200" height="100"', svg)
        self.assertIn('translate(-360,-260)', svg)

    def test_its_behaviour_names_no_hot_spot_and_takes_no_tap(self):
        pic = state_picture("Coat", (-200, 20, 200, 300), get_room("Item001", "coat", "coat_empty", None), "coat")
        image, behaviour = pic["components"]
        self.assertEqual((image["sprite"], image["raycastTarget"]), ("tiny/coat", False))
        self.assertNotIn("GetButton", behaviour["getParam"])
        self.assertEqual(behaviour["getParam"]["AfterSprite"], "tiny/coat_empty")

    def test_a_check_shown_after_its_conditions_keeps_its_dials(self):
        lock = dial_room("Room_01_01", "Room_01", "box", "LogicFlag001", "BoxInput", [("Dial_1", 0, 0)], ["a", "b"],
                         ("Box_Check", 0, 150, 120, 100), [1], get_param("Item002", "box_open", "box_empty", "Get"),
                         (0, 0, 120, 120), check_after=[use_room("Item003", None, None, None),
                                                        use_room("Item004", None, None, None)])
        behaviour = lock["components"][2]
        self.assertEqual(behaviour["logicCheckButton"], "./BoxInput/Box_CheckReady1/Box_CheckReady2/Box_Check")
        outer = lock["children"][0]["children"][1]
        self.assertEqual(outer["components"][0]["afterInputUI"], "./Box_CheckReady2")
        inner = outer["children"][0]
        self.assertEqual(inner["components"][0]["afterInputUI"], "./Box_Check")
        check = inner["children"][0]["components"][2]
        self.assertEqual(list(check["buttons"]), ["../../../Dial_1"])  # from the check, up past both switches
        node_, path = shown_after(hotspot("Enter", 0, 0, 100, 100), [use_room("Item005", None, None, None)])
        self.assertEqual((node_["name"], path), ("EnterReady", "EnterReady/Enter"))

    def test_a_lock_of_any_dial_kind_waits_for_its_used_items_and_cleared_flags(self):
        dials = [colour_dial("Colour_1", 0, 0, "disc", ["#FF0000", "#00FF00"])]
        for lock in (lock_room("Room_01_02", "Room_01", "case", "LogicFlag002", "CaseInput", dials,
                               ("Case_Check", 0, 150, 120, 100), [1], get_param("Item006", "case_open", "case_empty", "Get"),
                               (0, 0, 120, 120), need_items=["Item003"], need_flags=["LogicFlag004"]),
                     dial_room("Room_01_03", "Room_01", "box", "LogicFlag003", "BoxInput", [("Dial_1", 0, 0)], ["a", "b"],
                               ("Box_Check", 0, 150, 120, 100), [1], get_param("Item007", "box_open", "box_empty", "Get"),
                               (0, 0, 120, 120), need_items=["Item003"], need_flags=["LogicFlag004"])):
            check = lock["children"][0]["children"][-1]["components"][2]
            self.assertEqual(check["type"], "LogicCheckBaseButton")
            self.assertEqual((list(check["needUsedItems"]), list(check["needClearLogics"])), (["Item003"], ["LogicFlag004"]))


class TintTest(KitTest):
    def test_only_tap_targets_are_tinted_and_the_scene_is_left_alone(self):
        rooms = [room("Room_01", "room_01", get_room("Item001", "a", "b", "Get"),
                      [hotspot("Get", 0, 0, 100, 100), picture("Clear", "clear", 0, 200, 100, 100,
                                                               components=[{"type": "Image", "color": "#FFFFFF00"}])])]
        doc = stage_scene(settings("FixedHintOriginalManager", "Tiny"), "Room_01", [], rooms)
        tint = tinted(doc)
        spot, pic = tint["nodes"][2]["set"][-1]["children"][0]["children"]
        self.assertEqual(spot["components"][0]["color"], "#FF00FF70")
        self.assertEqual(pic["components"][1]["color"], "#FFFFFF00")  # no button: a picture, left clear
        self.assertEqual(doc["nodes"][2]["set"][-1]["children"][0]["children"][0]["components"][0]["color"],
                         "#FFFFFF00")


class WalkTest(KitTest):
    def test_slots_follow_the_items(self):
        w = Walk()
        w.room = "Room_01"
        w.got("Item001")
        w.got("Item002")
        w.select("Item001")
        w.used("Item001")  # frees slot 0 and the selection
        w.got("Item003")  # the first empty slot
        w.swap("Item002", "Item004")
        w.closeup("Item004")  # not selected: a tap to select, a tap to open
        self.assertEqual(w.slots[:3], ["Item003", "Item004", None])
        self.assertEqual(w.lines, ["expect slot 0 Item001", "expect slot 1 Item002",
                                   "tap /GameView/Game/ItemPanel/ItemUI/ItemBar/Slot0", "expect item Item001 used",
                                   "expect slot 0 Item003", "tap /GameView/Game/ItemPanel/ItemUI/ItemBar/Slot1",
                                   "tap /GameView/Game/ItemPanel/ItemUI/ItemBar/Slot1"])
        w.select("Item003")
        with self.assertRaises(ValueError):
            w.select("Item003")  # a second tap would open its close-up instead
        after = w.restarted()
        self.assertEqual((after.slots, after.selected, after.room), (w.slots, None, None))

    def test_grid_card_follows_the_build_list(self):
        root = tempfile.mkdtemp(prefix="kit_grid_")
        try:
            with open(os.path.join(root, "build.yaml"), "w") as fh:
                fh.write("scenes:\n  - scenes/loading.yaml\n  - scenes/stage_select.yaml\n"
                         "  - scenes/lark.yaml\n  - scenes/tiny.yaml\n")
            stage.begin("tiny", os.path.join(root, "stages", "tiny"))
            cases = [(None, "/StageSelect/Stage02"), ("lark", "/StageSelect/Stage01")]
            for name, card in cases:
                with self.subTest(name):
                    self.assertEqual(grid_card(name), card)
            for name in ("stage_select", "missing"):
                with self.subTest(name), self.assertRaises(ValueError):
                    grid_card(name)
        finally:
            shutil.rmtree(root)

    def test_a_walk_in_any_language_tells_the_card_by_its_picture(self):
        cases = [(False, ['expect text /StageSelect/Stage01/Label "Tiny"', 'expect text /TitleView/Title/StageTitle "Tiny"']),
                 (True, ["expect sprite /StageSelect/Stage01/Picture tiny/card", "expect title"])]
        for any_language, wanted in cases:
            with self.subTest(any_language=any_language):
                w = Walk()
                w.start_from_grid("/StageSelect/Stage01", "Tiny", "Room_01", any_language=any_language)
                for line in wanted:
                    self.assertIn(line, w.lines)
                if any_language:  # the English name is nowhere
                    self.assertFalse([line for line in w.lines if "Tiny" in line])

    def test_use_takes_the_item(self):
        w = Walk()
        w.room = "Room_01"
        w.got("Item001")
        w.use("Item001", "Use_Key", 0.5)
        self.assertEqual(w.slots[0], None)
        self.assertEqual(w.lines[1:], ["tap /GameView/Game/ItemPanel/ItemUI/ItemBar/Slot0",
                                       "tap /GameView/Game/GamePanel/Rooms/Room_01/Use_Key", "wait 0.5",
                                       "expect item Item001 used"])

    def test_combine_in_a_closeup_frees_both_slots(self):
        w = Walk()
        w.got("Item003")
        w.got("Item001")
        w.got("Item002")
        w.closeup("Item001")
        w.combine("Item001", "Item002", "OpenTin", "Item007", 0.9)
        self.assertEqual(w.slots[:3], ["Item003", "Item007", None])  # the first empty slot: the box's
        self.assertIsNone(w.selected)
        self.assertEqual(w.lines[-6:], ["tap /GameView/Game/ItemPanel/ItemUI/ItemBar/Slot2",
                                        "tap /GameView/Game/ItemPanel/ItemDialog/Panel/OpenTin", "wait 0.9",
                                        "expect slot 1 Item007", "expect item Item001 used", "expect item Item002 used"])

    def test_shots_only_when_asked(self):
        # A played walk must never open the hint dialog: that would run the
        # rewarded video and change what the walk checks after it.
        w = Walk()
        w.shot("room_01")
        w.hint_pages("hint_101", "hint_101_102")
        self.assertEqual(w.lines, [])
        stage.begin("tiny", "/nonexistent", shots=True)
        w = Walk()
        w.shot("room_01")
        self.assertEqual(w.lines, ["shot room_01"])
        for answer, shots in ((None, ["shot hint_101"]), ("hint_101_102", ["shot hint_101", "shot hint_101_102"])):
            w = Walk()
            w.hint_pages("hint_101", answer)
            self.assertEqual([l for l in w.lines if l.startswith("shot")], shots)
            self.assertEqual(w.lines[-2], "tap /GameView/Game/Dialogs/HintDialog/Panel/HintPage/CloseButton")

    def test_hint_page_is_shot_after_the_rewarded_video_is_closed(self):
        stage.begin("tiny", "/nonexistent", shots=True)
        w = Walk()
        w.hint_pages("hint_7", "hint_7_answer")
        self.assertLess(w.lines.index("tap /PhoneServices/Ads/Rewarded/Close"), w.lines.index("shot hint_7"))
        self.assertLess(w.lines.index("shot hint_7"),
                        w.lines.index("tap /GameView/Game/Dialogs/HintDialog/Panel/HintPage/AnswerButton"))
        self.assertTrue(w.lines[-1].startswith("wait "))

    def test_names_and_files(self):
        stage.save_picture("a", "<svg/>")
        with self.assertRaises(ValueError):
            stage.save_picture("a", "<svg/>")  # two drawings under one name
        for bad in ("other.walk", "tinyx.walk", "tiny.txt"):
            with self.subTest(bad), self.assertRaises(ValueError):
                stage.save_walk(bad, "")
        for good in ("tiny.walk", "tiny-resume.1.walk", "tiny.2.walk"):
            stage.save_walk(good, "")


GENERATOR = textwrap.dedent('''
    from stagekit.stage import save_picture, save_walk
    from stagekit.svg import document, rect
    save_picture("wall", document(720, rect(0, 0, 720, 720, "#EDE3CF", 0, 0)))
    save_walk("tiny.walk", "wait 1\\n")
''')


class RunnerTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="stagekit_test_")
        self.assets = os.path.join(self.tmp, "assets")
        os.makedirs(os.path.join(self.assets, "stages", "tiny"))
        os.makedirs(os.path.join(self.assets, "scenes"))
        with open(os.path.join(self.assets, "scenes", "other.yaml"), "w") as fh:
            fh.write("nodes: []\n")
        self.generator(GENERATOR)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def generator(self, text):
        with open(os.path.join(self.assets, "stages", "tiny", "make_sprites.py"), "w") as fh:
            fh.write(text)

    def path(self, rel):
        return os.path.join(self.assets, rel)

    def test_check_finds_changed_missing_and_stale_files(self):
        self.assertEqual(run_kit("--assets", self.assets)[0], 0)
        self.assertEqual(run_kit("--assets", self.assets, "--check")[0], 0)
        with open(self.path("sprites/tiny/wall.svg"), "a") as fh:
            fh.write("<!-- touched by hand -->")
        with open(self.path("sprites/tiny/old.svg"), "w") as fh:
            fh.write("<svg/>")
        os.remove(self.path("walkthroughs/tiny.walk"))
        with open(self.path("walkthroughs/other.walk"), "w") as fh:
            fh.write("wait 1\n")  # another stage's: not this stage's business
        code, out = run_kit("--assets", self.assets, "--check")
        self.assertEqual(code, 1)
        self.assertIn("sprites/tiny/wall.svg differs from its generator's output", out)
        self.assertIn("-<!-- touched by hand -->", out)  # with the difference shown
        self.assertIn("sprites/tiny/old.svg is stale", out)
        self.assertIn("walkthroughs/tiny.walk is not committed", out)
        self.assertNotIn("other.walk", out)
        # Regenerating mends all three, and leaves the other stage's walk.
        code, out = run_kit("--assets", self.assets)
        self.assertIn("removed stale sprites/tiny/old.svg", out)
        self.assertEqual(run_kit("--assets", self.assets, "--check")[0], 0)
        self.assertTrue(os.path.exists(self.path("walkthroughs/other.walk")))

    def test_a_failing_generator_fails_the_run_and_names_its_file(self):
        self.generator("raise RuntimeError('no such colour')\n")
        code, out = run_kit("--assets", self.assets, "--check")
        self.assertEqual(code, 1)
        self.assertIn("tiny/make_sprites.py failed", out)
        self.assertIn("no such colour", out)

    def test_out_is_a_playable_asset_root_that_never_writes_through_its_links(self):
        out = os.path.join(self.tmp, "look")
        self.assertEqual(run_kit("--assets", self.assets, "--out", out)[0], 0)
        self.assertTrue(os.path.islink(os.path.join(out, "scenes")))  # linked: the stage made no scene
        # The stage now makes a scene: the link gives way to a folder of its own.
        self.generator(GENERATOR + "from stagekit.stage import current\n"
                       "current().save('scenes/tiny.yaml', 'nodes: []\\n')\n")
        self.assertEqual(run_kit("--assets", self.assets, "--out", out)[0], 0)
        self.assertFalse(os.path.islink(os.path.join(out, "scenes")))
        self.assertTrue(os.path.isfile(os.path.join(out, "scenes", "tiny.yaml")))
        self.assertTrue(os.path.islink(os.path.join(out, "scenes", "other.yaml")))
        self.assertEqual(sorted(os.listdir(self.path("scenes"))), ["other.yaml"])

    def test_generators_share_a_module_of_their_folder_and_other_stages_never_see_it(self):
        with open(os.path.join(self.assets, "stages", "tiny", "layout.py"), "w") as fh:
            fh.write("WALL = '#EDE3CF'\n")
        self.generator(GENERATOR.replace('"#EDE3CF"', "layout.WALL").replace("from stagekit.svg", "import layout\nfrom stagekit.svg"))
        self.assertEqual(run_kit("--assets", self.assets)[0], 0)
        with open(self.path("sprites/tiny/wall.svg")) as fh:
            self.assertIn("#EDE3CF", fh.read())
        self.assertNotIn("layout", sys.modules)
        self.assertNotIn(os.path.join(self.assets, "stages", "tiny"), sys.path)

    def test_altered_output_never_goes_to_the_asset_root(self):
        for option in ("--shots", "--tint-hotspots", "--from-title"):
            with self.subTest(option):
                self.assertEqual(run_kit(option)[0], 2)


if __name__ == "__main__":
    unittest.main()
