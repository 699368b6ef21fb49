/*
 * Supplies the behaviour that meta variants share: starting a level, making the container and
 * working out the world in progress. A press on play checks lives first, then passes through the
 * ad step, and the game loads only in that step's callback. World queries read the working list,
 * which `Initialize` fills, so it has to run before them.
 */
#include "Velkit/Meta/BaseMeta.h"

#include "Velkit/Ads/AdData.h"
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/BaseCurrencySystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Meta/BaseMetaContainer.h"
#include "Velkit/Meta/IMetaView.h"

namespace velkit {

void BaseMeta::Initialize(MetaCurrency& metaCurrency) {
    _metaCurrency = &metaCurrency;
    // Starts afresh from `_metaWorlds`, so special worlds inserted before a repeated call are
    // dropped.
    _worldsList = _metaWorlds;
    // A reload destroys the home page, and the container with it.
    _metaContainer = nullptr;
}

void BaseMeta::PlayButtonClicked() {
    PlayIfLivesAllow();
}

void BaseMeta::PlayIfLivesAllow(Action beforeLoad) {
    if (!Systems().LivesSystem().CanPlay()) {
        Systems().AnalyticsSystem().LogUIInteraction("lives_view", "button_clicked", "main_menu", "popup");
        HomePage().ShowLivesPopup();
        return;
    }
    ShowInterstitialAd([beforeLoad] {
        Invoke(beforeLoad);
        Systems().GameSystem().LoadGame();
    });
}

int BaseMeta::MaxUnlockedLevel() {
    return Systems().LevelSystem().MaxUnlockedLevel();
}

void BaseMeta::ShowInterstitialAd(Action callback) {
    Systems().AdSystem().ShowInterstitialAd({.CallBack = [resume = Bind(*this, callback)](bool) mutable { resume(); }});
}

std::deque<Action> BaseMeta::MainMenuAnimationsQueue(bool /*isLevelComplete*/) {
    return {[] { HomePage().SlideInPlayButton(); }};
}

BaseMetaContainer& BaseMeta::GetMetaContainer() {
    if (!_metaContainer) {
        // Starts out under the root node; `MetaView::SetMetaTransform` later moves it into the
        // panel.
        _metaContainer = CreateContainer(Node::Root());
        _metaContainer->Initialize();
    }
    return *_metaContainer;
}

void BaseMeta::LoadMeta(IMetaView& metaView, bool /*canPlayAnim*/) {
    if (!_worldsList.empty()) {
        _metaViewHandler = metaView;
    }
}

std::vector<MetaWorldData> BaseMeta::WorldDataList() const {
    std::vector<MetaWorldData> worlds;
    for (const MetaWorldTemplate& world : _worldsList) {
        worlds.push_back(world.WorldData);
    }
    return worlds;
}

const MetaWorldTemplate& BaseMeta::GetCurrentMetaWorld() const {
    // The qualified call skips overrides of `GetMetaInProgress`. With no worlds, `at` throws.
    return _worldsList.at(BaseMeta::GetMetaInProgress());
}

int BaseMeta::GetMetaInProgress() const {
    // With three worlds, a saved id of 1 gives 1, and 3 gives 2, the last world. A negative id
    // gives 0.
    return AllWorldsUnlocked() ? static_cast<int>(_worldsList.size()) - 1 : std::max(_currentMetaId.GetValue(), 0);
}

bool BaseMeta::AllWorldsUnlocked() const {
    return !IsMetaAvailable(_currentMetaId.GetValue());
}

} // namespace velkit
