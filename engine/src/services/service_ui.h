// Building blocks for the phone services' own screens (house ads, consent
// dialog, store dialog): nodes with UI elements under one persistent canvas
// that draws above every scene.
#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/ui.h"

namespace eng::services {

constexpr int kOverlaySortOrder = 1000;

// The persistent root "PhoneServices" (created on first use).
Node& OverlayRoot();

Node* AddNode(Node& parent, const std::string& name, Vec2 position, Vec2 size);
Image* AddImage(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& sprite,
                Color color = {1, 1, 1, 1}, bool catchesTaps = false);
Text* AddText(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
              int fontSize = 32, Color color = {0.17f, 0.13f, 0.2f, 1});
// A tappable image with a label and a code listener.
Button* AddButton(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& sprite,
                  const std::string& label, std::function<void()> onClick, int fontSize = 30);

// Numbers in settings ("1.5"); a missing or bad value gives def.
float SettingSeconds(const std::string& key, const std::string& fallbackKey, float def);

}  // namespace eng::services
