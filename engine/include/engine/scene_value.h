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

  // Declared here and defaulted below the class: the tree holds its own type
  // in pairs, and some standard libraries check those pairs for completeness
  // if the members are implicit.
  SceneValue();
  SceneValue(const SceneValue&);
  SceneValue(SceneValue&&) noexcept;
  SceneValue& operator=(const SceneValue&);
  SceneValue& operator=(SceneValue&&) noexcept;
  ~SceneValue();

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

  // The same value: kind, text and contents in order. Where a value was
  // written and whether a scalar was quoted are not part of it.
  bool operator==(const SceneValue& other) const;

  // Parses YAML text (one document). Throws SceneError "FILE:LINE:COL: ...".
  static SceneValue Parse(std::string_view text, const std::string& fileName);
  // Writes the tree back as flow-style YAML (for tools and dumps) that
  // parses to an equal value. A quoted scalar stays quoted (other readers
  // take a bare true, 5 or null for a bool, number or null); a bare one stays
  // bare when it can. Text is UTF-8, as all parsed text is.
  std::string ToString() const;
};

inline SceneValue::SceneValue() = default;
inline SceneValue::SceneValue(const SceneValue&) = default;
inline SceneValue::SceneValue(SceneValue&&) noexcept = default;
inline SceneValue& SceneValue::operator=(const SceneValue&) = default;
inline SceneValue& SceneValue::operator=(SceneValue&&) noexcept = default;
inline SceneValue::~SceneValue() = default;

}  // namespace eng
