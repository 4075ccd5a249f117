/*
 * Builds the leaderboard popup and supplies the function that fills it. The dialog starts with an
 * empty list and two hidden notices, and LeaderboardScreen adds rows later through addRow, one
 * entry at a time. The player's own row differs in its plate and in showing a translated caption
 * instead of a name.
 */
#include "content/online/ServiceScreens.h"
#include "content/theme/Popup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PlainText.h"
#include "services/local/LeaderboardScreen.h"

namespace brimvale {
namespace {

using namespace theme;

// Ranks 1 to 3 pick entries 0 to 2 of the array. The range is tested before the cast, so rank 0 or
// a negative rank gets the plain colour, as rank 4 does, and never becomes a huge index.
Color MedalOf(int rank) {
    constexpr std::array kMedals{kAmber, Color::Hex(0xaab4d4), Color::Hex(0xd9834a)};
    return rank >= 1 && rank <= 3 ? kMedals[static_cast<std::size_t>(rank - 1)] : kDusk;
}

void AddRow(SceneObject& list, const LeaderboardEntry& entry, bool isOwn) {
    SceneObject& row = Plate(list, isOwn ? "OwnRow" : "Row", "card", Sized(430, 70), isOwn ? kGold : kWhite);
    SceneObject& medal = Plate(row, "Medal", "rounded", Left(42, 0, 56, 46), MedalOf(entry.rank));
    Label(medal, "Rank", Loud(24), Fill(4), std::to_string(entry.rank));

    const Box nameBox = Fill(84, 10, 130, 10);
    // The rows are added to a live screen, whose captions are already past their first redraw.
    if (isOwn) {
        Caption(row, "Name", "Label_LeaderboardYou", Inked(23).Left(), nameBox).UpdateUi();
    } else {
        // Another player chose this text, so it must not be read as markup.
        auto& name = Group(row, "Name", nameBox).Add<PlainText>();
        name.text = entry.name;
        name.size = 22;
        name.color = kInk;
        name.align = Align::Left;
    }
    Caption(row, "Score", "Label_LeaderboardSeconds", Inked(24).Right(), Right(72, 0, 104, 44))
        .SetParams({std::to_string(entry.score)});
}

// Starts inactive, and the caller keeps the returned object in order to show it. Both notices are
// centred in the panel and would overlap if shown together.
SceneObject& HiddenNotice(SceneObject& panel, std::string name, std::string_view icon, TextKey key) {
    SceneObject& notice = Group(panel, std::move(name));
    Picture(notice, "Icon", icon, Middle(0, 60, 130, 130));
    Caption(notice, "Caption", std::move(key), Soft(23).Wrapped(), Middle(0, -60, 380, 80));
    notice.SetActive(false);
    return notice;
}

} // namespace

void BuildLeaderboard(SceneObject& root) {
    root.Add<Canvas>(kServiceSortOrder);
    auto& screen = root.Add<LeaderboardScreen>();
    const Dialog dialog = MakeDialog(root, "Label_Leaderboard", {484, 660});

    SceneObject& list = List(dialog.panel, "Rows", Fill(14, 26, 14, 56), 8);
    // Captures the list by reference, so the function is valid only as long as the dialog's list
    // exists.
    screen.addRow = [&list](const LeaderboardEntry& entry, bool isOwn) { AddRow(list, entry, isOwn); };
    screen.goEmpty = HiddenNotice(dialog.panel, "goEmpty", "icon_trophy", "Label_LeaderboardEmpty");
    screen.goUnavailable =
        HiddenNotice(dialog.panel, "goUnavailable", "icon_cloud_off", "Notice_LeaderboardUnavailable");
    screen.btnClose = CloseButton(dialog);
    // A tap on the shade acts as a press of the close button, so both ways out run the same
    // handlers. It has to follow the assignment of btnClose, which is dereferenced here.
    dialog.shade.onClick.Add(Bind<&Button::Tapped>(*screen.btnClose));
}

} // namespace brimvale
