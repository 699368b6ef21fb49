/*
 * Builds a cell that can be a level, a gate or bare scenery, and switches it between them. Create
 * makes the parts for all three roles together, so a cell that the list reuses changes its role
 * without being rebuilt. Each way of showing stores the new data, runs Clear to end what the last
 * role left, then sets the scenery and the part it needs.
 */
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedLevelButtonView.h"

#include "Velkit/MainMenu/MainMenuViewThemeConfigs.h"
#include "Velkit/Meta/Saga/Map/SagaMapFrame.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {
namespace {

/// The gate's bubble is read before the map scrolls away from it.
constexpr float ReadingSeconds = 1;

/// Whether a cell stands above the map's focus line, so high that a bubble over it would run under the header.
bool IsAboveFocusLine(const ui::ListCell& cell) {
    // The list is two nodes up, past its content node. A cell outside a list or without a data
    // index has no place to measure and counts as not too high.
    const Node* content = cell.GetNode().Parent();
    const auto* list = dynamic_cast<const ui::RecyclingList*>(content ? content->Parent() : nullptr);
    if (!list || cell.DataIndex() < 0) {
        return false;
    }
    // This is the row's middle, measured from the top of the view: were cells 200 tall, a row at
    // 1000 under an offset of 700 would have it at 400.
    return list->PositionOf(cell.DataIndex()) + SagaCellHeight / 2 - list->Offset() < SagaMapFrame::ClearLine;
}

} // namespace

BasicSagaGatedLevelButtonView& BasicSagaGatedLevelButtonView::Create(Node& parent) {
    return Instantiate<BasicSagaGatedLevelButtonView, ui::Node>(
        parent, "Cell", [](ui::Node& root, BasicSagaGatedLevelButtonView& cell) {
            cell._scenery = SagaScenery::Create(root);
            cell._levelView = BasicSagaLevelButtonView::Create(root);
            cell._gateView =
                Instantiate<BaseSagaGateView, ui::Node>(root, "GateView", [](ui::Node& gate, BaseSagaGateView& view) {
                    BuildSagaGate(gate.Stretch(), view.Refs());
                });
            cell._gateInfoView = SagaInfoBubble::Create(root, 250);
            cell._levelInfoView = SagaInfoBubble::Create(root, 310);
            widgets::Themed(root, [&cell](const ThemeData& theme) {
                cell._gateView->ApplyTheme(theme.Get<MainMenuViewThemeConfigs>());
            });
        });
}

// Leaves the scenery as it is, so each caller sets it afterwards.
void BasicSagaGatedLevelButtonView::Clear() {
    _gateInfoView->Reset();
    _levelInfoView->Reset();
    _gateView->ResetGate();
    _gateView->HideView();
    _levelView->ResetState();
    _levelView->GetNode().SetActive(false);
}

void BasicSagaGatedLevelButtonView::Show(const BasicSagaGatedLevelButtonViewData& data,
                                         ISagaMapScrollView& scrollerView) {
    _buttonViewData = data;
    // OnGateClicked needs this view, and it is set here alone. That is enough, as ShowLevel and
    // ShowFiller leave IsGate false.
    _scrollerView = scrollerView;
    Clear();
    _scenery->SetActive(!data.ButtonData.IsGate);
    if (data.ButtonData.IsGate) {
        _gateView->Show(data.IsGateFillBarActive, *this);
    } else {
        _scenery->Show(Level());
        _levelView->Show(data);
    }
}

void BasicSagaGatedLevelButtonView::ShowLevel(int level, MetaSagaButtonState buttonState) {
    // A whole new record, so nothing of a gate shown before remains. Its CanHaveFillBar is false,
    // even for levels whose button does show a road.
    _buttonViewData = {.ButtonData = {.Level = level}, .ButtonState = buttonState};
    Clear();
    _scenery->SetActive(true);
    _scenery->Show(level);
    _levelView->Show(level, buttonState);
}

void BasicSagaGatedLevelButtonView::ShowFiller(int level) {
    // Level() answers with the scenery's number, which may match a listed level, so a search by
    // level must tell the two apart by other means.
    _buttonViewData = {.ButtonData = {.Level = level}};
    Clear();
    _scenery->SetActive(true);
    _scenery->Show(level);
}

void BasicSagaGatedLevelButtonView::ShowLevelInfoView() {
    _levelView->ActivateLevelButton(true);
    _levelInfoView->Open(_viewConfigs.LevelInfoText, false);
}

void BasicSagaGatedLevelButtonView::OpenGateInfo() {
    _gateInfoView->Open(_viewConfigs.GateLevelsInfoText, true, IsAboveFocusLine(*this));
}

void BasicSagaGatedLevelButtonView::OnLevelButtonClick() {
    PlayButtonImpact();
}

void BasicSagaGatedLevelButtonView::OnGateClicked(float delay) {
    PlayButtonImpact();
    OpenGateInfo();
    // A delay of 0.5 is handed on as 1.5.
    _scrollerView->ScrollToActiveLevelAndShowInfo(delay + ReadingSeconds, true);
}

// Opens the same bubble as a tap but leaves the map where it is, so the delay is not needed.
void BasicSagaGatedLevelButtonView::OnGateFtue(float /*delay*/) {
    PlayButtonImpact();
    OpenGateInfo();
}

} // namespace velkit
