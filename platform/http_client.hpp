#pragma once
#include "platform/routine.hpp"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace sb {

struct FormField {
    std::string name;
    std::string value;
    bool operator==(const FormField&) const = default;
};
// Fields of an HTML form, sent in this order.
using Form = std::vector<FormField>;

// One request under way. Whoever carries it out writes the outcome once, from any thread;
// the main thread reads it after finished() says so.
class HttpRequest {
public:
    enum class Failure { None, Timeout, Unreachable };

    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // An HTTP answer came back, whatever its status; false while under way and after a transport failure.
    bool done() const { return finished() && failure_ == Failure::None; }
    // The outcome, read once finished: before that they read as nothing.
    int status() const { return finished() ? status_ : 0; }
    const std::string& body() const;
    Failure failure() const { return finished() ? failure_ : Failure::None; }
    // What went wrong on the way, for the log.
    const std::string& error() const;

    // Exactly one of these, once.
    void complete(int status, std::string body);
    void fail(Failure failure, std::string error);

private:
    std::atomic<bool> finished_{false};
    int status_ = 0;
    std::string body_;
    Failure failure_ = Failure::None;
    std::string error_;
};

// Posts URL-encoded forms and hands back the request at once; the work happens elsewhere,
// so a frame never waits for the network.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpRequest> postForm(const std::string& url, Form fields) = 0;
};

// Awaiting a web request: the routine resumes on the main thread in the first frame that
// finds it finished.
inline UntilAwaiter requestFinished(std::shared_ptr<const HttpRequest> request) {
    return until([request = std::move(request)] { return request->finished(); });
}

}  // namespace sb
