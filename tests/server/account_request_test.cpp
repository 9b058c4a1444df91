#include "server/account_request.hpp"
#include "server/form.hpp"

#include <gtest/gtest.h>

namespace sb::accounts {
namespace {

TEST(FormDecoding, DecodesPlusPercentAndKeepsOrder) {
    const auto fields = decodeForm("order=register&name=%EA%B9%80+%EC%B2%A0%EC%88%98&empty=&a%3Db=c%26d");
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 4u);
    EXPECT_EQ((*fields)[1].value, "김 철수");
    EXPECT_EQ((*fields)[2].value, "");
    EXPECT_EQ((*fields)[3].name, "a=b");
    EXPECT_EQ((*fields)[3].value, "c&d");
    EXPECT_TRUE(decodeForm("")->empty());
}

TEST(FormDecoding, RefusesBrokenBodies) {
    for (const char* bad : {"a", "a=1&", "&a=1", "a=1&&b=2", "a=%", "a=%4", "a=%G0", "a=%zz", "%ZZ=1", "a=%FF", "a=%C3"})
        EXPECT_FALSE(decodeForm(bad)) << bad;
}

TEST(FormDecoding, ContentTypeMustBeAUrlEncodedForm) {
    for (const char* ok : {"application/x-www-form-urlencoded", "Application/X-WWW-Form-URLEncoded",
                           "application/x-www-form-urlencoded; charset=UTF-8"})
        EXPECT_TRUE(isFormContentType(ok)) << ok;
    for (const char* bad : {"", "text/plain", "application/json", "multipart/form-data; boundary=x",
                            "application/x-www-form-urlencoded-x"})
        EXPECT_FALSE(isFormContentType(bad)) << bad;
}

TEST(AccountRequests, KnownOrdersWithExactlyTheirFields) {
    const auto reg = readAccountRequest("order=register&id=kim1&phonenum=010&name=%EA%B9%80&pin=123456");
    ASSERT_TRUE(std::holds_alternative<RegisterRequest>(reg));
    EXPECT_EQ(std::get<RegisterRequest>(reg).name, "김");
    // Field order does not matter; values are passed on untrimmed.
    const auto login = readAccountRequest("pin=+123456&id=+kim1&order=login");
    ASSERT_TRUE(std::holds_alternative<SignInRequest>(login));
    EXPECT_EQ(std::get<SignInRequest>(login).id, " kim1");
    EXPECT_EQ(std::get<SignInRequest>(login).pin, " 123456");
}

TEST(AccountRequests, AnythingElseIsMalformedWithTheOrderKeptWhenKnown) {
    struct Case {
        const char* body;
        const char* order;
    };
    const Case cases[] = {
        {"order=login&id=kim1", "login"},
        {"order=login&id=kim1&pin=1&pin=2", "login"},
        {"order=login&id=kim1&pin=1&name=x", "login"},
        {"order=register&id=kim1&pin=1", "register"},
        {"order=Login&id=kim1&pin=1", ""},
        {"order=login&order=login&id=kim1&pin=1", ""},
        {"id=kim1&pin=1", ""},
        {"order=login&id=%zz&pin=1", ""},
    };
    for (const Case& c : cases) {
        const auto r = readAccountRequest(c.body);
        ASSERT_TRUE(std::holds_alternative<MalformedRequest>(r)) << c.body;
        EXPECT_EQ(std::get<MalformedRequest>(r).order, c.order) << c.body;
    }
}

}  // namespace
}  // namespace sb::accounts
