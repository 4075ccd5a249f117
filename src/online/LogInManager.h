#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/GamesService.h"

namespace brimvale {

/// Signs the player in, unasked and once per process: to the games service, then with its one-time code to
/// the authentication service. A failure is logged and leaves the game offline until the next start.
class LogInManager : public Component {
public:
    /// The last authorization code. A secret: it goes to no log and no file.
    std::string GooglePlayGamesToken;
    std::string GooglePlayGamesError;

    /// Null until a scene has placed one.
    static LogInManager* Instance();

    /// Empty until the player is signed in.
    const std::string& PlatformUid() const { return _uid; }
    bool IsLogin() const { return _isLogin; }

    /// Repeats what follows a sign-in, once there is one. It does not sign in again.
    void Login();

    Task<> SignInAsync();
    Task<> SignInWithGooglePlayGamesAsync(std::string authCode);

    /// Offers an unsynchronized account the choice between device and cloud, and announces the sign-in.
    Routine AfterLogin();

    void ProcessAuthentication(SignInStatus status);

private:
    void Created() override;
    void Started() override;

    Routine StartSignIn();
    void OnAuthenticated(SignInStatus status);
    Routine FinishSignIn();

    inline static Ref<LogInManager> sInstance;
    bool _isLogin = false;
    bool loginFinished = false;
    std::string _uid;
};

} // namespace brimvale
