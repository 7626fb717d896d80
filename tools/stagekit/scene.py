"""The stage's scene file: its settings, the shared game view with the
stage's rooms and item pictures in it, and the shared title view.

    doc = stage_scene(settings("LarkOriginalManager", "Lark"), first_room="Room_01",
                      item_icons=[...], rooms=rooms)
    save_scene(HEADER, doc)
"""
import copy

from . import stage
from .nodes import CLEAR, room_path
from .scene_yaml import Flow, FlowMap, dump

TINT = "#FF00FF70"  # hot spots seen, for a look at where they lie (--tint-hotspots)


def settings(type_name, title, save_dir=None, language_dir=None, **fields):
    """The stage settings component (an OriginalManager): title is the
    stage's GameTitle (the key of its cleared mark); saves go to save_dir
    (default the stage's name), texts come from LocalizeText/<language_dir>/
    (default the title without spaces); fields are the component's own."""
    s = FlowMap({"type": type_name, "saveDataDir": save_dir or stage.current().name,
                 "languageDir": language_dir or title.replace(" ", ""), "gameTitle": title})
    s.update({k: Flow(v) if isinstance(v, list) else v for k, v in fields.items()})
    return s


def stage_scene(settings, first_room, item_icons, rooms, item_dialog=None, item_dialog_buttons=None,
                game_view_overrides=None):
    """The whole scene document.

    item_icons: the slot picture of each item, by item number (Item001 first);
    item_dialog: {component type: fields} of the stage's item close-up, and
    item_dialog_buttons the nodes it adds to the close-up's panel;
    game_view_overrides: further overrides of the game view ({"path": ...,
    "components": ..., "children": ...}), the stage's own words on a shared
    dialog for instance.
    """
    title = settings["gameTitle"]
    game_view = [
        {"path": "", "components": {
            "RoomManager": FlowMap({"initRoom": room_path(first_room)}),
            "ItemManager": {"itemImages": list(item_icons)}}},
        {"path": "Game/GamePanel/TopBar/StageName", "components": {"Text": FlowMap({"text": title})}}]
    if item_dialog:
        game_view.append({"path": "Game/ItemPanel/ItemDialog", "components": item_dialog})
    if item_dialog_buttons:
        game_view.append({"path": "Game/ItemPanel/ItemDialog/Panel", "children": item_dialog_buttons})
    game_view += list(game_view_overrides or [])
    game_view.append({"path": "Game/GamePanel/Rooms", "children": rooms})
    return {"nodes": [
        {"name": "Stage", "tag": "Original", "components": [settings, FlowMap({"type": "DataManager"})]},
        {"include": "prefabs/screen_fader.yaml"},
        {"include": "prefabs/game_view.yaml", "set": game_view},
        {"include": "prefabs/title_view.yaml", "set": [
            {"path": "Title/StageTitle", "components": {"Text": FlowMap({"text": title})}}]},
        {"include": "prefabs/save_notice.yaml"},
    ]}


def save_scene(header, doc):
    """Saves scenes/<stage>.yaml: the header comment, then doc. With
    --tint-hotspots every hot spot is drawn tinted."""
    if stage.current().tint_hotspots:
        doc = tinted(doc)
    stage.current().save("scenes/%s.yaml" % stage.current().name, header + dump(doc))


def tinted(doc):
    """A copy of doc whose invisible tap targets are tinted."""
    doc = copy.deepcopy(doc)

    def walk(value):
        if isinstance(value, dict):
            comps = value.get("components")
            if isinstance(comps, list) and any(isinstance(c, dict) and c.get("type") == "Button" for c in comps):
                for c in comps:
                    if isinstance(c, dict) and c.get("type") == "Image" and c.get("color") == CLEAR:
                        c["color"] = TINT
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)

    walk(doc)
    return doc

