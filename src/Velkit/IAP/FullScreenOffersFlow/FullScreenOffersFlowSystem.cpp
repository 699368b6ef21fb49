/*
 * Opens full-screen offers in answer to app events and picks up what they interrupted once they
 * close. Arrivals home and interstitials go through the popup queue, while resumes and resource
 * taps open the view at once. The system hands itself to the view as listener, and OfferClosed and
 * OfferPurchased then read the stored tap and the pause flag to choose between the shop, the tap's
 * own callback and the paused level.
 */
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"

#include "Velkit/App/ApplicationController.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/GameMenu/GameMenuView.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Market/MarketViewModel.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

IAPOffersSystem& Offers() {
    return Systems().IAPOffersSystem();
}

bool IsOnlyOpenView(Views view) {
    return Systems().UISystem().IsViewActive(view) && Systems().UISystem().GetOpenViewsCount() == 1;
}

bool IsBareHomePage() {
    // The view is fetched only once the menu is known to be open, as the first test cuts the
    // expression short.
    return IsOnlyOpenView(Views::GameMenu) &&
           Systems().UISystem().GetView(Views::GameMenu).As<GameMenuView>().CurrentIndex() == GameMenuView::DefaultPage;
}

} // namespace

void FullScreenOffersFlowSystem::PreInitialize() {
    _remoteData.Register(_config.Defaults, [this](const FullScreenOffersFlowRemoteData&) {
        TakeTrigger();
        Log::Info("Full Screen Offer System {}", _remoteData.Payload().Dump());
    });
    // Without this call the working copy would have no points until the callback runs, and an
    // empty list never fires.
    TakeTrigger();
}

void FullScreenOffersFlowSystem::TakeTrigger() {
    // Count changes this copy and not the remote data, so taking it again also replaces any
    // progress made so far.
    _removeAdsOfferTriggerData = _remoteData->RemoveAdsOfferTriggerData;
    // A name that matches no type leaves the earlier one in force, which is Frequency at the
    // start.
    for (const TriggerType type : EnumValues<TriggerType>()) {
        if (EqualsIgnoringCase(NameOf(type), _remoteData->RemoveAdsOfferTriggerType)) {
            _removeAdsOfferTriggerType = type;
        }
    }
}

void FullScreenOffersFlowSystem::Initialize() {
    for (const ResourceViewClickData& data : _config.ResourceViewsClickData) {
        _resourceViewsClickDataDict.Set(data.ResourceType, data);
    }
    _sourceData.reset();
    _isTimePaused = false;
    _isPopupQueued = false;
    Systems().ApplicationController().StateSubscription().Subscribe(*this);
}

bool FullScreenOffersFlowSystem::ShowFullScreenOffer(FullScreenOfferData offer, FullScreenOfferContext context,
                                                     std::string trigger) {
    // Forgets an earlier tap, so that closing this offer does not lead to the shop.
    // ResourceViewClicked stores its own tap after this returns.
    _sourceData.reset();
    Offers().AutoFullScreenOfferShown(offer.OfferType);
    if (!Offers().HasAvailableOffer(offer.OfferType)) {
        return false;
    }
    Systems().UISystem().ShowView(
        {offer.ViewType, FullScreenOfferViewData{offer.OfferType, context, std::move(trigger), *this}});
    return true;
}

std::deque<PopupEntry> FullScreenOffersFlowSystem::GetFullScreenOffers(LoadHomeContextType context) {
    const bool isLaunch = context == LoadHomeContextType::Initialize;
    const bool isAfterWin =
        context == LoadHomeContextType::LevelComplete && _remoteData->CanShowFullScreenOfferOnLevelComplete;
    if (!_remoteData->CanShowAutoFullScreenOffers || !(isLaunch || isAfterWin)) {
        return {};
    }

    const auto trigger = isLaunch ? IAPOfferTriggerContext::GameLaunch : IAPOfferTriggerContext::LevelComplete;
    std::deque<PopupEntry> popups;
    for (const FullScreenOfferData offer : Offers().GetAutoFullScreenOffersToShow()) {
        // The sale check runs when the popup's turn comes, not when the list is built. If the
        // offer has gone by then, no view opens, so the entry runs the queue itself.
        const auto show = [this, offer, trigger] {
            if (!ShowFullScreenOffer(offer, FullScreenOfferContext::LoadHomeOnInitialize, NameOf(trigger))) {
                Systems().PopupSystem().ExecutePopupsQueue(offer.ViewType);
            }
        };
        // The limit keeps the first offers in the order given: with a limit of 1 and three offers,
        // only the first is queued.
        if (std::ssize(popups) < _config.MaxFullScreenOffersToShow) {
            popups.push_back({Bind(*this, show), offer.ViewType});
        }
    }
    return popups;
}

bool FullScreenOffersFlowSystem::CanShowOnResume() const {
    return _remoteData->CanShowAutoFullScreenOffers &&
           ((_remoteData->CanShowFullScreenOfferOnResumeGameplay && IsOnlyOpenView(Views::GameplayView)) ||
            (_remoteData->CanShowFullScreenOfferOnResumeHome && IsBareHomePage()));
}

void FullScreenOffersFlowSystem::OnApplicationResumed() {
    if (!CanShowOnResume()) {
        return;
    }
    const auto offers = Offers().GetAutoFullScreenOffersToShow();
    // The level is paused only if the offer really opened. The flag lets ResumeLevel undo this
    // pause and no other.
    if (!offers.empty() && ShowFullScreenOffer(offers.front(), FullScreenOfferContext::Default,
                                               NameOf(IAPOfferTriggerContext::GameResume))) {
        Systems().LevelSystem().PauseLevel();
        _isTimePaused = true;
    }
}

void FullScreenOffersFlowSystem::ResourceViewClicked(const ResourceViewClickSourceData& sourceData) {
    bool isOfferShown = false;
    if (_remoteData->CanShowContextualFullScreenOffer &&
        _resourceViewsClickDataDict.Contains(sourceData.ResourceType)) {
        const FullScreenOfferData offer = Offers().GetContextualFullScreenOffer(sourceData.ResourceType);
        // Count comes first because it must record every tap. With no offer to show it holds at
        // the point, so the next tap that has one opens it.
        isOfferShown =
            _resourceViewsClickDataDict.At(sourceData.ResourceType).Count(offer.OfferType != OfferType::None) &&
            ShowFullScreenOffer(offer, FullScreenOfferContext::Default, sourceData.IAPOfferTriggerContext);
    }
    // Has to follow ShowFullScreenOffer, which clears the stored tap. It is kept while an offer is
    // open, or used at once by ShowMarket.
    _sourceData = sourceData;
    if (!isOfferShown) {
        ShowMarket();
    }
}

void FullScreenOffersFlowSystem::ShowMarket() {
    // Takes the tap out before anything opens, so that it is answered once. Calling this without a
    // stored tap throws; both callers make sure there is one.
    const ResourceViewClickSourceData source = std::exchange(_sourceData, std::nullopt).value();
    if (source.IsMainMenu) {
        Systems().GameMenuSystem().ShowMarket();
    } else {
        // The shop's own lives popup can ask for the shop.
        Systems().UISystem().HideView(Views::Shop);
        Systems().UISystem().ShowView(
            {Views::Shop, MarketViewModel{source.OnFlowClose, source.IAPOfferTriggerContext}});
    }
}

void FullScreenOffersFlowSystem::OfferClosed() {
    // A stored tap means the player asked for a resource and declined the offer, so the shop comes
    // next.
    if (_sourceData) {
        ShowMarket();
    } else {
        ResumeLevel();
    }
}

void FullScreenOffersFlowSystem::OfferPurchased() {
    ResumeLevel();
    // Emptied before the callback runs, so a new tap made from inside it is not wiped out
    // afterwards. The shop is skipped here.
    if (const auto source = std::exchange(_sourceData, std::nullopt)) {
        Invoke(source->OnFlowClose);
    }
}

void FullScreenOffersFlowSystem::ResumeLevel() {
    if (std::exchange(_isTimePaused, false)) {
        Systems().LevelSystem().ResumeLevel();
    }
}

void FullScreenOffersFlowSystem::ShowInterstetialAd(int watchedCount) {
    if (!_remoteData->CanShowFullScreenOfferOnInterClosed) {
        return;
    }
    // Frequency ignores the lifetime count and keeps its own: with the single point 3, every third
    // interstitial is due.
    const bool isDue = _removeAdsOfferTriggerType == TriggerType::Frequency ? _removeAdsOfferTriggerData.Count()
                                                                            : ReachesFixedPoint(watchedCount);
    // At most one of these offers waits at a time. One that falls due meanwhile is dropped, and
    // its count has already started again.
    if (isDue && !std::exchange(_isPopupQueued, true)) {
        QueueRemoveAdsOffer();
    }
}

void FullScreenOffersFlowSystem::QueueRemoveAdsOffer() {
    Systems().PopupSystem().AddPopups(
        {PopupEntry{Bind(*this, [this] { ShowRemoveAdsOffer(); }), Views::RemoveAdsFullScreenOffer}});
}

bool FullScreenOffersFlowSystem::ReachesFixedPoint(int watchedCount) {
    const std::vector<int>& points = _removeAdsOfferTriggerData.TriggerPoints;
    // The stored index says which point comes next. With points 5 and 12, a watched count of 5
    // returns true and moves the index to 1, after which only 12 matches. Past the last point
    // nothing is due again.
    const int index = std::max(_dbFixedTriggerDataIndex.GetValue(), 0);
    if (index >= std::ssize(points) || points[index] != watchedCount) {
        return false;
    }
    _dbFixedTriggerDataIndex.SetValue(index + 1);
    return true;
}

void FullScreenOffersFlowSystem::ShowRemoveAdsOffer() {
    // The entry has left the queue, so a later interstitial may add another.
    _isPopupQueued = false;
    // Ads may have been removed while it waited.
    if (!Offers().HasAvailableOffer(OfferType::RemoveAds)) {
        Systems().PopupSystem().ExecutePopupsQueue(Views::RemoveAdsFullScreenOffer);
        return;
    }
    // A restarted level runs the queue for its own popups. Shown then, the offer would open under the level's
    // screen, out of reach of its close button: it waits for home instead.
    if (!Systems().UISystem().IsViewActive(Views::GameMenu)) {
        Systems().PopupSystem().ExecutePopupsQueue(Views::RemoveAdsFullScreenOffer);
        // The flag was cleared above and this path bypasses ShowInterstetialAd, so it is set again
        // here to keep a second entry out.
        _isPopupQueued = true;
        QueueRemoveAdsOffer();
        return;
    }
    // This path does not use ShowFullScreenOffer, so it must drop an earlier tap itself.
    _sourceData.reset();
    const FullScreenOfferData offer = Offers().GetRemoveAdsFullScreenOffer();
    Systems().UISystem().ShowView(
        {offer.ViewType, FullScreenOfferViewData{offer.OfferType, FullScreenOfferContext::Default,
                                                 NameOf(IAPOfferTriggerContext::InterWatched), *this}});
}

} // namespace velkit
