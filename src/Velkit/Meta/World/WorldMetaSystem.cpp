/*
 * Keeps the player's place in the order of worlds, spends the meta currency on the current world
 * and drives its MetaWorld. Initialize puts saved special worlds back into the list, then spawns
 * the current world hidden; LoadMeta shows it. Each UpdateMeta takes currency, lets the world
 * apply it, and then moves the saved counters on by the state it returns. There are two pairs of
 * counters, and the type of the current world decides which is used, so a change of the current id
 * can also switch the counters.
 */
#include "Velkit/Meta/World/WorldMetaSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/BaseCurrencySystem.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/IMetaView.h"
#include "Velkit/Meta/World/Dioramas.h"
#include "Velkit/Meta/World/IMetaUpgradeView.h"
#include "Velkit/Meta/World/MetaProgressBubble.h"
#include "Velkit/Meta/World/MetaWorld.h"
#include "Velkit/Meta/World/WorldMetaContainer.h"

namespace velkit {
namespace {

std::vector<MetaWorldTemplate> TemplatesOf(const std::vector<MetaWorldConfig>& worlds) {
    std::vector<MetaWorldTemplate> templates;
    for (const MetaWorldConfig& world : worlds) {
        templates.push_back({world.Data, DioramaTemplate(world)});
    }
    return templates;
}

} // namespace

WorldMetaSystem* WorldMetaSystem::Active() {
    return dynamic_cast<WorldMetaSystem*>(&Systems().MetaSystem().Meta());
}

// The animation is built from _config, so _config has to stay declared before it in the class:
// members are initialized in order of declaration.
WorldMetaSystem::WorldMetaSystem()
    : _config(LoadConfig<WorldMetaSystemConfig>("WorldMetaSystem")), _metaCurrencyAnimation(_config.CurrencyAnimation) {
    if (_config.Worlds.empty()) {
        throw AssetError("config/WorldMetaSystem.json lists no worlds");
    }
    _metaWorlds = TemplatesOf(_config.Worlds);
    _specialMetaWorlds = TemplatesOf(_config.SpecialWorlds);
}

int WorldMetaSystem::Balance() const {
    return _metaCurrency ? _metaCurrency->TotalAmount : 0;
}

void WorldMetaSystem::Initialize(MetaCurrency& metaCurrency) {
    BaseMeta::Initialize(metaCurrency);
    // With no current world, SpawnMetaWorld skips its teardown, so a reference from an earlier
    // Initialize is not used again.
    _currentWorld = nullptr;
    _progressBubble = nullptr;
    _upgradeViewHandler = nullptr;
    LoadSpecialMetas();
    SpawnMetaWorld();
}

// Text that cannot be parsed gives an empty record; the reset drops whatever was filled in before
// the failure.
SpecialMetaSavedData WorldMetaSystem::ReadSavedData() const {
    SpecialMetaSavedData saved;
    const std::string& text = _specialMetaSavedData.GetValue();
    if (!text.empty() && !TryPopulate(saved, text, "the saved special worlds")) {
        saved = {};
    }
    return saved;
}

void WorldMetaSystem::LoadSpecialMetas() {
    if (_specialMetaSavedData.GetValue().empty()) {
        return;
    }
    // Each place was recorded against the list as it stood then, with the earlier special worlds
    // already in it, so the entries must be replayed in saved order. From A, B, C, the entries X
    // at 1 and Y at 3 give A, X, B, Y, C.
    for (const MetaEntry& entry : ReadSavedData().SavedData) {
        const auto world = std::ranges::find_if(_specialMetaWorlds, [&](const MetaWorldTemplate& special) {
            return EqualsIgnoringCase(special.WorldData.MetaWorldId, entry.MetaId);
        });
        if (world == _specialMetaWorlds.end()) {
            continue;
        }
        // A place past the end of the order cannot be taken; the entry is left out rather than stop the start.
        if (entry.Index < 0 || entry.Index > std::ssize(_worldsList)) {
            Log::Warning("The special world {} was saved at place {} of {}, and is left out", entry.MetaId, entry.Index,
                         _worldsList.size());
            continue;
        }
        _worldsList.insert(_worldsList.begin() + entry.Index, *world);
    }
}

// Puts a special world at the current place, which makes it the current one and moves the world
// being played one place back. A regular world keeps its payments meanwhile, because special
// worlds use their own counters. An id that was added before is not inserted again, and the
// current world is just spawned afresh; an id that matches no special world changes nothing.
void WorldMetaSystem::AddSpecialMeta(std::string_view metaId) {
    if (GetCurrentMetaWorld().WorldData.MetaWorldId == metaId) {
        return;
    }
    const std::string id = ToLower(metaId);
    SpecialMetaSavedData saved = ReadSavedData();
    const bool isKnown = std::ranges::any_of(
        saved.SavedData, [&](const MetaEntry& entry) { return EqualsIgnoringCase(entry.MetaId, id); });
    if (!isKnown) {
        const auto world = std::ranges::find_if(_specialMetaWorlds, [&](const MetaWorldTemplate& special) {
            return EqualsIgnoringCase(special.WorldData.MetaWorldId, id) &&
                   special.WorldData.MetaType == MetaType::Special;
        });
        if (world == _specialMetaWorlds.end()) {
            return;
        }
        if (_currentWorld) {
            _currentWorld->GetNode().Destroy();
            _currentWorld = nullptr;
        }
        // The saved id can stand one past the list once the last world is built: with 5 worlds and
        // an id of 5, the special world is appended.
        const int place = std::clamp(_currentMetaId.GetValue(), 0, static_cast<int>(_worldsList.size()));
        _worldsList.insert(_worldsList.begin() + place, *world);
        saved.SavedData.emplace_back(place, id, 0);
        _specialMetaSavedData.SetValue(ToJson(saved).Dump());
    }
    SpawnMetaWorld();
}

void WorldMetaSystem::SpawnMetaWorld() {
    if (_currentWorld) {
        _currentWorld->Reset();
        _currentWorld->GetNode().Destroy();
        _currentWorld = nullptr;
    }
    BaseMetaContainer& container = GetMetaContainer();
    _metaCurrencyAnimation.SetParent(container.GetNode());
    BaseMetaWorld& world = GetCurrentMetaWorld().Create(container.ContainerTransform());
    // The data goes in before the counters are checked, since the log messages there name the
    // world by its id. The check in turn comes before Initialize, which reads the counters to set
    // the objects' states.
    world.WorldData = GetCurrentMetaWorld().WorldData;
    if (const auto* built = dynamic_cast<const MetaWorld*>(&world)) {
        ForgetCountersOutOfRange(*built);
    }
    world.Initialize(*this);
    world.GetNode().SetActive(false);
    _currentWorld = world;
}

void WorldMetaSystem::ForgetCountersOutOfRange(const MetaWorld& world) {
    if (AllWorldsUnlocked()) {
        return;
    }
    DBInt& objectInProgress = ObjectCounter();
    DBInt& progress = ProgressCounter();
    const int object = objectInProgress.GetValue();
    // The counters never point past the last object, nor hold an object's whole price: either would leave a world
    // that takes no more gems, or have one object paid for twice.
    if (object < 0 || object >= std::ssize(world.Objects)) {
        Log::Warning("The saved object {} of the world {} is not one of its {}, and the world starts afresh", object,
                     world.WorldData.MetaWorldId, world.Objects.size());
        objectInProgress.SetValue(0);
        progress.SetValue(0);
        return;
    }
    // The check above has made the index valid for this lookup. A price of 50 lets a saved 0 to 49
    // stand, while 50 goes back to 0.
    const int cost = world.Objects[object].Cost;
    if (progress.GetValue() < 0 || progress.GetValue() >= cost) {
        Log::Warning("The saved {} paid into object {} of the world {}, whose price is {}, is forgotten",
                     progress.GetValue(), object, world.WorldData.MetaWorldId, cost);
        progress.SetValue(0);
    }
}

// RefreshProgressBubble casts the container to this type, and the cast throws std::bad_cast on
// another.
BaseMetaContainer& WorldMetaSystem::CreateContainer(Node& parent) {
    return WorldMetaContainer::Create(parent);
}

void WorldMetaSystem::LoadMeta(IMetaView& metaView, bool canPlayAnim) {
    BaseMeta::LoadMeta(metaView, canPlayAnim);
    metaView.SetMetaButtonState(GetMetaButtonState());
    if (_currentWorld) {
        _currentWorld->GetNode().SetActive(true);
        metaView.SetMetaTransform(GetMetaContainer(), true);
        _currentWorld->LoadView();
    }
}

bool WorldMetaSystem::CanUpdateMeta() const {
    return !AllWorldsUnlocked() && Balance() > 0;
}

bool WorldMetaSystem::IsSpecialWorld() const {
    return GetCurrentMetaWorld().WorldData.MetaType == MetaType::Special;
}

int WorldMetaSystem::GetProgress() const {
    return ProgressCounter().GetValue();
}

int WorldMetaSystem::GetObjectId() const {
    return ObjectCounter().GetValue();
}

void WorldMetaSystem::StartMetaUpdate() {
    if (Balance() > 0 && _currentWorld) {
        _currentWorld->StartMetaUpdate();
    }
}

void WorldMetaSystem::EndMetaUpdate() {
    if (_currentWorld) {
        _currentWorld->EndMetaUpdate();
    }
}

// A finished world returns at once, so no currency is taken until the next one is spawned.
// Otherwise, when the balance is spent or the last world is done, control falls through to hiding
// the bubble and enabling the close button.
void WorldMetaSystem::UpdateMeta(int progress, int currencyObj) {
    auto* world = dynamic_cast<MetaWorld*>(_currentWorld.Get());
    if (!world || world->State() == MetaWorldState::WorldComplete) {
        return;
    }
    if (Balance() > 0 && !AllWorldsUnlocked()) {
        // With 7 in the balance and a step of 10, 7 is paid.
        const int amount = std::min(Balance(), progress);
        Systems().CurrencySystem().DeductCurrency(CurrencyType::MetaCurrency, amount, CurrencySink::World);
        DBInt& progressCounter = ProgressCounter();
        DBInt& objectCounter = ObjectCounter();
        const MetaWorldState state = world->UpdateMeta(amount, currencyObj);
        progressCounter.ApplyChange(amount);
        RefreshProgressBubble(*world);
        if (_upgradeViewHandler) {
            _upgradeViewHandler->SetMetaProgress(world->Progress());
        }
        if (state == MetaWorldState::WorldComplete) {
            // Must run before the id moves on: the current id decides which counters are cleared
            // and which saved entry is marked as built.
            SaveWorldCompletion();
            _currentMetaId.ApplyChange(1);
            if (_upgradeViewHandler) {
                _upgradeViewHandler->UnlockNextWorld();
            }
        } else if (state == MetaWorldState::ObjectComplete) {
            // With 5 left on the object and a step of 10, the full 10 is deducted, yet the next
            // object starts from 0.
            progressCounter.SetValue(0);
            objectCounter.SetValue(objectCounter.GetValue() + 1);
        }
        if (Balance() > 0 && !AllWorldsUnlocked()) {
            return;
        }
    }
    // Upgrading is over; at home the bubble would only crowd the page.
    if (_progressBubble) {
        _progressBubble->Hide();
    }
    if (_upgradeViewHandler) {
        _upgradeViewHandler->SetCloseButtonState(true);
    }
}

void WorldMetaSystem::RefreshProgressBubble(MetaWorld& world) {
    // Remaining covers the whole world, so the bubble is hidden here only when no object is left
    // to pay for. Until then it moves to the next unpaid object, which is why this runs after the
    // world has applied the step.
    if (world.Remaining() > 0) {
        if (!_progressBubble) {
            auto& container = dynamic_cast<WorldMetaContainer&>(GetMetaContainer());
            _progressBubble = MetaProgressBubble::Create(container.Overlay());
        }
        world.ShowSpeechBubble(*_progressBubble);
    } else if (_progressBubble) {
        _progressBubble->Hide();
    }
}

void WorldMetaSystem::SaveWorldCompletion() {
    // Both resets apply to regular worlds too; the next world of the same kind starts at object 0
    // with nothing paid.
    ProgressCounter().SetValue(0);
    ObjectCounter().SetValue(0);
    if (!IsSpecialWorld()) {
        return;
    }
    SpecialMetaSavedData saved = ReadSavedData();
    for (MetaEntry& entry : saved.SavedData) {
        if (entry.Index == _currentMetaId.GetValue()) {
            entry.Progress = 100;
        }
    }
    _specialMetaSavedData.SetValue(ToJson(saved).Dump());
}

// A null view keeps the one attached before. If there is a world, the view gets its progress and
// name at once instead of waiting for the first payment.
IMetaUpgrade& WorldMetaSystem::GetMetaUpgradeSystem(IMetaUpgradeView* view) {
    if (view) {
        _upgradeViewHandler = *view;
    }
    if (_currentWorld && _upgradeViewHandler) {
        _upgradeViewHandler->SetMetaProgress(GetMetaProgress());
        _upgradeViewHandler->SetMetaName(_currentWorld->WorldData.MetaWorldName);
    }
    return *this;
}

void WorldMetaSystem::PlayMetaCurrencyAnim(int count, Vec3 targetPos, Action onComplete) {
    _metaCurrencyAnimation.Animate(count, targetPos, std::move(onComplete));
}

void WorldMetaSystem::PlayConfettiParticle(Vec3 position) {
    if (_upgradeViewHandler) {
        _upgradeViewHandler->PlayConfetti(position);
    }
}

void WorldMetaSystem::EnableMetaUpdate() {
    if (_upgradeViewHandler) {
        _upgradeViewHandler->EnableMetaUpdate();
    }
}

float WorldMetaSystem::GetMetaProgress() const {
    const auto* world = dynamic_cast<const MetaWorld*>(_currentWorld.Get());
    return world ? world->Progress() : 0;
}

void WorldMetaSystem::SetWorldState(bool state) {
    if (_currentWorld) {
        _currentWorld->GetNode().SetActive(state);
    }
}

// For a MetaWorld, LoadView starts the sway again, after the container was handed back to the
// view.
void WorldMetaSystem::ResetTransform(Node& /*world*/, bool state) {
    if (_metaViewHandler) {
        _metaViewHandler->SetMetaTransform(GetMetaContainer(), state);
    }
    if (_currentWorld) {
        _currentWorld->LoadView();
    }
}

} // namespace velkit
