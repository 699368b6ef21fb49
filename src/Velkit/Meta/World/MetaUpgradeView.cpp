/*
 * Runs the screen where holding a button pours meta currency into the current world. Press and
 * release start and stop the Hold routine, which asks the meta system for one update per interval.
 * Unlock swaps a built world for the next one, and Closing waits for that swap before it gives the
 * stage back to the home view and hides the screen. These routines overlap in time and meet only
 * through the shared flags, which Show resets at each opening.
 */
#include "Velkit/Meta/World/MetaUpgradeView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/IMetaView.h"
#include "Velkit/Meta/World/BaseMetaWorld.h"
#include "Velkit/Meta/World/IMetaUpgrade.h"
#include "Velkit/Meta/World/WorldTexts.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace velkit {
namespace {

constexpr float MoveInOffset = 600;
constexpr float MoveInSeconds = 1;
constexpr float MoveOutOffset = 1800;
constexpr float MoveOutSeconds = 0.5f;
constexpr float BannerSeconds = 0.25f;
/// How far a world travels off the stage when the next takes its place, in canvas units.
constexpr float WorldSlide = 1700;
constexpr float WorldSlideSeconds = 0.5f;
const Vec3 WorldParticlesPlace{0, 10, 0};

} // namespace

void MetaUpgradeView::Initialize() {
    BaseFullScreenView::Initialize();
    // Read before any slide has moved them. MoveIn and MoveOut both count from these heights, so
    // repeated slides can't drift.
    _defaultButtonHeight = _viewRefs.Footer->AnchoredPosition().y;
    _defaultHeaderHeight = _viewRefs.Header->AnchoredPosition().y;
    _metaSystem = &Systems().MetaSystem();
    _currencySystem = &Systems().CurrencySystem();
    _metaUpgradeSystem = &_metaSystem->GetMetaUpgradeSystem(this);
}

void MetaUpgradeView::RegisterEvents() {
    Node& button = *_viewRefs.UpgradeButton;
    // Subscribes only when the component is first added, so a second call can't make each press
    // count twice.
    if (!button.TryGet<ui::PointerEvents>()) {
        auto& events = button.Add<ui::PointerEvents>();
        events.OnDown.Subscribe(*this, [this] { OnButtonPress(); });
        events.OnUp.Subscribe(*this, [this] { OnButtonRelease(); });
    }
}

void MetaUpgradeView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { StartRoutine(CloseByButton()); });
}

void MetaUpgradeView::Show(const std::any& model) {
    BaseFullScreenView::Show();
    _metaViewHandler = ModelAs<Ref<IMetaWorldView>>(model);
    // The world may have changed since the last visit.
    _metaSystem->GetMetaUpgradeSystem(this);
    EnterWith([this] { MoveIn(); });
    ShowCloseButton(false);
    _canUpgrade = true;
    _isClosing = false;
    _isUnlocking = false;
    _isHolding = false;
    // Without this, a press left over from the last visit could let EnableMetaUpdate start pouring
    // untouched.
    _isUpdateButtonReleased = true;
    _viewRefs.UpgradeButton->SetInteractable(true);
    _viewRefs.MetaBanner->SetLocalScale(1);
    _viewRefs.WorldCompleteAnimator->Play("Idle");
    // Taken once per opening as the full mark that ShowBalance measures against.
    _upgradeButtonTotalAmount = _currencySystem->GetCurrency(CurrencyType::MetaCurrency);
    _viewRefs.UpgradeButtonFill->SetFillAmount(1);
    _viewRefs.MetaCurrencyText->SetText(fmt::format("{}", _upgradeButtonTotalAmount));
}

void MetaUpgradeView::ShowCloseButton(bool state) {
    _viewRefs.CloseButton->SetActive(state);
}

void MetaUpgradeView::MoveIn() {
    _metaViewHandler->MoveOut();
    // Ends a slide still under way, so that two tweens don't pull the same header and footer in
    // opposite directions.
    _moves.Reset();
    ui::Node& header = *_viewRefs.Header;
    ui::Node& footer = *_viewRefs.Footer;
    header.SetAnchoredY(_defaultHeaderHeight + MoveInOffset);
    footer.SetAnchoredY(_defaultButtonHeight - MoveInOffset);
    SetState(true);
    tween::AnchoredMoveY(header, _defaultHeaderHeight, MoveInSeconds).Ease(Ease::OutBack).Owner(_moves);
    tween::AnchoredMoveY(footer, _defaultButtonHeight, MoveInSeconds).Ease(Ease::OutBack).Owner(_moves);
}

void MetaUpgradeView::MoveOut() {
    _moves.Reset();
    ui::Node& header = *_viewRefs.Header;
    ui::Node& footer = *_viewRefs.Footer;
    header.SetAnchoredY(_defaultHeaderHeight);
    footer.SetAnchoredY(_defaultButtonHeight);
    tween::AnchoredMoveY(header, _defaultHeaderHeight + MoveOutOffset, MoveOutSeconds).Ease(Ease::InBack).Owner(_moves);
    tween::AnchoredMoveY(footer, _defaultButtonHeight - MoveOutOffset, MoveOutSeconds).Ease(Ease::InBack).Owner(_moves);
}

void MetaUpgradeView::OnButtonPress() {
    // A refused press also leaves the button marked as released, so EnableMetaUpdate won't pick it
    // up later.
    if (!_canUpgrade) {
        return;
    }
    _isUpdateButtonReleased = false;
    StartHolding();
}

void MetaUpgradeView::OnButtonRelease() {
    _isUpdateButtonReleased = true;
    _metaSystem->EndMetaUpdate();
    _isHolding = false;
}

void MetaUpgradeView::StartHolding() {
    _metaSystem->StartMetaUpdate();
    _isHolding = true;
    // One routine at a time: a resume while the last one still waits would double the pace.
    _hold.Stop();
    _hold = StartRoutine(Hold());
}

Routine MetaUpgradeView::Hold() {
    // Read once per hold, so a change of speed counts from the next StartHolding.
    const double interval = _metaSystem->MetaUpgradeSpeed();
    while (_isHolding && _canUpgrade) {
        // The update comes before the wait, so even a short tap makes one. At an interval of 0.1
        // s, a hold of 0.35 s makes four: at 0, 0.1, 0.2 and 0.3 s.
        _metaSystem->UpdateMeta();
        ShowBalance();
        co_await Seconds(interval);
    }
}

void MetaUpgradeView::ShowBalance() {
    const int balance = _currencySystem->GetCurrency(CurrencyType::MetaCurrency);
    _viewRefs.MetaCurrencyText->SetText(fmt::format("{}", balance));
    // With 200 at the opening and 50 left, the bar stands at a quarter. An opening balance of 0
    // shows an empty bar and avoids the division.
    _viewRefs.UpgradeButtonFill->SetFillAmount(
        _upgradeButtonTotalAmount > 0 ? static_cast<float>(balance) / static_cast<float>(_upgradeButtonTotalAmount)
                                      : 0);
}

void MetaUpgradeView::SetMetaProgress(float progress) {
    // The text takes a percentage and the bar a fraction: 0.4 gives 40 and 0.4.
    _viewRefs.ProgressText->SetText(Key::WorldMeta_Progress, {progress * 100});
    _viewRefs.FillBar->SetFillAmount(progress);
}

void MetaUpgradeView::SetMetaName(const std::string& name) {
    _viewRefs.MetaName->SetText(WorldName({.MetaWorldName = name}));
}

void MetaUpgradeView::PlayConfetti(Vec3 position) {
    // Pauses the pouring but not the press: _isUpdateButtonReleased stays as it is, so
    // EnableMetaUpdate can go on if the button is still down.
    _isHolding = false;
    _viewRefs.ConfettiParticles->GetNode().SetPosition(position);
    _viewRefs.ConfettiParticles->Play();
}

void MetaUpgradeView::EnableMetaUpdate() {
    if (_isUpdateButtonReleased || !_canUpgrade) {
        return;
    }
    StartHolding();
}

void MetaUpgradeView::PlayWorldCompleteParticles() {
    _viewRefs.WorldParticles->GetNode().SetLocalPosition(WorldParticlesPlace);
    _viewRefs.WorldParticles->Play();
}

// Either value starts the closing.
void MetaUpgradeView::SetCloseButtonState(bool /*state*/) {
    StartRoutine(Closing());
}

Routine MetaUpgradeView::Closing() {
    _isClosing = true;
    // Set before the first wait, so no press or resume can start a new hold while the screen is
    // leaving.
    _canUpgrade = false;
    _metaSystem->EndMetaUpdate();
    _isHolding = false;
    // A world built with the last gems first makes way for the next, which the hidden screen could not do.
    co_await Until([this] { return !_isUnlocking; });
    co_await RealSeconds(0.5);
    MoveOut();
    // As long as MoveOutSeconds, so the header and footer are gone before the home view comes
    // back.
    co_await RealSeconds(0.5);
    _metaViewHandler->MoveIn();
    co_await RealSeconds(1);
    Systems().UISystem().HideView(Views::MetaUpgradeView);
}

Routine MetaUpgradeView::CloseByButton() {
    MoveOut();
    co_await RealSeconds(0.5);
    _metaViewHandler->MoveIn();
    Systems().UISystem().HideView(Views::MetaUpgradeView);
}

void MetaUpgradeView::UnlockNextWorld() {
    StartRoutine(Unlock());
}

// Counted from the call: the old header and footer leave at 0.1 s, the banner comes in at 0.6 s,
// the old world slides off at 2.1 s, the next one appears at 2.6 s and the routine ends at 3.1 s.
Routine MetaUpgradeView::Unlock() {
    _isUnlocking = true;
    _canUpgrade = false;
    _viewRefs.UpgradeButton->SetInteractable(false);
    co_await RealSeconds(0.1);
    _viewRefs.WorldCompleteParticles->Play();
    MoveOut();
    tween::Scale(_viewRefs.MetaBanner, 0, BannerSeconds).Ease(Ease::InBack);
    co_await RealSeconds(0.5);
    _viewRefs.WorldCompleteAnimator->SetTrigger(std::string(WorldCompleteBannerInKey));

    co_await RealSeconds(1.5);
    // Asked once, before the next world is spawned, so that every later branch goes by the same
    // answer.
    const bool allUnlocked = _metaSystem->AllWorldsUnlocked();
    if (!allUnlocked) {
        if (BaseMetaWorld* completed = _metaUpgradeSystem->GetMetaWorld()) {
            // The callback holds the old world itself, since GetMetaWorld may return the next one
            // by then. The ref is checked there in case the world has been destroyed meanwhile.
            Ref<BaseMetaWorld> world = *completed;
            tween::LocalMoveX(completed->GetNode(), -WorldSlide, WorldSlideSeconds)
                .Ease(Ease::InBack)
                .Owner(*this)
                .OnComplete([this, world] {
                    if (world) {
                        world->Reset();
                        world->GetNode().Destroy();
                    }
                    tween::Scale(_viewRefs.MetaBanner, 1, BannerSeconds).Ease(Ease::OutBack).Delay(1);
                    _viewRefs.WorldCompleteAnimator->SetTrigger(std::string(WorldCompleteBannerOutKey));
                });
        }
    }

    co_await RealSeconds(0.5);
    _metaUpgradeSystem->SpawnNextMetaWorld();
    if (BaseMetaWorld* next = _metaUpgradeSystem->GetMetaWorld()) {
        // The header is off the screen at this point, so the new name and progress change unseen.
        SetMetaProgress(_metaUpgradeSystem->GetMetaProgress());
        SetMetaName(next->WorldData.MetaWorldName);
        _metaViewHandler->UpdateBgColor();
        _metaUpgradeSystem->ResetTransform(next->GetNode(), true);
        _metaUpgradeSystem->SetWorldState(true);
        _viewRefs.UpgradeButton->SetInteractable(true);
        if (!allUnlocked) {
            Node& node = next->GetNode();
            // Read after ResetTransform, which has to settle the place first. With a resting x of
            // 0 the world starts at 1700 and slides back to 0, and the particles play when it
            // arrives.
            const Vec3 rest = node.LocalPosition();
            node.SetLocalPosition(rest + Vec3(WorldSlide, 0, 0));
            tween::LocalMoveX(node, rest.x, WorldSlideSeconds).Ease(Ease::OutBack).OnComplete([this] {
                PlayWorldCompleteParticles();
            });
        }
    }

    co_await RealSeconds(0.5);
    // Cleared before the check for closing, because Closing waits for this flag and would
    // otherwise never go on.
    _isUnlocking = false;
    // Built with the last gems, the world leaves the screen to close.
    if (_isClosing) {
        co_return;
    }
    if (!allUnlocked) {
        MoveIn();
    }
    // Comes last: the button already takes input during the slide, and until now OnButtonPress
    // turns those presses away.
    _canUpgrade = true;
}

} // namespace velkit
