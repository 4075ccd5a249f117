#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/system/MainThread.h"
#include "services/Services.h"

namespace brimvale::test {

/// How a faulty service breaks: one of the store's own three kinds, or a failure of no kind it knows.
struct Fault {
    std::optional<CloudFailure> kind;

    [[noreturn]] void Throw() const {
        if (kind) throw CloudError(*kind, "refused for the test");
        throw std::runtime_error("broken for the test");
    }
};

template <class T>
Task<T> FailLater(Fault fault) {
    co_await NextFrame();
    fault.Throw();
}

/// The game's cloud store, except for the operations told to fail, which answer with a failure a frame
/// later.
class FaultyCloud : public CloudStore {
public:
    std::optional<Fault> listing, reading, writing;

    /// Only this key's writes fail; empty means all of them.
    std::string writingKey;

    explicit FaultyCloud(CloudStore& inner) : _inner(inner) {}

    Task<std::vector<std::string>> ListKeys(CloudArea area) override {
        if (listing) return FailLater<std::vector<std::string>>(*listing);
        return _inner.ListKeys(std::move(area));
    }
    Task<CloudItems> Load(CloudArea area, std::optional<std::set<std::string>> keys) override {
        if (reading) return FailLater<CloudItems>(*reading);
        return _inner.Load(std::move(area), std::move(keys));
    }
    Task<WriteLocks> Save(CloudArea area, CloudItems items) override {
        const bool refused = writing && (writingKey.empty() || items.contains(writingKey));
        if (refused) return FailLater<WriteLocks>(*writing);
        return _inner.Save(std::move(area), std::move(items));
    }
    Task<> Delete(std::string key, std::optional<std::string> lock) override {
        return _inner.Delete(std::move(key), std::move(lock));
    }
    Task<> DeleteAll() override { return _inner.DeleteAll(); }
    Task<std::vector<CloudFileInfo>> ListFiles() override { return _inner.ListFiles(); }
    Task<CloudFileInfo> FileInfo(std::string key) override { return _inner.FileInfo(std::move(key)); }
    Task<> SaveFile(std::string key, Bytes content) override {
        return _inner.SaveFile(std::move(key), std::move(content));
    }
    Task<Bytes> LoadFile(std::string key) override { return _inner.LoadFile(std::move(key)); }
    Task<> DeleteFile(std::string key) override { return _inner.DeleteFile(std::move(key)); }

private:
    CloudStore& _inner;
};

/// Where a faulty sign-in breaks.
enum class SignInFault {
    Canceled,            // the player declines the games service
    InternalError,       // the games service cannot authenticate
    AuthenticateRefused, // starting the authentication throws a refusal of the service
    AuthenticateBroken,  // starting the authentication throws anything else
    NoCode,              // no authorization code can be made
    CodeRefused,         // the authentication service refuses the code
    CodeUnanswered,      // the authentication service cannot be reached
    CodeBroken,          // the authentication service fails in a way of no known kind
};

/// The game's games service, broken at one step of the sign-in.
class FaultyGames : public GamesService {
public:
    FaultyGames(GamesService& inner, SignInFault fault) : _inner(inner), _fault(fault) {}

    void Activate() override { _inner.Activate(); }
    void Authenticate(std::function<void(SignInStatus)> done) override {
        switch (_fault) {
            case SignInFault::Canceled: return Later([done] { done(SignInStatus::Canceled); });
            case SignInFault::InternalError: return Later([done] { done(SignInStatus::InternalError); });
            case SignInFault::AuthenticateRefused: throw AuthenticationError("refused for the test");
            case SignInFault::AuthenticateBroken: throw std::runtime_error("broken for the test");
            default: _inner.Authenticate(std::move(done));
        }
    }
    void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string)> done) override {
        if (_fault == SignInFault::NoCode) return Later([done] { done(""); });
        _inner.RequestServerSideAccess(forceRefresh, std::move(done));
    }
    std::string PlayerId() const override { return _inner.PlayerId(); }
    std::string DisplayName() const override { return _inner.DisplayName(); }
    void ReportScore(std::int64_t score, const std::string& board) override {
        _inner.ReportScore(score, board);
    }
    void LoadPlayerScore(const std::string& board,
                         std::function<void(std::optional<LeaderboardEntry>)> done) override {
        _inner.LoadPlayerScore(board, std::move(done));
    }
    void ShowLeaderboard(const std::string& board) override { _inner.ShowLeaderboard(board); }

private:
    static void Later(std::function<void()> answer) { MainThread::Post(std::move(answer)); }

    GamesService& _inner;
    SignInFault _fault;
};

/// The game's authentication service, broken as the sign-in fault says.
class FaultyAuthentication : public AuthenticationService {
public:
    FaultyAuthentication(AuthenticationService& inner, SignInFault fault) : _inner(inner), _fault(fault) {}

    void Initialize() override { _inner.Initialize(); }
    Task<> SignIn(std::string code) override {
        switch (_fault) {
            case SignInFault::CodeRefused: return Refuse<AuthenticationError>();
            case SignInFault::CodeUnanswered: return Refuse<RequestFailedError>();
            case SignInFault::CodeBroken: return Refuse<std::runtime_error>();
            default: return _inner.SignIn(std::move(code));
        }
    }

private:
    template <class Error>
    static Task<> Refuse() {
        co_await NextFrame();
        throw Error("refused for the test");
    }

    AuthenticationService& _inner;
    SignInFault _fault;
};

/// Lays faulty services over the game's own for as long as it lives. Install it before the first frame
/// for the sign-in, at any time for the store.
class FaultyServices {
public:
    void InstallCloud() {
        cloud.emplace(Services::Cloud());
        _cloud.emplace(*cloud);
    }

    void InstallSignIn(SignInFault fault) {
        _games.emplace(Services::Games(), fault);
        _authentication.emplace(Services::Authentication(), fault);
        _providedGames.emplace(*_games);
        _providedAuthentication.emplace(*_authentication);
    }

    std::optional<FaultyCloud> cloud;

private:
    std::optional<Services::Provided<CloudStore>> _cloud;
    std::optional<FaultyGames> _games;
    std::optional<FaultyAuthentication> _authentication;
    std::optional<Services::Provided<GamesService>> _providedGames;
    std::optional<Services::Provided<AuthenticationService>> _providedAuthentication;
};

} // namespace brimvale::test
