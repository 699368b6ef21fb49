/*
 * Builds one racer's face as a stack of nested nodes and switches it between hidden, dry and
 * drowning looks. The body holds the shadow, the ripples, the splash and a mask, and the face sits
 * inside the mask so that clipping touches nothing else. A sticker call shows the face dry, the
 * drowning call turns clipping on, and lowering the container then pushes the face past the
 * clipped edge. Reset takes everything back to the hidden rest pose for another use.
 */
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyUserAvatar.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/UI/Widgets/Style.h"
#include "Velkit/Utility/TimeUtility.h"
#include "engine/tween/Tweens.h"

namespace velkit {

namespace {

constexpr float WaterOpacity = 0.8f;
constexpr float Waterline = -260;
constexpr float MaskSide = 2000;

} // namespace

ProfileAssetVisual RandomAvatar() {
    return Systems().IProfileSystem().GetRandomProfileFromAtlas().Avatar;
}

ProfileAssetVisual UserAvatar() {
    return Systems().IProfileSystem().GetUserProfileFromAtlas().Avatar;
}

// Restarts the shared generator, so it has to run before the faces are picked.
void SeedFacesByDay() {
    Rng().Seed(static_cast<std::uint64_t>(TimeUtility::TimeUtcNow().Day()));
}

PoolPartyUserAvatar& PoolPartyUserAvatar::Create(Node& parent, Vec2 position, float size, bool isUser) {
    return Instantiate<PoolPartyUserAvatar, ui::Node>(
        parent, isUser ? "Player" : "Racer", [=](ui::Node& root, PoolPartyUserAvatar& face) {
            // Offsets in Build stay in units of the 480-wide face: a size of 120 scales the root
            // by 0.25.
            face.Build(root.At(position.x, position.y).Scaled(size / FaceSize), isUser);
        });
}

void PoolPartyUserAvatar::Build(ui::Node& root, bool isUser) {
    _root = root;
    _go = ui::Box(root, "Body").Hidden();
    _participantShadowImage = ui::AddImage(*_go, "poolparty/face_shadow").Size(520, 195).At(0, -230);
    _waterParticleSystem = ui::Box(*_go, "Ripples")
                               .At(0, Waterline)
                               .Hidden()
                               .Add<ParticleSystem>(ParticleEffect{.Picture = "poolparty/ripple",
                                                                   .Duration = 1.4f,
                                                                   .Burst = 1,
                                                                   .PerSecond = 2.5f,
                                                                   .Lifetime = 1.1f,
                                                                   .Size = 1100,
                                                                   .Colors = {{1, 1, 1, WaterOpacity}},
                                                                   .SizeOverLife = {0.4f, 1},
                                                                   .ColorOverLife = Gradient::FadeOut()});

    // The mask stands on the waterline, and the box inside it brings the origin back to the face's middle.
    _maskContainer = ui::Box(*_go, "Mask").Size(MaskSide).At(0, Waterline + MaskSide / 2);
    // The mask's middle is at -260 + 1000 = 740, which puts its lower edge at -260. The inner box
    // moves by 260 - 1000 = -740, so the two cancel out and the face stays centred on the body.
    _container = ui::Box(ui::Box(*_maskContainer).At(0, -Waterline - MaskSide / 2), "Container");
    // Hops and turns move this node while sinking moves its parent, so the two motions add up
    // without overwriting each other.
    _profileContainer = ui::Box(*_container, "Profile");
    _avatar = ui::AddImage(*_profileContainer, {}).Size(FaceSize);
    _frame = ui::AddImage(*_profileContainer, {}).Size(FaceSize);
    if (isUser) {
        ui::AddImage(*_profileContainer, "poolparty/you").Size(250).At(0, 350);
    }
    _splashParticle = ui::Box(*_go, "Splash")
                          .At(0, Waterline)
                          .Hidden()
                          .Add<ParticleSystem>(ParticleEffect{.Picture = "particles/dot",
                                                              .Burst = 16,
                                                              .StartArea = {360, 0},
                                                              .Spread = 80,
                                                              .Lifetime = {0.4f, 0.65f},
                                                              .Speed = {1400, 2600},
                                                              .Size = {60, 130},
                                                              .Colors = {colors::White, Color::Hex(0xC8F0FF)},
                                                              .Gravity = {0, -7000},
                                                              .SizeOverLife = {1, 1, 0}});
}

// Also undoes what drowning changed, whichever value it is given, so it must run before
// ForceUpdateDrowningStickerAndFrame and not after it.
void PoolPartyUserAvatar::SetState(bool on) {
    _go->SetActive(on);
    _maskContainer->SetClips(false);
    _participantShadowImage->SetActive(true);
}

void PoolPartyUserAvatar::ShowAvatar(const ProfileAssetVisual& visual) {
    _avatar->SetSprite(visual.Sprite);
    _avatarId = visual.Id;
}

void PoolPartyUserAvatar::ShowFrame(const ProfileAssetVisual& visual) {
    _frame->SetSprite(visual.Sprite);
    _frame->SetTint(visual.Color);
    _frameId = visual.Id;
}

// Everything is set up first, then the container drops to nothing and grows back in 0.15 seconds,
// going a little past full size before it settles.
void PoolPartyUserAvatar::UpdateSticker(const ProfileAssetVisual& visual, bool isUser) {
    ForceUpdateSticker(visual, isUser);
    _container->SetLocalScale(0.0f);
    tween::Scale(_container, 1.0f, 0.15f).Ease(Ease::OutBack);
}

void PoolPartyUserAvatar::ForceUpdateSticker(const ProfileAssetVisual& visual, bool isUser) {
    ShowAvatar(visual);
    SetState(true);
    UpdateFrame(isUser);
    SetWaterParticlesState(false);
    SetSplashParticleState(false);
}

// UpdateSticker picks a frame too, but the second call decides which one stays.
void PoolPartyUserAvatar::UpdateStickerAndFrame(const ProfileAssetVisual& visual, bool isUser) {
    UpdateSticker(visual, false);
    UpdateFrame(isUser);
}

void PoolPartyUserAvatar::UpdateFrame(bool isUser) {
    const IProfileSystem& profiles = Systems().IProfileSystem();
    ShowFrame((isUser ? profiles.GetUserProfileFromAtlas() : profiles.GetRandomProfileFromAtlas()).Frame);
}

// Rebuilds a look from ids such as those that AvatarId and FrameId return. It does not activate
// the body, so a hidden face stays hidden.
void PoolPartyUserAvatar::ForceUpdateDrowningStickerAndFrame(int avatarId, int frameId) {
    const ProfileVisualData look = Systems().IProfileSystem().GetProfileByIds(avatarId, frameId);
    ShowAvatar(look.Avatar);
    ShowFrame(look.Frame);
    _participantShadowImage->SetActive(false);
    _maskContainer->SetClips(true);
}

// Moves down from the present position, so a second call sinks the face 200 further. From rest,
// the face goes from -240..240 to -440..40, and the clip at -260 leaves its top 300 units in
// sight.
void PoolPartyUserAvatar::SetDrownPosition() {
    _container->SetAnchoredY(_container->AnchoredPosition().y - 200);
}

void PoolPartyUserAvatar::FadeOut() {
    tween::Float(*this, WaterOpacity, 0, 0.5f, [this](float alpha) {
        _waterParticleSystem->SetStartColor({1, 1, 1, alpha});
    });
}

void PoolPartyUserAvatar::Reset() {
    for (const Ref<ui::Node>& node : {_container, _profileContainer}) {
        // A tween left running would write over the rest pose that is set next.
        tween::Kill(*node);
        node->SetAnchoredPosition({0, 0});
        node->Scaled(1).Turned(0);
    }
    SetState(false);
    // FadeOut leaves the start colour at zero opacity, which would make the next ripples
    // invisible.
    _waterParticleSystem->SetStartColor({1, 1, 1, WaterOpacity});
    SetWaterParticlesState(false);
    SetSplashParticleState(false);
}

} // namespace velkit
