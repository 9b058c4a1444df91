#pragma once
#include "platform/http_client.hpp"

#include <optional>
#include <string>
#include <vector>

namespace sb {

// The test double: records every posted form and answers with what the test scripted.
// Until an answer is scripted, and while holding, requests stay under way.
class ScriptedHttpClient : public HttpClient {
public:
    struct Post {
        std::string url;
        Form form;
    };

    std::shared_ptr<HttpRequest> postForm(const std::string& url, Form fields) override;

    // Every later request gets this HTTP answer, at once unless holding.
    void reply(int status, std::string body);
    // Every later request fails on the way, at once unless holding.
    void fail(HttpRequest::Failure failure, std::string error);
    // Later requests stay under way until release().
    void hold() { holding_ = true; }
    // Finishes the requests under way with the scripted answer and stops holding.
    void release();

    const std::vector<Post>& posts() const { return posts_; }
    std::size_t underWay() const { return waiting_.size(); }

private:
    struct Outcome {
        int status = 0;
        std::string body;
        HttpRequest::Failure failure = HttpRequest::Failure::None;
        std::string error;
    };
    void finish(HttpRequest& request) const;

    std::optional<Outcome> outcome_;
    bool holding_ = false;
    std::vector<Post> posts_;
    std::vector<std::shared_ptr<HttpRequest>> waiting_;
};

}  // namespace sb
