/*
 * Flies gems from a container under the parent to a world position and calls back once for each
 * gem that lands. Animate calls Spawn for each gem, and Spawn takes an idle gem from the pool or
 * makes one, then starts its path, turn and shrink together. The end of the path hides the gem and
 * puts it back, so _hexList holds only idle gems. SetParent must come before Animate, which does
 * nothing without a parent.
 */
#include "Velkit/Meta/World/MetaUpgradeCurrencyAnimation.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void MetaUpgradeCurrencyAnimationItem::Initialize(Color material) {
    GetNode().Get<MeshRenderer>().SetMaterial({.Tint = material, .Gloss = 0.8f, .Emission = material * 0.25f});
    // A gem from the pool was switched off by Hide, so it is switched on again here.
    GetNode().SetActive(true);
}

void MetaUpgradeCurrencyAnimationItem::Hide() {
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalScale(1);
    GetNode().SetActive(false);
}

MetaUpgradeCurrencyAnimation::MetaUpgradeCurrencyAnimation(MetaUpgradeCurrencyAnimationConfig config)
    : _config(std::move(config)) {
    // A cut gem: a six-sided prism with a pointed foot.
    Mesh gem = shapes::Cylinder(1, 0.7f, 6);
    // The cone is turned point down and moved by half of both heights, 0.35 + 0.45 = 0.8, so that
    // its base meets the prism.
    gem.Add(shapes::Cone(1, 0.9f, 6).Rotate(FromEuler({180, 0, 0})).Move({0, -0.8f, 0}));
    gem.RecalculateBounds();
    _gem = std::make_shared<const Mesh>(std::move(gem));
}

void MetaUpgradeCurrencyAnimation::SetParent(Node& parent) {
    // The same parent keeps its container and pool. Another parent starts afresh, because the
    // pooled gems hang under the old container.
    if (_parent.Get() != &parent) {
        _parent = parent;
        _blocksContainer = nullptr;
        _hexList.clear();
        _flying = 0;
    }
}

void MetaUpgradeCurrencyAnimation::Animate(int count, Vec3 targetPos, Action onComplete) {
    // The callback does not run in this case. A count of 5 sends three gems and so calls back
    // three times.
    if (count <= 0 || !_parent) {
        return;
    }
    for (int i = 0; i < std::min(count, MostTokens); ++i) {
        Spawn(targetPos, onComplete);
    }
}

MetaUpgradeCurrencyAnimationItem& MetaUpgradeCurrencyAnimation::Take() {
    if (!_blocksContainer) {
        _blocksContainer = _parent->AddChild("BlocksContainer");
        _blocksContainer->SetLocalPosition(_config.StartPosition);
    }
    // Gems destroyed along with their container leave null refs, which must go before the front
    // one is used.
    std::erase_if(_hexList, [](const Ref<MetaUpgradeCurrencyAnimationItem>& item) { return !item; });
    if (!_hexList.empty()) {
        MetaUpgradeCurrencyAnimationItem& item = *_hexList.front();
        _hexList.erase(_hexList.begin());
        return item;
    }
    Node& node = _blocksContainer->AddChild("Gem");
    node.SetLayer(_parent->Layer());
    node.Add<MeshRenderer>(_gem);
    return node.Add<MetaUpgradeCurrencyAnimationItem>();
}

void MetaUpgradeCurrencyAnimation::Spawn(Vec3 targetPos, Action onComplete) {
    MetaUpgradeCurrencyAnimationItem& item = Take();
    Node& token = item.GetNode();
    Random& random = Rng();

    // The flight is worked out in the container's own units, which the config speaks in.
    const Vec3 start{random.Range(-_config.StartSpread, _config.StartSpread), 0, 0};
    const Vec3 aim = _blocksContainer->ToLocal(targetPos) + _config.AimOffset;
    // The flight ends at nine tenths of the way. From 0 to an aim 1000 above, it ends at 900 and
    // bends through 400 + 260 = 660 by default.
    const Vec3 end = start + 0.9f * (aim - start);
    const Vec3 middle =
        start + 0.4f * (aim - start) +
        Vec3(random.Range(-_config.ControlPointOffsetX, _config.ControlPointOffsetX), _config.YOffset, 0);

    const Color material = _config.HexMaterials.empty()
                               ? colors::White
                               : _config.HexMaterials[random.Range(0, static_cast<int>(_config.HexMaterials.size()))];
    item.Initialize(material);
    token.SetLocalPosition(start);
    const float scale = random.Range(_config.ScaleMin, _config.ScaleMax);
    token.SetLocalScale(scale);

    // The floor of 1 keeps the division below from a zero or negative speed.
    const float speed = std::max(_config.MetaCurrencySpeed + _config.SpeedStep * random.Range(-4, 2), 1.0f);
    const float seconds = glm::distance(start, end) / speed;
    ++_flying;
    Ref<MetaUpgradeCurrencyAnimationItem> held = item;
    tween::LocalPath(token, {start, middle, end}, seconds, PathType::CatmullRom)
        .Ease(_config.AnimEase)
        .OnComplete([this, held, onComplete] {
            --_flying;
            Invoke(onComplete);
            // The callback has already run and may have destroyed the gem, hence the check.
            if (held) {
                held->Hide();
                _hexList.push_back(held);
            }
        });
    tween::LocalRotate(token, token.LocalEuler() + _config.EndRotation, seconds, tween::Turn::Beyond360)
        .Ease(_config.AnimEase);
    tween::Scale(token, scale * _config.EndScale, seconds / 2).Ease(_config.AnimEase);
    // In a flight of 1 s the gem shrinks in part until 0.5 s and to nothing by 0.9 s, so it is out
    // of sight before Hide restores its scale.
    tween::Scale(token, 0, seconds * 0.4f).Delay(seconds / 2).Ease(_config.AnimEase);
}

} // namespace velkit
