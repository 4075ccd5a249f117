/*
 * Turns boxes and sprite names into scene objects. Nearly every helper goes through Group, which
 * adds a child and lets Place set its rectangle; Picture adds an image to that, and Plate is a
 * Picture that stretches. Row, Column and List share Arrange for their layout and differ in the
 * number of items per line.
 */
#include "content/theme/Shapes.h"

#include <stdexcept>

#include "engine/graphics/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollList.h"

namespace brimvale::theme {
namespace {

LayoutGroup& Arrange(SceneObject& object, int perLine, float spacing) {
    auto& layout = object.Add<LayoutGroup>();
    layout.perLine = perLine;
    layout.spacing = Vec2(spacing);
    return layout;
}

} // namespace

const Sprite* SpriteNamed(std::string_view name) {
    if (const Sprite* sprite = FindSprite(name)) return sprite;
    throw std::runtime_error("there is no sprite " + std::string(name));
}

SceneObject& Place(SceneObject& object, const Box& box) {
    // Reusing a rectangle that is already there lets Place run again on the same object to move
    // it, without adding a second component.
    auto* existing = object.Get<RectTransform>();
    RectTransform& rect = existing ? *existing : object.Add<RectTransform>();
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.position = box.position;
    rect.size = box.size;
    return object;
}

SceneObject& Group(SceneObject& parent, std::string name, const Box& box) {
    return Place(parent.AddChild(std::move(name)), box);
}

SceneObject& ScreenCanvas(SceneObject& parent, std::string name) {
    SceneObject& canvas = Group(parent, std::move(name));
    canvas.Add<Canvas>();
    canvas.AddChild("goEventSystemObj").Add<PointerRouter>();
    return canvas;
}

Image& Picture(SceneObject& parent, std::string name, std::string_view sprite, const Box& box, Color color) {
    auto& image = Group(parent, std::move(name), box).Add<Image>();
    // The empty name has to be caught here, since SpriteNamed throws when it finds no sprite.
    image.sprite = sprite.empty() ? nullptr : SpriteNamed(sprite);
    image.fit = Fit::Contain;
    image.color = color;
    return image;
}

SceneObject& Plate(SceneObject& parent, std::string name, std::string_view sprite, const Box& box,
                   Color color) {
    Image& image = Picture(parent, std::move(name), sprite, box, color);
    image.fit = Fit::Stretch;
    return image.Object();
}

Slider& Bar(SceneObject& parent, std::string name, Color color, const Box& box) {
    SceneObject& track = Plate(parent, std::move(name), "pill", box, kInk);
    auto& slider = track.Add<Slider>();
    // The group inset by 2 units keeps an ink rim visible around the fill even at full length.
    slider.fill = Plate(Group(track, "Inside", Fill(2)), "Fill", "pill", Fill(), color).Get<RectTransform>();
    return slider;
}

SceneObject& Row(SceneObject& parent, std::string name, const Box& box, float spacing) {
    return Arrange(Group(parent, std::move(name), box), LayoutGroup::kSingleLine, spacing).Object();
}

SceneObject& Column(SceneObject& parent, std::string name, const Box& box, float spacing) {
    return Arrange(Group(parent, std::move(name), box), 1, spacing).Object();
}

SceneObject& List(SceneObject& parent, std::string name, const Box& box, float spacing, int perLine) {
    // The clipping view is always called "List"; the caller's name goes to the content, which is
    // where rows are added.
    SceneObject& view = Group(parent, "List", box);
    view.Add<Mask>();

    // The content spans the view's width and starts with no height at its top edge. With the pivot
    // at the top as well, it grows downward as fitHeight makes room for rows.
    SceneObject& content = Group(view, std::move(name), {{0, 1}, {1, 1}, {0, 0}, {0, 0}});
    content.Require<RectTransform>().pivot = {0.5f, 1};
    LayoutGroup& layout = Arrange(content, perLine, spacing);
    layout.padding = 6;
    layout.fitHeight = true;

    auto& list = view.Add<ScrollList>();
    list.content = content.Get<RectTransform>();
    // The thumb belongs to the view, so it neither scrolls with the rows nor takes a place in
    // their layout. It is 5 wide and, in a view 300 high, 292 high.
    list.thumb = Plate(view, "Thumb", "bar", {{1, 0}, {1, 1}, {-3, 0}, {5, -8}}, kLilac.Faded(0.5f))
                     .Get<RectTransform>();
    return content;
}

} // namespace brimvale::theme
