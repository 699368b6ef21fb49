#include "game/board/BoardTest.h"

#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Revive/ReviveViewData.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/BaseUIView.h"
#include "Velkit/UI/ViewTemplate.h"
#include "app/Launch.h"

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

void BoardTest::Override(std::string path, std::string json) {
    _setUp.AssetOverrides.emplace_back(std::move(path), std::move(json));
}

void BoardTest::Start(const QuivarnLevelData& first, const QuivarnLevelData& later) {
    Override("levels/main/001.json", ToJson(first).Dump());
    Override("levels/main/002.json", ToJson(later).Dump());
    Override("levels/main/003.json", ToJson(later).Dump());
    Relaunch(_setUp);
    app::Launch();
    Templates::Register(NameOf(Views::Revive), CreateReviveOffer);
    Board.WaitForInput();
    Systems().Set<IBoosterSystem>(Boosters);
}

void BoardTest::GoToLevel(int index) {
    Systems().LevelSystem().JumptoLevel(index, 0);
    Systems().GameSystem().LoadGame();
    Step(2);
    Board.WaitForInput();
}

void BoardTest::WaitUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 600 && !condition(); ++frame) {
        Step();
    }
    ASSERT_TRUE(condition());
}

void BoardTest::Play(int arrowId) {
    Board.TapArrow(arrowId);
    Settle();
}

void BoardTest::Use(BoosterType booster) {
    Boosters.Armed = booster;
    Puzzle().ApplyBooster(booster);
}

bool BoardTest::IsReviveOffered() { return Systems().UISystem().IsViewActive(Views::Revive); }

void BoardTest::AcceptRevive() {
    const ReviveViewData offer = Systems().UISystem().GetView(Views::Revive).As<ReviveOffer>().Offer;
    Systems().UISystem().HideView(Views::Revive);
    offer.ReviveCallback(ReviveSelection::Coins);
}

int BoardTest::StarsLeft() { return Systems().LevelSystem().StarMode().StarSystem().RemainingStars(); }

int BoardTest::LevelsWon() { return Systems().LevelSystem().MaxUnlockedLevel(); }
