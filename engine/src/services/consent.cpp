/*
 * Asks the player for consent in a dialog and keeps the answers in the save store. A builder
 * collects sections, links and texts in a shared state; showAndWait turns that state into nodes,
 * waits until it is marked closed, then writes one answer per section. Button listeners and the
 * static methods change only the shared state, so nothing is saved before the dialog closes.
 * GetState reads the saved answers back.
 */
#include "engine/consent.h"

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/save_store.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "service_ui.h"

namespace eng::consent {

const char* StateName(ConsentState s) {
  switch (s) {
    case ConsentState::Unknown: return "unknown";
    case ConsentState::No: return "no";
    case ConsentState::Yes: return "yes";
  }
  return "?";
}

// A region that is set decides alone: "CH" gives true and "US" gives false, whatever
// consent.applies says. That switch counts only when no region is set.
bool ConsentInformation::RegulationApplies() {
  Settings& s = Engine::Get().GetSettings();
  const std::string region = s.Get("consent.region");
  if (!region.empty()) return region == "EEA" || region == "EU" || region == "UK" || region == "CH";
  return s.GetBool("consent.applies", false);
}

// Only an exact "yes" or "no" counts as an answer. A missing entry, another text or an identifier
// that is not a plain name reads as Unknown.
ConsentState ConsentInformation::GetState(const std::string& identifier) {
  if (!SaveStore::IsPlainName(identifier)) return ConsentState::Unknown;
  const std::string v = Engine::Get().Saves().GetString(kFile, identifier, "");
  if (v == "yes") return ConsentState::Yes;
  if (v == "no") return ConsentState::No;
  return ConsentState::Unknown;
}

void ConsentInformation::SetState(const std::string& identifier, ConsentState state) {
  Engine::Get().Saves().Set(kFile, identifier, std::string(state == ConsentState::Unknown ? "" : StateName(state)));
}

// Shared by the builder, the waiting sequence and, through weak pointers, the button listeners.
// The sections must be complete before the dialog is shown, because build makes one toggle handle
// per section and drawToggle uses the same index for both lists.
struct ConsentDialog::State {
  std::vector<Section> sections;
  std::vector<PrivacyPolicyLink> links;
  ConsentTexts texts;
  bool closed = false;
  Handle<Node> root;
  std::vector<Handle<Node>> toggles;  // one per section
  void drawToggle(std::size_t i) {
    Node* n = toggles[i].Get();
    if (!n) return;
    if (auto* img = n->GetComponent<Image>()) img->sprite.path = sections[i].value ? "ui/button_wide" : "ui/button_wide_secondary";
    if (Node* l = n->Child("Label"))
      if (auto* t = l->GetComponent<Text>()) t->text = sections[i].value ? texts.on : texts.off;
  }
};

namespace {
// Weak, so a finished dialog is not kept alive by it. It follows the dialog shown last, and
// SetToggle and Close act on that one.
std::weak_ptr<ConsentDialog::State> g_showing;
}

ConsentDialog::ConsentDialog() : state_(std::make_shared<State>()) {}

ConsentDialog& ConsentDialog::AddToggleSection(std::string identifier, std::string title, std::string description,
                                               bool initialValue) {
  state_->sections.push_back({std::move(identifier), std::move(title), std::move(description), initialValue});
  return *this;
}

ConsentDialog& ConsentDialog::SetTexts(ConsentTexts texts) {
  state_->texts = std::move(texts);
  return *this;
}

ConsentDialog& ConsentDialog::AddPrivacyPolicies(std::vector<PrivacyPolicyLink> links) {
  for (auto& l : links) state_->links.push_back(std::move(l));
  return *this;
}

namespace {
// Removes the dialog when the awaiting sequence ends or is stopped.
struct DialogGuard {
  std::shared_ptr<ConsentDialog::State> state;
  ~DialogGuard() {
    // The guard can be destroyed after the engine is gone, so Engine::Get is called only while an
    // engine exists.
    if (Engine::Exists())
      if (Node* n = state->root.Get()) Engine::Get().Destroy(n);
  }
};

void build(const std::shared_ptr<ConsentDialog::State>& st) {
  using namespace services;
  Node& overlay = OverlayRoot();
  int suffix = 0;
  std::string name = "Consent";
  while (overlay.Child(name)) name = "Consent" + std::to_string(++suffix);
  // A dim full-screen cover catches every tap outside the panel.
  Image* cover = AddImage(overlay, name, {0, 0}, {720, 1280}, "", {0.09f, 0.13f, 0.15f, 0.85f}, true);
  Node& root = cover->GetNode();
  st->root.Reset(&root);
  Image* panelImg = AddImage(root, "Panel", {0, 0}, {600, 760}, "ui/dialog_panel", {1, 1, 1, 1}, true);
  Node& panel = panelImg->GetNode();
  AddText(panel, "Title", {0, 313}, {520, 90}, st->texts.title, 38, {0.96f, 0.93f, 0.84f, 1});
  // The listeners hold the state weakly: a button does not prolong its life, and a tap after it
  // has gone does nothing.
  std::weak_ptr<ConsentDialog::State> weak = st;
  float y = 220;
  for (std::size_t i = 0; i < st->sections.size(); ++i) {
    const auto& s = st->sections[i];
    Node* sec = AddNode(panel, "Section" + std::to_string(i), {0, y}, {560, 300});
    AddText(*sec, "Heading", {0, 0}, {520, 50}, s.title, 32);
    AddText(*sec, "Description", {0, -100}, {520, 150}, s.description, 22);
    Button* b = AddButton(*sec, "Toggle", {0, -220}, {260, 92}, "ui/button_wide", st->texts.on, [weak, i] {
      if (auto p = weak.lock()) {
        p->sections[i].value = !p->sections[i].value;
        p->drawToggle(i);
      }
    });
    // The handle has to be in the list before drawToggle(i) runs, since that reads toggles[i]. The
    // call then replaces the "on" look the button was created with by the one for the section's
    // initial value.
    st->toggles.emplace_back(&b->GetNode());
    st->drawToggle(i);
    // Sections stack downwards: the first sits at y 220, the second at -120.
    y -= 340;
  }
  Node* links = AddNode(panel, "Links", {0, -130}, {560, 180});
  for (std::size_t i = 0; i < st->links.size(); ++i) {
    // Links fill two columns, left first. Link 1 lands at (138, 0) and link 2 starts the second
    // row at (-138, -80).
    const float x = (i % 2 == 0) ? -138 : 138;
    const float ly = (i / 2 == 0) ? 0 : -80;
    const std::string url = st->links[i].url;
    AddButton(*links, "Link" + std::to_string(i), {x, ly}, {260, 76}, "ui/button_wide_secondary", st->links[i].name,
              [url] { Engine::Get().GetPlatform().OpenURL(url); }, 20);
  }
  AddButton(panel, "Close", {0, -310}, {260, 92}, "ui/button_wide", st->texts.close, [weak] {
    if (auto p = weak.lock()) p->closed = true;
  });
  // AddButton takes no label colour and leaves the dark default of AddText, so the link labels are
  // recoloured once they exist.
  for (auto& ch : links->Children())
    if (Node* l = ch->Child("Label"))
      if (auto* t = l->GetComponent<Text>()) t->color = {0.96f, 0.93f, 0.84f, 1};
}
}  // namespace

namespace {
Sequence showAndWait(std::shared_ptr<ConsentDialog::State> st) {
  build(st);
  g_showing = st;
  DialogGuard guard{st};
  // A named awaiter: GCC 12 frees a temporary's captures twice.
  WaitUntil closed{[st] { return st->closed; }};
  // A sequence stopped while it waits here never reaches the loop below, so its answers are not
  // saved; the guard still removes the nodes.
  co_await closed;
  for (auto& s : st->sections) ConsentInformation::SetState(s.identifier, s.value ? ConsentState::Yes : ConsentState::No);
}
}  // namespace

// The sequence keeps the dialog's state alive by itself, so the builder may
// be a temporary.
Sequence ConsentDialog::ShowAndWait() { return showAndWait(state_); }

bool ConsentDialog::Showing() {
  auto st = g_showing.lock();
  return st && !st->closed && st->root;
}

// Changes the value and redraws the button as a tap would, but sets it outright instead of
// flipping it. Returns false when no dialog state is alive or no section has this identifier.
bool ConsentDialog::SetToggle(const std::string& identifier, bool on) {
  auto st = g_showing.lock();
  if (!st) return false;
  for (std::size_t i = 0; i < st->sections.size(); ++i)
    if (st->sections[i].identifier == identifier) {
      st->sections[i].value = on;
      st->drawToggle(i);
      return true;
    }
  return false;
}

// Only raises the flag; saving the answers and removing the nodes are left to the waiting
// sequence. A second call returns false.
bool ConsentDialog::Close() {
  auto st = g_showing.lock();
  if (!st || st->closed) return false;
  st->closed = true;
  return true;
}

}  // namespace eng::consent
