/*
 * Starts the game on a test's own levels and turns taps, waits and queries into calls on the
 * running game. Start puts the levels in place, launches, and then swaps in a plain revive view
 * and the scripted boosters. The waits poll the live board, so the queries after them read its
 * current state.
 */
#include "game/board/BoardTest.h"

#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Revive/ReviveViewData.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/UI/BaseUIView.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/ViewTemplate.h"

namespace {

/// Takes the place of the revive screen, whose buttons and prices are not the board's concern.
class ReviveOffer : public BaseUIView<BaseUIViewRefs> {
public:
    void Show(const std::any& model) override {
        Offer = ModelAs<ReviveViewData>(model);
        BaseUIView::Show(model);
    }

    ReviveViewData Offer;
};

Node& CreateReviveOffer(Node& parent) {
    return AddView<ReviveOffer>(parent, "Revive", [](ui::Node&, BaseUIViewRefs&) {}).GetNode();
}

} // namespace

void BoardTest::Start(const QuivarnLevelData& first, const QuivarnLevelData& later) {
    UseBoard(1, first);
    UseBoard(2, later);
    UseBoard(3, later);
    Game.Launch();
    Templates::Register(NameOf(Views::Revive), CreateReviveOffer);
    WaitForInput();
    Systems().Set<IBoosterSystem>(Boosters);
}

void BoardTest::GoToLevel(int index) {
    Systems().LevelSystem().JumptoLevel(index, 0);
    Systems().GameSystem().LoadGame();
    // The old board may still meet the condition of WaitForInput, so the load gets two frames to
    // begin first.
    Step(2);
    WaitForInput();
}

void BoardTest::WaitForInput() {
    // The controller is checked first because BoardCamera dereferences it.
    WaitUntil([] { return FindQuivarnController() && BoardCamera().IsInGamePlay() && Blockers().empty(); });
}

void BoardTest::Settle() {
    WaitUntil([] { return !Arrows().IsAnyArrowMoving(); });
}

BoardTest::Ids BoardTest::ArrowIds() {
    Ids ids;
    for (const auto& [id, arrow] : Arrows().Arrows()) {
        // A twin is listed under both of its ids, say 1 and 2, and is counted at 1 alone.
        if (arrow->GetArrowIds().front() == id) {
            ids.push_back(id);
        }
    }
    return ids;
}

void BoardTest::Play(int arrowId) {
    Game.TapArrow(arrowId);
    Settle();
}

void BoardTest::Use(BoosterType booster) {
    Boosters.Armed = booster;
    Puzzle().ApplyBooster(booster);
}

bool BoardTest::IsReviveOffered() {
    return Systems().UISystem().IsViewActive(Views::Revive);
}

void BoardTest::AcceptRevive() {
    // The offer is copied, so its callback can still be called after the view is hidden.
    const ReviveViewData offer = Systems().UISystem().GetView(Views::Revive).As<ReviveOffer>().Offer;
    Systems().UISystem().HideView(Views::Revive);
    offer.ReviveCallback(ReviveSelection::Coins);
}

int BoardTest::StarsLeft() {
    return Systems().LevelSystem().StarMode().StarSystem().RemainingStars();
}

int BoardTest::LevelsWon() {
    return Systems().LevelSystem().MaxUnlockedLevel();
}
