// The privacy-consent component: whether the regulation applies, the stored
// answer per identifier, and a dialog with toggle sections and links to
// privacy policies, shown and awaited as a timed sequence.
//
// Settings: consent.applies (bool, false), or consent.region: one of the
// regions where the regulation applies ("EEA", "EU", "UK", "CH") makes it
// apply. The answers live in the save store's file "consent" (one string
// per identifier: "no" or "yes"; absent means unknown).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sequence.h"

namespace eng::consent {

enum class ConsentState { Unknown, No, Yes };
const char* StateName(ConsentState s);

class ConsentInformation {
 public:
  static constexpr const char* kFile = "consent";
  static bool RegulationApplies();
  static ConsentState GetState(const std::string& identifier);
  static void SetState(const std::string& identifier, ConsentState state);
};

struct PrivacyPolicyLink {
  std::string name;
  std::string url;
};

// The dialog's own words; the game passes them in the player's language.
struct ConsentTexts {
  std::string title = "Your privacy";
  std::string on = "On";
  std::string off = "Off";
  std::string close = "Close";
};

class ConsentDialog {
 public:
  ConsentDialog();
  ConsentDialog& SetTexts(ConsentTexts texts);
  ConsentDialog& AddToggleSection(std::string identifier, std::string title, std::string description,
                                  bool initialValue);
  ConsentDialog& AddPrivacyPolicies(std::vector<PrivacyPolicyLink> links);

  // Shows the dialog and ends when the player has closed it; closing stores
  // every section's toggle as yes (on) or no (off). If the sequence is
  // stopped first, the dialog disappears and nothing is stored.
  Sequence ShowAndWait();

  // The dialog on screen now (tests and scripts), or false.
  static bool Showing();
  // As the player would: flip a section's toggle, press close.
  static bool SetToggle(const std::string& identifier, bool on);
  static bool Close();

  struct Section {
    std::string identifier, title, description;
    bool value = true;
  };
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace eng::consent
