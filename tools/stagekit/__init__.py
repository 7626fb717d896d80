"""The kit every stage's content generators are written with.

Pictures
  svg.py           shapes, groups and whole pictures in the SVG the game draws
  outline.py       the shared outline colour and the current outline width
  palette.py       a stage's colours, and the shade and highlight of a surface
  shapes.py        stars, and the glint that marks what can be taken
  room_view.py     room coordinates, place() of an object, save_view(), save_part() of a
                   view (a state picture lined up with it), the arrows' zones
  item_pictures.py an item's slot icon and close-up picture from one drawing

Scene
  scene_yaml.py    the house style of scene YAML (Flow, FlowMap)
  nodes.py         nodes, hot spots, zooms, pictures, frame animations
  rooms.py         rooms, close-ups, behaviours and their get/use/flag records; state
                   pictures and switches (one thing of a view shown in its own state)
  puzzles.py       dial locks, ordered buttons, sort plates; checks shown only after
                   their clues (shown_after)
  dials.py         colour and turning dials, and a lock room for any dial kind
  overlays.py      the changing parts of a main view laid over it, one state per flag
  scene.py         the stage settings and the whole scene document

Walks
  walk.py          play scripts from a stage's steps, with its slots tracked

Running
  stage.py         the stage being generated and the files it saves (a stage's
                   generators may import the other modules of its folder)
  run.py           `make stages`: runs every stage's generators, --check
"""
