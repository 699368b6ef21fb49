#pragma once

#include "Velkit/Profile/ProfileVisualData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace velkit {

/// One racer's face, which can pop in, hop and drown. Inside, it is `FaceSize` units wide whatever its size on screen.
class PoolPartyUserAvatar : public Component {
public:
    static constexpr float FaceSize = 480;

    /// The player's own wears an arrow. It is unseen until it is given a sticker.
    static PoolPartyUserAvatar& Create(Node& parent, Vec2 position, float size, bool isUser = false);

    ui::Node& Root() const { return *_root; }
    /// Turns, scales and hops.
    ui::Node& ProfileTransform() const { return *_profileContainer; }
    /// Goes down into the water.
    ui::Node& ContainerTransform() const { return *_container; }
    ui::Node& MaskContainer() const { return *_maskContainer; }
    int AvatarId() const { return _avatarId; }
    int FrameId() const { return _frameId; }

    void Initialize() { Reset(); }
    void SetState(bool on);
    /// Shows the avatar with a pop.
    void UpdateSticker(const ProfileAssetVisual& visual, bool isUser);
    /// Shows it at once, and dry.
    void ForceUpdateSticker(const ProfileAssetVisual& visual, bool isUser);
    void UpdateStickerAndFrame(const ProfileAssetVisual& visual, bool isUser);
    /// The player's own frame, or any.
    void UpdateFrame(bool isUser);
    /// From now on the face is cut off at the waterline.
    void ForceUpdateDrowningStickerAndFrame(int avatarId, int frameId);
    void SetWaterParticlesState(bool on) { _waterParticleSystem->GetNode().SetActive(on); }
    void SetSplashParticleState(bool on) { _splashParticle->GetNode().SetActive(on); }
    void SetDrownPosition();
    /// Fades the ripples.
    void FadeOut();
    void Reset();

private:
    void Build(ui::Node& root, bool isUser);
    void ShowAvatar(const ProfileAssetVisual& visual);
    void ShowFrame(const ProfileAssetVisual& visual);

    Ref<ui::Node> _root;
    Ref<ui::Node> _go;
    Ref<ui::Node> _maskContainer;
    Ref<ui::Node> _container;
    Ref<ui::Node> _profileContainer;
    Ref<ui::Image> _avatar;
    Ref<ui::Image> _frame;
    Ref<ui::Image> _participantShadowImage;
    Ref<ParticleSystem> _waterParticleSystem;
    Ref<ParticleSystem> _splashParticle;
    int _avatarId = 0;
    int _frameId = 0;
};

/// The avatar of a simulated player, and the player's own.
ProfileAssetVisual RandomAvatar();
ProfileAssetVisual UserAvatar();
/// Makes the simulated players' faces the same all through a UTC day.
void SeedFacesByDay();

} // namespace velkit
