/*
 * Checks two small widgets inside a running TestGame. The item indicator writes an item's count or
 * a set price into a text, and the lobby dot shows or hides a child object when an event carries
 * its key. The indicator has a strict life cycle: Initialize binds it to a key, SetNewKey moves it
 * to another, and Dispose lets go. The tests change items or raise events, then read the widget's
 * text or active state back.
 */
#include <gmock/gmock.h>

#include "core/events/ObjectiveEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/items/ItemManager.h"
#include "screens/widgets/UiItemIndicator.h"
#include "screens/widgets/UiLobbyReddot.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"

namespace brimvale::test {
namespace {

// Creates by hand the text and image children that the widget writes to. The key stays unset, so
// the widget shows nothing of an item until the test calls Initialize.
UiItemIndicator& MakeIndicator(EIndicatorFormat format) {
    SceneObject& object = CreateObject("indicator");
    auto& indicator = object.Add<UiItemIndicator>();
    indicator.format = format;
    indicator.tmpValue = object.AddChild("tmpValue").Add<Text>();
    indicator.imgProduct = object.AddChild("imgProduct").Add<Image>();
    return indicator;
}

TEST(UiItemIndicator, ShowsLargeCountsExactly) {
    TestGame game;
    Item& gold = *game->ItemManager().GetItem("gold");
    UiItemIndicator& count = MakeIndicator(EIndicatorFormat::Count);
    UiItemIndicator& price = MakeIndicator(EIndicatorFormat::Require);
    count.Initialize("gold");
    price.Initialize("gold");
    EXPECT_NE(count.imgProduct->sprite, nullptr);

    // Past 2^24, where single precision can no longer tell neighbours apart.
    gold.SetValue(16'777'217);
    EXPECT_EQ(count.tmpValue->text, "16777217");
    // This is 2^53 + 1, the first whole number a double cannot hold; going through one would show
    // ...992.
    gold.SetValue(9'007'199'254'740'993);
    EXPECT_EQ(count.tmpValue->text, "9007199254740993");

    // A Require indicator keeps the amount it was given: gold falls to 5 and the price still reads
    // 2000, while the Count indicator follows the item.
    price.SetValue(2'000);
    gold.SetValue(5);
    EXPECT_EQ(price.tmpValue->text, "2000");
    EXPECT_EQ(price.CurrentViewer(), 2'000);
    EXPECT_EQ(count.tmpValue->text, "5");
}

TEST(UiItemIndicator, FollowsOneKeyAtATimeAndReportsMisuse) {
    TestGame game;
    game->ItemManager().GetItem("gold")->SetValue(10);
    game->ItemManager().GetItem("gem")->SetValue(3);
    UiItemIndicator& indicator = MakeIndicator(EIndicatorFormat::Count);
    LogCapture log;

    // SetNewKey does not stand in for Initialize. The Dispose after it still logs that an
    // uninitialized object is destroyed, and the key ends up empty.
    indicator.SetNewKey("gem");
    indicator.Dispose();
    EXPECT_TRUE(log.Has("초기화되지 않은 객체 파괴"));
    EXPECT_EQ(indicator.key, "");

    indicator.Initialize("gold");
    // The second Initialize is refused with a log line, so the text stays at gold's 10 and does
    // not turn to gem's 3.
    indicator.Initialize("gem");
    EXPECT_TRUE(log.Has("이미 초기화 되어있음"));
    EXPECT_EQ(indicator.tmpValue->text, "10");

    indicator.SetNewKey("gem");
    EXPECT_EQ(indicator.tmpValue->text, "3");
    // Gold was let go by SetNewKey, so its change must not overwrite gem's 3.
    game->ItemManager().GetItem("gold")->SetValue(11);
    EXPECT_EQ(indicator.tmpValue->text, "3");

    indicator.Dispose();
    game->ItemManager().GetItem("gem")->SetValue(4);
    EXPECT_EQ(indicator.tmpValue->text, "3");
}

TEST(UiLobbyReddot, AnswersOnlyItsOwnKey) {
    TestGame game;
    SceneObject& object = Instantiate(Template("reddot", [](SceneObject& root) {
        auto& built = root.Add<UiLobbyReddot>();
        built.reddotKey = EReddotKey::Mission;
        built.goReddot = root.AddChild("goReddot");
    }));
    auto& reddot = object.Require<UiLobbyReddot>();
    game.Frame();
    EXPECT_FALSE(reddot.goReddot->IsActiveSelf());

    using Reddots = ObjectiveEvent<EReddotKey>;
    // Both events are sent with a foreign key first, since a dot that ignored the key would
    // already change here.
    Reddots::OnEvent(EObjectEvent::OnActiveReddot, {EReddotKey::Pass});
    EXPECT_FALSE(reddot.goReddot->IsActiveSelf());
    Reddots::OnEvent(EObjectEvent::OnActiveReddot, {EReddotKey::Mission});
    EXPECT_TRUE(reddot.goReddot->IsActiveSelf());
    Reddots::OnEvent(EObjectEvent::OnDisableReddot, {EReddotKey::Pass});
    EXPECT_TRUE(reddot.goReddot->IsActiveSelf());
    Reddots::OnEvent(EObjectEvent::OnDisableReddot, {EReddotKey::Mission});
    EXPECT_FALSE(reddot.goReddot->IsActiveSelf());
}

} // namespace
} // namespace brimvale::test
