/*
 * Taps through the service test scene while a local peer plays the service, and checks both the
 * text in the result panel and the requests that arrived. A tap sends a call and puts a waiting
 * text in the panel; the answer replaces it, and BtnBack leaves the panel for the next button. The
 * helpers rest on that sequence: any text other than the waiting one counts as the answer. Other
 * tests script a late or incomplete answer over the fixture's defaults.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PlainText.h"
#include "online/publisher/VlHttpsObject.h"
#include "support/game/TestGame.h"
#include "support/peer/ServicePeer.h"

namespace brimvale::test {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using testing::StartsWith;

constexpr const char* kTestKey = "test-key10";
// Must match the scene's waiting text ("connecting") to the character, since the helpers tell an
// answer from the wait by comparing with it.
constexpr const char* kConnecting = "접속중.....";

// The order of the mails counts: it gives the numbers 0 to 2 in the shown list and the joined ids
// "a1,b2,c3" in the confirm request.
constexpr const char* kMails = R"({"result":[
    {"mailId":"a1","message":"hi","sender":"관리자","confirmation":false,"item":{"coin":30,"cash":10}},
    {"mailId":"b2","message":"gift","sender":"관리자","confirmation":true,"item":{"coin":5,"cash":0}},
    {"mailId":"c3","message":"bye","sender":"bot","confirmation":false,"item":{"coin":0,"cash":1}}]})";

/// The service test scene against a peer that plays the test service.
class ServiceTestScreen : public testing::Test {
protected:
    ServiceTestScreen()
        : game({.settings = Json{{"testServiceUrl", peer.Url()}, {"testServiceKey", kTestKey}}.dump(),
                .scene = "ServiceTest"}) {
        VlHttpsObject::Instance().setRequestTermTime(0.02f);
        // These are the defaults for each button. A test that needs another answer scripts the
        // same function again before its tap.
        peer.Answer("cryptTest",
                    R"({"success":true,"detail":{"testStr":"Test","testInt":1234,"testDouble":1234.1234}})");
        peer.Answer("getCurrentTime", R"({"currentTime":1894363200})");
        peer.Answer("getMailList", kMails);
        peer.Answer("sendMail", R"({"success":true})");
        peer.Answer("confirmMail", R"({"success":false})");
        peer.Answer("confirmCoupon", R"({"success":true,"detail":1})");
    }

    std::string Shown() const { return game.Find("txtResult")->Require<PlainText>().text; }

    /// Runs frames at the real clock's pace until the condition holds.
    void Await(const std::function<bool()>& condition) {
        const bool held = game.RunUntil(
            [&] {
                // The peer answers in real time, so without this pause the frames could use up the
                // limit before an answer had a chance to arrive.
                std::this_thread::sleep_for(2ms);
                return condition();
            },
            60);
        // Throwing ends the test here, rather than letting it go on to compare the waiting text
        // with an answer.
        if (!held) throw StepFailure("no answer came");
    }

    /// Taps the button, and gives what the result panel shows once the answer is in.
    std::string Ask(const std::string& button) {
        // Seeing the waiting text first proves that the previous answer is gone; otherwise the
        // wait below could end at once on old text.
        game.Play("tap " + button + "\nexpect " + kConnecting);
        Await([&] { return Shown() != kConnecting; });
        // The text is taken before BtnBack is tapped, while the panel is still up.
        const std::string shown = Shown();
        game.Play("tap BtnBack");
        return shown;
    }

    // The peer is built with the same key that the game gets as testServiceKey, and before the
    // game, whose settings need its address.
    ServicePeer peer{Certificate::Kind::Trusted, kTestKey};
    TestGame game;
};

TEST_F(ServiceTestScreen, EveryButtonShowsItsAnswer) {
    EXPECT_EQ(Ask("BtnCryptTest"),
              "응답 성공\ncryptTest (VlHttpsObject):Test\ntestInt:1234\ntestDouble:1234.1234");
    EXPECT_EQ(Ask("BtnServerTime"), "1894363200");
    EXPECT_EQ(
        Ask("BtnMailList"),
        "0.  메일 아이디 : a1, 메시지 : hi, 보낸 이 : 관리자"
        "\n 메일 확인 유무 (false - 처음 확인, true - 이전에 확인함) : False\n testcoin : 30, testcash : "
        "10\n \n"
        "1.  메일 아이디 : b2, 메시지 : gift, 보낸 이 : 관리자"
        "\n 메일 확인 유무 (false - 처음 확인, true - 이전에 확인함) : True\n testcoin : 5, testcash : 0\n \n"
        "2.  메일 아이디 : c3, 메시지 : bye, 보낸 이 : bot"
        "\n 메일 확인 유무 (false - 처음 확인, true - 이전에 확인함) : False\n testcoin : 0, testcash : 1\n "
        "\n");
    EXPECT_EQ(Ask("BtnSendMail"), "성공");
    EXPECT_EQ(Ask("BtnMailConfirm"), "실패");
    // Detail 1 reads as a coupon already used, although success is true. Detail 0 is the redeemed
    // case, which the last test covers.
    EXPECT_EQ(Ask("BtnCupon"), "이미 사용된 쿠폰");
    game.Play("expect getCurrentTime");

    const std::vector<ServicePeer::Call> calls = peer.Calls();
    // One call for each of the six buttons, in the order of the taps, so index 4 is the mail
    // confirmation and index 5 the coupon.
    ASSERT_EQ(calls.size(), 6u);
    for (const ServicePeer::Call& call : calls) {
        EXPECT_EQ(call.serviceName, "lanternhop");
        EXPECT_THAT(call.text, StartsWith(R"({"platform":{"index":)"));
    }
    // The listed ids go out as one text.
    EXPECT_EQ(Json::parse(calls[4].text).at("mailId"), "a1,b2,c3");
    EXPECT_EQ(Json::parse(calls[5].text).at("coupon"), "");
}

TEST_F(ServiceTestScreen, ShowsOnlyTheLatestCallsAnswer) {
    // The key is passed here because the peer was built with the test key and not with the default
    // that a plain Sealed would use.
    ServicePeer::Reply slow = ServicePeer::Reply::Sealed(R"({"success":true,"detail":{}})", kTestKey);
    slow.delay = 300ms;
    peer.Answer("cryptTest", slow);
    // The time request goes out while the first answer is held back for 300 ms, so the later call
    // is answered first.
    game.Play("tap BtnCryptTest\ntap BtnBack\ntap BtnServerTime");
    Await([&] { return Shown() != kConnecting; });
    EXPECT_EQ(Shown(), "1894363200");
    EXPECT_EQ(peer.Calls().size(), 2u);
}

TEST_F(ServiceTestScreen, ARedeemedCouponWithoutItsItemLeavesTheWaitShowing) {
    peer.Answer("confirmCoupon", R"({"success":true,"detail":0})");
    game.Play("tap BtnCupon");
    // Waits for the request to reach the peer and not for the panel, whose text is expected to
    // stay. The pause after it leaves time for the answer to be handled.
    Await([&] { return peer.Calls().size() == 1; });
    game.Sleep(0.5);
    EXPECT_EQ(Shown(), kConnecting);

    peer.Answer("confirmCoupon", R"({"success":true,"detail":0,"item":{"coin":30}})");
    // Ask begins by tapping the button again, so the panel left open by the first try has to be
    // closed first.
    game.Play("tap BtnBack");
    EXPECT_EQ(Ask("BtnCupon"), R"({"coin":30})");
}

} // namespace
} // namespace brimvale::test
