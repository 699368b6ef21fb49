/*
 * Plays the part of an ad service with house cards, and reports each step through the events of
 * the ad's format. A load stores one ad for its format, and showing takes it out, covers the game
 * and runs a countdown on the card. Banners skip that store and keep trying until one is up or is
 * no longer wanted. Most requests do their work in a deferred call, which looks at the service's
 * state at that moment, so callers learn the outcome from events or a future. Consent and the
 * count of cards shown are saved.
 */
#include "engine/core/Format.h"
#include "engine/ui/UiTweens.h"
#include "platform/IAdMediation.h"
#include "platform/local/HouseAds.h"
#include "platform/local/LocalService.h"
#include "platform/local/SystemSheet.h"

namespace platform {
namespace {

const ServiceName Name("ads");
constexpr int InterstitialSeconds = 2;
constexpr int RewardedSeconds = 5;
constexpr float BannerRetrySeconds = 10;

struct AdsState {
    bool HasUserConsent = false;
    int CardsShown = 0;
    RECORD_FIELDS(HasUserConsent, CardsShown);
};

/// Shows house cards. It starts in any state: offline it has no ads, and failing it cannot load or display them.
class LocalAdMediation final : public LocalService, public IAdMediation {
public:
    LocalAdMediation() : LocalService(Name) {}

    void Initialize() override {
        Later([this] {
            // However often this is called, the event fires once. The flag is set first, so a
            // handler already sees the service as initialised.
            if (!std::exchange(_isInitialized, true)) {
                OnSdkInitialized.Fire();
            }
        });
    }

    bool IsInitialized() const override { return _isInitialized; }

    void Load(AdFormat format, const std::string& adUnit) override {
        Later([this, info = AdInfo{format, adUnit, "House"}] {
            if (!IsWorking()) {
                Events(info.Format).LoadFailed.Fire(info, LoadError());
                return;
            }
            // One ad is held for each format; loading again replaces it.
            _loaded[info.Format] = info;
            Events(info.Format).Loaded.Fire(info);
        });
    }

    // A loaded ad is kept while offline and is ready again afterwards. In a failing state it still
    // counts as ready, and the failure comes when it is shown.
    bool IsReady(AdFormat format) const override {
        return _loaded.contains(format) && State() != ServiceState::Offline;
    }

    void Show(AdFormat format, const std::string& placement, const Json& customData) override {
        const bool isReady = IsReady(format);
        // Taking the ad out at once means that a second request needs another load. When not
        // ready, nothing is taken, and the info starts with the format alone.
        AdInfo info = isReady ? _loaded.extract(format).mapped() : AdInfo{format};
        info.Placement = placement;
        info.CustomData = customData;
        // The game is covered from the request on, however long the card takes.
        Later([this, info, isReady, cover = Ref(sheet::Cover("HouseAd"))] {
            if (isReady && IsWorking()) {
                StartRoutine(*cover, Play(BuildHouseCard(*cover, NextTurn()), info));
                return;
            }
            cover->Destroy();
            // An ad that was ready at the request but met a service that no longer works gives
            // DisplayFailed; one that was not loaded, or was asked for offline, gives NotReady.
            const AdErrorCode code = isReady ? AdErrorCode::DisplayFailed : AdErrorCode::NotReady;
            Events(info.Format).DisplayFailed.Fire(info, {code, "The ad could not be displayed"});
        });
    }

    void ShowBanner(const std::string& adUnit) override {
        _wantsBanner = true;
        LoadBanner({AdFormat::Banner, adUnit, "House"});
    }

    void HideBanner() override {
        // Clearing the wish stops a load that is already under way, and killing the retry stops
        // one that is waiting. The reference is emptied so that a later request can build a new
        // banner.
        _wantsBanner = false;
        _bannerRetry.Kill();
        if (const Ref<ui::Node> banner = std::exchange(_banner, nullptr)) {
            banner->Destroy();
        }
    }

    float AdaptiveBannerHeight(float /*width*/) const override { return HouseBannerHeight; }

    Future<> ShowConsentForm() override {
        const Promise<> closed;
        // The lambda's copy of the promise settles the future returned below: it fails if the form
        // cannot open, and otherwise resolves once the player answers, whichever the answer.
        Later([this, closed] {
            if (IsWorking()) {
                OpenConsentForm(closed);
            } else {
                closed.Fail("The consent form could not be loaded");
            }
        });
        return closed.GetFuture();
    }

    bool HasUserConsent() const override { return _state.HasUserConsent; }

    void ShowDebugger() override {
        auto& cover = sheet::Cover("MediationDebugger");
        auto& column = sheet::Rise(cover, "Ad mediation");
        sheet::Entry(column, "Service", NameOf(State()));
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            sheet::Entry(column, NameOf(format), IsReady(format) ? "Ready" : "Not loaded");
        }
        sheet::Entry(column, "Banner", _banner ? "Shown" : "Hidden");
        sheet::Entry(column, "Consent", HasUserConsent() ? "Given" : "Not given");
        sheet::Entry(column, "Cards shown", std::to_string(_state.CardsShown));
        sheet::Button(column, "Close", "Close").OnClick.Subscribe(cover, [&cover] { cover.Destroy(); });
    }

private:
    // Meant for a service that is not working: any such state other than offline is reported as
    // having no ad.
    AdError LoadError() const {
        return State() == ServiceState::Offline ? AdError{AdErrorCode::NoNetwork, "There is no connection"}
                                                : AdError{AdErrorCode::NoFill, "There is no ad to show"};
    }

    // Returns the count from before this card and saves the new one at once, so the creatives
    // carry on in turn on the next run. With 4 shown, it returns 4 and stores 5. Banners and full
    // cards share the count.
    int NextTurn() {
        const int turn = _state.CardsShown++;
        Save(_state);
        return turn;
    }

    void AnnounceDisplay(const HouseCard& card, const AdInfo& info) {
        card.Creative->OnClick.Subscribe(*this, [this, info] { Events(info.Format).Clicked.Fire(info); });
        Events(info.Format).Displayed.Fire(info);
        // House ads earn nothing, unless the service's "revenue" names a price in dollars.
        AdInfo paid = info;
        if (const Json revenue = Setting("revenue"); revenue.IsNumber()) {
            paid.Revenue = revenue.AsDouble();
        }
        Events(info.Format).RevenuePaid.Fire(paid);
    }

    /// What closing the card does. Made outside `Play`, as clang-tidy takes a lambda copied in a routine for one of
    /// the routine's parameters.
    auto Closer(Ref<ui::Node> root, AdInfo info) {
        // Serves both ways of leaving a card, so Hidden follows either; only an earlier
        // RewardReceived tells a finished rewarded card from an abandoned one.
        return [this, root, info] {
            root->Destroy();
            Later([this, info] { Events(info.Format).Hidden.Fire(info); });
        };
    }

    // Takes its parameters by value, because the routine goes on after the caller has returned and
    // references could dangle.
    Routine Play(HouseCard card, AdInfo info) {
        const bool isRewarded = info.Format == AdFormat::Rewarded;
        card.Close->OnClick.Subscribe(*this, Closer(card.Root, info));
        card.Abandon->OnClick.Subscribe(*this, Closer(card.Root, info));
        // A rewarded card can be left from the start, whereas an interstitial offers no button
        // until its countdown ends.
        card.Abandon->SetActive(isRewarded);
        AnnounceDisplay(card, info);

        const int seconds = isRewarded ? RewardedSeconds : InterstitialSeconds;
        for (int left = seconds; left > 0; --left) {
            card.Status->SetContent(
                Format(sheet::Say(isRewarded ? "Your reward in {0}" : "You can close this in {0}"), left));
            // The bar aims at the end of the current second: over 5 seconds the targets are 0.2,
            // 0.4, 0.6, 0.8 and 1, and over 2 seconds 0.5 and 1.
            const float watched = static_cast<float>(seconds - left + 1) / static_cast<float>(seconds);
            // Each fill lasts one second and paces the loop. Unscaled time keeps the countdown
            // going when the game's own time is slowed or stopped.
            co_await tween::Fill(*card.Progress, watched, 1).Ease(Ease::Linear).Unscaled().Finished();
        }

        card.Status->SetContent(sheet::Say(isRewarded ? "Reward earned" : "Thanks for watching"));
        card.Abandon->SetActive(false);
        card.Close->SetActive(true);
        // Abandoning destroys the root, so a card left early earns nothing. The reward comes when
        // the countdown ends, before the player closes the card.
        if (isRewarded && !card.Root->IsDestroyed()) {
            Events(info.Format).RewardReceived.Fire(info);
        }
    }

    void LoadBanner(const AdInfo& info) {
        // A new request replaces a waiting retry, so that two chains of retries never run side by
        // side.
        _bannerRetry.Kill();
        Later([this, info] {
            // The banner may have been hidden, or another put up, since this was deferred.
            if (!_wantsBanner || _banner) {
                return;
            }
            if (!IsWorking()) {
                // Set before the event fires, so that a handler which hides the banner also
                // cancels this retry. LoadFailed is fired at each failed attempt.
                _bannerRetry = tween::DelayedCall(*this, BannerRetrySeconds, [this, info] { LoadBanner(info); });
                Events(info.Format).LoadFailed.Fire(info, LoadError());
                return;
            }
            const HouseCard card = BuildHouseBanner(NextTurn());
            _banner = card.Root;
            Events(info.Format).Loaded.Fire(info);
            AnnounceDisplay(card, info);
        });
    }

    void OpenConsentForm(const Promise<>& closed) {
        auto& cover = sheet::Cover("ConsentForm");
        auto& column = sheet::Rise(cover, "Your privacy");
        sheet::Entry(column, "Personalised ads", HasUserConsent() ? "On" : "Off");
        sheet::Paragraph(column, "May ads be chosen to suit you? You see as many either way. The ads on this device "
                                 "are the game's own cards, and no data leaves it.");
        const auto answer = [this, &cover, closed](bool consents) {
            return [this, &cover, closed, consents] {
                // The answer is stored before the promise resolves, so whoever waits on the form
                // reads the new consent.
                _state.HasUserConsent = consents;
                Save(_state);
                cover.Destroy();
                closed.Resolve();
            };
        };
        auto& choices = ui::Row(column, {.Gap = 48}).FillWidth();
        sheet::Button(choices, "Refuse", "Don't allow").OnClick.Subscribe(cover, answer(false));
        sheet::Button(choices, "Allow", "Allow").OnClick.Subscribe(cover, answer(true));
    }

    bool _isInitialized = false;
    // The base must be named, since this class's own Load hides the one that reads saved state.
    AdsState _state = LocalService::Load<AdsState>();
    std::map<AdFormat, AdInfo> _loaded;
    // What the game asked for, as against the banner actually on screen; the two differ while a
    // load or a retry is pending.
    bool _wantsBanner = false;
    Ref<ui::Node> _banner;
    Tween _bannerRetry;
};

} // namespace

std::unique_ptr<IAdMediation> IAdMediation::CreateDefault() {
    return std::make_unique<LocalAdMediation>();
}

} // namespace platform
