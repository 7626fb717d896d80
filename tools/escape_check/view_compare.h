// Whether a tap changed what the player sees in the room view (720 x 720;
// the item bar below it does not count): a saved change that shows nowhere
// in the room is one the player cannot notice.
//
// Frames are compared as the drawer's item lists (equal lists draw equal
// pixels), and where they differ, by the pixels of what differs: an item
// shown or hidden counts when it draws a pixel that is not transparent, a
// picture swapped for another counts when the two differ in a pixel.
// Occlusion is not modelled: a change drawn entirely under an opaque item
// counts as seen.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"

namespace escape_check {

class ViewComparer {
 public:
  explicit ViewComparer(const std::filesystem::path& assetRoot);
  ~ViewComparer();

  // The items of the current frame that touch the view: the element
  // rectangle of `view` (the room node) on the 720 x 1280 canvas.
  std::vector<eng::DrawItem> Collect(eng::Engine& engine, const eng::Node& view);
  bool Differs(const std::vector<eng::DrawItem>& before, const std::vector<eng::DrawItem>& after);

 private:
  bool drawsSomething(const eng::DrawItem& item);
  static bool twins(const eng::DrawItem& a, const eng::DrawItem& b);
  bool samePixels(const eng::DrawItem& a, const eng::DrawItem& b);

  std::filesystem::path assetRoot_;
  std::unique_ptr<eng::FrameDrawer> drawer_;
  float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  std::map<std::pair<std::string, std::pair<int, int>>, bool> blank_;
  std::map<std::pair<std::string, std::string>, bool> equal_;
};

}  // namespace escape_check
