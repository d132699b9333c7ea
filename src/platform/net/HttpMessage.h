#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    enum class Method { Get, Post, Head };

    /// Far above a game server's answer or a public page; it only keeps a wild server from filling the memory.
    static constexpr std::size_t kAnswerLimitBytes = 8 * 1024 * 1024;

    Method method = Method::Get;
    std::string url;
    /// Names and values. "Authorization" and "Cookie" follow a redirect only within the same scheme, host and port.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Of a POST. It has no "Content-Type" unless `headers` gives one.
    std::string body;
    /// For the whole request with its redirects, in real time; 0 for no limit.
    float timeoutSeconds = 30;
    /// The most bytes of the answer's body that are kept. A longer answer is cut off as soon as it passes them, and
    /// ends as a connection error that names the limit.
    std::size_t answerLimitBytes = kAnswerLimitBytes;
};

struct HttpResponse {
    enum class Result {
        Success,
        ConnectionError,  ///< No answer: a refused request, no route, an untrusted certificate, the time-out, an answer
                          ///< longer than its limit.
        StatusError,      ///< A status of 400 or above.
        TransferError,    ///< The answer began, but did not arrive whole.
    };

    Result result = Result::Success;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// For the log; empty on success.
    std::string error;

    bool Succeeded() const { return result == Result::Success; }
};
