/*
 * Outlines the buttons that can be tapped in the current room and the open item dialog while the
 * reveal input is held. OnFrame drives it: a new press reads the player's option and restarts the
 * pulse, then each frame collects the spots afresh and fits one outline to each. Outline nodes are
 * built on demand under the overlay and reused by index; letting go hides the overlay but keeps
 * them.
 */
#include "game/ui/hot_spot_reveal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "game/core/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/ui/game_manager.h"

namespace game {

namespace {

constexpr float kEdge = 10, kLine = 5;  // outline widths, canvas units

// A node counts as under itself, so a button on the view's own node is included.
bool under(const eng::Node* n, const eng::Node* root) {
  for (; n; n = n->Parent())
    if (n == root) return true;
  return false;
}

// Finds the nearest button at or above the node, since the tap target may be a picture inside the
// button.
eng::Node* buttonOf(eng::Node* n) {
  for (; n; n = n->Parent())
    if (n->GetComponent<eng::Button>()) return n;
  return nullptr;
}

}  // namespace

std::vector<eng::Node*> HotSpotReveal::TappableSpots() {
  std::vector<eng::Node*> views;
  if (!GameManager::Exists() || !GameManager::Instance().IsGameActive()) return {};
  if (Room* room = RoomManager::Instance().GetCurrentRoom()) views.push_back(&room->GetNode());
  if (eng::Node* dialog = GameManager::Instance().itemDialog.Get(); dialog && dialog->ActiveInHierarchy())
    views.push_back(dialog);
  const std::vector<eng::TapTarget> targets = eng::CollectTapTargets();
  std::vector<eng::Node*> spots;
  for (const eng::TapTarget& t : targets) {
    eng::Node* button = buttonOf(t.node);
    // Several targets can belong to one button; it is listed once, at its first place.
    if (!button || std::find(spots.begin(), spots.end(), button) != spots.end()) continue;
    // A button outside both views is left out even if it can be tapped.
    const bool inView = std::any_of(views.begin(), views.end(), [&](eng::Node* v) { return under(button, v); });
    if (inView && eng::IsClickable(*button, targets)) spots.push_back(button);
  }
  return spots;
}

// Spots destroyed since the last frame are skipped, so the list can be shorter than the number
// outlined.
std::vector<eng::Node*> HotSpotReveal::Revealed() const {
  std::vector<eng::Node*> out;
  for (auto& h : revealed_)
    if (eng::Node* n = h.Get()) out.push_back(n);
  return out;
}

void HotSpotReveal::hide() {
  revealed_.clear();
  if (eng::Node* o = overlay.Get(); o && o->ActiveSelf()) o->SetActive(false);
}

// Reuses frame i or builds it if it is absent or destroyed. The overlay must exist, which OnFrame
// checks first. The order of the children matters because outline() finds them by index: 0 is the
// fill, 1 to 4 the edge bars, 5 to 8 the line bars.
eng::Node& HotSpotReveal::frameAt(std::size_t i) {
  if (i < frames_.size())
    if (eng::Node* n = frames_[i].Get()) return *n;
  eng::Node* frame = overlay->AddChild("Spot" + std::to_string(i));
  auto* fill = frame->AddChild("Fill")->AddComponent<eng::Image>();
  // Keeps the outline from taking taps meant for the spot below it; the bars do the same.
  fill->raycastTarget = false;
  fill->color = {outlineColor.r, outlineColor.g, outlineColor.b, 0.3f};
  // Four dark bars under four bright ones: readable on light and dark art.
  for (const char* layer : {"Edge", "Line"})
    for (int side = 0; side < 4; ++side) {
      eng::Node* bar = frame->AddChild(std::string(layer) + std::to_string(side));
      auto* img = bar->AddComponent<eng::Image>();
      img->raycastTarget = false;
      img->color = layer[0] == 'E' ? edgeColor : outlineColor;
    }
  if (i >= frames_.size()) frames_.resize(i + 1);
  frames_[i].Reset(frame);
  return *frame;
}

// Uses the upright box around the four corners, so a rotated spot gets an unrotated frame. Corners
// from x 40 to 140 give a centre of 90 and a width of 100.
void HotSpotReveal::outline(eng::Node& frame, const eng::Node& spot) {
  const auto c = eng::ElementCorners(spot);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  // Turns world positions into positions relative to the overlay by subtraction alone, which holds
  // while the overlay is neither scaled nor rotated.
  const eng::Vec3 origin = overlay->WorldPosition();
  frame.position = {(x0 + x1) / 2 - origin.x, (y0 + y1) / 2 - origin.y, 0};
  const float w = x1 - x0, h = y1 - y0;
  frame.SetActive(true);
  frame.Children()[0]->size = {w, h};  // the fill
  for (int layer = 0; layer < 2; ++layer) {
    const float t = layer == 0 ? kEdge : kLine;
    for (int side = 0; side < 4; ++side) {
      // Layer 1, side 2 is child 1 + 4 + 2 = 7, the first upright line bar.
      eng::Node* bar = frame.Children()[1 + layer * 4 + side].get();
      const bool across = side < 2;  // top and bottom
      const float sign = side % 2 == 0 ? 1.0f : -1.0f;
      // Each bar is centred on its edge and longer by its own thickness, which closes the corners:
      // for w 100 and t 10 the top bar runs from -55 to 55, over the full width of the side bars.
      bar->size = across ? eng::Vec2{w + t, t} : eng::Vec2{t, h + t};
      bar->position = across ? eng::Vec3{0, sign * h / 2, 0} : eng::Vec3{sign * w / 2, 0, 0};
    }
  }
}

void HotSpotReveal::OnFrame(float dt) {
  const bool held = eng::Engine::Get().GetInput().RevealHeld();
  // The option is read when the gesture begins; the switch is elsewhere.
  if (held && !held_) {
    enabled_ = DataManager::Instance().LoadHotSpotReveal();
    time_ = 0;
  }
  // Stored before the early return, so a press counts as new only once, even with the option off.
  held_ = held;
  eng::Node* o = overlay.Get();
  if (!held || !enabled_ || !o) {
    hide();
    return;
  }
  time_ += dt;
  const std::vector<eng::Node*> spots = TappableSpots();
  if (!o->ActiveSelf()) o->SetActive(true);
  revealed_.clear();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    outline(frameAt(i), *spots[i]);
    revealed_.emplace_back(spots[i]);
  }
  // Hides frames left from a frame with more spots: with five built and three spots, 3 and 4 go
  // dark. outline() turns them on again when needed.
  for (std::size_t i = spots.size(); i < frames_.size(); ++i)
    if (eng::Node* f = frames_[i].Get()) f->SetActive(false);
  if (auto* g = o->GetComponent<eng::PanelGroup>()) {
    constexpr float kTau = 6.2831853f;
    // Swings between 1.0 and 0.3, starting near full strength because time_ restarts with each
    // press.
    g->alpha = 0.65f + 0.35f * std::cos(kTau * PULSE_HZ * time_);
  }
}

ESCAPE_COMPONENT(HotSpotReveal);

}  // namespace game
