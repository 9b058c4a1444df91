#include "server/account_endpoint.hpp"

#include "server/field_rules.hpp"
#include "server/form.hpp"
#include "server/messages.hpp"

#include <cstdio>
#include <exception>

namespace sb::accounts {
namespace {

constexpr const char* accountPath = "/account";

const char* resultWord(const Reply& reply) {
    switch (reply.status) {
    case 200: return reply.result.c_str();
    case 400: return "Malformed";
    case 404: return "NotFound";
    case 405: return "WrongMethod";
    case 413: return "TooLarge";
    case 429: return "Blocked";
    default: return "Failed";
    }
}

void logReply(const Reply& reply, const std::string& address, const std::string& id) {
    const std::string shownId = isValidIdentifier(id) ? id : "-";
    std::fprintf(stderr, "%s %s %s %s\n", reply.order.empty() ? "-" : reply.order.c_str(), resultWord(reply),
                 address.empty() ? "-" : address.c_str(), shownId.c_str());
}

void write(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(replyJson(reply), "application/json; charset=utf-8");
}

Reply forStatus(int status) {
    switch (status) {
    case 404: return refusal(404, "", messages::notFound);
    case 405: return refusal(405, "", messages::wrongMethod);
    case 413: return refusal(413, "", messages::tooLarge);
    default: return status < 500 ? refusal(status, "", messages::malformed) : refusal(status, "", messages::internalError);
    }
}

std::string identifierOf(const AccountRequest& request) {
    if (const auto* r = std::get_if<RegisterRequest>(&request)) return trimmed(r->id);
    if (const auto* s = std::get_if<SignInRequest>(&request)) return trimmed(s->id);
    return "";
}

Reply answer(AccountService& service, const AccountRequest& request) {
    if (const auto* r = std::get_if<RegisterRequest>(&request)) return service.registerUser(*r);
    if (const auto* s = std::get_if<SignInRequest>(&request)) return service.signIn(*s);
    return refusal(400, std::get<MalformedRequest>(request).order, messages::malformed);
}

}  // namespace

void installAccountEndpoint(httplib::Server& server, AccountService& service, AddressLimiter& limiter,
                            const ServiceClock& clock) {
    // Failed requests count against their address; the block refusal itself does not, or a
    // blocked address could never come back.
    auto finish = [&limiter, &clock](httplib::Response& res, const Reply& reply, const std::string& address,
                                     const std::string& id) {
        // httplib leaves the address empty for bytes it cannot read as a request (the rest of a
        // refused body); they belong to a request already counted.
        if (reply.failed() && reply.status != 429 && reply.status < 500 && !address.empty())
            limiter.recordFailure(address, clock.now());
        logReply(reply, address, id);
        write(res, reply);
    };

    server.set_pre_routing_handler([&limiter, &clock, finish](const httplib::Request& req, httplib::Response& res) {
        if (const auto left = limiter.blockedFor(req.remote_addr, clock.now())) {
            finish(res, refusal(429, "", messages::addressBlocked(left)), req.remote_addr, "");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.path != accountPath) {
            finish(res, forStatus(404), req.remote_addr, "");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.method != "POST") {
            res.set_header("Allow", "POST");
            finish(res, forStatus(405), req.remote_addr, "");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.Post(accountPath, [&service, finish](const httplib::Request& req, httplib::Response& res,
                                                const httplib::ContentReader& read) {
        // Read the body ourselves: httplib's length limit does not cover chunked bodies.
        std::string body;
        bool tooLarge = false;
        const bool complete = read([&](const char* data, std::size_t length) {
            tooLarge = body.size() + length > maxBodyBytes;
            if (!tooLarge) body.append(data, length);
            return !tooLarge;
        });
        if (tooLarge || res.status == 413) {
            res.set_header("Connection", "close");
            return finish(res, forStatus(413), req.remote_addr, "");
        }
        if (!complete) {
            res.set_header("Connection", "close");
            return finish(res, forStatus(400), req.remote_addr, "");
        }
        if (!isFormContentType(req.get_header_value("Content-Type")))
            return finish(res, forStatus(400), req.remote_addr, "");

        const AccountRequest request = readAccountRequest(body);
        try {
            finish(res, answer(service, request), req.remote_addr, identifierOf(request));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: %s\n", e.what());
            Reply failed = forStatus(500);
            failed.order = std::holds_alternative<RegisterRequest>(request) ? "register" : "login";
            finish(res, failed, req.remote_addr, identifierOf(request));
        }
    });

    // Errors httplib answers by itself (a broken request line, headers too long) get a JSON reply too.
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [finish](const httplib::Request& req, httplib::Response& res) {
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            finish(res, forStatus(res.status), req.remote_addr, "");
            return httplib::Server::HandlerResponse::Handled;
        }));
}

}  // namespace sb::accounts
