#include "engine/settings.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/log.h"

namespace eng {

namespace {
// The keys the simulated services and the headless shots read; "PREFIX.*"
// takes any non-empty rest (an advertisement kind or a product id).
constexpr const char* kKnownKeys[] = {
    "ads.fill",        "ads.fail",          "ads.fail.*",         "ads.delay",         "ads.delay.*",
    "ads.init_delay",  "ads.video_length",  "analytics.status",   "consent.region",    "consent.applies",
    "store.available", "store.answer",      "store.fail_reason",  "store.unknown_product",
    "store.restore",   "store.unlisted.*",  "store.price.*",      "shots.crossfade",
};
}  // namespace

bool Settings::IsKnownKey(std::string_view key) {
  for (std::string_view k : kKnownKeys) {
    if (k.ends_with(".*")) {
      k.remove_suffix(1);
      if (key.size() > k.size() && key.starts_with(k)) return true;
    } else if (key == k) {
      return true;
    }
  }
  return false;
}

std::string Settings::UnknownKeyMessage(std::string_view key) {
  return fmt::format("unknown setting '{}' (known: {})", key, fmt::join(kKnownKeys, ", "));
}

const std::string* Settings::find(std::string_view key) const {
  // Keeps the list above true: a service that reads a new key must add it.
  if (!IsKnownKey(key)) LogError("setting '{}' is read but is not among the known settings", key);
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::string Settings::Get(std::string_view key, std::string def) const {
  const std::string* v = find(key);
  return v ? *v : def;
}

bool Settings::GetBool(std::string_view key, bool def) const {
  const std::string* found = find(key);
  if (!found) return def;
  const std::string& v = *found;
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  return def;
}

double Settings::GetNumber(std::string_view key, double def) const {
  const std::string* v = find(key);
  if (!v) return def;
  char* end = nullptr;
  const double d = std::strtod(v->c_str(), &end);
  return end && *end == '\0' && end != v->c_str() ? d : def;
}

}  // namespace eng
