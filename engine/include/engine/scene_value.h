// The parsed form of a scene file: a YAML document as a small tree of
// scalars, sequences and mappings that remember where they were written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SceneValue {
  enum class Kind { Null, Scalar, Sequence, Mapping };
  Kind kind = Kind::Null;
  std::string scalar;
  bool quoted = false;
  std::vector<SceneValue> items;                              // Sequence
  std::vector<std::pair<std::string, SceneValue>> entries;  // Mapping, in order
  int line = 0, column = 0;

  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsSequence() const { return kind == Kind::Sequence; }
  bool IsMapping() const { return kind == Kind::Mapping; }
  bool IsNull() const { return kind == Kind::Null; }
  const SceneValue* Find(std::string_view key) const;

  static SceneValue MakeScalar(std::string s) {
    SceneValue v;
    v.kind = Kind::Scalar;
    v.scalar = std::move(s);
    return v;
  }

  // Parses YAML text (one document). Throws SceneError "FILE:LINE:COL: ...".
  static SceneValue Parse(std::string_view text, const std::string& fileName);
  // Writes the tree back as flow-style YAML (for tools and dumps).
  std::string ToString() const;
};

}  // namespace eng
