#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A request for the HTTP client.
struct HttpRequest {
    std::string method = "GET";  ///< GET, POST, PUT, DELETE or HEAD
    std::string url;             ///< absolute http:// or https:// address
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Whole-request limit in seconds; 0 waits as long as the server keeps the connection.
    double timeoutSeconds = 30.0;
    /// Connection set-up limit in seconds.
    double connectTimeoutSeconds = 10.0;
    /// The most answer body taken in; a longer answer fails as a network error ("answer too
    /// large"), status 0.
    size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;
    /// Off: the answer body is counted against the limit but not kept (`body` stays empty).
    bool keepResponseBody = true;

    static constexpr size_t DEFAULT_MAX_RESPONSE_BYTES = 4 * 1024 * 1024;
    /// The most answer header bytes taken in, all header lines together.
    static constexpr size_t MAX_HEADER_BYTES = 64 * 1024;

    /// True when a header name or value (or the address) holds no control character: a CR or
    /// LF there would start another header line.
    static bool IsSafeHeaderText(std::string_view text);
};

/// What came back. `status` is 0 when no HTTP answer arrived (then `error` says why).
struct HttpResponse {
    int status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  ///< names in lower case
    std::string error;
    bool timedOut = false;
    bool aborted = false;

    bool ok() const { return status >= 200 && status < 300; }
    /// A header value by name (any case), or empty.
    std::string Header(std::string_view name) const;
};

}  // namespace engine
