/*
 * Runs an HTTPS server on a loopback port, in a thread of its own. A POST to / is parsed and
 * decrypted by ReadCall, recorded and matched with a reply by ReplyTo, and sent by Deliver, whole
 * or broken as the reply asks. Calls, replies and backups are shared between the test and the
 * server's threads, so _mutex guards them.
 */
#include "support/peer/ServicePeer.h"

#include <httplib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "online/publisher/VLCrypt.h"

namespace brimvale::test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kIvSize = 32;

/// The value as it stands: the service does no percent-decoding.
std::string FieldOf(const std::string& body, const std::string& name) {
    // The added & lets a name match only at the start of a field. It also shifts positions by one,
    // so the result is where the name starts in body: for "a=1&data=xy" and "data" it is 4, and
    // the value starts at 4 + 4 + 1 = 9.
    const std::size_t field = ("&" + body).find("&" + name + "=");
    if (field == std::string::npos) return "";
    const std::size_t value = field + name.size() + 1;
    // For the last field find gives npos, and substr cuts the oversized count at the end of the
    // body.
    return body.substr(value, body.find('&', value) - value);
}

ServicePeer::Call ReadCall(const httplib::Request& request, const httplib::ContentReader& read,
                           const std::string& key) {
    ServicePeer::Call call{.contentType = request.get_header_value("Content-Type"),
                           .arrived = std::chrono::steady_clock::now()};
    read([&](const char* bytes, std::size_t count) {
        call.body.append(bytes, count);
        return true;
    });
    call.serviceName = FieldOf(call.body, "serviceName");
    call.function = FieldOf(call.body, "function");
    call.text = VLCrypt::AESDecrypt256(FieldOf(call.body, "data"), key, kIvSize);
    // For a text that is empty or all NUL the search gives npos, and npos + 1 wraps to 0, which
    // erases everything.
    call.text.erase(call.text.find_last_not_of('\0') + 1);
    return call;
}

} // namespace

ServicePeer::Reply ServicePeer::Reply::Sealed(const std::string& text, const std::string& key) {
    return {.body = VLCrypt::AESEncrypt256(text, key, kIvSize)};
}

ServicePeer::ServicePeer(Certificate::Kind certificate, std::string key)
    : _key(std::move(key)),
      _certificate(certificate),
      _server(
          std::make_unique<httplib::SSLServer>(_certificate.File().c_str(), _certificate.KeyFile().c_str())) {
    ::setenv("no_proxy", kHost, 1);

    // With a reader, since httplib would decode the form itself and refuse one above 8 KiB.
    _server->Post("/", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
        // ReplyTo has released _mutex before Deliver starts; a stalled reply locks it again, and a
        // slow one holds up no other call.
        Deliver(ReplyTo(ReadCall(request, read, _key)), request, response);
    });
    // Binding before the thread starts means that Url() has its port and that a failure can throw
    // while there is no thread to join.
    _port = _server->bind_to_any_port(kHost);
    if (_port < 0) throw std::runtime_error("cannot listen on loopback");
    _listener = std::thread([this] { _server->listen_after_bind(); });

    // Stopping a server that has not yet started does nothing.
    while (!_server->is_running()) std::this_thread::yield();
}

ServicePeer::~ServicePeer() {
    {
        // Set under the lock, so that a stalled reply cannot miss the change between its check and
        // its wait. Such replies must be let go, or the join below would wait for them forever.
        const std::scoped_lock lock(_mutex);
        _closing = true;
    }
    _closingChanged.notify_all();
    _server->stop();
    _listener.join();
}

std::string ServicePeer::Url() const {
    return std::string("https://") + kHost + ":" + std::to_string(_port) + "/";
}

void ServicePeer::Answer(const std::string& function, Reply reply) {
    const std::scoped_lock lock(_mutex);
    _replies[function] = std::move(reply);
}

std::vector<ServicePeer::Call> ServicePeer::Calls() const {
    const std::scoped_lock lock(_mutex);
    return _calls;
}

ServicePeer::Reply ServicePeer::ReplyTo(const Call& call) {
    const std::scoped_lock lock(_mutex);
    _calls.push_back(call);
    // A reply given through Answer goes before the built-in backup and restore, and serves every
    // later call until replaced.
    if (_replies.contains(call.function)) return _replies[call.function];

    if (call.function == "userDataBackup") {
        const auto request = nlohmann::json::parse(call.text);
        _backups[request.at("uid")] = request.at("data");
        return Reply::Sealed(R"({"detail":null})", _key);
    }
    if (call.function == "userDataRestore") {
        nlohmann::json answer{{"info", 0}, {"detail", nullptr}};
        const std::string player = nlohmann::json::parse(call.text).at("uid");
        if (_backups.contains(player)) answer["detail"] = _backups[player];
        return Reply::Sealed(answer.dump(), _key);
    }
    return {.status = 404};
}

void ServicePeer::Deliver(const Reply& reply, const httplib::Request& request, httplib::Response& response) {
    std::this_thread::sleep_for(reply.delay);
    response.status = reply.status;
    switch (reply.delivery) {
        case Reply::Delivery::Whole: response.set_content(reply.body, "text/plain"); break;
        case Reply::Delivery::Dropped: ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR); break;
        case Reply::Delivery::CutShort:
            // Announces one byte more than it sends, 11 for a body of 10, then returns false to
            // end the transfer short.
            response.set_content_provider(
                reply.body.size() + 1, "text/plain",
                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size());
                    return false;
                });
            break;
        case Reply::Delivery::Stalled: {
            std::unique_lock lock(_mutex);
            _closingChanged.wait(lock, [this] { return _closing; });
            break;
        }
    }
}

} // namespace brimvale::test
