/*
 * Builds the panel with the mode selector, the levels and the terms of the run, and the start
 * button below it. The start button is made first, because the other parts need it: the selector
 * links to the button itself, and the terms link to the cost label on its face. The controller on
 * the button gets both price pills and the advertisement button. PerMode lays a grey cover over
 * the face for modes that have an unlock condition.
 */
#include <fmt/core.h>

#include "content/lobby/LobbyParts.h"
#include "content/lobby/PerMode.h"
#include "engine/graphics/Animation.h"
#include "screens/lobby/UiBonusGradeViewer.h"
#include "screens/lobby/UiDifficultProgressNotice.h"
#include "screens/lobby/UiDifficultViewer.h"
#include "screens/lobby/UiGameStartButtonController.h"
#include "screens/lobby/UiSelectBonus.h"
#include "screens/lobby/UiSelectBonusButton.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

void ModeSelector(SceneObject& panel, Button& start) {
    SceneObject& row = Group(panel, "ModeSelector", Top(0, 36, 472, 60));
    auto& selector = row.Add<UiDifficultViewer>();
    selector.btnPrev = PictureButton(row, "btnPrev", "icon_arrow_left", {44, 44}, Left(40, 0, 88, 60));
    selector.btnNext = PictureButton(row, "btnNext", "icon_arrow_right", {44, 44}, Right(40, 0, 88, 60));
    selector.localizeDifficult = Caption(row, "localizeDifficult", {}, Loud(32), Fill(90, 4, 90, 4));
    selector.btnStart = start;
    selector.stepKey = {"st_start"};
}

UiSelectBonusButton& LevelButton(SceneObject& row, std::size_t index) {
    // Names count from one, so index 0 becomes "Level1".
    SceneObject& cell = Group(row, fmt::format("Level{}", index + 1), Sized(112, 60));
    auto& level = cell.Add<UiSelectBonusButton>();
    level.btnSelect = PushButton(cell, "btnSelect", Tone::Violet, Fill());

    SceneObject& face = *level.btnSelect->face;
    // Added before the caption, so that the mint look covers the violet face but not the text.
    level.goSelected = Plate(face, "goSelected", "button_mint", Fill());
    level.localizeMissionTime =
        Caption(face, "localizeMissionTime", ETextKey::T_Sec, Loud(26), Fill(10, 4, 10, 4));
    return level;
}

void Levels(SceneObject& panel) {
    auto& levels = Row(panel, "Levels", Top(0, 99, 480, 60), 8).Add<UiSelectBonus>();
    levels.stepKey = {"st_levels"};
    // The row gets one button for each value of the enum, and the list keeps the same order.
    for (std::size_t i = 0; i < kEnumCount<ESubDifficulty>; ++i)
        levels.btns.push_back(LevelButton(levels.Object(), i));
}

void Terms(SceneObject& panel, Text& cost) {
    SceneObject& row = Group(panel, "Terms", Bottom(0, 29, 464, 40));
    auto& terms = row.Add<UiBonusGradeViewer>();
    terms.localizeDesc =
        Caption(row, "localizeDesc", ETextKey::LobbyTimeDesc, Soft(20).Left(), Fill(0, 0, 96, 0));
    terms.tmpRate = Label(row, "tmpRate", Loud(28, kGold).Right(), Right(44, 0, 88, 40));
    // This label sits on the start button, not in this row.
    terms.tmpConsumProduct = cost;
    // The rate shrinks from 1.3 times its size to normal in a quarter of a second. The animation
    // is kept in the component, to be played on demand.
    terms.anima = row.Add<Animation>(TimeBase::Real)
                      .Scale(terms.tmpRate->Object(), {{0, 1.3f}, {0.25f, 1, Ease::Out}})
                      .OnDemand();
}

/// An item's icon and an amount, on a pale pill where a red amount stands out. Returns the amount.
Text& Price(SceneObject& face, std::string name, std::string_view icon, std::string textName) {
    // The label must stay a direct child of the pill, because RunControls reaches the pill through
    // the label's parent.
    SceneObject& pill = Plate(face, std::move(name), "pill", Right(82, 0, 128, 44), kCream.Faded(0.75f));
    Picture(pill, "Icon", icon, Left(23, 0, 36, 36));
    return Label(pill, std::move(textName), Inked(26), Fill(42, 2, 10, 2));
}

void GreyWhileLocked(SceneObject& face, EDifficulty mode) {
    const auto* lock = WhileLocked(face, "StartLocked", mode);
    // A mode with no unlock condition gets no cover.
    if (!lock) return;
    // The same size as the cover but moved down by 6, so a strip of it shows below as the button's
    // lip.
    Plate(lock->Object(), "Lip", "button_grey_lip", Fill(0, -6, 0, 6));
    SceneObject& cover = Plate(lock->Object(), "Cover", "button_grey", Fill());
    Picture(cover, "Icon", "icon_lock", Left(88, 0, 52, 52));
    Caption(cover, "Caption", "Label_Locked", Loud(38), Fill(120, 8, 70, 8));
}

} // namespace

void RunControls(SceneObject& column, SceneObject& goAdblockButton) {
    // Midway between the stage and the bottom bar, however tall the window is.
    SceneObject& area = Group(column, "RunControls", Pinned({0.5f, 0.25f}, {0, 25}, {504, 298}));
    // The panel takes the upper 188 of 298 and the start button the lower 92, which leaves 18
    // between them.
    SceneObject& panel = Plate(area, "Panel", "rounded", Top(0, 94, 504, 188), kInk.Faded(0.7f));

    Button& start = PushButton(area, "btnStart", Tone::Amber, Bottom(0, 46, 360, 92));
    SceneObject& face = *start.face;
    Caption(face, "Caption", ETextKey::T_Dec_1, Loud(42), Fill(22, 8, 154, 8));
    // Both pills have the same place on the face, one for each variant of the button, and their
    // names match the controller's fields.
    Text& cost = Price(face, "goNormal", "icon_gold", "tmpConsumProduct");
    Text& tickets = Price(face, "goGem", "icon_ticket", "tmpRemainPlayTime");
    // Comes after the caption and the prices, because the grey cover has to hide them.
    PerMode(face, "Locks", GreyWhileLocked);

    auto& variants = start.Object().Add<UiGameStartButtonController>();
    variants.goNormal = cost.Object().Parent();
    variants.goGem = tickets.Object().Parent();
    variants.tmpRemainPlayTime = tickets;
    variants.goAdblockButton = goAdblockButton;

    ModeSelector(panel, start);
    Levels(panel);
    Terms(panel, cost);
}

} // namespace brimvale::lobby
