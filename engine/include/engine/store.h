// The simulated in-app purchase service: products with localised price
// texts, a purchase confirmation dialog, success, failure and cancel, and
// restore where the platform has it. Every result reaches the listener on
// the main thread, through the main-thread executor.
//
// Settings:
//   store.available (true)   false: initialisation fails, PurchasingUnavailable
//   store.answer ("ask")     ask: the dialog waits for the player; success,
//                            cancel or fail: the dialog answers by itself
//   store.fail_reason ("PaymentDeclined")
//   store.unknown_product    a product id that a successful purchase reports
//                            instead of the bought one (tests of foreign results)
//   store.restore (true)     the result of a restore
//   store.price.ID           a product's price text (default by its position)
//   store.unlisted.ID        true: the store does not return that product
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace eng::store {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
  UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };
const char* ReasonName(InitializationFailureReason r);
const char* ReasonName(PurchaseFailureReason r);

struct ProductDefinition {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
};
struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
};
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = true;
};

class ProductCollection {
 public:
  // The product with that id, or null.
  Product* WithID(const std::string& id);
  std::vector<Product>& All() { return products_; }

 private:
  friend class StoreService;
  std::vector<Product> products_;
};

struct PurchaseEventArgs {
  Product purchasedProduct;
};

class StoreController {
 public:
  ProductCollection& products() { return products_; }
  // Shows the confirmation dialog; the answer reaches the listener later.
  void InitiatePurchase(Product* product);

 private:
  friend class StoreService;
  ProductCollection products_;
};

class AppleExtensions {
 public:
  void RestoreTransactions(std::function<void(bool)> callback);
};
class ExtensionProvider {
 public:
  AppleExtensions& GetAppleExtensions() { return apple_; }

 private:
  AppleExtensions apple_;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController* controller, ExtensionProvider* extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
};

struct StandardPurchasingModule {
  static StandardPurchasingModule& Instance();
};

class ConfigurationBuilder {
 public:
  static ConfigurationBuilder Instance(StandardPurchasingModule& module) { return {}; }
  ConfigurationBuilder& AddProduct(std::string id, ProductType type);
  const std::vector<ProductDefinition>& Products() const { return products_; }

 private:
  std::vector<ProductDefinition> products_;
};

// The purchase sheet's words and the products' titles ("#" stands for the
// product's number); the game passes them in the player's language.
struct StoreTexts {
  std::string confirmTitle = "Confirm purchase";
  std::string buy = "Buy";
  std::string cancel = "Cancel";
  std::string productTitle = "Donation #";
};

// The service, one per engine. The listener is kept as given for the life
// of the process (the engine), as a real store keeps it; it must outlive
// the engine's use of it.
class StoreService {
 public:
  static StoreService& Get();
  static void Initialize(StoreListener* listener, const ConfigurationBuilder& builder);
  // The controller of this engine's service once initialised, else null
  // (never creates the service).
  static StoreController* CurrentController();
  static void SetTexts(const StoreTexts& texts);

  // Tests and scripts: the dialog on screen, and the player's answers.
  bool DialogShowing() const;
  bool Confirm();
  bool Cancel();
  int Consumed() const { return consumed_; }       // transactions finished
  int PendingCount() const { return pending_; }    // left pending by the listener

  struct Impl;
  ~StoreService();

 private:
  StoreService();
  std::unique_ptr<Impl> impl_;
  int consumed_ = 0;
  int pending_ = 0;
  friend class StoreController;
  friend class AppleExtensions;
};

}  // namespace eng::store
