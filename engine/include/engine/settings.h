// String settings for the simulated phone services and demos: `--set K=V`
// on the command line and `set K V` in play scripts, applied before the next
// frame.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
 public:
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  std::string Get(std::string_view key, std::string def = {}) const;
  bool GetBool(std::string_view key, bool def) const;
  double GetNumber(std::string_view key, double def) const;
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

  // A key some service reads. `set` and `--set` refuse the others: a typo
  // would otherwise change nothing without a word.
  static bool IsKnownKey(std::string_view key);
  // "unknown setting 'KEY' (known: ...)".
  static std::string UnknownKeyMessage(std::string_view key);

 private:
  const std::string* find(std::string_view key) const;  // logs a key not in the list
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace eng
