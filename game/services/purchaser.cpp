/*
 * Sells three donation products through the engine's store service. OnStart makes this Purchaser
 * the live one and then connects or, if already connected, just fills in the prices. The store
 * talks to one process-wide forwarder, which passes each result to the live Purchaser. A purchase
 * starts in BuyProductID and ends later in ProcessPurchase, which closes the donate dialog, or in
 * OnPurchaseFailed, which logs the reason. AnalyticsManager is separate and logs the opening of
 * the app.
 */
#include "game/services/purchaser.h"

#include <fmt/format.h>

#include "engine/analytics.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/services/platform_branch.h"
#include "game/ui/text_manager.h"

namespace game {

using namespace eng::store;

// The ids are the app id plus a suffix and must match the store's product list. They are built
// during static initialisation, so static initialisers in other source files must not rely on
// them.
std::string Purchaser::kProductIDDonate1 = std::string(ESCAPE_APP_ID) + ".donation1";
std::string Purchaser::kProductIDDonate2 = std::string(ESCAPE_APP_ID) + ".donation2";
std::string Purchaser::kProductIDDonate3 = std::string(ESCAPE_APP_ID) + ".donation3";

namespace {
// The store keeps the listener it was initialised with for the whole
// process; this one hands every result to the Purchaser that is loaded now.
eng::Handle<Purchaser> g_live;

// Each callback looks up g_live at the moment it runs, so a result that arrives after a scene
// change goes to the new Purchaser.
class Forwarder : public StoreListener {
 public:
  void OnInitialized(StoreController* c, ExtensionProvider* e) override {
    if (Purchaser* p = g_live.Get()) p->OnInitialized(c, e);
  }
  void OnInitializeFailed(InitializationFailureReason r) override {
    if (Purchaser* p = g_live.Get()) p->OnInitializeFailed(r);
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& a) override {
    if (Purchaser* p = g_live.Get()) return p->ProcessPurchase(a);
    // No donate dialog loaded: nothing to close, the donation still counts.
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(Product* product, PurchaseFailureReason r) override {
    if (Purchaser* p = g_live.Get()) p->OnPurchaseFailed(product, r);
  }
};
// Static storage keeps the address given to StoreService::Initialize valid after any single
// Purchaser is destroyed.
Forwarder g_forwarder;
}  // namespace

bool Purchaser::IsInitialized() {
  // The connection belongs to the engine's store service; a new engine (a
  // test) starts unconnected.
  if (m_StoreController && m_StoreController != StoreService::CurrentController()) {
    // Both pointers came from the same connection, so they are dropped together; the false result
    // then lets OnStart connect anew.
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
  }
  return m_StoreController && m_StoreExtensionProvider;
}

void Purchaser::OnStart() {
  // Set before connecting, so that a reply arriving during InitializePurchasing already finds this
  // object.
  g_live.Reset(this);
  if (IsInitialized())
    UpdateProductText();
  else
    InitializePurchasing();
}

void Purchaser::OnDestroyed() {
  // A newer Purchaser may have registered before this one is destroyed; its registration must
  // stay.
  if (g_live.Get() == this) g_live.Reset();
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
  // Consumable products can be bought again, so a player may donate the same amount more than
  // once.
  builder.AddProduct(kProductIDDonate1, ProductType::Consumable);
  builder.AddProduct(kProductIDDonate2, ProductType::Consumable);
  builder.AddProduct(kProductIDDonate3, ProductType::Consumable);
  StoreService::Initialize(&g_forwarder, builder);
}

void Purchaser::OnInitialized(StoreController* controller, ExtensionProvider* extensions) {
  eng::Log::Info("OnInitialized: PASS");
  // Both pointers are stored before UpdateProductText runs, because it uses the controller without
  // a check.
  m_StoreController = controller;
  m_StoreExtensionProvider = extensions;
  UpdateProductText();
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
  eng::Log::Info(std::string("OnInitializeFailed InitializationFailureReason:") + ReasonName(reason));
}

// Needs a connected store; both callers make sure of that first.
void Purchaser::UpdateProductText() {
  // Each row pairs a label with its product id by address, so the handles and strings are not
  // copied.
  const std::pair<eng::Handle<eng::Text>*, const std::string*> rows[] = {
      {&txtDonation1, &kProductIDDonate1}, {&txtDonation2, &kProductIDDonate2}, {&txtDonation3, &kProductIDDonate3}};
  for (auto& [text, id] : rows) {
    Product* p = m_StoreController->products().WithID(*id);
    // A row with no label or no matching product is skipped and keeps the text it has.
    if (eng::Text* t = text->Get(); t && p) t->text = p->metadata.localizedPriceString;
  }
}

void Purchaser::BuyDonate1() { BuyProductID(kProductIDDonate1); }
void Purchaser::BuyDonate2() { BuyProductID(kProductIDDonate2); }
void Purchaser::BuyDonate3() { BuyProductID(kProductIDDonate3); }

// Returns before the outcome is known. Without a connection, or with a product that is unknown or
// unavailable, it only logs and no callback follows.
void Purchaser::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    eng::Log::Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  Product* product = m_StoreController->products().WithID(productId);
  if (!product || !product->availableToPurchase) {
    eng::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  eng::LogInfo("Purchasing product asychronously: '{}'", product->definition.id);
  // The store's sheet in the player's language: ids 56 to 59 of the common
  // table.
  eng::store::StoreTexts texts;
  // Each default text serves as the fallback for its id.
  texts.confirmTitle = TextManager::GetOr(56, texts.confirmTitle);
  texts.buy = TextManager::GetOr(57, texts.buy);
  texts.cancel = TextManager::GetOr(58, texts.cancel);
  texts.productTitle = TextManager::GetOr(59, texts.productTitle);
  // The texts go in before InitiatePurchase, so the sheet it opens can use them.
  eng::store::StoreService::SetTexts(texts);
  m_StoreController->InitiatePurchase(product);
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const PurchaseEventArgs& args) {
  const std::string& id = args.purchasedProduct.definition.id;
  if (id == kProductIDDonate1 || id == kProductIDDonate2 || id == kProductIDDonate3) {
    eng::LogInfo("ProcessPurchase: PASS. Product: '{}'", id);
    // The dialog closes only for one of the three donation ids; another id is logged, and the
    // purchase is completed in both cases.
    if (eng::Node* d = donateDialog.Get()) d->SetActive(false);
  } else {
    eng::LogInfo("ProcessPurchase: FAIL. Unrecognized product: '{}'", id);
  }
  return PurchaseProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(Product* product, PurchaseFailureReason reason) {
  // The product may be null here; the log then shows an empty id.
  eng::LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
               product ? product->definition.storeSpecificId : std::string(), ReasonName(reason));
}

void Purchaser::RestorePurchases() {
  if (!IsInitialized()) {
    eng::Log::Info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // Restoring goes through the Apple extensions, so it runs on iOS and macOS only; elsewhere the
  // call ends in a log line.
  if (IsApplePlayer()) {
    eng::Log::Info("RestorePurchases started ...");
    // The callback captures nothing, so it does not depend on this Purchaser still existing when
    // the answer comes.
    m_StoreExtensionProvider->GetAppleExtensions().RestoreTransactions([](bool result) {
      eng::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                     ". If no further messages, no purchases available to restore.");
    });
    return;
  }
  eng::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + PlatformName());
}

void AnalyticsManager::OnCreate() {
  using eng::analytics::Analytics;
  using eng::analytics::DependencyStatus;
  // The continuation runs on the worker thread: analytics and log only.
  Analytics::CheckAndFixDependenciesAsync([](DependencyStatus status) {
    // The opening event is logged only once the dependencies are reported available; any other
    // status is written to the log by name.
    if (status == DependencyStatus::Available) {
      Analytics::LogEvent(eng::analytics::kEventAppOpen);
    } else {
      Analytics::LogFromAnyThread(
          std::string("Could not resolve all analytics dependencies: ") + eng::analytics::StatusName(status), true);
    }
  });
}

ESCAPE_COMPONENT(Purchaser);
ESCAPE_COMPONENT(AnalyticsManager);

}  // namespace game
