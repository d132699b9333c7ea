#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real web server on 127.0.0.1, on a thread of its own. A path without an answer gets a 404.
class LoopbackServer {
public:
    enum class Security { Plain, UntrustedCertificate };

    struct Answer {
        int status = 200;
        std::string body;
        /// The "Location" header.
        std::string location;
        /// Says nothing until the server ends.
        bool hangs = false;
        /// Promises more of the body than it sends.
        bool breaksOff = false;
        /// Promises more of the body than it sends, and then says nothing until the server ends.
        bool stalls = false;
    };

    struct Received {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> headers;
        std::string body;

        /// Every value under that name.
        std::vector<std::string> Header(const std::string& name) const;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    void SetAnswer(const std::string& path, Answer answer);
    std::vector<Received> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
