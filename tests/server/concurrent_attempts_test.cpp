#include "server/field_rules.hpp"
#include "server/messages.hpp"
#include "server/service_fixture.hpp"

#include <barrier>
#include <thread>

namespace sb::test {
namespace {

namespace msg = accounts::messages;

// Requests sent at once, each on its own connection from SOURCE (empty: 127.0.0.1), so that all
// of them are in progress together; their answers in the order of BODIES.
std::vector<Answer> allAtOnce(const AccountsService& service, const std::vector<std::string>& bodies,
                              const std::string& source = "") {
    std::vector<Answer> answers(bodies.size());
    std::barrier start(static_cast<std::ptrdiff_t>(bodies.size()));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        threads.emplace_back([&, i] {
            HttpsClient client(service.caFile(), source);
            start.arrive_and_wait();
            answers[i] = readAnswer(client.post(service.url(), bodies[i]));
        });
    for (auto& t : threads) t.join();
    return answers;
}

std::string signInBody(const std::string& id, const std::string& pin) {
    return formBody({{"order", "login"}, {"id", id}, {"pin", pin}});
}

std::string registerBody(const std::string& id) {
    return formBody({{"order", "register"}, {"id", id}, {"phonenum", "010-2345-6789"}, {"name", "김"}, {"pin", "123456"}});
}

class ConcurrentAttempts : public AccountServiceTest {
protected:
    // A service of its own with EXTRA flags and a clock of its own.
    std::unique_ptr<AccountsService> startOwn(std::vector<std::string> extra) {
        ownClock_ = freshTempDir("accounts-own") / "clock";
        std::ofstream(ownClock_) << 0;
        extra.insert(extra.end(), {"--clock-offset-file", ownClock_.string(), "--address-connections", "10000"});
        return std::make_unique<AccountsService>(serviceArgs(extra));
    }
    std::filesystem::path ownClock_;
};
INSTANTIATE_TEST_SUITE_P(Databases, ConcurrentAttempts, testing::Values(Database::Sqlite, Database::Postgres),
                         databaseName);

// Each attempt is counted before its PIN is checked, so a burst gets the five checks the rule
// allows, and the right PIN in a later burst is refused like the rest.
TEST_P(ConcurrentAttempts, SixtyFourPinsAtOnceGetExactlyFiveChecks) {
    const std::string id = uniqueId("burst");
    ASSERT_EQ(registerUser(id, "583726").result, "Success");
    std::vector<std::string> wrong;
    for (int i = 0; i < 64; ++i) wrong.push_back(signInBody(id, std::to_string(100000 + i)));
    int checked = 0;
    std::string checkedAnswers;  // shown if the count is wrong, to tell a race from another refusal
    for (const Answer& a : allAtOnce(service(), wrong)) {
        ASSERT_EQ(a.status, 200) << a.raw;
        ASSERT_EQ(a.result, "Error") << a.raw;
        if (a.msg != msg::identifierLocked(60)) ++checked, checkedAnswers += a.raw + "\n";
    }
    EXPECT_EQ(checked, 5) << checkedAnswers;

    std::vector<std::string> withTheRightOne(wrong);
    withTheRightOne[37] = signInBody(id, "583726");
    for (const Answer& a : allAtOnce(service(), withTheRightOne)) EXPECT_EQ(a.msg, msg::identifierLocked(60)) << a.raw;
}

// Requests still at work count towards the address's limit of failures.
TEST_P(ConcurrentAttempts, TheAddressLimitHoldsForABurst) {
    const auto limited = startOwn({"--address-failures", "3", "--address-window", "60"});
    std::vector<std::string> bodies;
    for (int i = 0; i < 64; ++i) bodies.push_back(signInBody(uniqueId("many"), "000000"));
    int answered = 0, blocked = 0;
    for (const Answer& a : allAtOnce(*limited, bodies)) {
        if (a.status == 200) ++answered;
        if (a.status == 429) ++blocked;
    }
    EXPECT_EQ(answered, 4) << "three failures allowed, the fourth blocks";
    EXPECT_EQ(blocked, 60);
    HttpsClient other(limited->caFile(), "127.0.0.2");
    EXPECT_EQ(readAnswer(other.post(limited->url(), signInBody(uniqueId("else"), "000000"))).status, 200)
        << "another address is not blocked";
}

TEST_P(ConcurrentAttempts, AnAddressRegistersAFewAccountsAnHourEvenAllAtOnce) {
    const auto limited = startOwn({"--address-registrations", "3"});
    std::vector<std::string> bodies;
    for (int i = 0; i < 12; ++i) bodies.push_back(registerBody(uniqueId("reg")));
    int registered = 0;
    for (const Answer& a : allAtOnce(*limited, bodies)) {
        if (a.result == "Success") ++registered;
        else EXPECT_EQ(a.status, 429) << a.raw;
    }
    EXPECT_EQ(registered, 3);
    HttpsClient here(limited->caFile()), elsewhere(limited->caFile(), "127.0.0.3");
    const Answer refused = readAnswer(here.post(limited->url(), registerBody(uniqueId("reg"))));
    EXPECT_EQ(refused.msg, msg::registrationsLimited(3600)) << refused.raw;
    EXPECT_EQ(readAnswer(elsewhere.post(limited->url(), registerBody(uniqueId("reg")))).result, "Success");
    std::ofstream(ownClock_) << 3601;
    EXPECT_EQ(readAnswer(here.post(limited->url(), registerBody(uniqueId("reg")))).result, "Success");
}

// Guessers spread over many addresses stay under each address's lock; the identifier's ceiling
// stops them after a hundred checks, while the owner's device still signs in.
TEST_P(ConcurrentAttempts, TokenlessGuessersGetAHundredChecksAMonthAndTheOwnersDeviceStillSignsIn) {
    const std::string id = uniqueId("ceil");
    const std::string device = registerUser(id, "918273").device;
    std::vector<std::thread> guessers;
    std::vector<int> checks(25, 0);
    for (int g = 0; g < 25; ++g)
        guessers.emplace_back([&, g] {
            HttpsClient client(service().caFile(), "127.0.1." + std::to_string(10 + g));
            for (int i = 0; i < 4; ++i) {
                const Answer a = readAnswer(client.post(service().url(), signInBody(id, std::to_string(200000 + 4 * g + i))));
                if (a.msg == msg::wrongCredentials) ++checks[g];
            }
        });
    for (auto& t : guessers) t.join();
    for (int g = 0; g < 25; ++g) EXPECT_EQ(checks[g], 4) << "guesser " << g;

    HttpsClient fresh(service().caFile(), "127.0.2.1");
    EXPECT_EQ(readAnswer(fresh.post(service().url(), signInBody(id, "918273"))).msg, msg::ceilingReached)
        << "the right PIN without a token, from an address with no failures";
    EXPECT_EQ(signIn(id, "918273", device).result, "Success");
    advanceClock(30 * 24 * 3600);
    EXPECT_EQ(readAnswer(fresh.post(service().url(), signInBody(id, "918273"))).result, "Success")
        << "a new window after thirty days";
}

}  // namespace
}  // namespace sb::test
