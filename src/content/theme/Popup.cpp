/*
 * Builds the frame shared by popups and hands back the parts a caller wires up. The shade goes in
 * before the panel, so the panel lies over it. One animation on the root fades everything, scales
 * the panel alone and plays the opening sound at time 0.
 */
#include "content/theme/Popup.h"

#include <algorithm>

#include "core/sound/AnimationEventCaller.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Animation.h"
#include "engine/system/Resources.h"

namespace brimvale::theme {

Dialog MakeDialog(SceneObject& root, TextKey title, Vec2 size) {
    SceneObject& shade = Plate(Place(root, Fill()), "Shade", "white", Fill(), kNight.Faded(0.78f));
    auto& shadeButton = shade.Add<Button>();
    shadeButton.transition = Button::Transition::None;

    SceneObject& panel = Plate(root, "Panel", "panel", Middle(0, -10, size.x, size.y));
    panel.Add<Touchable>();

    // The width stops at 300: a panel 400 wide gets 250. The plate rises 32 units above the panel,
    // so it needs a Touchable of its own.
    SceneObject& plate = Group(panel, "TitlePlate", Top(0, 2, std::min(size.x - 150, 300.0f), 68));
    plate.Add<Touchable>();
    Plate(plate, "Lip", "button_amber_lip", Fill(0, 0, 0, 5));
    SceneObject& face = Plate(plate, "Face", "button_amber", Fill(0, 5, 0, 0));
    LocalizeText& caption = Caption(face, "localizeTitle", std::move(title), Loud(29), Fill(16, 4, 16, 4));

    auto& sounds = root.Add<AnimationEventCaller>();
    sounds.clip1 = Resources::Load<AudioClip>("Sound/Popup_Open");
    root.Add<Animation>(TimeBase::Real)
        .Opacity(root, {{0, 0}, {0.1f, 1, Ease::Out}})
        .Scale(panel, {{0, 0.85f}, {0.22f, 1, Ease::Overshoot}})
        .At(0, Delegate<>(Bind<&AnimationEventCaller::Apply1>(sounds)));
    return {shadeButton, panel, caption};
}

Button& CloseButton(const Dialog& dialog) {
    return IconButton(dialog.panel, "btnClose", "icon_close", Tone::Red, TopRight(27, 6, 56, 56));
}

// Each call adds another red button to the panel, so use either this or CloseButton, once per
// dialog.
std::vector<Ref<Button>> CloseButtons(const Dialog& dialog) {
    return {CloseButton(dialog), dialog.shade};
}

} // namespace brimvale::theme
