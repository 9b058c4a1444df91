#pragma once
#include "platform/http_client.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace sb {

struct CurlOptions {
    // Certificates to trust instead of the system's store (a service with its own authority).
    std::filesystem::path caFile;
    std::chrono::milliseconds timeout{10000};
};

// The fields as an application/x-www-form-urlencoded body, in their order.
std::string encodeForm(const Form& fields);

// HTTPS form posts through libcurl, one worker thread per request. Certificates and host
// names are always verified; plain HTTP is refused, since forms carry a PIN.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(CurlOptions options = {});
    // Stops requests still under way (within about a second) and waits for their threads.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> postForm(const std::string& url, Form fields) override;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> exited;
    };
    void joinExited();

    CurlOptions options_;
    std::vector<Worker> workers_;
    std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace sb
