#pragma once

#include "engine/core/Color.h"
#include "engine/core/Record.h"
#include "engine/render/Paint.h"
#include "engine/ui/Placeable.h"

namespace engine::ui {

/// Two colours that blend across a graphic and multiply its tint.
struct Gradient {
    Color From{1, 1, 1, 1};
    Color To{1, 1, 1, 1};
    /// Top to bottom, or left to right.
    Axis Along = Vertical;

    bool operator==(const Gradient&) const = default;
    RECORD_FIELDS(From, To);
};

/// A node that shows something. Its tint and alpha are its own; a CanvasGroup fades a subtree.
class Graphic : public Placeable<Graphic> {
public:
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    /// Changes the colour and keeps the alpha.
    void SetRgb(Color color);
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha);

    const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(const Gradient& gradient);

    /// A graphic that is switched off draws nothing; its children still do.
    bool IsShown() const { return _isShown; }
    void SetShown(bool shown);

protected:
    bool IsInvisible() const { return !_isShown || _tint.a <= 0; }
    /// The tint times the gradient.
    CornerColors Colors() const;

private:
    Color _tint{1, 1, 1, 1};
    Gradient _gradient;
    bool _isShown = true;
};

} // namespace engine::ui
