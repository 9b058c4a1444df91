#include "server/account_endpoint.hpp"

#include "server/field_rules.hpp"
#include "server/form.hpp"
#include "server/messages.hpp"

#include <cstdio>
#include <exception>
#include <optional>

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
        // httplib leaves the address empty for bytes it cannot read as a request at all.
        if (reply.failed() && reply.status != 429 && reply.status < 500 && !address.empty())
            limiter.recordFailure(address, clock.now());
        logReply(reply, address, id);
        write(res, reply);
    };
    // The refusal for a blocked address, a wrong path or a wrong method, if any.
    auto refusalFor = [&limiter, &clock](const httplib::Request& req, httplib::Response& res) -> std::optional<Reply> {
        if (const auto left = limiter.blockedFor(req.remote_addr, clock.now()))
            return refusal(429, "", messages::addressBlocked(left));
        if (req.path != accountPath) return forStatus(404);
        if (req.method != "POST") {
            res.set_header("Allow", "POST");
            return forStatus(405);
        }
        return std::nullopt;
    };

    // Every method with a body is routed here, so that its body is always read off the connection
    // before the reply: bytes left unread would be taken for the next request on a kept-alive one.
    const httplib::Server::HandlerWithContentReader withBody =
        [&service, finish, refusalFor](const httplib::Request& req, httplib::Response& res,
                                       const httplib::ContentReader& read) {
            std::string body;
            std::size_t received = 0;
            // Past the limit, httplib skips a body with a length by itself; a chunked one is
            // drained here up to a hard cap and then the connection is given up.
            // A request without a length or chunks has no body; httplib would wait for the connection to close.
            const bool hasBody = req.has_header("Content-Length") ||
                                 req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
            const bool complete = !hasBody || read([&](const char* data, std::size_t length) {
                received += length;
                if (received <= maxBodyBytes) body.append(data, length);
                return received <= drainLimitBytes;
            });
            if (received > maxBodyBytes || res.status == 413) return finish(res, forStatus(413), req.remote_addr, "");
            if (!complete) return finish(res, forStatus(400), req.remote_addr, "");
            if (auto refused = refusalFor(req, res)) return finish(res, *refused, req.remote_addr, "");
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
        };
    const httplib::Server::Handler withoutBody = [finish, refusalFor](const httplib::Request& req,
                                                                      httplib::Response& res) {
        finish(res, *refusalFor(req, res), req.remote_addr, "");
    };
    const std::string anyPath = ".*";
    server.Post(anyPath, withBody);
    server.Put(anyPath, withBody);
    server.Patch(anyPath, withBody);
    server.Delete(anyPath, withBody);
    server.Get(anyPath, withoutBody);
    server.Options(anyPath, withoutBody);

    // Errors httplib answers by itself (a broken request line, headers too long) get a JSON reply too.
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [finish](const httplib::Request& req, httplib::Response& res) {
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            finish(res, forStatus(res.status), req.remote_addr, "");
            return httplib::Server::HandlerResponse::Handled;
        }));
}

}  // namespace sb::accounts
