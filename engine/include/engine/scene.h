// A loaded scene: the root nodes of one scene file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace eng {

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

 private:
  std::string file_;
  int buildIndex_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace eng
