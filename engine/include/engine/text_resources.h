// Text resources read by resource path from the asset root: paths without
// extension ("LocalizeText/Common/English"), files ending in .txt, UTF-8,
// with a byte-order mark stripped.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class TextResources {
 public:
  explicit TextResources(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}
  // The file's text, or nullopt when it does not exist or the path is not a
  // plain relative path ('/'-separated plain names, no "..").
  std::optional<std::string> Read(const std::string& resourcePath) const;
  static bool IsSafePath(const std::string& resourcePath);

 private:
  std::filesystem::path root_;
};

std::string StripByteOrderMark(std::string text);

}  // namespace eng
