#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PlainText.h"
#include "online/publisher/RequestInfo.h"

namespace brimvale {

/// A developer's screen for trying the publisher service by hand: each button sends one function with fixed
/// values to the test service of the settings, and shows the answer.
class VLUtilSample : public Component {
public:
    static constexpr const char* serviceName = "lanternhop";

    struct CryptTestRequest {
        std::string testStr;
        std::int32_t testInt = 0;
        double testDouble = 0;
        BRIMVALE_FIELDS(CryptTestRequest, testStr, testInt, testDouble)
    };

    struct CryptTestResponse {
        bool success = false;
        CryptTestRequest detail;
        BRIMVALE_FIELDS(CryptTestResponse, success, detail)
    };

    struct MailItem {
        std::int32_t coin = 0;
        std::int32_t cash = 0;
        BRIMVALE_FIELDS(MailItem, coin, cash)
    };

    struct MailRequest {
        std::string mailId;
        std::string message;
        std::string sender;
        bool confirmation = false;
        MailItem item;
        BRIMVALE_FIELDS(MailRequest, mailId, message, sender, confirmation, item)
    };

    struct MailResponse {
        std::vector<MailRequest> result;
        BRIMVALE_FIELDS(MailResponse, result)
    };

    Ref<SceneObject> objMain;
    Ref<SceneObject> objResult;
    Ref<PlainText> txtResult;

    /// The ids of the mails listed last, joined with commas.
    std::string mailId;

    void BtnCryptTest();
    void BtnServerTime();
    void BtnMailList();
    void BtnSendMail();
    void BtnMailConfirm();
    void BtnCupon();
    void BtnBack();

private:
    void Created() override;
    void Started() override;

    void initVorlaRequest();
    void LoadingUI();

    void CallbackCryptTest(std::int32_t id, const ResponseData& resData);
    void CallbackCurrentTime(std::int32_t id, const ResponseData& resData);
    void CallbackMailList(std::int32_t id, const ResponseData& resData);
    void CallbackSucess(std::int32_t id, const ResponseData& resData);
    void CallbackCoupon(std::int32_t id, const ResponseData& resData);

    /// The awaited answer, read as a T. Empty for an older call's answer, and after showing a failure.
    template <class T>
    std::optional<T> Accept(std::int32_t id, const ResponseData& resData);

    std::int32_t _vlRequestId = kNoRequest;
};

} // namespace brimvale
