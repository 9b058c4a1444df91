#include "platform/http_client.hpp"

namespace sb {
namespace {
const std::string kNothing;
}  // namespace

const std::string& HttpRequest::body() const { return finished() ? body_ : kNothing; }

const std::string& HttpRequest::error() const { return finished() ? error_ : kNothing; }

void HttpRequest::complete(int status, std::string body) {
    status_ = status;
    body_ = std::move(body);
    finished_.store(true, std::memory_order_release);
}

void HttpRequest::fail(Failure failure, std::string error) {
    failure_ = failure;
    error_ = std::move(error);
    finished_.store(true, std::memory_order_release);
}

}  // namespace sb
