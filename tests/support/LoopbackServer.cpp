/*
 * Runs a plain or TLS web server on a thread of its own, answers by path from a table and records
 * the requests it serves. The server's threads and the test's thread share the table, the record
 * and the `ending` flag under one mutex. Answers that hang or stall wait on a condition variable
 * until the destructor sets that flag, so the destructor has to wake them before it joins the
 * thread.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/x509.h>

namespace {

constexpr const char* kHost = "127.0.0.1";

/// Its certificate is in date and names the right host, but is signed by nobody else.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from an hour ago until an hour ahead, so the dates cannot be the reason a client
    // refuses it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // Both smart pointers free their objects on return; the server's SSL context holds references
    // of its own.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a test can see a request that hangs or gets a 404.
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        // A copy, because the wait below releases the mutex and `SetAnswer` may change the table
        // meanwhile.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        if (answer.hangs) ended.wait(lock, [this] { return ending; });

        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (!answer.breaksOff && !answer.stalls) return response.set_content(answer.body, "text/plain");
        // Announces one byte more than it sends: a body of "abc" is declared as 4 bytes. The
        // client therefore keeps waiting until returning false drops the connection. The provider
        // runs after `Serve` has returned and unlocked, so it captures the answer by value and
        // `WaitForTheEnd` can take the lock again.
        response.set_content_provider(answer.body.size() + 1, "text/plain",
                                      [this, answer](auto, auto, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size());
                                          if (answer.stalls) WaitForTheEnd();
                                          return false;
                                      });
    }

    void WaitForTheEnd() {
        std::unique_lock lock(mutex);
        ended.wait(lock, [this] { return ending; });
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::map<std::string, Answer> answers;
    std::vector<Received> requests;
};

std::vector<std::string> LoopbackServer::Received::Header(const std::string& name) const {
    std::vector<std::string> values;
    // This map compares names exactly, so `name` must have the case that the client sent.
    for (auto [header, end] = headers.equal_range(name); header != end; ++header) values.push_back(header->second);
    return values;
}

LoopbackServer::LoopbackServer(Security security) : state(std::make_unique<State>()) {
    // A proxy in the environment would carry the requests off this machine.
    setenv("no_proxy", kHost, 1);

    const bool plain = security == Security::Plain;
    state->server = plain ? std::make_unique<httplib::Server>() : SelfSignedServer();
    httplib::Server& server = *state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    // One request per connection, so no idle connection lingers when the server stops.
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("No loopback port");
    state->origin = fmt::format("{}://{}:{}", plain ? "http" : "https", kHost, port);
    // The constructor then waits until the server runs. Otherwise an early `stop` could find
    // nothing to stop, and the join would never end.
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a handler from checking it and then falling
        // asleep after the notification has passed.
        const std::lock_guard lock(state->mutex);
        state->ending = true;
    }
    state->ended.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const { return state->origin + path; }

void LoopbackServer::SetAnswer(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = std::move(answer);
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    // Returns a copy, so the caller can go through it while the server records more.
    return state->requests;
}
