/*
 * Sends one request per button to the configured test service and prints the outcome in a single
 * text field. A button method switches to the result panel, then keeps the id of its request in
 * _vlRequestId. The matching callback hands its answer to Accept, which compares ids, so that only
 * the latest request can change the text. Listing mails also fills mailId, which the confirm
 * button sends later, so a list has to come before a confirmation.
 */
#include "screens/service/VLUtilSample.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Signal.h"
#include "engine/system/Settings.h"
#include "online/publisher/VLUtil.h"
#include "online/publisher/VLUtillManager.h"
#include "online/publisher/VlHttpsObject.h"

namespace brimvale {
namespace {

using Json = VLUtil::Json;

constexpr const char* kTestUser = "user1_test";
// Stands for an absent answer, one that cannot be read as the expected type, and a crypt test that
// reports no success.
constexpr const char* kFailed = "응답 실패";

// The values are compared with the number in a coupon answer's "detail", so their order matters:
// 0, 1 and 2 from left to right.
enum CouponOutcome { kRedeemed, kAlreadyUsed, kUsedByThisUser };

/// The client outlives the screen; an answer that comes after the screen has gone is dropped.
template <auto Callback>
ResponseDelegate AnswerTo(VLUtilSample& screen) {
    return Delegate<std::int32_t, const ResponseData&>(Bind<Callback>(screen));
}

void LogResult(std::int32_t id) {
    Log::Info("VLUtilSample.VlResult() id : {}", id);
}

// Has three results: true, false, or empty when there is no answer or no boolean flag in it. The
// type is checked before the read, so a "success" holding the text "true" gives empty, not true.
std::optional<bool> SuccessOf(const std::optional<Json>& answer) {
    if (!answer || !answer->contains("success") || !answer->at("success").is_boolean()) return std::nullopt;
    return answer->at("success").get<bool>();
}

// The index is printed as passed, so the first mail of a list is numbered 0.
std::string Describe(std::size_t index, const VLUtilSample::MailRequest& mail) {
    return fmt::format(
        "{}.  메일 아이디 : {}, 메시지 : {}, 보낸 이 : {}"
        "\n 메일 확인 유무 (false - 처음 확인, true - 이전에 확인함) : {}"
        "\n testcoin : {}, testcash : {}\n \n",
        index, mail.mailId, mail.message, mail.sender, mail.confirmation ? "True" : "False", mail.item.coin,
        mail.item.cash);
}

} // namespace

void VLUtilSample::Created() {
    Log::Info("Service test screen created");
    initVorlaRequest();
}

void VLUtilSample::Started() {
    Log::Info("Service test screen started");
}

// The client is a shared instance, so this setup also applies to other code that sends through it.
// It has to precede the first button press.
void VLUtilSample::initVorlaRequest() {
    const std::string url = Settings::Text("testServiceUrl");
    const std::string vorlaKey = Settings::Text("testServiceKey");
    VlHttpsObject& client = VlHttpsObject::Instance();
    client.setCheckApply(true);
    client.setVorlaService(url, serviceName, vorlaKey);
}

void VLUtilSample::LoadingUI() {
    objMain->SetActive(false);
    objResult->SetActive(true);
    txtResult->text = "접속중.....";
}

// Leaves _vlRequestId alone: an answer that arrives after going back still fills the hidden text,
// and the next LoadingUI overwrites it.
void VLUtilSample::BtnBack() {
    objMain->SetActive(true);
    objResult->SetActive(false);
}

void VLUtilSample::BtnCryptTest() {
    LoadingUI();
    // Storing the new id makes any earlier request stale. If 7 is still pending and this call
    // returns 8, the later answer to 7 no longer matches in Accept and is ignored.
    _vlRequestId =
        VLUtillManager::instance().requestVorla_CryptTest(AnswerTo<&VLUtilSample::CallbackCryptTest>(*this));
}

void VLUtilSample::BtnServerTime() {
    LoadingUI();
    _vlRequestId = VLUtillManager::instance().requestVorla_GetCurentTime(
        AnswerTo<&VLUtilSample::CallbackCurrentTime>(*this));
}

// Asks for the first page of ten, so mailId afterwards covers the mails of that page and no
// others.
void VLUtilSample::BtnMailList() {
    LoadingUI();
    _vlRequestId = VLUtillManager::instance().requestVorla_GetMailList(
        AnswerTo<&VLUtilSample::CallbackMailList>(*this), kTestUser, /*listCnt=*/10, /*page=*/1);
}

void VLUtilSample::BtnSendMail() {
    LoadingUI();
    _vlRequestId = VLUtillManager::instance().requestVorla_SendMail(
        AnswerTo<&VLUtilSample::CallbackSucess>(*this), "관리자", kTestUser, "테스트 선물");
}

void VLUtilSample::BtnMailConfirm() {
    LoadingUI();
    Log::Info("{}", mailId);
    // Passes the whole joined string, so one press confirms all the mails listed last.
    _vlRequestId = VLUtillManager::instance().requestVorla_ConfirmMail(
        AnswerTo<&VLUtilSample::CallbackSucess>(*this), mailId, /*isDel=*/true);
}

void VLUtilSample::BtnCupon() {
    LoadingUI();
    Log::Info("{}", mailId);
    _vlRequestId = VLUtillManager::instance().requestVorla_Coupon(
        AnswerTo<&VLUtilSample::CallbackCoupon>(*this), kTestUser, /*strCoupon=*/"");
}

// Every callback goes through here before it touches the text. A stale id returns at once and
// changes nothing. Missing data and data that does not convert to T both end in the same failure
// text, so a caller that gets an empty result only has to return.
template <class T>
std::optional<T> VLUtilSample::Accept(std::int32_t id, const ResponseData& resData) {
    if (id != _vlRequestId) return std::nullopt;
    // Cleared as soon as the answer is taken, so a second delivery under the same id would no
    // longer match.
    _vlRequestId = kNoRequest;

    std::optional<T> answer;
    if (resData) {
        Log::Info("{}", VLUtil::Unpadded(*resData));
        answer = VLUtil::instance().jsonObjToJsonStr<T>(*resData);
    } else {
        VlHttpsObject::Instance().getError(id);
    }
    if (!answer) txtResult->text = kFailed;
    return answer;
}

void VLUtilSample::CallbackCryptTest(std::int32_t id, const ResponseData& resData) {
    LogResult(id);
    const auto answer = Accept<CryptTestResponse>(id, resData);
    if (!answer) return;
    const CryptTestRequest& echo = answer->detail;
    txtResult->text = answer->success
                          ? fmt::format("응답 성공\ncryptTest (VlHttpsObject):{}\ntestInt:{}\ntestDouble:{}",
                                        echo.testStr, echo.testInt, FormatNumber(echo.testDouble))
                          : kFailed;
}

void VLUtilSample::CallbackCurrentTime(std::int32_t id, const ResponseData& resData) {
    LogResult(id);
    const auto answer = Accept<Json>(id, resData);
    if (answer && answer->contains("currentTime"))
        txtResult->text = VLUtil::TextOf(answer->at("currentTime"));
}

void VLUtilSample::CallbackMailList(std::int32_t id, const ResponseData& resData) {
    // Has to run before Accept, which resets the id and would make this comparison fail. A stale
    // answer or one without data keeps the former ids; data that cannot be read leaves the list
    // empty.
    if (id == _vlRequestId && resData) mailId.clear();
    const auto answer = Accept<MailResponse>(id, resData);
    if (!answer) return;

    const std::vector<MailRequest>& mails = answer->result;
    // Assigns rather than appends, to replace the waiting text before the loop adds one entry per
    // mail.
    txtResult->text = mails.empty() ? "메시지가 없습니다. 메일 보내기로 보낸 후 확인 바람!" : "";
    for (std::size_t i = 0; i < mails.size(); ++i) {
        txtResult->text += Describe(i, mails[i]);
        // The comma goes before each id except the first: "12" and "15" become "12,15".
        mailId += (i == 0 ? "" : ",") + mails[i].mailId;
    }
}

void VLUtilSample::CallbackSucess(std::int32_t id, const ResponseData& resData) {
    // The condition tests whether there is a verdict, not whether it is true. Without one, a
    // failure text set by Accept stays in place.
    if (const auto success = SuccessOf(Accept<Json>(id, resData)))
        txtResult->text = *success ? "성공" : "실패";
}

void VLUtilSample::CallbackCoupon(std::int32_t id, const ResponseData& resData) {
    LogResult(id);
    const auto answer = Accept<Json>(id, resData);
    const std::optional<bool> success = SuccessOf(answer);
    // An empty optional equals neither true nor false, so an answer without a verdict passes this
    // line and leaves at the next. Past that return, answer is known to hold a value.
    if (success == false) txtResult->text = "실패";
    if (success != true || !answer->contains("detail")) return;

    // An empty outcome equals none of the three codes, so it ends in the last branch, as an
    // unknown code such as 3 does.
    const std::optional<int> outcome = ParseNumber<int>(VLUtil::TextOf(answer->at("detail")));
    if (outcome == kRedeemed) {
        if (answer->contains("item")) txtResult->text = VLUtil::TextOf(answer->at("item"));
    } else if (outcome == kAlreadyUsed) {
        txtResult->text = "이미 사용된 쿠폰";
    } else if (outcome == kUsedByThisUser) {
        txtResult->text = "유저가 이미 사용";
    } else {
        txtResult->text = "미 등록 쿠폰";
    }
}

} // namespace brimvale
