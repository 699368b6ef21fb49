#pragma once

#include "Velkit/Kit.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// The flight of the gems that are paid into an object. Lengths are canvas units.
struct MetaUpgradeCurrencyAnimationConfig {
    /// Where the gems rise from, in the world's container.
    Vec3 StartPosition{0, -1050, 0};
    float MetaCurrencySpeed = 1500;
    /// Each gem's speed differs by a few of these.
    float SpeedStep = 40;
    float YOffset = 260;
    float EndScale = 0.65f;
    Ease AnimEase = Ease::OutQuint;
    Vec3 EndRotation{160, 240, 0};
    float ScaleMin = 34;
    float ScaleMax = 46;
    float ControlPointOffsetX = 170;
    float StartSpread = 24;
    /// Added to the object's place: the gems aim a little above it.
    Vec3 AimOffset{0, 70, 0};
    std::vector<Color> HexMaterials{Color::Hex(0xB084FF), Color::Hex(0x8A55F7), Color::Hex(0x5B9BFF)};

    RECORD_FIELDS(StartPosition, MetaCurrencySpeed, SpeedStep, YOffset, EndScale, AnimEase, EndRotation, ScaleMin,
                  ScaleMax, ControlPointOffsetX, StartSpread, AimOffset, HexMaterials);
};

/// One gem.
class MetaUpgradeCurrencyAnimationItem : public Component {
public:
    void Initialize(Color material);
    void Hide();
};

class MetaUpgradeCurrencyAnimation {
public:
    static constexpr int MostTokens = 3;

    explicit MetaUpgradeCurrencyAnimation(MetaUpgradeCurrencyAnimationConfig config = {});

    /// Gems fly from `parent`'s start point; they are made there on first need.
    void SetParent(Node& parent);
    /// Up to three gems fly to `targetPos`, a world position; nothing for a count of 0 or less.
    void Animate(int count, Vec3 targetPos, Action onComplete = {});
    int FlyingCount() const { return _flying; }

private:
    void Spawn(Vec3 targetPos, Action onComplete);
    MetaUpgradeCurrencyAnimationItem& Take();

    MetaUpgradeCurrencyAnimationConfig _config;
    std::shared_ptr<const Mesh> _gem;
    Ref<Node> _parent;
    Ref<Node> _blocksContainer;
    std::vector<Ref<MetaUpgradeCurrencyAnimationItem>> _hexList;
    int _flying = 0;
};

} // namespace velkit
