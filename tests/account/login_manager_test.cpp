/*
 * Drives the title scene's sign-in and registration forms by typing and pressing, then checks what
 * LoginManager posts, shows, logs and stores. A scripted HTTP client gives the answers: a test
 * sets a reply or failure, submits a form, lets a few frames run, and looks at the scene, the
 * alert box and the preferences. The script must be set before the answer is taken, so it comes
 * before the press or between hold and release. Reloading the scene does not empty the lists of
 * posts and log lines, so looped cases restart the scene and, where they look for a log line,
 * clear the log.
 */
#include "account/login_manager.hpp"
#include "account/login_messages.hpp"
#include "platform/ui_events.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace sb {
namespace {

using namespace login_messages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

}  // namespace

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which does not look into an unnamed namespace. Without it a failed form comparison would
// not print as name=value pairs.
void PrintTo(const FormField& f, std::ostream* os) { *os << f.name << '=' << f.value; }

namespace {

class LoginManagerTest : public test::TitleSceneTest {
protected:
    // loadScene only asks for the change; applySceneChange carries it out at once, so the caller
    // finds a fresh title scene without running a frame. Log, posts and preferences are left as
    // they are.
    void restartScene() {
        world().loadScene("title");
        world().applySceneChange();
    }
    // Returns as soon as the button is pressed. A test that needs the answer handled has to run
    // frames afterwards.
    void signIn(const std::string& id, const std::string& pin) {
        type("loginUI/idField", id);
        type("loginUI/pinField", pin);
        press("loginBtn");
    }
    // Walks the whole way to the new-member form, so it has to start from a freshly loaded title
    // scene; looped tests call restartScene first. The parameters follow the order of the fields
    // on the screen, which is not the order in which they are posted.
    void registerWith(const std::string& id, const std::string& name, const std::string& phone, const std::string& pin,
                      const std::string& again) {
        press("registerScreenBtn");
        press("joinBtn");
        // Both required consents are pressed before the next button that leads to the form.
        at("CheckMust1").getComponent<Toggle>()->press();
        at("CheckMust2").getComponent<Toggle>()->press();
        press("JoinPop1/nextBtn");
        type("JoinPopIndi/idField", id);
        type("JoinPopIndi/nameField", name);
        type("JoinPopIndi/phoneField", phone);
        type("JoinPopIndi/pinField", pin);
        type("JoinPopIndi/pinAgainField", again);
        press("JoinPopIndi/registerBtn");
    }
    // A hidden box yields a marker that equals none of the expected alerts, so a missing alert
    // fails with a readable message instead of comparing text left in a closed box.
    std::string alertText() { return active("AlertBox") ? text("AlertBox/card/Atext") : "(no alert)"; }
    // Every log line so far, for checks that something never reaches the log.
    std::string wholeLog() {
        std::string all;
        // The line break keeps the end of one line and the start of the next from reading together
        // as a match.
        for (const auto& l : log().lines()) all += l + '\n';
        return all;
    }
};

TEST_F(LoginManagerTest, RegistrationSendsTheFiveFieldsInOrderTrimmed) {
    // The padding mixes ordinary spaces, a tab and the wide space U+3000 that Korean and Japanese
    // keyboards can produce, so trimming has to know more than ASCII blanks. The hyphens inside
    // the phone number are not padding and stay.
    registerWith("  kim_01 ", "\u3000김순자 ", " 010-1234-5678\t", "120934", "120934");
    ASSERT_EQ(http().posts().size(), 1u);
    EXPECT_EQ(http().posts()[0].url, kServiceUrl);
    // ElementsAre fixes both order and count: the phone number goes before the name although it is
    // typed after it, and an extra field would fail the test.
    EXPECT_THAT(http().posts()[0].form, ElementsAre(FormField{"order", "register"}, FormField{"id", "kim_01"},
                                                    FormField{"phonenum", "010-1234-5678"}, FormField{"name", "김순자"},
                                                    FormField{"pin", "120934"}));
    EXPECT_THAT(wholeLog(), Not(HasSubstr("120934")));
}

TEST_F(LoginManagerTest, RegistrationWithAnEmptyFieldShowsWhatIsMissingAndSendsNothing) {
    // Each case leaves out a different field. The name made of three spaces shows that emptiness
    // is judged after trimming.
    struct Case {
        const char* id;
        const char* name;
        const char* phone;
    } cases[] = {{"", "김순자", "01012345678"}, {"kim_01", "   ", "01012345678"}, {"kim_01", "김순자", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "|" + c.name + "|" + c.phone);
        restartScene();
        // Without this the line logged by the first case would satisfy the log check of the later
        // ones.
        log().clear();
        registerWith(c.id, c.name, c.phone, "123456", "123456");
        EXPECT_EQ(alertText(), kEmptyFields);
        EXPECT_TRUE(log().contains(kEmptyFields));
    }
    // Checked once after the loop, because posts add up over the cases and one from an earlier
    // case would still be there.
    EXPECT_TRUE(http().posts().empty());
}

// The first PIN is judged for its format before the two are compared: "12345" twice agrees but is
// reported as a format error, while "123456" with an empty repeat is a mismatch. Two empty PINs
// count as a format error too, not as an empty field.
TEST_F(LoginManagerTest, RegistrationNeedsTheSameSixDigitPinTwice) {
    struct Case {
        const char* pin;
        const char* again;
        const char* alert;
    } cases[] = {
        {"", "", kPinFormat},
        {"12345", "12345", kPinFormat},
        {"123456", "123457", kPinMismatch},
        {"123456", "", kPinMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pin) + "|" + c.again);
        restartScene();
        registerWith("kim_01", "김순자", "010-1234-5678", c.pin, c.again);
        EXPECT_EQ(alertText(), c.alert);
        // Both fields are emptied after either refusal, so a person never has to guess which of
        // two hidden entries was mistyped.
        EXPECT_EQ(field("JoinPopIndi/pinField").text(), "") << "typed again from the start";
        EXPECT_EQ(field("JoinPopIndi/pinAgainField").text(), "");
    }
    EXPECT_TRUE(http().posts().empty());
}

TEST_F(LoginManagerTest, SignInSendsOrderIdentifierAndPinOnly) {
    signIn(" kim_01 ", "654321");
    ASSERT_EQ(http().posts().size(), 1u);
    // No token has been stored in this test, so the form ends after the PIN; a stored one would
    // add a device field.
    EXPECT_THAT(http().posts()[0].form,
                ElementsAre(FormField{"order", "login"}, FormField{"id", "kim_01"}, FormField{"pin", "654321"}));
    // Trimming applies to the value that is sent, not to the text in the field.
    EXPECT_EQ(field("loginUI/idField").text(), " kim_01 ") << "the identifier stays as typed";
    EXPECT_THAT(wholeLog(), Not(HasSubstr("654321")));
}

// Identifiers of plain spaces, or of U+3000 and a tab, count as empty. The log has its own
// wording, kept apart from the alert, so each case names both.
TEST_F(LoginManagerTest, SignInWithoutAnIdentifierOrSixDigitsSaysWhatToTypeAndSendsNothing) {
    struct Case {
        const char* id;
        const char* pin;
        const char* alert;
        const char* logged;
    } cases[] = {
        {"", "123456", kEmptyId, "아이디가 비어있습니다"},
        {"    ", "123456", kEmptyId, "아이디가 비어있습니다"},
        {"\u3000\t", "123456", kEmptyId, "아이디가 비어있습니다"},
        {"kim_01", "", kPinFormat, "간편 비밀번호가 숫자 6자리가 아닙니다"},
        {"kim_01", "1234", kPinFormat, "간편 비밀번호가 숫자 6자리가 아닙니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "|" + c.pin);
        restartScene();
        // Several cases expect the same log line, so one left over from the case before would hide
        // a missing one.
        log().clear();
        signIn(c.id, c.pin);
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_TRUE(log().contains(c.logged));
    }
    EXPECT_TRUE(http().posts().empty());
}

// The body decides before the status does where it can: a 400 with a readable Error is shown as a
// refusal, but a 503 is no reply even when its body says Success. Only the exact spelling "Error"
// in result refuses; "error", "OK" and a missing result all open the main menu. An empty body,
// plain text, an array or a number as result is not a reply. A null alert marks the cases that
// leave the title scene, where no alert is looked for.
TEST_F(LoginManagerTest, EveryAnswerIsHandledAndOnlyAnErrorOrNoReplyKeepsTheTitleScene) {
    struct Case {
        int status;
        const char* body;
        const char* scene;
        const char* alert;
    } cases[] = {
        {200, R"({"order":"login","result":"Error","msg":"아이디 또는 간편 비밀번호가 맞지 않습니다."})", "title",
         "아이디 또는 간편 비밀번호가 맞지 않습니다."},
        {200, R"({"order":"login","result":"Error"})", "title", kRefusedWithoutReason},
        {400, R"({"order":"login","result":"Error","msg":"요청이 올바르지 않습니다."})", "title",
         "요청이 올바르지 않습니다."},
        {200, R"({"order":"login","result":"Success","msg":""})", "mainmenu", nullptr},
        {200, R"({"result":"OK","msg":"Error"})", "mainmenu", nullptr},
        {200, R"({"result":"error"})", "mainmenu", nullptr},
        {200, R"({})", "mainmenu", nullptr},
        {200, "", "title", kNotAReply},
        {200, "not json", "title", kNotAReply},
        {200, "[]", "title", kNotAReply},
        {200, R"({"result":1})", "title", kNotAReply},
        {500, "<html><body>Internal Server Error</body></html>", "title", kNotAReply},
        {502, "", "title", kNotAReply},
        {503, R"({"result":"Success"})", "title", kNotAReply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // An earlier case may have ended in the main menu, which has no sign-in form to fill.
        restartScene();
        http().reply(c.status, c.body);
        signIn("kim_01", "123456");
        frames(2);
        EXPECT_EQ(world().sceneName(), c.scene);
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
        }
    }
}

TEST_F(LoginManagerTest, ARefusalIsLoggedWithItsOrderAndMessage) {
    http().reply(200, R"({"order":"login","result":"Error","msg":"잠시 후 다시 해 주세요."})");
    signIn("kim_01", "123456");
    frames(2);
    // The order at the start of the line tells which request was refused, as the same wording
    // serves for sign-in and registration.
    EXPECT_TRUE(log().contains("login을 실행 할 수 없습니다. 에러 메시지 :잠시 후 다시 해 주세요."));
    // GD holds the reply's message after it has been handled.
    EXPECT_EQ(at("SignInManager").getComponent<LoginManager>()->GD.msg, "잠시 후 다시 해 주세요.");
    restartScene();
    http().reply(200, R"({"order":"register","result":"Success","msg":"가입했습니다"})");
    registerWith("kim_01", "김순자", "010-1234-5678", "123456", "123456");
    frames(2);
    EXPECT_TRUE(log().contains("register을 실행했습니다. 메시지 : 가입했습니다"));
    EXPECT_EQ(world().sceneName(), "mainmenu") << "registering signs the user in";
}

// The device keeps the token a success brings and sends it with the next sign-in; a service that
// never sent one gets the plain form, and the token never reaches the log.
TEST_F(LoginManagerTest, TheDeviceTokenAReplyBringsGoesWithTheNextSignIn) {
    // A long run of one letter cannot turn up in the log by chance, so the last check of this test
    // means what it says.
    const std::string token(64, 'c');
    http().reply(200, R"({"order":"login","result":"Success","msg":"어서 오세요"})");
    signIn("kim_01", "123456");
    frames(2);
    ASSERT_EQ(http().posts().size(), 1u);
    EXPECT_THAT(http().posts()[0].form, ElementsAre(FormField{"order", "login"}, FormField{"id", "kim_01"},
                                                    FormField{"pin", "123456"}));
    EXPECT_FALSE(world().preferences().hasKey("deviceToken")) << "no token offered, none kept";

    // Registration signs the user in as well, so its reply may bring a token just as a sign-in
    // reply does.
    for (const std::string order : {"register", "login"}) {
        SCOPED_TRACE(order);
        restartScene();
        // The raw string is cut where order and token go in; with "login" it joins to
        // {"order":"login","result":"Success","msg":"","device":"ccc..."}.
        http().reply(200, R"({"order":")" + order + R"(","result":"Success","msg":"","device":")" + token + R"("})");
        if (order == "register") registerWith("kim_01", "김순자", "010-1234-5678", "123456", "123456");
        else signIn("kim_01", "123456");
        frames(2);
        EXPECT_EQ(world().preferences().getString("deviceToken"), token);
    }
    restartScene();
    // The refusal carries a different token, so overwriting the stored one would show.
    http().reply(200, R"({"order":"login","result":"Error","msg":"아니요","device":"ignored"})");
    signIn("kim_01", "654321");
    frames(2);
    // Earlier sign-ins and the registration are still in the list, so the latest form is the last
    // one. The token follows the PIN as a fourth field.
    EXPECT_THAT(http().posts().back().form,
                ElementsAre(FormField{"order", "login"}, FormField{"id", "kim_01"}, FormField{"pin", "654321"},
                            FormField{"device", token}));
    EXPECT_EQ(world().preferences().getString("deviceToken"), token) << "a refusal changes no token";
    EXPECT_THAT(wholeLog(), Not(HasSubstr(token)));
}

// A refused registration keeps both PIN entries, since here the identifier is what must change. A
// refused sign-in empties the PIN. When no answer came, the PIN stays in either form, so the same
// request can be sent again without retyping.
TEST_F(LoginManagerTest, OnlyARefusalAboutThePinEmptiesThePinFields) {
    struct Case {
        const char* what;
        bool registers;
        const char* reply;  // null: the service cannot be reached
        bool kept;
    } cases[] = {
        {"a taken identifier", true, R"({"order":"register","result":"Error","msg":"이미 사용 중인 아이디입니다."})",
         true},
        {"an unreachable service", true, nullptr, true},
        {"a wrong PIN at sign-in", false, R"({"order":"login","result":"Error","msg":"맞지 않습니다."})", false},
        {"an unreachable service at sign-in", false, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartScene();
        if (c.reply) http().reply(200, c.reply);
        else http().fail(HttpRequest::Failure::Unreachable, "no route");
        if (c.registers) registerWith("kim_01", "김순자", "010-1234-5678", "120934", "120934");
        else signIn("kim_01", "120934");
        frames(2);
        const std::string pin = c.registers ? "JoinPopIndi/pinField" : "loginUI/pinField";
        EXPECT_EQ(field(pin).text(), c.kept ? "120934" : "");
        // Registration has a second PIN field, which has to be kept or emptied together with the
        // first.
        if (c.registers) EXPECT_EQ(field("JoinPopIndi/pinAgainField").text(), c.kept ? "120934" : "");
    }
}

// The alert must equal the prepared text exactly, so the client's own reason, "curl says no",
// reaches the log and not the screen.
TEST_F(LoginManagerTest, ATransportFailureSaysWhatToDo) {
    struct Case {
        HttpRequest::Failure failure;
        const char* alert;
    } cases[] = {{HttpRequest::Failure::Unreachable, kUnreachable}, {HttpRequest::Failure::Timeout, kTimeout}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        restartScene();
        log().clear();
        http().fail(c.failure, "curl says no");
        signIn("kim_01", "123456");
        frames(2);
        EXPECT_EQ(world().sceneName(), "title");
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_TRUE(log().contains("웹의 응답 없음"));
        EXPECT_TRUE(log().contains("웹 요청 실패: curl says no"));
    }
}

TEST_F(LoginManagerTest, TheWaitingBoxCoversTheScreenWhileARequestIsUnderWay) {
    // Held requests stay unanswered however many frames run, which lets the test look at the
    // screen in between.
    http().hold();
    signIn("kim_01", "123456");
    frames(5);
    EXPECT_TRUE(active("waitBox"));
    Rect r = at("loginBtn").worldRect();
    // Tests the spot where the sign-in button lies: its centre is turned from world into canvas
    // coordinates, and whatever would take a tap there must belong to the waiting box.
    Object* hit = hitTest(world(), worldToCanvas({r.cx, r.cy}, world().canvasSize()));
    ASSERT_NE(hit, nullptr);
    // The tap may land on the box itself or on something directly inside it; either keeps it from
    // the button.
    EXPECT_TRUE(hit == &at("waitBox") || hit->parent() == &at("waitBox"))
        << "taps land on the box, got " << hit->name();

    http().reply(200, R"({"result":"Error","msg":"다시 해 주세요"})");
    http().release();
    frames(1);
    EXPECT_FALSE(active("waitBox"));
    EXPECT_EQ(alertText(), "다시 해 주세요");
}

// Login is called directly, because after the first request the waiting box lies over the button
// and a person could not press it again.
TEST_F(LoginManagerTest, TwoRequestsAtOnceAreEachHandledAndTheBoxGoesWithThem) {
    auto& manager = *at("SignInManager").getComponent<LoginManager>();
    http().hold();
    type("loginUI/idField", "kim_01");
    for (int i = 0; i < 2; ++i) {
        type("loginUI/pinField", "123456");
        manager.Login();
    }
    ASSERT_EQ(http().underWay(), 2u);
    // One scripted reply answers both held requests. It is a refusal, which keeps the title scene,
    // so the manager reference is still good for the last check.
    http().reply(200, R"({"result":"Error","msg":"x"})");
    http().release();
    frames(1);
    EXPECT_FALSE(active("waitBox"));
    // A routine still counted here would be one that went on waiting after its request had ended.
    EXPECT_EQ(manager.routineCount(), 0u);
}

TEST_F(LoginManagerTest, ARequestWhoseManagerStopsStillTakesTheWaitingBoxAway) {
    http().hold();
    signIn("kim_01", "123456");
    ASSERT_TRUE(active("waitBox"));
    // Stops the manager while its request is still held, so no answer arrives to close the box;
    // stopping has to do that itself.
    at("SignInManager").setActive(false);
    frames(1);
    EXPECT_FALSE(active("waitBox")) << "the box must not stay over the screen for good";
}

TEST_F(LoginManagerTest, ASuccessOpensTheMainMenuOnlyWhileTheIdentifierIsStillFilled) {
    http().hold();
    signIn("kim_01", "123456");
    // Blanks the field while the request is under way. The identifier is looked at again when the
    // success arrives, and two spaces count as empty there as well, so the title scene stays.
    field("loginUI/idField").setText("  ");
    http().reply(200, R"({"result":"Success"})");
    http().release();
    frames(2);
    EXPECT_EQ(world().sceneName(), "title");
}

TEST_F(LoginManagerTest, WithoutAServiceAddressSignInSaysSoAndSendsNothing) {
    // Builds its own world from default settings, which set no service address. The fixture's
    // helpers act on the fixture's world, so paths are resolved by hand here.
    HeadlessWorld hw = makeHeadlessWorld();
    registerScenes(*hw.world, AppSettings{});
    hw.world->loadScene("title");
    hw.world->applySceneChange();
    World& w = *hw.world;
    resolvePath(w, "loginUI/idField").getComponent<InputField>()->type("kim_01");
    resolvePath(w, "loginUI/pinField").getComponent<InputField>()->type("123456");
    resolvePath(w, "loginBtn").getComponent<Button>()->press();
    EXPECT_TRUE(hw.http->posts().empty());
    // No frame runs between the press and this check: the alert is already up when the press
    // returns, because no request is started.
    EXPECT_TRUE(resolvePath(w, "AlertBox").activeInHierarchy());
    EXPECT_EQ(resolvePath(w, "AlertBox/card/Atext").getComponent<Text>()->text(), kNoService);
}

TEST_F(LoginManagerTest, ARememberedIdentifierFillsTheNextSignInButNeverTheNewMemberForm) {
    // Typed but never submitted; the check of the stored bytes at the end looks for exactly these
    // digits.
    type("loginUI/pinField", "975310");
    press("rememberBtn");
    EXPECT_EQ(alertText(), kEmptyId) << "nothing to remember yet";
    EXPECT_FALSE(world().preferences().hasKey("ID"));
    press("AlertBox/card/okBtn");

    type("loginUI/idField", " kim_01 ");
    press("rememberBtn");
    EXPECT_EQ(alertText(), kRemembered);
    // Stored trimmed, although the field held spaces on both sides. The flag is kept as the number
    // 1 and logged as True.
    EXPECT_EQ(world().preferences().getString("ID"), "kim_01");
    EXPECT_EQ(world().preferences().getInt("rememberID"), 1);
    EXPECT_TRUE(log().contains("저장된 ID: kim_01, rememberID: True"));
    // Writes the preferences out, as the next lines open a second world on them and read the file
    // directly.
    world().preferences().flush();

    HeadlessWorld next = restarted("title");
    EXPECT_EQ(resolvePath(*next.world, "loginUI/idField").getComponent<InputField>()->text(), "kim_01");
    EXPECT_TRUE(resolvePath(*next.world, "SignInManager").getComponent<LoginManager>()->rememberID);
    // The new-member form has an identifier field of its own, which has to stay blank when the
    // sign-in field is filled.
    resolvePath(*next.world, "JoinPop").setActive(true);
    EXPECT_EQ(resolvePath(*next.world, "JoinPopIndi/idField").getComponent<InputField>()->text(), "");

    std::ifstream stored(hw_.dataDir / "preferences.sqlite", std::ios::binary);
    std::ostringstream bytes;
    bytes << stored.rdbuf();
    // Finding the identifier shows that this is the right file and that text can be searched in
    // it; only then does the absence of the PIN prove something.
    EXPECT_THAT(bytes.str(), HasSubstr("kim_01"));
    EXPECT_THAT(bytes.str(), Not(HasSubstr("975310"))) << "the PIN is never stored";
}

// The store in memory, noting how many forms had been posted at each flush.
class FlushWatch : public SqlitePreferenceStore {
public:
    explicit FlushWatch(const ScriptedHttpClient& http) : SqlitePreferenceStore(":memory:"), http_(http) {}
    void flush() override {
        // Counts before the real flush runs, so the number is that of the forms posted up to this
        // moment.
        postsAtFlush.push_back(http_.posts().size());
        SqlitePreferenceStore::flush();
    }
    std::vector<std::size_t> postsAtFlush;

private:
    // Borrowed, so the client has to live at least as long as the store is flushed. In the test
    // below the world owns both.
    const ScriptedHttpClient& http_;
};

TEST(LoginManagerStore, SignInWritesThePreferencesOutBeforeItPosts) {
    auto http = std::make_unique<ScriptedHttpClient>();
    auto prefs = std::make_unique<FlushWatch>(*http);
    // References are taken before ownership moves into the world. Moving a unique_ptr leaves the
    // object where it is, so they hold for as long as the world lives.
    ScriptedHttpClient& posted = *http;
    FlushWatch& watch = *prefs;
    Facilities f;
    f.audio = std::make_unique<RecordingAudio>();
    f.files = std::make_unique<DataFolder>(test::freshTempDir("flush"));
    f.preferences = std::move(prefs);
    f.http = std::move(http);
    World world(std::move(f));
    AppSettings settings;
    // Without an address sign-in would stop before posting, and there would be no order to check.
    settings.accountUrl = "https://accounts.example/account";
    registerScenes(world, settings);
    world.loadScene("title");
    world.applySceneChange();
    resolvePath(world, "loginUI/idField").getComponent<InputField>()->type("kim_01");
    resolvePath(world, "loginUI/pinField").getComponent<InputField>()->type("123456");
    resolvePath(world, "loginBtn").getComponent<Button>()->press();
    // One flush, with no form posted yet. Posting first would record 1, and a second flush would
    // add an entry.
    EXPECT_THAT(watch.postsAtFlush, ElementsAre(0u));
    EXPECT_EQ(posted.posts().size(), 1u);
}

}  // namespace
}  // namespace sb
