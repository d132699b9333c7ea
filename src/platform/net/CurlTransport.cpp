/*
 * Carries out web requests with libcurl without blocking the caller, and tells whether a network
 * link is up. Each transfer owns an easy handle inside a multi handle of its own; the constructor
 * sets all options, and each poll then moves the data on as far as it can. Received bytes gather
 * in the response until libcurl reports the end, when the outcome is sorted into a result and an
 * error text. Destroying the transfer at any moment cancels it.
 */
#include "platform/net/CurlTransport.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/format.h>

namespace {

constexpr long kMostRedirects = 10;
// The cap keeps the milliseconds within a `long` even where that has 32 bits: a day is 86,400,000.
constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;
constexpr const char* kWebProtocols = "http,https";

class CurlTransfer final : public HttpTransfer {
    enum class Refusal { None, TooLong, NoMemory };

public:
    explicit CurlTransfer(const HttpRequest& request) : answerLimitBytes(request.answerLimitBytes) {
        SetUpConnection(request);
        SetUpMessage(request);
        // Nothing is sent yet; the first `Poll` sets the transfer going.
        curl_multi_add_handle(multi, easy);
    }

    // libcurl holds pointers to this object and its error buffer, so it must stay where it is.
    // Declaring this also rules out an implicit move.
    CurlTransfer(const CurlTransfer&) = delete;

    ~CurlTransfer() override {
        // The easy handle leaves the multi handle before either is cleaned up, and the header list
        // goes last because libcurl uses it without copying it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    std::optional<HttpResponse> Poll() override {
        int count = 0;
        // If no easy handle could be made, the setup calls had no effect, and the failure comes
        // out here as an ordinary response.
        if (!easy || curl_multi_perform(multi, &count) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
        const CURLMsg* message = curl_multi_info_read(multi, &count);
        if (!message) return std::nullopt;
        return Finish(message->data.result);
    }

private:
    void SetUpConnection(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
        // Redirects need the limit as well, or a server could send the request on to another
        // protocol.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        if (request.timeoutSeconds > 0) {
            const float seconds = std::min(request.timeoutSeconds, kLongestTimeoutSeconds);
            // Rounding up matters for tiny limits: 0.0004 seconds would be cut to 0 milliseconds,
            // which libcurl takes as no limit, but becomes 1.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(seconds * 1000)));
        }
        // Otherwise a time-out or a cancellation would wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

        // Parsing the whole bundle of authorities would stall a frame; from their folder only the needed one is read.
        const char* authorityFolder = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAPATH, &authorityFolder);
        if (authorityFolder) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }

    void SetUpMessage(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            // libcurl sends "Name;" as a header with an empty value, whereas "Name:" would
            // suppress the header.
            AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        }
        if (request.method == HttpRequest::Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        if (request.method == HttpRequest::Method::Post) {
            // The size must be set before the body is copied; otherwise libcurl would measure it
            // as a C string and stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
            // A line without a value keeps out the library's own header of that name.
            AddHeaderLine("Content-Type:");
            // Otherwise libcurl may announce a larger body with "Expect: 100-continue" and wait
            // for the server's go-ahead before sending it.
            AddHeaderLine("Expect:");
        }
        // Set after the last line is added, since the first append is what turns the null list
        // into a real one.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    void AddHeaderLine(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    /// Any other count than the one given stops the transfer. Nothing may be thrown through the library.
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self) noexcept {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        std::string& body = transfer.response.body;
        const std::size_t length = size * count;
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more are taken and 11 are refused.
        if (length > transfer.answerLimitBytes - body.size()) {
            transfer.refusal = Refusal::TooLong;
            return 0;
        }
        try {
            body.append(bytes, length);
            return length;
        } catch (...) {
            transfer.refusal = Refusal::NoMemory;
            return 0;
        }
    }

    HttpResponse Finish(CURLcode code) {
        using Result = HttpResponse::Result;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Checked before the code, because a refusal reaches libcurl as a mere write error, whose
        // text would hide the real reason.
        if (refusal != Refusal::None) {
            response.result = Result::ConnectionError;
            response.error = refusal == Refusal::TooLong
                                 ? fmt::format("The answer is longer than its limit of {} bytes", answerLimitBytes)
                                 : "No memory for the answer";
            response.body = {};
        } else if (code != CURLE_OK) {
            // A redirect is not yet the answer.
            const bool answered = status >= 200 && status / 100 != 3;
            // A connection lost after status 200 is a transfer error; one lost after 302, or
            // before any status, is a connection error. A time-out counts as a connection error
            // even when part of the answer has come.
            response.result =
                answered && code != CURLE_OPERATION_TIMEDOUT ? Result::TransferError : Result::ConnectionError;
            response.error = errorText[0] ? errorText : curl_easy_strerror(code);
        } else if (status >= 400) {
            response.result = Result::StatusError;
            response.error = fmt::format("HTTP status {}", status);
        }
        // This empties the member, so a transfer gives its answer once and must not be polled
        // again.
        return std::move(response);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::size_t answerLimitBytes;
    /// Why the answer was not taken in. The text is made later: making it here could throw.
    Refusal refusal = Refusal::None;
    HttpResponse response;
};

bool LeadsOutside(const ifaddrs& link) {
    // An interface may be listed without an address, hence the null test before its family is
    // read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool CurlTransport::Reachable() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    const ifaddrs* link = links;
    while (link && !LeadsOutside(*link)) link = link->ifa_next;
    const bool found = link != nullptr;
    freeifaddrs(links);
    return found;
}

std::unique_ptr<HttpTransfer> CurlTransport::Start(const HttpRequest& request) {
    // The request need not outlive this call: libcurl copies the address, the header lines and the
    // body.
    return std::make_unique<CurlTransfer>(request);
}
