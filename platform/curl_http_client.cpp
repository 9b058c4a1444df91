#include "platform/curl_http_client.hpp"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace sb {
namespace {

// A reply larger than this is no reply of the account service.
constexpr std::size_t kLargestBody = 1 << 20;

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Form values carry the PIN: their bytes are overwritten before the memory goes back.
void wipe(std::string& s) {
    if (!s.empty()) explicit_bzero(s.data(), s.size());
    s.clear();
}

std::string escaped(const std::string& text) {
    char* e = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!e) throw std::bad_alloc();
    std::string out(e);
    curl_free(e);
    return out;
}

struct Body {
    std::string text;
    bool tooLarge = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    std::size_t n = size * count;
    if (body->text.size() + n > kLargestBody) {
        body->tooLarge = true;
        return 0;
    }
    body->text.append(data, n);
    return n;
}

// Curl asks about once a second, also while nothing arrives; a closing client stops the transfer.
int abortWhenClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(closing)->load(std::memory_order_acquire) ? 1 : 0;
}

void perform(const std::string& url, std::string form, const CurlOptions& options, HttpRequest& request,
             const std::atomic<bool>& closing) {
    CURL* h = curl_easy_init();
    if (!h) {
        wipe(form);
        request.fail(HttpRequest::Failure::Unreachable, "curl_easy_init failed");
        return;
    }
    char message[CURL_ERROR_SIZE] = "";
    Body body;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // Threads must not be interrupted by the resolver's alarm signal.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "sarangbang/" SARANGBANG_VERSION);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, abortWhenClosing);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&closing));
    CURLcode rc = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(h);
    wipe(form);
    if (rc == CURLE_OK) {
        request.complete(static_cast<int>(status), std::move(body.text));
        return;
    }
    std::string error = curl_easy_strerror(rc);
    if (body.tooLarge)
        error = "reply larger than " + std::to_string(kLargestBody) + " bytes";
    else if (*message)
        error += std::string(": ") + message;
    request.fail(rc == CURLE_OPERATION_TIMEDOUT ? HttpRequest::Failure::Timeout : HttpRequest::Failure::Unreachable,
                 error);
}

}  // namespace

std::string encodeForm(const Form& fields) {
    std::string out;
    for (const FormField& f : fields) {
        if (!out.empty()) out += '&';
        out += escaped(f.name);
        out += '=';
        std::string value = escaped(f.value);
        out += value;
        wipe(value);
    }
    return out;
}

CurlHttpClient::CurlHttpClient(CurlOptions options) : options_(std::move(options)) { globalInit(); }

CurlHttpClient::~CurlHttpClient() {
    closing_->store(true, std::memory_order_release);
    for (Worker& w : workers_) w.thread.join();
}

void CurlHttpClient::joinExited() {
    std::erase_if(workers_, [](Worker& w) {
        if (!w.exited->load(std::memory_order_acquire)) return false;
        w.thread.join();
        return true;
    });
}

std::shared_ptr<HttpRequest> CurlHttpClient::postForm(const std::string& url, Form fields) {
    joinExited();
    auto request = std::make_shared<HttpRequest>();
    std::string form = encodeForm(fields);
    for (FormField& f : fields) wipe(f.value);
    auto exited = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back({std::thread([url, form = std::move(form), options = options_, request, exited,
                                         closing = closing_]() mutable {
                            perform(url, std::move(form), options, *request, *closing);
                            exited->store(true, std::memory_order_release);
                        }),
                        exited});
    return request;
}

}  // namespace sb
