#pragma once

#include "Velkit/StarSystem/IStarView.h"
#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/tween/Tween.h"

namespace velkit {

/// A home page's counter of whatever the level mode awards.
class BaseLevelCurrencyView : public Component {
public:
    virtual void Initialize() = 0;
    /// Follows the live total until `Hide`.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Shows a number that does not follow the total.
    virtual void Show(int /*count*/) {}
    virtual void PlayAnimation() {}
};

/// The stars that the player has towards the next gate. Under any meta but the star-gated saga it switches itself off.
class StarsCurrencyView : public BaseLevelCurrencyView, public IStarsUpdated {
public:
    explicit StarsCurrencyView(CounterPill& pill) : _pill(pill) {}

    /// For placing it; its `Icon` is what stars fly to.
    CounterPill& Root() const { return *_pill; }

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Show(int count) override { UpdateStars(count); }
    /// Counts the number last given down to nothing.
    void PlayAnimation() override;

    void UpdateStars();
    void UpdateStars(int count);
    void OnStarsUpdated() override { UpdateStars(); }

private:
    Ref<CounterPill> _pill;
    /// Null while it is not available.
    Ref<IStarView> _starSystem;
    int _oldStarsCount = 0;
    Tween _countDown;
};

namespace widgets {

/// It takes no taps.
StarsCurrencyView& StarsCounter(Node& parent, float width = 320);

} // namespace widgets

} // namespace velkit
