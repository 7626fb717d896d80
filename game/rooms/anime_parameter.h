// Frames of a frame animation: picture, sound, duration.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/reflect.h"

namespace game {

// A plain aggregate: brace initialisers rely on the field order of picture, sound, duration.
struct AnimeParameter {
  eng::Sprite AnimeSprite;
  std::string Sound;
  // Used by frames built in code without a duration: three of them total about 2.1.
  float Duration = 0.7f;

  template <class D>
  static void describe(D& d) {
    d.name("AnimeParameter");
    d.field("AnimeSprite", &AnimeParameter::AnimeSprite);
    d.field("Sound", &AnimeParameter::Sound);
    d.field("Duration", &AnimeParameter::Duration);
  }
};

// An ordered list of frames; written in scene files as a plain list.
class AnimeParameterList {
 public:
  AnimeParameterList() = default;
  // Not explicit, so a braced list of frames can be passed where an AnimeParameterList is
  // expected.
  AnimeParameterList(std::initializer_list<AnimeParameter> frames) : frames_(frames) {}

  int Count() const { return static_cast<int>(frames_.size()); }
  bool Empty() const { return frames_.empty(); }
  void Add(AnimeParameter frame) { frames_.push_back(std::move(frame)); }
  // Goes through at(), so an index past the end throws std::out_of_range.
  const AnimeParameter& operator[](std::size_t i) const { return frames_.at(i); }
  float TotalDuration() const;

  auto begin() const { return frames_.begin(); }
  auto end() const { return frames_.end(); }
  // Gives the scene codec below a vector to fill in place.
  std::vector<AnimeParameter>& Frames() { return frames_; }
  const std::vector<AnimeParameter>& Frames() const { return frames_; }

 private:
  std::vector<AnimeParameter> frames_;
};

}  // namespace game

namespace eng {
// Both directions hand over to the vector codec, so Read accepts what Write produces; a change to
// the format on one side needs the same change on the other.
template <>
struct FieldCodec<game::AnimeParameterList> {
  static std::string Kind() { return "AnimeParameterList"; }
  static void Read(game::AnimeParameterList& out, const SceneValue& v, LoadContext& ctx) {
    FieldCodec<std::vector<game::AnimeParameter>>::Read(out.Frames(), v, ctx);
  }
  static SceneValue Write(const game::AnimeParameterList& l) {
    return FieldCodec<std::vector<game::AnimeParameter>>::Write(l.Frames());
  }
};
}  // namespace eng
