#include "engine/settings.h"

#include <cstdlib>

namespace eng {

std::string Settings::Get(std::string_view key, std::string def) const {
  auto it = values_.find(key);
  return it == values_.end() ? def : it->second;
}

bool Settings::GetBool(std::string_view key, bool def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string& v = it->second;
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  return def;
}

double Settings::GetNumber(std::string_view key, double def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  char* end = nullptr;
  const double d = std::strtod(it->second.c_str(), &end);
  return end && *end == '\0' && end != it->second.c_str() ? d : def;
}

}  // namespace eng
