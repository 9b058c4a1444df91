#include "app/command_line.hpp"
#include "app/settings_file.hpp"
#include "support/test_paths.hpp"

#include <fstream>
#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::HasSubstr;

TEST(SettingsFile, ReadsWhatIsGivenOverTheDefaults) {
    auto file = test::freshTempDir("settings") / "settings.json";
    std::ofstream(file) << R"({"homepage": "https://home.example/", "volume": 0.5,
                               "mapSearchUrl": "https://map.naver.com/p/search/"})";
    AppSettings s = readSettings(file);
    EXPECT_EQ(s.homepageUrl, "https://home.example/");
    EXPECT_EQ(s.volume, 0.5f);
    EXPECT_EQ(s.mapSearchUrl, "https://map.naver.com/p/search/");
    EXPECT_EQ(AppSettings{}.mapSearchUrl, "https://map.kakao.com/?q=");
    EXPECT_EQ(s.companionStoreId, AppSettings{}.companionStoreId);
    EXPECT_EQ(readSettings(file.parent_path() / "missing.json").homepageUrl, AppSettings{}.homepageUrl);
}

TEST(SettingsFile, TheAccountServiceComesFromTheFileAndTheCommandLineWinsOverIt) {
    auto file = test::freshTempDir("settings-account") / "settings.json";
    std::ofstream(file) << R"({"accountUrl": "https://accounts.example/account", "accountCaFile": "/etc/ca.pem"})";
    AppSettings fromFile = readSettings(file);
    EXPECT_EQ(fromFile.accountUrl, "https://accounts.example/account");
    EXPECT_EQ(fromFile.accountCaFile, "/etc/ca.pem");
    EXPECT_EQ(AppSettings{}.accountUrl, "") << "no address is configured unless someone sets one";

    const char* argv[] = {"sarangbang", "--account-url", "https://127.0.0.1:9/account", "--account-ca", "/tmp/ca.pem"};
    AppSettings both = withCommandLine(fromFile, parseCommandLine(5, const_cast<char**>(argv)));
    EXPECT_EQ(both.accountUrl, "https://127.0.0.1:9/account");
    EXPECT_EQ(both.accountCaFile, "/tmp/ca.pem");
    const char* none[] = {"sarangbang"};
    EXPECT_EQ(withCommandLine(fromFile, parseCommandLine(1, const_cast<char**>(none))).accountUrl, fromFile.accountUrl);
    const char* missing[] = {"sarangbang", "--account-url"};
    EXPECT_THROW(parseCommandLine(2, const_cast<char**>(missing)), std::invalid_argument);
}

TEST(SettingsFile, ABrokenFileIsAnErrorThatNamesIt) {
    auto dir = test::freshTempDir("settings-bad");
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"homepage\": ", "settings file unreadable"},
        {"{\"volume\": \"loud\"}", "settings file unreadable"},
        {"{\"volume\": 3}", "volume must be 0..1"},
        {"{\"volume\": 0.5} trailing", "settings file unreadable"},
        {"{\"volume\": 0.5}{}", "settings file unreadable"},
        {"[1, 2]", "one JSON object"},
        {"{\"mapSearchUrl\": \"file:///etc/passwd?q=\"}", "mapSearchUrl must be a web address"},
        {"", "settings file unreadable"},
    };
    for (const auto& c : cases) {
        auto file = dir / "settings.json";
        std::ofstream(file) << c.text;
        try {
            readSettings(file);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.says)) << c.text;
            EXPECT_THAT(e.what(), HasSubstr(file.string()));
        }
    }
}

TEST(SettingsFile, AFileOverOneMebibyteOrANamedFileThatIsMissingIsRefused) {
    auto dir = test::freshTempDir("settings-limits");
    auto big = dir / "big.json";
    std::ofstream(big) << "{\"homepage\": \"" << std::string(1 << 20, 'a') << "\"}";
    EXPECT_THAT([&] { readSettings(big); }, ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("larger than 1 MiB")));
    auto missing = dir / "missing.json";
    EXPECT_THAT([&] { readSettings(missing, true); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr(missing.string())));
    EXPECT_NO_THROW(readSettings(missing, false));
}

TEST(SettingsFile, FollowsTheXdgFolders) {
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg-home", 1);
    ::setenv("XDG_DATA_HOME", "/tmp/data-home", 1);
    EXPECT_EQ(defaultSettingsFile(), "/tmp/cfg-home/sarangbang/settings.json");
    EXPECT_EQ(defaultDataDir(), "/tmp/data-home/sarangbang");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/halmeoni", 1);
    EXPECT_EQ(defaultDataDir(), "/home/halmeoni/.local/share/sarangbang");
    ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace sb
