#pragma once
/// One HTTP(S) GET, driven without blocking: the frame that waits for it calls Poll once a frame
/// (a routine's WaitUntil does), and each Poll lets libcurl's multi interface move the transfer
/// on by whatever is ready, never waiting for the network.
///
/// Outside input rules: only http:// and https:// addresses are fetched (redirects too, at
/// most 3); TLS certificates and host names are verified; the body is cut off with an error
/// once it exceeds `maxBytes`; the whole transfer gives up after `timeoutSeconds`. A status
/// other than 2xx is a failure. Destroying the request aborts the transfer.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpOptions {
    float timeoutSeconds = 10.0f;
    std::size_t maxBytes = 4u * 1024u * 1024u;
};

class HttpRequest {
public:
    enum class State { Running, Succeeded, Failed };

    /// Starts a GET of `url`. A refused address (not http or https, or empty) gives a request
    /// that has already failed, with the reason in Error(); no connection is made for it.
    static std::unique_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
    /// True when `url` starts with "http://" or "https://" (letters in any case) and has a host.
    static bool IsWebAddress(const std::string& url);
    /// Transfers started in this process: a run that asks for nothing connects nowhere.
    static int StartedCount();

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Moves the transfer on without blocking; true once it has ended (either way).
    bool Poll();
    State state() const { return m_state; }
    bool Done() const { return m_state != State::Running; }
    /// The HTTP status (0 when no answer came).
    long Status() const { return m_status; }
    const std::vector<std::uint8_t>& Body() const { return m_body; }
    std::string BodyText() const { return std::string(m_body.begin(), m_body.end()); }
    /// Why it failed (empty when it did not).
    const std::string& Error() const { return m_error; }
    const std::string& Url() const { return m_url; }

private:
    HttpRequest(std::string url, const HttpOptions& options);
    void Fail(std::string reason);
    void Finish(int curlCode);
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);

    std::string m_url;
    HttpOptions m_options;
    void* m_easy = nullptr;
    void* m_multi = nullptr;
    State m_state = State::Running;
    long m_status = 0;
    bool m_tooLarge = false;
    std::vector<std::uint8_t> m_body;
    std::string m_error;
};

}  // namespace engine
