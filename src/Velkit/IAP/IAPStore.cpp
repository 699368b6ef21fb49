/*
 * Takes purchases from the platform's store through recording, granting and confirming.
 * PurchaseProduct starts one, and ProcessPurchase receives it, adds it to the record book, has it
 * granted, marks it RewardClaimed and then confirms it. A transaction that a buy card waits for is
 * granted by the listener; one that nobody waits for gets the catalogue's rewards in Recover.
 * OnInitialized settles what an earlier session left between those steps. The shared
 * _restoreStatus decides whether a success is reported to analytics, so it has to be set before
 * the store's callbacks arrive.
 */
#include "Velkit/IAP/IAPStore.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Analytics/PurchaseReport.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPCatalogue.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"
#include "platform/ICrashReporter.h"

namespace velkit {
namespace {

using platform::ProductType;
using platform::StoreProduct;

platform::IStore& AppStore() {
    return platform::Service<platform::IStore>();
}

void ReportException(const std::string& message) {
    platform::Service<platform::ICrashReporter>().ReportException(message);
}

// Starts as IAPCallbackReceived, the status that ProcessPurchase takes to mean "not granted yet".
// An exception while the receipt is read ends in ProcessPurchase's catch, before anything is added
// to the book or confirmed.
IAPRecord RecordOf(const StoreProduct& product) {
    return {.TransactionID = product.TransactionId,
            .SkuId = product.Definition.Id,
            .Status = NameOf(IAPRecordStatus::IAPCallbackReceived),
            .Time = WallClock::UtcNow().ToRoundTripUtc(),
            .Payload = Json::Parse(product.Receipt).At("Payload").AsString()};
}

PurchaseReport ReportOf(const TransactionRecord& transaction) {
    PurchaseReport report{transaction.SkuId, transaction.TransactionID, transaction.LocalizedPrice,
                          transaction.CurrencyCode};
    // A product that the catalogue does not list is still reported, without the InProcess details.
    if (const IAPData* entry = IAPCatalogue::Get().FindByProduct(transaction.SkuId)) {
        report.InProcess = {entry->Name, entry->Price, entry->Rewards};
    }
    return report;
}

/// While a restored state waits for the reload, whatever is granted would be lost.
bool CanGrant() {
    return Systems().StateSavingSystem().CanWriteDBVariables();
}

} // namespace

void IAPStore::Initialize(IIAPStoreListener& listener) {
    // A reload may have brought other records.
    _iAPRecordBook.Initialize();
    // Purchases delivered during startup are not reported as new ones. This holds until a purchase
    // is started or ends.
    _restoreStatus = RestoreStatus::Auto;
    // The platform store is initialised once only, so on a later call the steps that follow its
    // callback are run from here. Unfinished records are settled before the pending purchases are
    // delivered again.
    if (_isInitialized) {
        // The other systems must reload first.
        tween::DelayedCall(*this, 0, [this] {
            OnInitialized();
            AppStore().RedeliverPendingPurchases();
        });
    }
    // The new listener is taken in either case. An earlier one means that the platform store has
    // already been asked to initialise.
    if (std::exchange(_iAPSystem, Ref(listener))) {
        return;
    }

    std::vector<platform::ProductDefinition> definitions;
    for (const IAPData& entry : IAPCatalogue::Get().IAPsData) {
        if (entry.IsInapp()) {
            definitions.push_back(entry.IAPProduct.ProductDefinition());
        }
    }
    AppStore().Initialize(*this, std::move(definitions));
}

void IAPStore::OnInitialized() {
    // Must come first: GetProduct answers null until this is set, and both the restore and the
    // waiting fetches depend on it.
    _isInitialized = true;
    ConfirmUnfinishedPurchases();
    AutoRestore();
    // The list is emptied before the fetches run, so a later OnInitialized does not call them a
    // second time.
    for (const Action& fetch : std::exchange(_waitingFetches, {})) {
        Guarded(fetch);
    }
}

void IAPStore::ConfirmUnfinishedPurchases() {
    for (const StoreProduct& product : AppStore().Products()) {
        const auto unfinished = GetUnfinishedRecord(product);
        // The order matters: Recover marks the record as claimed, and ConfirmIfClaimed then reads
        // the book anew and confirms it in the same pass. If nothing may be granted now, the
        // record stays pending and the transaction unconfirmed.
        if (unfinished && CanGrant()) {
            Guarded([&] { Recover(*unfinished); });
        }
        ConfirmIfClaimed(product);
    }
}

/// The pending record of the transaction that the store holds a receipt for. A product owned for good keeps its
/// receipt, which must not pay out any other pending record of it, such as one that came with the cloud save.
std::optional<IAPRecord> IAPStore::GetUnfinishedRecord(const StoreProduct& product) const {
    if (!product.HasReceipt()) {
        return std::nullopt;
    }
    for (const IAPRecord& record : GetRecords({product.Definition.Id})) {
        const bool isPending = record.IAPRecordStatus() == IAPRecordStatus::IAPCallbackReceived;
        // With a receipt for T2, a pending record of T1 is passed over.
        if (isPending && record.TransactionID == product.TransactionId) {
            return record;
        }
    }
    return std::nullopt;
}

/// The product's record of the transaction that the store holds a receipt for, whatever its status. A pending record
/// of another transaction, such as a forged one from the cloud save, is not this purchase and must not settle it.
std::optional<IAPRecord> IAPStore::GetTransactionRecord(const StoreProduct& product) const {
    for (const IAPRecord& record : GetRecords({product.Definition.Id})) {
        if (product.HasReceipt() && record.TransactionID == product.TransactionId) {
            return record;
        }
    }
    return std::nullopt;
}

/// It must be this very transaction that was claimed: an earlier purchase of the product says nothing about it.
void IAPStore::ConfirmIfClaimed(const StoreProduct& product) {
    // With T1 claimed, T2 pending and a receipt for T2, nothing is confirmed; once T2 is claimed
    // too, it is.
    for (const IAPRecord& record : GetRecords({product.Definition.Id})) {
        const bool isClaimed = record.IAPRecordStatus() == IAPRecordStatus::RewardClaimed;
        if (product.HasReceipt() && isClaimed && record.TransactionID == product.TransactionId) {
            AppStore().ConfirmPendingPurchase(product);
        }
    }
}

void IAPStore::PurchaseProduct(const std::string& productId) {
    const StoreProduct* product = GetProduct(productId);
    // GetProduct is null both before initialisation and for an unknown product; the log tells the
    // two apart.
    if (!product || !product->IsAvailable) {
        Log::Info("{}", !_isInitialized ? "BuyProductID FAIL. Not initialized."
                                        : "BuyProductID: FAIL. Not purchasing product, either is not found or is "
                                          "not available for purchase");
        // Goes through the common ending, so that the listener hears of it and the open purchase
        // is closed.
        PurchaseFailed();
        return;
    }
    Log::Info("Purchasing product asynchronously: '{}'", product->Definition.Id);
    // Marks what follows as a purchase by the player, which lets ReportSuccess log it.
    _restoreStatus = RestoreStatus::None;
    // Taken down again by ForcePurchaseProduct or PurchaseFailed.
    Systems().UISystem().ShowView({Views::ProcessingView});
    AppStore().StartPurchase(productId);
}

void IAPStore::ProcessPurchase(const StoreProduct& product) {
    // Read before anything is granted, because PurchaseSucceeded closes the open purchase.
    const bool isAwaited = _iAPSystem->IsPurchaseOpen(product.Definition.Id);
    if (!CanGrant()) {
        // It stays pending, and is delivered again after the reload.
        if (isAwaited) {
            PurchaseFailed();
        }
        return;
    }
    try {
        // The book's own record decides. If T1 was saved as RewardClaimed but the game closed
        // before confirming, T1 comes back here as claimed, skips both branches below and is just
        // confirmed, so it is not granted twice.
        const IAPRecord record = _iAPRecordBook.AddRecord(RecordOf(product));
        const bool isNew = record.IAPRecordStatus() == IAPRecordStatus::IAPCallbackReceived;
        if (isNew && isAwaited) {
            // Has to precede ForcePurchaseProduct, after which there is no open purchase left to
            // notify.
            _iAPSystem->PurchaseProcessed();
            ForcePurchaseProduct(record, TransactionRecord(&product));
        } else if (isNew) {
            Recover(record);
            ReportSuccess(TransactionRecord(&product), {});
        }
        // Comes last, so an exception above leaves the transaction unconfirmed.
        AppStore().ConfirmPendingPurchase(product);
    } catch (const std::exception& error) {
        ReportException(fmt::format("FAILED Process {}", error.what()));
        if (isAwaited) {
            PurchaseFailed();
        }
    }
}

// The listener gets the status from before the update: a pending record is granted, a claimed one
// is answered as already owned. The mark follows the grant, so an exception in the listener leaves
// the record pending.
void IAPStore::ForcePurchaseProduct(const IAPRecord& record, const TransactionRecord& transaction) {
    const IAPInteractionData context = _iAPSystem->PurchaseSucceeded(record.IAPRecordStatus());
    _iAPRecordBook.UpdateRecordStatus(record, IAPRecordStatus::RewardClaimed);
    ReportSuccess(transaction, context);
    // Reset after the report, which needs the Manual that HandleDuplicate may have set.
    _restoreStatus = RestoreStatus::None;
    Systems().UISystem().HideView(Views::ProcessingView);
}

/// What a restore brings is not a purchase.
void IAPStore::ReportSuccess(const TransactionRecord& transaction, const IAPInteractionData& context) const {
    if (_restoreStatus == RestoreStatus::None) {
        Systems().AnalyticsSystem().LogIAPPurchaseSuccess(ReportOf(transaction), context);
    }
}

void IAPStore::Recover(const IAPRecord& record) {
    if (const IAPData* entry = IAPCatalogue::Get().FindByProduct(record.SkuId)) {
        // Not guarded, unlike the calls below: if the grant throws, the record is not marked and
        // stays pending.
        Systems().RewardSystem().GiveRewards(entry->Rewards, RewardSourceType::none);
        // Nothing after the grant may keep the record from being marked.
        Guarded([&] { _iAPSystem->PurchaseRecovered(record.SkuId); });
        Guarded([&] { Systems().RewardAnimationSystem().PlayRewardsAnimation(entry->Rewards, Vec3(0)); });
    }
    _iAPRecordBook.UpdateRecordStatus(record, IAPRecordStatus::RewardClaimed);
}

void IAPStore::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    const TransactionRecord transaction(&product);
    if (reason == PurchaseFailureReason::DuplicateTransaction) {
        HandleDuplicate(product);
    } else {
        PurchaseFailed();
    }
    // A duplicate is logged as a failure too, whichever way HandleDuplicate settled it.
    Systems().AnalyticsSystem().LogIAPPurchaseFail(ReportOf(transaction), reason);
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", transaction.StoreSpecificId,
              NameOf(reason));
}

// Other products than non-consumables end as failed, after a claimed transaction has been
// confirmed once more. A non-consumable with a record of this transaction ends as a success,
// granted if pending and already owned if claimed; without such a record it fails.
void IAPStore::HandleDuplicate(const StoreProduct& product) {
    if (product.Definition.Type != ProductType::NonConsumable) {
        ReportException("FAILED DUE TO DUPLICATE TRANSACTION");
        ConfirmIfClaimed(product);
        Log::Error("FAILED DUE TO DUPLICATE TRANSACTION ");
        PurchaseFailed();
    } else if (const auto record = GetTransactionRecord(product)) {
        // Keeps ReportSuccess from logging this as a new purchase.
        _restoreStatus = RestoreStatus::Manual;
        ForcePurchaseProduct(*record, TransactionRecord(&product));
    } else {
        PurchaseFailed();
    }
}

void IAPStore::PurchaseFailed() {
    _restoreStatus = RestoreStatus::None;
    // Guarded, with the view hidden outside it, so that trouble in the listener does not leave the
    // player behind the processing view.
    Guarded([this] { _iAPSystem->PurchaseFailed(); });
    Systems().UISystem().HideView(Views::ProcessingView);
}

void IAPStore::RestorePurchases() {
    // Set before the request, so that transactions delivered while it runs are not reported as
    // purchases.
    _restoreStatus = RestoreStatus::Manual;
    AppStore().RestoreTransactions().Then(*this,
                                          [this](const Future<>& done) { OnTransactionsRestored(done.Succeeded()); });
}

void IAPStore::OnTransactionsRestored(bool success) {
    // Runs even when the request failed, since the store may already hold receipts.
    RestoreProducts();
    Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
              success ? "True" : "False");
}

void IAPStore::Restore(RestoreStatus status) {
    _restoreStatus = status;
    RestoreProducts();
}

// Goes by the store's receipts and not by the record book. It runs at startup and at each manual
// restore, so the listener must bear being told of the same product repeatedly.
void IAPStore::RestoreProducts() {
    for (const IAPData& entry : IAPCatalogue::Get().IAPsData) {
        const StoreProduct* product = GetProduct(entry.ProductId());
        if (product && product->Definition.Type == ProductType::NonConsumable && product->HasReceipt()) {
            _iAPSystem->PurchaseRestored(entry.ProductId());
        }
    }
}

// Reads the catalogue, so unlike GetProduct it also answers before the store has initialised.
const IAPProduct* IAPStore::GetIAPProduct(std::string_view id) const {
    const IAPData* entry = IAPCatalogue::Get().FindByProduct(id);
    return entry ? &entry->IAPProduct : nullptr;
}

const StoreProduct* IAPStore::GetProduct(std::string_view id) const {
    return _isInitialized ? AppStore().FindProduct(id) : nullptr;
}

std::string IAPStore::GetLocalizePrice(const StoreProduct* product) {
    // The fixed text stands in while the store is not initialised or does not list the product.
    return product ? fmt::format("{} {}", product->Metadata.CurrencyCode, product->Metadata.Price) : "$ 0.00";
}

void IAPStore::OnFetchProductEvent(const std::string& id, ProductCallback callback) {
    if (_isInitialized) {
        OnFetchProduct(id, callback);
    } else {
        // The id and callback are held by value, because they are used long after the caller has
        // returned.
        _waitingFetches.push_back([this, id, callback = std::move(callback)] { OnFetchProduct(id, callback); });
    }
}

void IAPStore::OnFetchProduct(const std::string& id, const ProductCallback& callback) const {
    if (const StoreProduct* product = GetProduct(id)) {
        Invoke(callback, TransactionRecord(product));
    } else {
        Log::Error("{} not found", id);
    }
}

// These are copies; a status changes in the book only through UpdateRecordStatus.
std::vector<IAPRecord> IAPStore::GetRecords(const std::vector<std::string>& productIds) const {
    return _iAPRecordBook.GetRecords(productIds);
}

void IAPStore::UpdateRecordStatus(const std::vector<IAPRecord>& records, IAPRecordStatus status) {
    _iAPRecordBook.UpdateRecordsStatus(records, status);
}

} // namespace velkit
