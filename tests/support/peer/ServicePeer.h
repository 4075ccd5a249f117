#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/peer/Certificate.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace brimvale::test {

/// Plays the publisher service over real HTTPS on loopback. Left alone it keeps backups by player id and
/// gives them back, and answers every other function with 404.
class ServicePeer {
public:
    static constexpr const char* kKey = "test-key1";

    struct Call {
        std::string contentType;
        std::string body;
        std::string serviceName;
        std::string function;
        std::string text; // decrypted, without its padding
        std::chrono::steady_clock::time_point arrived;
    };

    struct Reply {
        enum class Delivery { Whole, Dropped, CutShort, Stalled };

        /// The text in an envelope, as the service answers.
        static Reply Sealed(const std::string& text, const std::string& key = kKey);

        int status = 200;
        std::string body;
        Delivery delivery = Delivery::Whole;
        /// How long the service thinks before it answers.
        std::chrono::milliseconds delay{0};
    };

    explicit ServicePeer(Certificate::Kind certificate = Certificate::Kind::Trusted, std::string key = kKey);
    ~ServicePeer();

    std::string Url() const;

    /// How the function is answered from now on.
    void Answer(const std::string& function, Reply reply);
    void Answer(const std::string& function, const std::string& text) {
        Answer(function, Reply::Sealed(text, _key));
    }

    /// Everything received so far, oldest first.
    std::vector<Call> Calls() const;

private:
    Reply ReplyTo(const Call& call);
    void Deliver(const Reply& reply, const httplib::Request& request, httplib::Response& response);

    std::string _key;
    Certificate _certificate;
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _listener;

    mutable std::mutex _mutex;
    std::condition_variable _closingChanged;
    bool _closing = false;
    std::vector<Call> _calls;
    std::map<std::string, Reply> _replies;
    std::map<std::string, std::string> _backups;
};

} // namespace brimvale::test
