// A loaded scene: the root nodes of one scene file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace eng {

// A sprite that scene data names, and the node whose component names it
// (a room's behaviour names the pictures its own image will show).
struct SpriteUse {
  Handle<Node> node;
  std::string sprite;
};

class Scene {
 public:
  Scene(std::string file, int buildIndex) : file_(std::move(file)), buildIndex_(buildIndex) {}
  ~Scene();

  const std::string& File() const { return file_; }
  int BuildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

  Node* AddRoot(std::unique_ptr<Node> node);
  std::unique_ptr<Node> TakeRoot(Node* node);
  Node* Root(std::string_view name) const;
  // "/Root/Child/..." from this scene's roots.
  Node* Find(std::string_view path) const;

  // Every sprite the scene's data names (drawing work is started ahead).
  const std::vector<SpriteUse>& SpriteUses() const { return spriteUses_; }
  void SetSpriteUses(std::vector<SpriteUse> uses) { spriteUses_ = std::move(uses); }

 private:
  std::string file_;
  int buildIndex_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<SpriteUse> spriteUses_;
};

}  // namespace eng
