/*
 * Plays an app store from a price list and a saved account. Initialize connects, lists the
 * products and redelivers what is pending. A purchase then goes from StartPurchase through the
 * sheet to Pay, which saves a transaction and hands it to the listener, and it stays pending until
 * ConfirmPendingPurchase. Most steps run through Later, so they carry ids rather than references
 * and check the state again when they run. The account is the source of truth; the ids and
 * receipts in the product list are derived from it by RefreshReceipts.
 */
#include "engine/tween/Tweens.h"
#include "platform/IStore.h"
#include "platform/Identifiers.h"
#include "platform/local/LocalService.h"
#include "platform/local/SystemSheet.h"

namespace platform {
namespace {

/// Its settings: "failWith" names the PurchaseFailureReason with which every payment ends.
const ServiceName Name("store");
constexpr float ReconnectSeconds = 2;

/// A line of config/LocalStore.json, which stands for what a publisher enters at an app store.
struct Listing {
    std::string Id;
    std::string Title;
    int Cents = 0;
    bool IsAvailable = true;
    RECORD_FIELDS(Id, Title, Cents, IsAvailable);
};

struct PriceList {
    std::vector<Listing> Products;
    RECORD_FIELDS(Products);
};

struct Transaction {
    std::string Id;
    std::string ProductId;
    std::string Time;
    // True until ConfirmPendingPurchase; while it is, Deliver hands the transaction to the
    // listener again on each redelivery.
    bool IsPending = true;
    RECORD_FIELDS(Id, ProductId, Time, IsPending);
};

/// The player's account, which outlives an install: what is pending, and what is owned for good.
struct Account {
    // Only goes up, even when a consumed transaction is erased, so that no number is used twice
    // within an account.
    int TransactionCount = 0;
    std::vector<Transaction> Transactions;
    RECORD_FIELDS(TransactionCount, Transactions);
};

// The payload is dumped to text before it goes into the receipt, so a reader has to parse twice:
// first the receipt, then its "Payload".
std::string ReceiptOf(const Transaction& transaction) {
    Json payload;
    payload["orderId"] = transaction.Id;
    payload["productId"] = transaction.ProductId;
    payload["purchaseTime"] = transaction.Time;
    Json receipt;
    receipt["Store"] = "Local";
    receipt["TransactionID"] = transaction.Id;
    receipt["Payload"] = payload.Dump();
    return receipt.Dump();
}

/// A store that takes no money.
class LocalStore final : public LocalService, public IStore {
public:
    LocalStore() : LocalService(Name) {}

    void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) override {
        _listener = listener;
        _definitions = std::move(products);
        Connect();
    }

    const std::vector<StoreProduct>& Products() const override { return _products; }

    // The pointer leads into _products and dangles once ListProducts rebuilds the list, so look a
    // product up anew in each callback instead of keeping it.
    const StoreProduct* FindProduct(std::string_view id) const override {
        const auto found = std::ranges::find(_products, id, [](const auto& each) { return each.Definition.Id; });
        return found == _products.end() ? nullptr : &*found;
    }

    void StartPurchase(const std::string& productId) override {
        Later([this, productId] {
            if (const auto refusal = FindRefusal(productId)) {
                Fail(productId, *refusal);
            } else {
                // FindRefusal has already turned down an id that is not listed, so the lookup
                // cannot be null here.
                OpenSheet(*FindProduct(productId));
            }
        });
    }

    void ConfirmPendingPurchase(const StoreProduct& product) override {
        // The id and type are copied because RefreshReceipts may rewrite the product before the
        // callback runs.
        Later([this, id = product.TransactionId, type = product.Definition.Type] {
            const auto found = std::ranges::find(_account.Transactions, id, &Transaction::Id);
            // When offline the transaction stays pending, so a later redelivery brings it back to
            // be confirmed.
            if (found == _account.Transactions.end() || State() == ServiceState::Offline) {
                return;
            }
            found->IsPending = false;
            // Erasing a consumable takes its receipt away, which lets it be bought again. Other
            // types stay in the account as owned, and FindRefusal then answers
            // DuplicateTransaction. The erase invalidates the iterator, so nothing may use it
            // afterwards.
            if (type == ProductType::Consumable) {
                _account.Transactions.erase(found);
            }
            Save(_account);
            RefreshReceipts();
        });
    }

    void RedeliverPendingPurchases() override {
        // Confirmed transactions are passed on as well; Deliver leaves them out when its callback
        // runs.
        for (const Transaction& transaction : _account.Transactions) {
            Deliver(transaction.Id);
        }
    }

    Future<> RestoreTransactions() override {
        // Rebuilds the receipts from the account in memory; it delivers nothing to the listener.
        return Answer([this] { RefreshReceipts(); });
    }

private:
    void Connect() {
        Later([this] {
            if (State() == ServiceState::Offline) {
                _listener->OnInitializeFailed();
                // Each failed attempt is reported and schedules the next, so the listener may hear
                // of several failures before the one success.
                tween::DelayedCall(*this, ReconnectSeconds, [this] { Connect(); });
                return;
            }
            // The products must be listed before the listener is told, since it may read them at
            // once, and pending purchases follow only when it knows the store is ready.
            ListProducts();
            _listener->OnInitialized();
            RedeliverPendingPurchases();
        });
    }

    void ListProducts() {
        const auto listings = LoadConfig<PriceList>("LocalStore").Products;
        _products.clear();
        for (const ProductDefinition& definition : _definitions) {
            const auto listing = std::ranges::find(listings, definition.StoreSpecificId, &Listing::Id);
            // A definition without a listing is left out, and of two definitions with the same Id
            // the first one listed wins. The listing is matched by the store's own id, the
            // duplicate by the game's.
            if (listing != listings.end() && !FindProduct(definition.Id)) {
                // The cents are padded to two digits: 499 gives "$4.99" and 1005 gives "$10.05".
                const std::string price = fmt::format("${}.{:02}", listing->Cents / 100, listing->Cents % 100);
                _products.push_back(
                    {definition, {listing->Title, "USD", listing->Cents / 100.0, price}, listing->IsAvailable});
            }
        }
        RefreshReceipts();
    }

    void RefreshReceipts() {
        for (StoreProduct& product : _products) {
            // Finds pending and owned transactions alike, so either kind gives the product a
            // receipt and blocks a second purchase.
            const auto found = std::ranges::find(_account.Transactions, product.Definition.Id, &Transaction::ProductId);
            const bool isHeld = found != _account.Transactions.end();
            product.TransactionId = isHeld ? found->Id : "";
            product.Receipt = isHeld ? ReceiptOf(*found) : "";
        }
    }

    // The order decides which reason is reported when several apply: offline comes before an open
    // sheet, and that before an unavailable or already held product. An empty result means the
    // purchase may go on.
    std::optional<PurchaseFailureReason> FindRefusal(const std::string& productId) const {
        const StoreProduct* product = FindProduct(productId);
        if (State() == ServiceState::Offline) {
            return PurchaseFailureReason::StoreUnavailable;
        }
        // _sheet is not reset when a sheet closes, so a Ref that is set may still belong to a
        // destroyed sheet.
        if (_sheet && !_sheet->IsDestroyed()) {
            return PurchaseFailureReason::AnotherPurchaseOpen;
        }
        if (!product || !product->IsAvailable) {
            return PurchaseFailureReason::ProductUnavailable;
        }
        return product->HasReceipt() ? std::optional(PurchaseFailureReason::DuplicateTransaction) : std::nullopt;
    }

    std::optional<PurchaseFailureReason> FindPaymentFailure(const std::string& productId) const {
        // A configured failure wins over the service state, and a text that names no reason counts
        // as Unknown.
        if (const Json reason = Setting("failWith"); reason.IsString()) {
            return ParseEnum<PurchaseFailureReason>(reason.AsString()).value_or(PurchaseFailureReason::Unknown);
        }
        // The refusals are checked a second time because the service may have gone offline while
        // the sheet was open.
        return State() == ServiceState::Failing ? PurchaseFailureReason::PaymentDeclined : FindRefusal(productId);
    }

    void OpenSheet(const StoreProduct& product) {
        _sheet = sheet::Cover("StoreSheet");
        auto& column = sheet::Rise(*_sheet, "Test store");
        sheet::Entry(column, product.Metadata.Title, product.Metadata.PriceText);
        sheet::Paragraph(column, "No money is taken. This store runs on your device, and what you choose is yours "
                                 "for free.");
        sheet::Button(column, "Pay", "Buy").OnClick.Subscribe(*this, [this, id = product.Definition.Id] {
            // The sheet has to go before Pay runs, or FindRefusal would take it for another open
            // purchase.
            _sheet->Destroy();
            Later([this, id] { Pay(id); });
        });
        auto& cancel = sheet::QuietButton(column, "Cancel", "Cancel");
        cancel.OnClick.Subscribe(*this, [this, id = product.Definition.Id] {
            _sheet->Destroy();
            Later([this, id] { Fail(id, PurchaseFailureReason::UserCancelled); });
        });
    }

    void Pay(const std::string& productId) {
        if (const auto failure = FindPaymentFailure(productId)) {
            Fail(productId, *failure);
            return;
        }
        // The transaction is added to a copy that replaces _account only after a successful save.
        // If the save fails, the account in memory is unchanged and the listener gets a failure
        // instead of a purchase.
        Account paid = _account;
        // The number and the time keep ids apart even when two runs share a seed.
        const DateTime now = WallClock::UtcNow();
        const std::string id = fmt::format("local.{}.{}.{}", now.EpochSeconds(), ++paid.TransactionCount, RandomHex(8));
        paid.Transactions.push_back({id, productId, now.ToRoundTripUtc()});
        if (!Save(paid)) {
            Fail(productId, PurchaseFailureReason::Unknown);
            return;
        }
        _account = std::move(paid);
        // The receipts come before the delivery: the listener gets the product with its
        // TransactionId, which ConfirmPendingPurchase needs to find the transaction.
        RefreshReceipts();
        Deliver(id);
    }

    void Deliver(const std::string& transactionId) {
        Later([this, transactionId] {
            // Looked up again because the transaction may have been confirmed since the call. One
            // whose product is no longer listed is not delivered, but stays in the account.
            const auto found = std::ranges::find(_account.Transactions, transactionId, &Transaction::Id);
            if (found != _account.Transactions.end() && found->IsPending && FindProduct(found->ProductId)) {
                _listener->ProcessPurchase(*FindProduct(found->ProductId));
            }
        });
    }

    void Fail(const std::string& productId, PurchaseFailureReason reason) {
        const StoreProduct* product = FindProduct(productId);
        // For an id that is not listed, the listener gets a product made from the bare id, used
        // for both the game's and the store's id.
        _listener->OnPurchaseFailed(product ? *product : StoreProduct{.Definition = {productId, productId}}, reason);
    }

    // Set by Initialize, which must come first: the callbacks use it without checking.
    Ref<IStoreListener> _listener;
    std::vector<ProductDefinition> _definitions;
    std::vector<StoreProduct> _products;
    // Loaded on construction, so transactions from earlier runs are there before the first
    // Connect.
    Account _account = Load<Account>();
    Ref<ui::Node> _sheet;
};

} // namespace

std::unique_ptr<IStore> IStore::CreateDefault() {
    return std::make_unique<LocalStore>();
}

} // namespace platform
