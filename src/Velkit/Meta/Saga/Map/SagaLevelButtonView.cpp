/*
 * Builds a map cell that holds both a level and a gate, and shows the one its data asks for. Show
 * clears what the last use left behind before it picks a side. Taps on either view come back here
 * as handler calls and go on to the scroller and the meta system. The meta system is set once in
 * Create, the scroller at each Show.
 */
#include "Velkit/Meta/Saga/Map/SagaLevelButtonView.h"

#include "Velkit/MainMenu/MainMenuViewThemeConfigs.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/Widgets/Themed.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

/// The gate's bubble is read before the map scrolls away from it.
constexpr float ReadingSeconds = 1;

} // namespace

SagaLevelButtonView& SagaLevelButtonView::Create(Node& parent, SagaGatedMeta& meta) {
    return Instantiate<SagaLevelButtonView, ui::Node>(parent, "Cell", [&](ui::Node& root, SagaLevelButtonView& cell) {
        cell._metaSystem = meta;
        cell._group = root.Group();
        // The order of creation is the order of drawing: scenery at the back, bubbles in front.
        cell._scenery = SagaScenery::Create(root);
        cell._levelView = SagaLevelView::Create(root);
        cell._gateView = SagaGateView::Create(root);
        cell._gateInfoView = SagaInfoBubble::Create(root, 250);
        cell._levelInfoView = SagaInfoBubble::Create(root, 310);
        widgets::Themed(root, [&cell](const ThemeData& theme) {
            cell._gateView->ApplyTheme(theme.Get<MainMenuViewThemeConfigs>());
            cell._levelView->ApplyTheme(theme.Get<MainMenuViewThemeConfigs>());
        });
    });
}

void SagaLevelButtonView::Show(const SagaGatedLevelButtonViewData& data, ISagaMapScrollView& scrollerView) {
    _buttonViewData = data;
    _scrollerView = scrollerView;
    // A fade still running would pull the alpha down again after the next line.
    _fade.Kill();
    _group->SetAlpha(1);
    _gateInfoView->Reset();
    _levelInfoView->Reset();
    _gateView->ResetGate();
    _gateView->HideView();
    _levelView->ResetState();
    // Has to follow ResetState, which turns the node on; otherwise a gate cell would show a level
    // as well.
    _levelView->GetNode().SetActive(false);
    _scenery->SetActive(!data.ButtonData.IsGate);
    if (data.ButtonData.IsGate) {
        _gateView->Show(data, *this);
    } else {
        _scenery->Show(Level());
        _levelView->Show(data, *this);
    }
}

void SagaLevelButtonView::FadeOut(float seconds) {
    _fade = tween::Fade(_group, 0, seconds);
}

void SagaLevelButtonView::ShowLevelInfoView() {
    _levelView->ActivateLevelButton(true);
    // Stays open until HideInfoView, whereas the gate's bubble hides itself.
    _levelInfoView->Open(_buttonViewData.IsLevelPlayed ? _viewConfigs.ReplayLevelInfoText : _viewConfigs.LevelInfoText,
                         false);
}

void SagaLevelButtonView::ShowGateInfoView() {
    _gateInfoView->Open(_viewConfigs.GateInfoText(_metaSystem->GetRemainingStars()), true);
}

void SagaLevelButtonView::OnLevelButtonClick() {
    // Copied first, so both calls get the same number even if the first one shows this cell anew.
    const int level = Level();
    PlayButtonImpact();
    _scrollerView->LevelButtonClicked(level);
    _metaSystem->LevelButtonClicked(level);
}

void SagaLevelButtonView::ExplainGate(float delay, bool isGateClicked) {
    PlayButtonImpact();
    ShowGateInfoView();
    // The gate sends a delay of 1 s, so the map scrolls after 2 s, when the bubble's 1.4 s are
    // over.
    _scrollerView->ScrollToActiveLevelAndShowInfo(delay + ReadingSeconds, isGateClicked);
}

} // namespace velkit
