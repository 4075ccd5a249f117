/*
 * Builds the canvas that lies over a run and hands each widget to the component that drives it.
 * BuildHud makes the canvas and its UiMainCanvas first, and the helpers then hang their regions
 * below it. Parts that UiMainCanvas works with go into its fields, while the score, the clock and
 * the effect slots carry viewers that hold their own references. After building, the one thing
 * here that runs each frame is the stamina bar's tint, which reads the player's state through the
 * viewer.
 */
#include "content/arena/Hud.h"

#include "content/theme/Buttons.h"
#include "engine/graphics/Animation.h"
#include "engine/system/Settings.h"
#include "gameplay/run/PlayerManager.h"
#include "gameplay/units/Player.h"
#include "popups/UiBtnShowDepth.h"
#include "screens/arena/UiButtonEffectItem.h"
#include "screens/arena/UiIngameItemProfile.h"
#include "screens/arena/UiMainCanvas.h"
#include "screens/arena/UiResult.h"
#include "screens/arena/UiScoreViewer.h"
#include "screens/arena/UiStaminaViewer.h"
#include "screens/arena/UiTimeViewer.h"

namespace brimvale::arena {
namespace {

using namespace theme;

/// Turns the bar amber when it is low, red while the player is out of breath, and hides it with the player.
class StaminaTint : public Component {
public:
    explicit StaminaTint(UiStaminaViewer& viewer)
        : _viewer(viewer), _fill(viewer.slider->fill->Object().Get<Image>()) {}

private:
    void Tick() override {
        const EUnitState state = _viewer->User()->Owner()->State();
        // The state is tested before the level, so a player out of breath gets red even with the
        // bar at 0.1. Otherwise 0.29 is amber, and exactly 0.3 is already mint.
        _fill->color = state == EUnitState::ControllPause ? kDanger
                       : _viewer->slider->Value() < 0.3f  ? kAmber
                                                          : kMint;
        // Written both ways each frame, so the bar comes back by itself once the state is no
        // longer Dead, as after a revive.
        Object().SetOpacity(state == EUnitState::Dead ? 0 : 1);
    }

    Ref<UiStaminaViewer> _viewer;
    Ref<Image> _fill;
};

/// The camera keeps the player in the middle, so the bar can simply stand below it.
UiStaminaViewer& BuildStamina(SceneObject& canvas) {
    auto& viewer = Group(canvas, "uiStaminaViewer", Middle(0, -46, 64, 12)).Add<UiStaminaViewer>();
    viewer.slider = Bar(viewer.Object(), "slider", kMint, Fill());
    // The tint's constructor reads viewer.slider, so the bar has to be in place first.
    viewer.Object().Add<StaminaTint>(viewer);
    return viewer;
}

void BuildScore(SceneObject& canvas) {
    SceneObject& pill = Plate(canvas, "Score", "pill", TopLeft(84, 43, 132, 42), kSmoke);
    Picture(pill, "Icon", "icon_gold", Left(16, 0, 46, 46));
    // The inset of 42 on the left keeps a long, right-aligned score off the icon.
    pill.Add<UiScoreViewer>().tmpValue =
        Label(pill, "tmpValue", Soft(25, kWhite).Right(), Fill(42, 0, 16, 0));
}

void BuildEffectSlot(SceneObject& row, EEffectFunction effect, std::string_view icon) {
    auto& slot = Group(row, EnumName(effect), Sized(54, 54)).Add<UiIngameItemProfile>();
    slot.targetFunction = effect;

    slot.goDisable = Picture(slot.Object(), "goDisable", "circle", Fill(), kInk.Faded(0.45f)).Object();
    Picture(*slot.goDisable, "Icon", icon, Fill(10), kWhite.Faded(0.4f));

    SceneObject& lit = Picture(slot.Object(), "goActive", "circle", Fill(), kGold).Object();
    // The gold disc beneath shows past this smaller one as a ring 3 units wide.
    Picture(lit, "Inside", "circle", Fill(3), kInk);
    Picture(lit, "Icon", icon, Fill(9));
    lit.Add<Animation>().Scale(lit, {{0, 1.5f}, {0.25f, 1, Ease::Out}});
    slot.goActive = lit;
}

void BuildEffectSlots(SceneObject& canvas) {
    // Five slots of 54 and four gaps of 7 take 298 of the 320 units, so a sixth slot needs a wider
    // row.
    SceneObject& row = Row(canvas, "Effects", Bottom(0, 44, 320, 54), 7);
    BuildEffectSlot(row, EEffectFunction::Clock, "item_clock");
    BuildEffectSlot(row, EEffectFunction::Thunder, "item_thunder");
    BuildEffectSlot(row, EEffectFunction::Shield, "item_shield");
    BuildEffectSlot(row, EEffectFunction::Magnetic, "item_magnet");
    BuildEffectSlot(row, EEffectFunction::Heart, "item_heart");
}

void BuildEffectButtons(SceneObject& canvas) {
    using Cheats = UiButtonEffectItem;
    SceneObject& column = Column(canvas, "EffectButtons", Left(38, 0, 60, 400), 6);
    auto& cheats = column.Add<Cheats>();
    const auto add = [&](std::string name, std::string_view icon, Delegate<> handler) {
        IconButton(column, std::move(name), icon, Tone::Violet, Sized(56, 58))
            .onClick.Add(std::move(handler));
    };
    add("OnClickClockItem", "item_clock", Bind<&Cheats::OnClickClockItem>(cheats));
    add("OnClickThunder", "item_thunder", Bind<&Cheats::OnClickThunder>(cheats));
    add("OnClickShield", "item_shield", Bind<&Cheats::OnClickShield>(cheats));
    add("OnClickMagnetic", "item_magnet", Bind<&Cheats::OnClickMagnetic>(cheats));
    add("OnClicHeart", "item_heart", Bind<&Cheats::OnClicHeart>(cheats));
    add("OnClicBomb", "item_bomb", Bind<&Cheats::OnClicBomb>(cheats));
    // The buttons are built either way and the flag is read this once, so a changed setting has no
    // effect here until the hud is built again.
    column.SetActive(Settings::Flag("showEffectButtons"));
}

} // namespace

UiMainCanvas& BuildHud(SceneObject& scene) {
    SceneObject& canvas = ScreenCanvas(scene, "uiMainCanvas");
    auto& hud = canvas.Add<UiMainCanvas>();

    hud.joystick = Group(canvas, "joystick");
    hud.joystickBg = Picture(*hud.joystick, "joystickBg", "stick_base", Sized(132, 132)).Object();
    hud.handle = Picture(*hud.joystick, "handle", "stick_knob", Sized(60, 60)).Object();
    hud.joystick->SetActive(false);
    hud.uiStaminaViewer = BuildStamina(canvas);

    Text& time = Label(canvas, "tmpTime", Loud(54), Top(0, 46, 220, 72));
    time.Object().Add<UiTimeViewer>().tmpTime = time;
    hud.localizeMissionTime =
        Caption(canvas, "localizeMissionTime", {}, Loud(20, kLilac), Top(0, 94, 320, 30));
    BuildScore(canvas);
    BuildEffectSlots(canvas);
    BuildEffectButtons(canvas);

    Button& pause = IconButton(canvas, "btnPause", "icon_pause", Tone::Violet, TopRight(46, 45, 60, 64));
    // This is the tail of the name under which RegisterPause registers its popup, so the two have
    // to change together.
    pause.Object().Add<UiBtnShowDepth>().popupPath = "IngamePopupSetting";

    // Added last, so that the result lies over the rest of the canvas.
    hud.uiResult = BuildResult(canvas);
    return hud;
}

} // namespace brimvale::arena
