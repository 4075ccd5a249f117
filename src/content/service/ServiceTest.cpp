/*
 * Builds a scene with one button for each request to the test service and a second panel for the
 * answer. VLUtilSample is created first, because the buttons of both panels are bound to its
 * methods. It also receives the two panels and the answer text, which is all it needs from here to
 * switch between asking and showing.
 */
#include "content/service/ServiceTest.h"

#include "content/theme/Buttons.h"
#include "engine/system/Resources.h"
#include "engine/ui/PlainText.h"
#include "screens/service/VLUtilSample.h"

namespace brimvale {
namespace {

using namespace theme;

// The label is shown as given, not looked up as a translation key, unlike the captions of the
// game's own buttons.
Button& LabelledButton(SceneObject& parent, const char* name, const char* label, Tone tone, const Box& box) {
    Button& button = PushButton(parent, name, tone, box);
    Label(*button.face, "Caption", Loud(26), Fill(12, 4, 12, 4), label);
    return button;
}

/// Named after its handler. A developer's screen labels it with the function it sends, in its users'
/// language.
template <auto Send>
void RequestButton(SceneObject& column, VLUtilSample& screen, const char* handler, const char* label) {
    // The handler is a template argument, so each button is bound to its method at compile time.
    // The handler string only names the object and has to be kept in step by hand.
    LabelledButton(column, handler, label, Tone::Violet, Sized(380, 72)).onClick.Add(Bind<Send>(screen));
}

// The title plate is 64 high with its centre 12 below the panel's top, so it stands out 20 above
// the edge.
SceneObject& Panel(SceneObject& canvas, const char* name, const char* title, float height) {
    SceneObject& panel = Plate(canvas, name, "panel", Middle(0, 0, 480, height));
    SceneObject& plate = Plate(panel, "Title", "button_amber", Top(0, 12, 300, 64));
    Label(plate, "Caption", Loud(30), Fill(12, 6, 12, 6), title);
    return panel;
}

void Requests(SceneObject& canvas, VLUtilSample& screen) {
    SceneObject& panel = Panel(canvas, "objMain", "Service test", 700);
    Label(panel, "Hint", Soft(18).Wrapped(), Top(0, 104, 400, 48),
          "Each button sends one request to the test service and shows its answer.");
    // Leaves 700 - 40 - 150 = 510 for the buttons. Six of 72 with five gaps of 14 take 502, so a
    // seventh needs a taller panel or smaller buttons.
    SceneObject& column = Column(panel, "Buttons", Fill(50, 40, 50, 150), 14);
    RequestButton<&VLUtilSample::BtnCryptTest>(column, screen, "BtnCryptTest", "cryptTest");
    RequestButton<&VLUtilSample::BtnServerTime>(column, screen, "BtnServerTime", "getCurrentTime");
    RequestButton<&VLUtilSample::BtnMailList>(column, screen, "BtnMailList", "getMailList");
    RequestButton<&VLUtilSample::BtnSendMail>(column, screen, "BtnSendMail", "sendMail");
    RequestButton<&VLUtilSample::BtnMailConfirm>(column, screen, "BtnMailConfirm", "confirmMail");
    RequestButton<&VLUtilSample::BtnCupon>(column, screen, "BtnCupon", "confirmCoupon");
    screen.objMain = panel;
}

void Result(SceneObject& canvas, VLUtilSample& screen) {
    SceneObject& panel = Panel(canvas, "objResult", "Answer", 760);
    SceneObject& card = Plate(panel, "Card", "card", Fill(28, 130, 28, 100));
    // Plain text, so that an answer containing markup characters is shown literally. It wraps and
    // starts at the top, since answers vary in length.
    auto& text = Group(card, "txtResult", Fill(22, 18, 22, 18)).Add<PlainText>();
    text.size = 20;
    text.color = kInk;
    text.wrap = true;
    text.align = Align::Left;
    text.verticalAlign = VerticalAlign::Top;
    screen.txtResult = text;

    LabelledButton(panel, "BtnBack", "Back", Tone::Amber, Bottom(0, 34, 240, 72))
        .onClick.Add(Bind<&VLUtilSample::BtnBack>(screen));
    screen.objResult = panel;
    // Starts hidden, because both panels are centred on the canvas and this one would cover the
    // requests.
    panel.SetActive(false);
}

void BuildServiceTest(SceneObject& scene) {
    SceneObject& canvas = ScreenCanvas(scene, "ServiceTestCanvas");
    Picture(canvas, "Backdrop", "lobby_easy", Fill()).fit = Fit::Backdrop;
    Plate(canvas, "Shade", "white", Fill(), kNight.Faded(0.55f));

    auto& screen = canvas.Add<VLUtilSample>();
    Requests(canvas, screen);
    Result(canvas, screen);
}

} // namespace

void RegisterServiceTest() {
    Resources::Register("Scene/ServiceTest", BuildServiceTest);
}

} // namespace brimvale
