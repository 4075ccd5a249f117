#include "content/tutorial/Tutorial.h"

#include "content/theme/Buttons.h"
#include "engine/graphics/Animation.h"
#include "engine/system/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "progression/tutorial/TutorialObject.h"

namespace brimvale {
namespace {

using namespace theme;

constexpr int kOverTheScreens = 10;
constexpr Color kShade = kNight.Faded(0.74f);
constexpr Vec2 kCardSize{480, 150};

/// A step leaves goPoint this far from its target, down goPoint's own y axis.
constexpr float kTargetDistance = 70;

/// On which side of the target the hand and the card are.
enum class Side { Above, Below };

/// Keeps a card level with the pointer, wherever the step has put that, but in the middle of the window.
class BesidePointer : public Component {
public:
    BesidePointer(SceneObject& pointer, float rise) : _pointer(pointer), _rise(rise) {}

private:
    void Tick() override {
        const Vec2 pointer = PlacementOf(*Object().Parent()).ToLocal(ScreenPositionOf(*_pointer));
        Object().Require<RectTransform>().position.y = pointer.y + _rise;
    }

    Ref<SceneObject> _pointer;
    float _rise;
};

void EaseIn(SceneObject& card) {
    card.Add<Animation>(TimeBase::Real)
        .Opacity(card, {{0, 0}, {0.1f, 1, Ease::Out}})
        .Scale(card, {{0, 0.85f}, {0.22f, 1, Ease::Overshoot}});
}

// On a pill of its own, since it lies over whatever the screen shows beside the card.
void TapHint(SceneObject& card, float y) {
    SceneObject& pill = Plate(card, "HintPill", "pill", Bottom(0, y, 250, 38), kInk.Faded(0.92f));
    Plate(pill, "Rim", "outline", Fill(), kLilac.Faded(0.45f));
    Caption(pill, "Hint", "Label_TapToContinue", Loud(20, kLilac), Fill(14, 3, 14, 3));
    pill.Add<Animation>(TimeBase::Real).Opacity(pill, {{0, 1}, {0.7f, 0.6f}, {1.4f, 1}}).Looping();
}

Button& WholeScreenButton(SceneObject& object) {
    auto& button = object.Add<Button>();
    button.transition = Button::Transition::None;
    return button;
}

/// Dims everything but a circle around the target, in a window of any size.
void Spotlight(SceneObject& pointer) {
    constexpr float kHole = 240;
    constexpr float kReach = 8000;
    constexpr float kOffset = (kHole + kReach) / 2;
    SceneObject& hole =
        Plate(pointer, "Spotlight", "spotlight", Middle(0, kTargetDistance, kHole, kHole), kShade);
    for (const float side : {-1.0f, 1.0f}) {
        Plate(hole, "Shade", "white", Middle(side * kOffset, 0, kReach, kHole), kShade);
        Plate(hole, "Shade", "white", Middle(0, side * kOffset, 2 * kReach, kReach), kShade);
    }
}

/// Turned upside down it ends up above its target, pointing down.
SceneObject& Pointer(SceneObject& cover, Side side) {
    SceneObject& pointer = Group(cover, "goPoint", Sized(0, 0));
    if (side == Side::Above) pointer.SetLocalRotation(FromEuler({0, 0, 180}));
    return pointer;
}

void Hand(SceneObject& pointer) {
    SceneObject& hand = Picture(pointer, "Hand", "tutorial_hand", Middle(9, -16, 80, 96)).Object();
    hand.Add<Animation>(TimeBase::Real).Y(hand, {{0, -8}, {0.4f, 10}, {0.8f, -8}}).Looping();
}

/// The text beyond the hand, with the guide looking on.
SceneObject& PointerCard(SceneObject& cover, SceneObject& pointer, Side side) {
    constexpr float kClearOfHand = 100 + kCardSize.y / 2;
    SceneObject& card = Plate(cover, "Card", "bubble", Sized(kCardSize.x, kCardSize.y));
    card.Add<BesidePointer>(pointer, side == Side::Above ? kClearOfHand : -kClearOfHand);
    EaseIn(card);
    Picture(card, "Guide", "face_1", Left(66, 4, 124, 124));

    auto& overlay = cover.Add<TutorialButtonObject>();
    overlay.goPoint = pointer;
    overlay.tmpDesc = Label(card, "tmpDesc", Inked(24).Left().Wrapped(), Fill(128, 20, 22, 16));
    return card;
}

void BuildCanvas(SceneObject& root) {
    Place(root, Fill()).Add<Canvas>(kOverTheScreens);
}

void BuildTextCover(SceneObject& root) {
    auto& overlay = Place(root, Fill()).Add<TutorialTextCoverObject>();
    overlay.btnCover = WholeScreenButton(Plate(root, "btnCover", "white", Fill(), kShade));

    SceneObject& speech = Group(root, "Speech", Middle(0, -70, kCardSize.x, 180));
    EaseIn(speech);
    Picture(speech, "Glow", "glow", Top(0, -80, 420, 420), kAmber.Faded(0.35f));
    SceneObject& guide = Picture(speech, "Guide", "face_1", Top(0, -78, 250, 250)).Object();
    guide.Add<Animation>(TimeBase::Real).Y(guide, {{0, 0}, {0.9f, 6}, {1.8f, 0}}).Looping();

    SceneObject& card = Plate(speech, "Card", "bubble", Fill());
    overlay.tmpDesc = Label(card, "tmpDesc", Inked(26).Wrapped(), Fill(28, 24, 28, 20));
    TapHint(card, -28);
}

/// The step puts its copy of the button third: over the shade and the card, under the hand.
void BuildButtonCover(SceneObject& root, Side side) {
    Plate(Place(root, Fill()), "Shade", "white", Fill(), kShade).Add<Touchable>();
    SceneObject& pointer = Pointer(root, side);
    Hand(pointer);
    PointerCard(root, pointer, side).SetSiblingIndex(1);
}

void BuildTargetCover(SceneObject& root, Side side) {
    WholeScreenButton(Group(Place(root, Fill()), "btnCover"));
    SceneObject& pointer = Pointer(root, side);
    Spotlight(pointer);
    Hand(pointer);
    TapHint(PointerCard(root, pointer, side), side == Side::Above ? kCardSize.y + 24 : -24);
}

} // namespace

void RegisterTutorial() {
    using Resources::Register;
    Register("Prefab/Ui/TutorialCanvas", BuildCanvas);
    Register("Prefab/Ui/TutorialTextCover", BuildTextCover);
    Register("Prefab/Ui/TutorialButton", [](SceneObject& root) { BuildButtonCover(root, Side::Above); });
    Register("Prefab/Ui/TutorialButtonDown", [](SceneObject& root) { BuildButtonCover(root, Side::Below); });
    Register("Prefab/Ui/TutorialHighlightTarget",
             [](SceneObject& root) { BuildTargetCover(root, Side::Above); });
    Register("Prefab/Ui/TutorialHighlightTargetDown",
             [](SceneObject& root) { BuildTargetCover(root, Side::Below); });
}

} // namespace brimvale
