#include "platform/behaviour.hpp"
#include "platform/http_client.hpp"
#include "support/world_fixture.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace sb {
namespace {

struct Waiter : Behaviour {};

struct Seen {
    std::thread::id thread;
    int status = -1;
    std::string body;
};

Routine awaitReply(std::shared_ptr<HttpRequest> request, Seen& seen) {
    co_await requestFinished(request);
    seen.thread = std::this_thread::get_id();
    seen.status = request->status();
    seen.body = request->body();
}

class HttpRequestTest : public test::WorldTest {};

TEST_F(HttpRequestTest, AnAwaitingRoutineResumesOnTheMainThreadAfterAWorkerFinishesTheRequest) {
    auto request = std::make_shared<HttpRequest>();
    Seen seen;
    world().create("host").addComponent<Waiter>().startRoutine(awaitReply(request, seen));
    frames(3);
    EXPECT_EQ(seen.status, -1) << "still waiting";
    EXPECT_FALSE(request->done());
    EXPECT_EQ(request->body(), "") << "nothing reads before the request has finished";

    std::thread worker([request] { request->complete(200, "{\"result\":\"Success\"}"); });
    worker.join();
    frames(1);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.body, "{\"result\":\"Success\"}");
}

TEST_F(HttpRequestTest, ATransportFailureFinishesTheRequestWithoutAnAnswer) {
    auto request = std::make_shared<HttpRequest>();
    std::thread worker([request] { request->fail(HttpRequest::Failure::Timeout, "timed out"); });
    worker.join();
    EXPECT_TRUE(request->finished());
    EXPECT_FALSE(request->done());
    EXPECT_EQ(request->failure(), HttpRequest::Failure::Timeout);
    EXPECT_EQ(request->error(), "timed out");
    EXPECT_EQ(request->status(), 0);
}

}  // namespace
}  // namespace sb
