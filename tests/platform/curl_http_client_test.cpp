#include "platform/curl_http_client.hpp"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace sb {
namespace {

using ::testing::HasSubstr;

TEST(EncodeForm, EscapesEveryNameAndValueAndKeepsTheOrder) {
    struct Case {
        Form form;
        const char* body;
    } cases[] = {
        {{}, ""},
        {{{"order", "login"}, {"id", "kim_01"}, {"pin", "012345"}}, "order=login&id=kim_01&pin=012345"},
        {{{"name", "김순자"}}, "name=%EA%B9%80%EC%88%9C%EC%9E%90"},
        {{{"phonenum", "010 1234-5678"}}, "phonenum=010%201234-5678"},
        {{{"id", "a&b=c+d%"}, {"x y", ""}}, "id=a%26b%3Dc%2Bd%25&x%20y="},
    };
    for (const auto& c : cases) EXPECT_EQ(encodeForm(c.form), c.body) << c.body;
}

// A loopback port: listening (it takes connections into its backlog and never answers)
// or closed again (connections are refused).
class LoopbackPort {
public:
    explicit LoopbackPort(bool listening) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        if (listening) {
            ::listen(fd_, 4);
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~LoopbackPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    std::string url(const char* scheme = "https") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/account";
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

void waitFor(const HttpRequest& request) {
    for (int i = 0; i < 500 && !request.finished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(request.finished());
}

TEST(CurlHttpClient, ReportsEachWayARequestFailsOnTheWay) {
    LoopbackPort silent(true), closed(false);
    struct Case {
        const char* what;
        std::string url;
        HttpRequest::Failure failure;
        const char* error;
    } cases[] = {
        {"nobody listens", closed.url(), HttpRequest::Failure::Unreachable, "connect"},
        {"the server never answers", silent.url(), HttpRequest::Failure::Timeout, "imeout"},
        {"plain HTTP would show the PIN", silent.url("http"), HttpRequest::Failure::Unreachable,
         "Unsupported protocol"},
    };
    CurlHttpClient client(CurlOptions{{}, std::chrono::milliseconds(300)});
    for (const auto& c : cases) {
        auto request = client.postForm(c.url, {{"order", "login"}, {"id", "kim"}, {"pin", "123456"}});
        waitFor(*request);
        EXPECT_FALSE(request->done()) << c.what;
        EXPECT_EQ(request->failure(), c.failure) << c.what << ": " << request->error();
        EXPECT_THAT(request->error(), HasSubstr(c.error)) << c.what;
    }
}

TEST(CurlHttpClient, ClosingStopsRequestsStillUnderWayAndWaitsForThem) {
    LoopbackPort silent(true);
    std::shared_ptr<HttpRequest> request;
    {
        // Far longer than any test: only closing can end this request.
        CurlHttpClient client(CurlOptions{{}, std::chrono::minutes(10)});
        request = client.postForm(silent.url(), {{"order", "login"}});
        EXPECT_FALSE(request->finished());
    }
    EXPECT_TRUE(request->finished());
    EXPECT_EQ(request->failure(), HttpRequest::Failure::Unreachable);
    EXPECT_THAT(request->error(), HasSubstr("bort"));
}

}  // namespace
}  // namespace sb
