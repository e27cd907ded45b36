/*
 * Runs one GET per object on a libcurl multi handle that holds a single easy handle. The
 * constructor checks the address, sets the options and attaches the transfer, but no data moves
 * until Poll performs it. During that call libcurl passes body bytes to Write, and once the
 * transfer is done Poll hands its result to Finish. Failures go through Fail, so a failed request
 * has a reason and an empty body. The outcome is final: after the state leaves Running, Poll
 * returns before it touches libcurl.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include "engine/core/RunReport.h"

namespace engine {
namespace {
// Refused addresses and failed handle creation return before the increment, so they are not
// counted.
std::atomic<int> g_started{0};

// The run report says how many transfers the run started: a run without a feed address starts none.
[[maybe_unused]] const bool g_reported = (RunReport::AddContributor([](nlohmann::json& report) {
                                              report["network"] = {{"requests", g_started.load()}};
                                          }),
                                          true);

void GlobalInit() {
    static std::once_flag once;
    // libcurl's global setup has to come before the first handle is made; call_once also covers
    // requests created on several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only `text` is folded, so `prefix` must be lower case. The cast keeps bytes above 127 from
// reaching tolower as negative values, which is undefined.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool HttpRequest::IsWebAddress(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    return false;
}

int HttpRequest::StartedCount() { return g_started.load(); }

std::unique_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const HttpOptions& options) {
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<HttpRequest>(new HttpRequest(url, options));
}

HttpRequest::HttpRequest(std::string url, const HttpOptions& options) : m_url(std::move(url)), m_options(options) {
    // Returning here leaves both handles null, which the destructor accepts.
    if (!IsWebAddress(m_url)) {
        Fail("not an http or https address");
        return;
    }
    GlobalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    m_easy = easy;
    m_multi = multi;
    if (!easy || !multi) {
        Fail("the HTTP client could not be created");
        return;
    }
    // The floor matters because libcurl reads a timeout of 0 as no limit: 0 seconds becomes 1 ms,
    // 2.5 seconds 2500 ms.
    const long timeoutMs = static_cast<long>(std::max(0.001f, m_options.timeoutSeconds) * 1000.0f);
    curl_easy_setopt(easy, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Write);
    // libcurl keeps this raw pointer for Write, so the object must stay at its address while the
    // transfer lives.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi, easy);
    ++g_started;
}

HttpRequest::~HttpRequest() {
    // The easy handle must leave the multi handle before either is cleaned up. After a partial
    // construction only the handle that exists is freed.
    if (m_multi && m_easy) curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(m_easy));
    if (m_easy) curl_easy_cleanup(static_cast<CURL*>(m_easy));
    if (m_multi) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

std::size_t HttpRequest::Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<HttpRequest*>(self);
    const std::size_t bytes = size * count;
    // Checked before storing, so the body never exceeds the limit. With maxBytes 10 and 8 bytes
    // held, a chunk of 2 fits and a chunk of 3 ends the transfer.
    if (request.m_body.size() + bytes > request.m_options.maxBytes) {
        request.m_tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    request.m_body.insert(request.m_body.end(), data, data + bytes);
    return bytes;
}

bool HttpRequest::Poll() {
    if (Done()) return true;
    int running = 0;
    if (curl_multi_perform(static_cast<CURLM*>(m_multi), &running) != CURLM_OK) {
        Fail("the HTTP client failed");
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(m_multi), &queued))
        if (message->msg == CURLMSG_DONE) Finish(message->data.result);
    return Done();
}

void HttpRequest::Finish(int curlCode) {
    // Read before the checks, so that a failed request still reports its status, such as 404.
    curl_easy_getinfo(static_cast<CURL*>(m_easy), CURLINFO_RESPONSE_CODE, &m_status);
    // Tested ahead of curlCode, which would describe the stop made by Write as a plain write
    // error.
    if (m_tooLarge) return Fail("the answer is larger than " + std::to_string(m_options.maxBytes) + " bytes");
    if (curlCode == CURLE_OPERATION_TIMEDOUT) return Fail("timed out");
    if (curlCode != CURLE_OK) return Fail(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    if (m_status < 200 || m_status > 299) return Fail("HTTP status " + std::to_string(m_status));
    m_state = State::Succeeded;
}

void HttpRequest::Fail(std::string reason) {
    m_error = std::move(reason);
    m_state = State::Failed;
    // Drops a partial body or an error page, so neither can be taken for the answer.
    m_body.clear();
}

}  // namespace engine
