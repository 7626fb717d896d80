/*
 * Simulates an in-app store whose products, prices and purchase outcomes come from settings.
 * Initialize fills the product list and reports to the listener; InitiatePurchase then either
 * takes its outcome from a setting or opens a dialog whose buttons call Confirm or Cancel. The id
 * in pendingProduct marks the purchase still waiting for an answer, and both methods refuse to act
 * without it. Results reach the listener through the main-thread executor, where the product is
 * looked up again by id.
 */
#include "engine/store.h"

#include <fmt/format.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/executor.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "service_ui.h"

namespace eng::store {

const char* ReasonName(InitializationFailureReason r) {
  switch (r) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ReasonName(PurchaseFailureReason r) {
  switch (r) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

namespace {
PurchaseFailureReason reasonFromName(const std::string& n) {
  // The loop ends at Unknown, so that enumerator has to stay last. Names must match ReasonName
  // exactly; a misspelt one becomes Unknown.
  for (int i = 0; i <= static_cast<int>(PurchaseFailureReason::Unknown); ++i)
    if (n == ReasonName(static_cast<PurchaseFailureReason>(i))) return static_cast<PurchaseFailureReason>(i);
  return PurchaseFailureReason::Unknown;
}
void post(std::function<void()> fn) { Engine::Get().MainThread().Post(std::move(fn)); }
}  // namespace

// The pointer leads into the collection itself. Initialize clears that collection, so a pointer
// kept across it is no longer valid.
Product* ProductCollection::WithID(const std::string& id) {
  for (auto& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

StandardPurchasingModule& StandardPurchasingModule::Instance() {
  static StandardPurchasingModule m;
  return m;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
  products_.push_back({id, id, type});
  return *this;
}

struct StoreService::Impl {
  StoreListener* listener = nullptr;
  StoreController controller;
  ExtensionProvider extensions;
  bool initialized = false;
  Handle<Node> dialog;
  std::string pendingProduct;  // id of the product the dialog asks about
  StoreTexts texts;
  // Replaces the first '#' of the title text with the product's place in the list, capped at 4.
  // With "Pack #" the second product becomes "Pack 2", and the fourth and fifth both become "Pack
  // 4". It has to run again whenever the texts or the products change, which is why SetTexts and
  // Initialize both call it.
  void nameProducts() {
    int n = 0;
    for (Product& p : controller.products().All()) {
      std::string title = texts.productTitle;
      const std::string number = std::to_string(std::min(n++, 3) + 1);
      if (std::size_t at = title.find('#'); at != std::string::npos) title = title.substr(0, at) + number + title.substr(at + 1);
      p.metadata.localizedTitle = std::move(title);
    }
  }
};

namespace {
// Owns the service for the life of one engine.
class StoreHost : public Component {
 public:
  std::unique_ptr<StoreService> service;
};
Handle<StoreHost> g_host;
}  // namespace

StoreService::StoreService() : impl_(std::make_unique<Impl>()) {}
StoreService::~StoreService() = default;

// Creates the service on first use, on a node under the overlay root. When the host component
// goes, the service goes with it, g_host turns empty and the next call starts a fresh,
// uninitialized service.
StoreService& StoreService::Get() {
  if (StoreHost* h = g_host.Get()) return *h->service;
  Node& root = services::OverlayRoot();
  Node* n = root.Child("Store");
  if (!n) n = services::AddNode(root, "Store", {0, 0}, {kCanvasWidth, kCanvasHeight});
  auto* host = n->AddComponent<StoreHost>();
  host->service.reset(new StoreService());
  g_host.Reset(host);
  return *host->service;
}

// Unlike Get, this does not create the service. It gives null until the task posted by a
// successful Initialize has run.
StoreController* StoreService::CurrentController() {
  StoreHost* h = g_host.Get();
  return h && h->service->impl_->initialized ? &h->service->impl_->controller : nullptr;
}

// Product titles change at once, while a purchase dialog already open keeps the texts it was built
// with.
void StoreService::SetTexts(const StoreTexts& texts) {
  Impl& m = *Get().impl_;
  m.texts = texts;
  m.nameProducts();
}

void StoreService::Initialize(StoreListener* listener, const ConfigurationBuilder& builder) {
  StoreService& s = Get();
  Impl& m = *s.impl_;
  // The listener is kept as a plain pointer and used by later posted tasks, so it has to outlive
  // them or be replaced by another Initialize.
  m.listener = listener;
  Settings& settings = Engine::Get().GetSettings();
  if (!settings.GetBool("store.available", true)) {
    post([&s] {
      if (s.impl_->listener) s.impl_->listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    });
    return;
  }
  const bool japanese = Engine::Get().GetPlatform().SystemLanguage() == "Japanese";
  static const char* usd[] = {"$0.99", "$2.99", "$4.99", "$9.99"};
  static const char* jpy[] = {"¥160", "¥480", "¥800", "¥1,600"};
  m.controller.products_.products_.clear();
  int i = 0;
  for (auto& def : builder.Products()) {
    // Skipped before i is advanced, so an unlisted product uses up no price step: if the first is
    // unlisted, the second gets $0.99.
    if (settings.GetBool("store.unlisted." + def.id, false)) continue;
    Product p;
    p.definition = def;
    // Default prices follow list order and stay at the last step, so the fifth and later products
    // also get $9.99 or ¥1,600. A store.price entry for the id overrides this.
    const int tier = std::min(i++, 3);
    p.metadata.localizedPriceString = settings.Get("store.price." + def.id, japanese ? jpy[tier] : usd[tier]);
    m.controller.products_.products_.push_back(std::move(p));
  }
  m.nameProducts();
  post([&s] {
    Impl& m = *s.impl_;
    m.initialized = true;
    if (m.listener) m.listener->OnInitialized(&m.controller, &m.extensions);
  });
}

void StoreController::InitiatePurchase(Product* product) {
  StoreService& s = StoreService::Get();
  StoreService::Impl& m = *s.impl_;
  // Carries the id rather than the Product pointer, because the list may have been rebuilt by the
  // time the task runs.
  auto fail = [&s](std::string id, PurchaseFailureReason r) {
    post([&s, id, r] {
      StoreService::Impl& m = *s.impl_;
      Product* p = m.controller.products().WithID(id);
      // Used when the id is not in the list, as with a null product, so the listener still
      // receives a valid pointer. This object lives only for the call, so the listener must not
      // keep its address.
      Product unknown;
      unknown.definition = {id, id, ProductType::Consumable};
      if (m.listener) m.listener->OnPurchaseFailed(p ? p : &unknown, r);
    });
  };
  if (!product || !product->availableToPurchase) {
    fail(product ? product->definition.id : std::string(), PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (s.DialogShowing()) {
    fail(product->definition.id, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // Set before the answer is looked at, because Confirm returns false when no product is pending.
  m.pendingProduct = product->definition.id;
  const std::string answer = Engine::Get().GetSettings().Get("store.answer", "ask");
  // Takes the same path as a tap on Buy, only without a dialog to remove.
  if (answer == "success") {
    s.Confirm();
    return;
  }
  if (answer == "cancel" || answer == "fail") {
    // With the id cleared, a later Confirm or Cancel finds nothing to answer, so this purchase is
    // not reported twice.
    m.pendingProduct.clear();
    fail(product->definition.id, answer == "cancel" ? PurchaseFailureReason::UserCancelled
                                                    : reasonFromName(Engine::Get().GetSettings().Get(
                                                          "store.fail_reason", "PaymentDeclined")));
    return;
  }
  using namespace services;
  Node& overlay = OverlayRoot();
  Image* cover = AddImage(overlay, "PurchaseDialog", {0, 0}, {720, 1280}, "", {0.09f, 0.13f, 0.15f, 0.85f}, true);
  Node& root = cover->GetNode();
  m.dialog.Reset(&root);
  Node& panel = AddImage(root, "Panel", {0, 0}, {600, 420}, "ui/dialog_small", {1, 1, 1, 1}, true)->GetNode();
  AddText(panel, "Title", {0, 151}, {520, 70}, m.texts.confirmTitle, 34, {0.96f, 0.93f, 0.84f, 1});
  AddText(panel, "Body", {0, 30}, {520, 120},
          fmt::format("{}\n{}", product->metadata.localizedTitle, product->metadata.localizedPriceString), 32);
  AddButton(panel, "Buy", {-138, -120}, {260, 92}, "ui/button_wide", m.texts.buy, [&s] { s.Confirm(); });
  AddButton(panel, "Cancel", {138, -120}, {260, 92}, "ui/button_wide_secondary", m.texts.cancel, [&s] { s.Cancel(); });
}

bool StoreService::DialogShowing() const { return static_cast<bool>(impl_->dialog); }

// Settles the pending purchase and posts it to the listener. Returns false when nothing is
// pending.
bool StoreService::Confirm() {
  Impl& m = *impl_;
  if (m.pendingProduct.empty()) return false;
  std::string id = m.pendingProduct;
  // Cleared before the result is posted, so a second tap on Buy, or a Cancel after it, does
  // nothing.
  m.pendingProduct.clear();
  if (Node* d = m.dialog.Get()) Engine::Get().Destroy(d);
  // Emptying the handle makes DialogShowing false at once, whenever the destroyed node actually
  // disappears.
  m.dialog.Reset();
  // When set, this id replaces the one bought. If the list has no such product, the listener gets
  // arguments holding only a definition.
  const std::string foreign = Engine::Get().GetSettings().Get("store.unknown_product");
  if (!foreign.empty()) id = foreign;
  post([this, id] {
    Impl& m = *impl_;
    if (!m.listener) return;
    PurchaseEventArgs args;
    if (Product* p = m.controller.products().WithID(id))
      args.purchasedProduct = *p;
    else
      args.purchasedProduct.definition = {id, id, ProductType::Consumable};
    // The listener's answer decides which counter rises: Complete counts as consumed, any other
    // result as pending.
    if (m.listener->ProcessPurchase(args) == PurchaseProcessingResult::Complete)
      ++consumed_;
    else
      ++pending_;
  });
  return true;
}

bool StoreService::Cancel() {
  Impl& m = *impl_;
  if (m.pendingProduct.empty()) return false;
  const std::string id = m.pendingProduct;
  m.pendingProduct.clear();
  if (Node* d = m.dialog.Get()) Engine::Get().Destroy(d);
  m.dialog.Reset();
  post([this, id] {
    Impl& m = *impl_;
    if (m.listener) m.listener->OnPurchaseFailed(m.controller.products().WithID(id), PurchaseFailureReason::UserCancelled);
  });
  return true;
}

void AppleExtensions::RestoreTransactions(std::function<void(bool)> callback) {
  // Read at the time of the call, so a later change of the setting does not affect this callback.
  // No purchase is replayed; only the flag is reported.
  const bool result = Engine::Get().GetSettings().GetBool("store.restore", true);
  post([callback = std::move(callback), result] {
    if (callback) callback(result);
  });
}

}  // namespace eng::store
