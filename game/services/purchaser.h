// Donations: three consumable products with their local prices, and the
// app-open analytics event.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace game {

// Ties the donation dialog and its price texts to three buy actions and a restore action, all
// registered as click targets. The store's controller and extension provider are class-wide
// statics, so they are not tied to one component's lifetime and IsInitialized() can be asked
// without an instance.
class Purchaser : public eng::Component {
 public:
  eng::Handle<eng::Node> donateDialog;
  eng::Handle<eng::Text> txtDonation1, txtDonation2, txtDonation3;

  // Shared by all instances and defined outside the class; another file's static initializer must
  // not read them, as the order between files is not fixed.
  static std::string kProductIDDonate1, kProductIDDonate2, kProductIDDonate3;

  void OnStart() override;
  void OnDestroyed() override;
  void InitializePurchasing();
  void BuyDonate1();
  void BuyDonate2();
  void BuyDonate3();
  void RestorePurchases();

  // Listener callbacks (through the process-wide listener, which forwards to
  // the live Purchaser).
  void OnInitialized(eng::store::StoreController* controller, eng::store::ExtensionProvider* extensions);
  void OnInitializeFailed(eng::store::InitializationFailureReason reason);
  eng::store::PurchaseProcessingResult ProcessPurchase(const eng::store::PurchaseEventArgs& args);
  void OnPurchaseFailed(eng::store::Product* product, eng::store::PurchaseFailureReason reason);

  static bool IsInitialized();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("donateDialog", &Purchaser::donateDialog);
    d.field("txtDonation1", &Purchaser::txtDonation1);
    d.field("txtDonation2", &Purchaser::txtDonation2);
    d.field("txtDonation3", &Purchaser::txtDonation3);
    // The quoted names are separate from the C++ identifiers: renaming a method leaves its
    // registered name unchanged.
    d.click("BuyDonate1", &Purchaser::BuyDonate1);
    d.click("BuyDonate2", &Purchaser::BuyDonate2);
    d.click("BuyDonate3", &Purchaser::BuyDonate3);
    d.click("RestorePurchases", &Purchaser::RestorePurchases);
  }

 private:
  void UpdateProductText();
  void BuyProductID(const std::string& productId);
  // Both pointers start null, and being raw they release nothing when a Purchaser goes away.
  inline static eng::store::StoreController* m_StoreController = nullptr;
  inline static eng::store::ExtensionProvider* m_StoreExtensionProvider = nullptr;
};

class AnalyticsManager : public eng::Component {
 public:
  void OnCreate() override;
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }
};

}  // namespace game
