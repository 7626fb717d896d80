// Scene files in YAML.
//
//   nodes:
//     - name: GameView
//       tag: Game
//       active: true          # default true
//       position: [0, 180]    # x, y[, z]
//       rotation: [0, 0, 90]  # Euler degrees
//       scale: [1, 1]
//       size: [720, 720]      # element rectangle
//       pivot: [0.5, 0.5]
//       components:
//         - type: Image
//           sprite: lark/room_01
//         - type: Button
//           onClick: [EventButton.OnClicked]   # or {target: PATH, call: T.Op}
//       children:
//         - name: ...
//         - include: prefabs/game_view.yaml  # a prefab: a file with one `node:`
//           name: GameView                   # optional rename of its root
//           set:                             # overrides inside the prefab
//             - path: Items/Slot1            # relative to its root ("" = root)
//               active: false
//               components: {Image: {sprite: ui/slot}}
//
// References are node paths: "/Root/Child" from the scene's roots, "~/A/B"
// from the root of the file or prefab the value is written in, "./A" and
// "../A" from the node that holds the component. An empty reference is
// legal; a given path that does not resolve is a load error.
//
// Every load error names the file, line and column, the node path and the
// field, and what was expected.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_value.h"

namespace eng {

class SceneLoader {
 public:
  explicit SceneLoader(std::filesystem::path assetRoot);

  // Reads and parses a file under the asset root (throws SceneError).
  SceneValue ReadFile(const std::string& file) const;
  // Builds the root nodes of a parsed scene. No hook runs. Throws SceneError.
  // spriteUses, when given, receives every sprite a field of the scene
  // names, with the node whose component names it.
  std::vector<std::unique_ptr<Node>> Build(const SceneValue& doc, const std::string& file,
                                           std::vector<SpriteUse>* spriteUses = nullptr) const;

 private:
  std::filesystem::path assetRoot_;
};

}  // namespace eng
