/*
 * Takes a player from start-up to a finished login, in a chain of callbacks and routines. Started
 * runs StartSignIn, whose request is answered in OnAuthenticated; that asks for a code, and
 * FinishSignIn trades the code for a session. Login runs beside this chain: its AfterLogin routine
 * waits for loginFinished, which FinishSignIn sets. A step that fails logs and stops there, so the
 * flag stays down and AfterLogin goes on waiting.
 */
#include "online/LogInManager.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "popups/UiDepthManager.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "services/Services.h"

namespace brimvale {

// Searches the scene only while sInstance is empty. If nothing is found the result is null, and
// the next call searches again.
LogInManager* LogInManager::Instance() {
    if (!sInstance) {
        Log::Info("Initializing the LogInManager instance.");
        sInstance = World::Current().FindFirst<LogInManager>();
    }
    return sInstance.Get();
}

void LogInManager::Created() {
    if (!sInstance) sInstance = *this;
    // The first component to arrive claims sInstance and outlives scene changes; a later one, as
    // when its scene loads again, destroys its own object.
    if (sInstance == this) {
        Object().KeepAcrossScenes();
    } else {
        Object().Destroy();
    }
    Services::Games().Activate();
    Services::Authentication().Initialize();
}

void LogInManager::Started() {
    if (sInstance == this) StartRoutine(StartSignIn());
}

Routine LogInManager::StartSignIn() {
    try {
        co_await SignInAsync();
    } catch (const std::exception& failure) {
        Log::Error("An error occurred during sign-in: {}", failure.what());
        co_return;
    }
    // Reached even if the request was refused with a RequestFailedError, since SignInAsync catches
    // that itself. AfterLogin then simply waits.
    Login();
}

Task<> LogInManager::SignInAsync() {
    try {
        // The answer may come after this component is gone, so the callback holds a Ref and tests
        // it before use.
        Services::Games().Authenticate([self = Ref(*this)](SignInStatus status) {
            if (self) self->OnAuthenticated(status);
        });
    } catch (const RequestFailedError& failure) {
        Log::Error("{}", failure.what());
    }
    // Makes this body a coroutine, as a Task<> needs: it awaits nothing itself.
    co_return;
}

void LogInManager::OnAuthenticated(SignInStatus status) {
    if (status != SignInStatus::Success) {
        GooglePlayGamesError = "Failed to retrieve Google play games authorization code";
        Log::Info("Games service authentication failed: {}", EnumName(status));
        return;
    }
    Log::Info("Login with Google Play games successful.");
    Services::Games().RequestServerSideAccess(true, [self = Ref(*this)](std::string code) {
        if (!self) return;
        // Stored before the routine starts, because FinishSignIn reads the code from this field.
        self->GooglePlayGamesToken = std::move(code);
        self->StartRoutine(self->FinishSignIn());
    });
}

Task<> LogInManager::SignInWithGooglePlayGamesAsync(std::string authCode) {
    co_await Services::Authentication().SignIn(authCode);
    Log::Info("SignInWithGooglePlayGamesAsync successful.");
}

Routine LogInManager::FinishSignIn() {
    try {
        co_await SignInWithGooglePlayGamesAsync(GooglePlayGamesToken);
    } catch (const std::exception& failure) {
        GooglePlayGamesError = std::string("SignInWithGooglePlayGamesAsync failed: ") + failure.what();
        Log::Error("{}", GooglePlayGamesError);
        co_return;
    }
    Log::Info("Sign-in succeeded.");
    // Nothing from here on suspends, so a routine on the same thread that waits for this flag
    // finds _uid set too.
    loginFinished = true;
    _uid = Services::Games().PlayerId();
    Log::Info("[username : {}]", Services::Games().DisplayName());
    Log::Info("[user id : {}]", _uid);
    Preferences::SetString("uid", _uid);
}

void LogInManager::Login() {
    StartRoutine(AfterLogin());
}

Routine LogInManager::AfterLogin() {
    // Passes once loginFinished is set, so a Login call after sign-in repeats the steps below.
    co_await Until([this] { return loginFinished; });
    _isLogin = true;
    Log::Info("AfterLogin coroutine started.");
    if (!GameManager::Instance().UserProfileInfoManager().IsAccountSynchronization()) {
        UiDepthManager::ShowPopup("PopupDataSelect");
    }
    ObjectiveEvent<bool>::OnEvent(EObjectEvent::OnSuccessGoogleLogin, {true});
}

// Only reports a status. It sets neither loginFinished nor _uid, so it does not release
// AfterLogin.
void LogInManager::ProcessAuthentication(SignInStatus status) {
    if (status != SignInStatus::Success) {
        Log::Warning("Google Play games authentication failed with status: {}", EnumName(status));
        return;
    }
    Log::Info("Google Play games authentication successful.");
    Log::Info("name: {}", Services::Games().DisplayName());
    Log::Info("ID: {}", Services::Games().PlayerId());
}

} // namespace brimvale
