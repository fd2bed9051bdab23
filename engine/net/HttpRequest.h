#pragma once

#include <string>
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
