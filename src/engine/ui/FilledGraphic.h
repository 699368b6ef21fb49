#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Which part of a graphic a fill amount below 1 leaves showing.
enum class FillFrom {
    Left,
    Right,
    Bottom,
    Top,
    /// A sweep from twelve o'clock. Images only.
    Clockwise,
    Anticlockwise,
};

/// A graphic that can show only a share of itself, as a progress bar does.
class FilledGraphic : public Graphic {
public:
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    FillFrom FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillFrom origin);

protected:
    /// What every filled graphic's options share: colour and fill.
    template <class Options> void ConfigurePaint(const Options& options) {
        SetTint(options.Tint);
        SetGradient(options.Gradient);
        SetFillOrigin(options.Fill);
        SetFillAmount(options.FillAmount);
    }

    /// The part of `whole` that a straight fill covers.
    Rect FilledPart(const Rect& whole) const;

private:
    float _fillAmount = 1;
    FillFrom _fillOrigin = FillFrom::Left;
};

} // namespace engine::ui
