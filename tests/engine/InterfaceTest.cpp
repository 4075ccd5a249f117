/*
 * Tests the user interface through a real Engine and its Driver, with input given as script steps,
 * driver calls or queued events. Presses go through the PointerRouter to the topmost touchable,
 * and buttons that were tapped add their names to a shared list, which the tests compare.
 * Positions in scripts are screen pixels with y downwards, while rectangles are placed in canvas
 * units with y upwards. The buttons under test mostly sit at the screen's centre, 270 480.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/drive/Driver.h"
#include "engine/drive/Script.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "support/basic/Folders.h"

namespace brimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<std::string> tapped;

class TapNote : public Component {
    // Requires the Button at once, so the Button must be on the object before this component is
    // added, as AddButton does.
    void Created() override { Object().Require<Button>().onClick.Add(Bind<&TapNote::Note>(*this)); }
    void Note() { tapped.push_back(Object().Name()); }
};

SceneObject& AddRect(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
    rect.position = position;
    rect.size = size;
    return rect.Object();
}

SceneObject& AddButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    return AddRect(parent, std::move(name), position, size).Add<Button>().Object().Add<TapNote>().Object();
}

class Interface : public testing::Test {
protected:
    Interface() {
        canvas.Add<Canvas>();
        // A child of its own, so that a test can switch the routing off without hiding the canvas.
        canvas.AddChild("router").Add<PointerRouter>();
    }

    /// 200 units high around the screen's centre, with ten buttons of 100.
    ScrollList& AddList() {
        SceneObject& view = AddRect(canvas, "list", {0, 0}, {200, 200});
        view.Add<Mask>();
        auto& content = AddRect(view, "content", {0, 0}, {200, 0}).Require<RectTransform>();
        // Hung from the top edge, so the content grows downwards. Its height starts at 0 and is
        // then fitted to the rows, 10 * 100 = 1000.
        content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
        content.Object().Add<LayoutGroup>().fitHeight = true;
        for (int i = 0; i < 10; ++i)
            AddButton(content.Object(), "row" + std::to_string(i), {0, 0}, {200, 100});
        auto& list = view.Add<ScrollList>();
        list.content = content;
        // The layout needs a frame before positions and the scroll range are right.
        driver.Frame();
        return list;
    }

    // Returns what the script printed. A failing step leaves as a StepFailure.
    std::string Play(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        RunScript(driver, input, output);
        return output.str();
    }

    // The order of these members matters: the engine needs the folder, the driver needs the
    // engine, and the canvas can be created once the engine exists. Destruction runs the other
    // way, so the folder goes last.
    test::TempFolder folder;
    Engine engine{{.dataDir = folder.Path(), .resources = test::BuildFolder() / "resources"}};
    Driver driver{engine};
    SceneObject& canvas = CreateObject("canvas");
};

TEST_F(Interface, TheTopmostTouchableTakesThePress) {
    AddButton(canvas, "below", {0, 0}, {400, 400});
    AddRect(canvas, "panel", {0, 0}, {200, 200}).Add<Touchable>();
    AddButton(canvas, "above", {0, 0}, {50, 50});
    AddRect(canvas, "toast", {0, 0}, {500, 500}).Add<Text>();

    // The first press hits the small button. At 340 the panel, which spans 170 to 370, swallows
    // the press and nothing is noted. At 440 only the large button is left. The toast covers all
    // three points but is not touchable.
    Play("press 270 480\nrelease\npress 340 480\nrelease\npress 440 480\nrelease");
    EXPECT_THAT(tapped, ElementsAre("above", "below"));
    EXPECT_THAT([&] { driver.Tap("below"); }, ThrowsMessage<StepFailure>(HasSubstr("covered by above")));

    SceneObject& overlay = CreateObject("overlay");
    // A canvas of higher order lies over the first one whole, so even its top button can no longer
    // be tapped.
    overlay.Add<Canvas>(1);
    overlay.Add<Touchable>();
    EXPECT_THROW(driver.Tap("above"), StepFailure);
}

TEST_F(Interface, APressCountsOnlyIfItEndsOnAUsableButton) {
    SceneObject& button = AddButton(canvas, "button", {0, 0}, {100, 100});
    Play("press 270 480\nmove 10 10\nrelease");

    button.Require<Button>().SetInteractable(false);
    driver.Tap("button");
    button.Require<Button>().SetInteractable(true);

    canvas.Find("router")->SetActive(false);
    Play("press 270 480\nrelease");
    canvas.Find("router")->SetActive(true);

    // The button goes while it is held down, so the release finds no target and must do no harm.
    driver.Press({270, 480});
    button.Destroy();
    Play("wait 0.1\nrelease");
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Interface, ATapWithinOneFrameIsNotLost) {
    AddButton(canvas, "button", {0, 0}, {100, 100});
    // Both events wait for the same frame. A check of the pointer's state once per frame would see
    // no press at all.
    Input::Queue({Input::Event::Kind::Press, {270, 480}});
    Input::Queue({Input::Event::Kind::Release, {270, 480}});
    driver.Wait(0.1);
    EXPECT_THAT(tapped, ElementsAre("button"));
}

TEST_F(Interface, AListClipsItsRowsAndADragIsNotATap) {
    AddButton(canvas, "under", {0, 0}, {540, 960});
    ScrollList& list = AddList();
    EXPECT_FALSE(driver.Find("row2"));
    // Where row1 is clipped away, the press reaches what lies beneath the list.
    Play("press 270 620\nrelease");
    EXPECT_THAT(std::exchange(tapped, {}), ElementsAre("under"));

    // A drag of 60 pixels scrolls by 60. The finger rests for a second before it lifts, and the
    // list is still there a second later.
    Play("press 270 560\nmove 270 500\nwait 1\nrelease\nwait 1");
    EXPECT_NEAR(list.Offset(), 60, 0.5);
    EXPECT_THAT(tapped, IsEmpty());
    driver.Tap("content/row2");
    EXPECT_THAT(tapped, ElementsAre("row2"));

    // Far more than the list can scroll, so the offset stops at its end: 1000 of content less 200
    // of view.
    Input::Queue({.kind = Input::Event::Kind::Wheel, .wheel = -100});
    driver.Frame();
    EXPECT_FLOAT_EQ(list.Offset(), 800);
    // The row starts 300 below the top of the content and lies above the view, so the list scrolls
    // back just until its top edge shows.
    list.Reveal(*canvas.Find("row3"));
    EXPECT_FLOAT_EQ(list.Offset(), 300);
}

TEST_F(Interface, AnchorsAndScaleFollowTheScreen) {
    auto& corner = AddRect(canvas, "corner", {-30, -30}, {40, 40}).Require<RectTransform>();
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.Object().Add<Text>().text = "<b>hi</b> there";
    // The canvas is 540 by 960 units, so the height decides the scale: 480 / 960 = 0.5. The size
    // of 40 becomes 20 and the offset of 30 becomes 15, which puts the centre at 1265,15 and the
    // upper left at 1255,5.
    Screen::SetSize({1280, 480});
    EXPECT_THAT(Play("expect hi there\ntree"), HasSubstr("  corner [1255,5 20x20] \"hi there\"\n"));

    SetScreenPosition(corner.Object(), {100, 200});
    EXPECT_LT(glm::distance(ScreenPositionOf(corner.Object()), Vec2(100, 200)), 0.01f);
}

TEST_F(Interface, ACopiedButtonHasItsOwnFaceAndNoListeners) {
    SceneObject& source = AddButton(canvas, "button", {0, 0}, {100, 100});
    source.Require<Button>().face = source.AddChild("face");
    SceneObject& copy = CopyObject(source, &canvas);
    // The copy lies on the same spot and came later, so it takes the press. Its own face must
    // sink, not the one the source refers to.
    driver.Press({270, 480});
    EXPECT_LT(copy.Find("face")->LocalPosition().y, 0);
    EXPECT_EQ(source.Find("face")->LocalPosition().y, 0);
    driver.Release();
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Interface, AFailingScriptNamesItsLine) {
    for (const char* step :
         {"tap nothing", "expect nothing", "until nothing", "wait soon", "press 1", "dance", "back 2"}) {
        // The remark counts as a line, which makes the failing step the third.
        EXPECT_THAT([&] { Play(std::string("# fine\nwait 0.1\n") + step); },
                    ThrowsMessage<StepFailure>(HasSubstr(std::string("line 3: ") + step)));
    }
}

} // namespace
} // namespace brimvale
