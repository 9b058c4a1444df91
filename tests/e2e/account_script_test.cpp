#include "account/login_messages.hpp"
#include "server/messages.hpp"
#include "support/accounts_service.hpp"
#include "support/run_app.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

// The app run headless against the real account service, as a person would use it: the
// registration screen with its agreements, then signing in with the right and a wrong PIN.
class AccountScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() { service_ = new test::AccountsService(); }
    static void TearDownTestSuite() {
        delete service_;
        service_ = nullptr;
    }
    static std::string serviceArgs(const test::AccountsService& s, bool trustItsCa = true) {
        return "--account-url " + s.url() + (trustItsCa ? " --account-ca " + s.caFile() : "");
    }
    static test::AppRun run(const std::string& script, const std::string& data = "", const std::string& args = "") {
        return test::runScript(script, data, args.empty() ? serviceArgs(*service_) : args);
    }
    static std::string signIn(const std::string& id, const std::string& pin) {
        return "type loginUI/idField " + id + "\ntype loginUI/pinField " + pin + "\npress loginBtn\n";
    }
    static test::AccountsService* service_;
};

test::AccountsService* AccountScript::service_ = nullptr;

const char* kRegister =
    "press registerScreenBtn\n"
    "press joinBtn\n"
    "press CheckMust1\n"
    "press CheckMust2\n"
    "press JoinPop1/nextBtn\n"
    "type JoinPopIndi/idField kim_01\n"
    "type JoinPopIndi/nameField 김순자\n"
    "type JoinPopIndi/phoneField 010-1234-5678\n"
    "type JoinPopIndi/pinField 120934\n"
    "type JoinPopIndi/pinAgainField 120934\n"
    "press JoinPopIndi/registerBtn\n";

TEST_F(AccountScript, ANewMemberRegistersThenSignsInAndAWrongPinIsRefused) {
    auto registered = run(std::string(kRegister) + "until scene mainmenu\nscene\n");
    ASSERT_EQ(registered.status, 0) << registered.err;
    EXPECT_THAT(registered.lines(), ElementsAre("mainmenu"));

    auto signedIn = run(signIn("kim_01", "120934") + "until scene mainmenu\nscene\n");
    ASSERT_EQ(signedIn.status, 0) << signedIn.err;
    EXPECT_THAT(signedIn.lines(), ElementsAre("mainmenu"));

    auto refused = run(signIn("kim_01", "999999") +
                       "until active AlertBox\ntext AlertBox/card/Atext\ntext loginUI/pinField\nscene\n");
    ASSERT_EQ(refused.status, 0) << refused.err;
    EXPECT_THAT(refused.lines(), ElementsAre(accounts::messages::wrongCredentials, "", "title"));

    auto again = run(std::string(kRegister) + "until active AlertBox\ntext AlertBox/card/Atext\nscene\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_THAT(again.lines(), ElementsAre(accounts::messages::identifierTaken, "title"));
}

TEST_F(AccountScript, ARememberedIdentifierIsFilledInOnTheNextRun) {
    auto data = test::freshTempDir("account-remember").string();
    auto first = run("type loginUI/idField park_02\npress rememberBtn\npref ID\n", data);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_THAT(first.lines(), ElementsAre("park_02"));
    auto next = run("text loginUI/idField\ntext loginUI/pinField\n", data);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_THAT(next.lines(), ElementsAre("park_02", ""));
}

TEST_F(AccountScript, AServiceThatCannotBeReachedSaysWhatToDo) {
    test::AccountsService stopped;
    const std::string stoppedArgs = serviceArgs(stopped);
    ASSERT_EQ(stopped.stop(), 0);
    struct Case {
        const char* what;
        std::string args;
    } cases[] = {
        {"the service is stopped", stoppedArgs},
        {"its certificate is not trusted", serviceArgs(*service_, false)},
    };
    for (const auto& c : cases) {
        auto r =
            run(signIn("kim_01", "120934") + "until active AlertBox\ntext AlertBox/card/Atext\nscene\n", "", c.args);
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        EXPECT_THAT(r.lines(), ElementsAre(login_messages::kUnreachable, "title")) << c.what;
    }
}

}  // namespace
}  // namespace sb
