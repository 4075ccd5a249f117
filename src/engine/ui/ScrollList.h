#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Touchable.h"

namespace brimvale {

/// Moves a tall child up and down under a drag or the wheel, and lets it glide on. Give its object a Mask.
class ScrollList : public Touchable {
public:
    /// Anchored to the top, with its pivot there.
    Ref<RectTransform> content;

    /// Optional: shows by its vertical anchors which part is in view, and hides when all of it is.
    Ref<RectTransform> thumb;

    /// How far the content has moved up, in units.
    float Offset() const { return content->position.y; }
    float MaxOffset() const;
    void ScrollTo(float offset);

    /// Scrolls just far enough to show an object of the content.
    void Reveal(const SceneObject& object);

    void Grab();
    void Drag(float units);
    void LetGo() { _held = false; }

private:
    void Tick() override;
    void Glide();
    void PlaceThumb() const;

    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _held = false;
};

} // namespace brimvale
