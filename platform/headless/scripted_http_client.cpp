#include "platform/headless/scripted_http_client.hpp"

#include <stdexcept>

namespace sb {

std::shared_ptr<HttpRequest> ScriptedHttpClient::postForm(const std::string& url, Form fields) {
    posts_.push_back({url, std::move(fields)});
    auto request = std::make_shared<HttpRequest>();
    if (outcome_ && !holding_)
        finish(*request);
    else
        waiting_.push_back(request);
    return request;
}

void ScriptedHttpClient::reply(int status, std::string body) {
    outcome_ = Outcome{status, std::move(body), HttpRequest::Failure::None, {}};
}

void ScriptedHttpClient::fail(HttpRequest::Failure failure, std::string error) {
    outcome_ = Outcome{0, {}, failure, std::move(error)};
}

void ScriptedHttpClient::release() {
    if (!outcome_) throw std::logic_error("release: script a reply or a failure first");
    holding_ = false;
    for (auto& r : waiting_) finish(*r);
    waiting_.clear();
}

void ScriptedHttpClient::finish(HttpRequest& request) const {
    if (outcome_->failure == HttpRequest::Failure::None)
        request.complete(outcome_->status, outcome_->body);
    else
        request.fail(outcome_->failure, outcome_->error);
}

}  // namespace sb
