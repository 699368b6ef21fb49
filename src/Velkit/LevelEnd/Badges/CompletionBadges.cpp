/*
 * Starts the badges' animations and plays the sounds that their clips call for.
 * `StarsCompletionBadge` turns the star count of the last level into a state name, while the
 * full-screen badge draws a picture first and then fires one fixed state. `Initialize` must come
 * before `Show` on the stars badge, which reads the level system found there.
 */
#include "Velkit/LevelEnd/Badges/CompletionBadges.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"

namespace velkit {

void BaseLevelCompletionBadge::Play(const std::string& trigger) {
    _animator->SetTrigger(trigger);
    _animator->Update(0);
}

void StarsCompletionBadge::Initialize() {
    // The cast is to a reference, so it throws `std::bad_cast` if the active mode has no stars.
    _levelSystem = dynamic_cast<IStarLevelSystem&>(Systems().LevelSystem().LevelMode());
}

void StarsCompletionBadge::Show(const std::string& /*affirmationText*/) {
    // A win counts as one star at least.
    Play(fmt::format("{}star", Clamp(_levelSystem->LastLevelStars(), 1, 3)));
}

void BasicFullScreenCompletionbadge::Show(const std::string& /*affirmationText*/) {
    const Sprite prize =
        _levelCompleteIconSprites.at(Rng().Range(0, static_cast<int>(_levelCompleteIconSprites.size())));
    for (const auto& image : _imagesToReplace) {
        image->SetSprite(prize);
        // Set after the sprite, because the size is taken from the picture just assigned.
        image->SetNativeSize();
    }
    Play("NoStarAnim");
}

void StarImpact::PlayStarOneSound() {
    Systems().SoundSystem().PlayMultiSoundEffect(SoundType::Star1LevelComplete);
}

void StarImpact::PlayStarTwoSound() {
    Systems().SoundSystem().PlayMultiSoundEffect(SoundType::Star2LevelComplete);
}

void StarImpact::PlayStarThreeSound() {
    Systems().SoundSystem().PlayMultiSoundEffect(SoundType::Star3LevelComplete);
}

} // namespace velkit
