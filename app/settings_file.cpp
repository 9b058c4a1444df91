#include "app/settings_file.hpp"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sb {
namespace {

std::filesystem::path xdgHome(const char* variable, const char* fallbackUnderHome) {
    if (const char* v = std::getenv(variable); v && *v) return v;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallbackUnderHome;
}

constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;

}  // namespace

std::filesystem::path defaultSettingsFile() {
    return xdgHome("XDG_CONFIG_HOME", ".config") / "sarangbang" / "settings.json";
}

std::filesystem::path defaultDataDir() { return xdgHome("XDG_DATA_HOME", ".local/share") / "sarangbang"; }

AppSettings readSettings(const std::filesystem::path& file, bool mustExist) {
    AppSettings s;
    std::error_code error;
    const bool present = std::filesystem::exists(file, error);
    if (!present && !mustExist) return s;
    auto refuse = [&](const std::string& why) {
        return std::runtime_error("설정 파일을 읽을 수 없습니다. 파일을 고치거나 지운 뒤 다시 시작해 주세요 (settings file "
                                  "unreadable): " + file.string() + ": " + why);
    };
    if (!present) throw refuse("no such file");
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw refuse(error.message());
    if (size > kMaxSettingsBytes) throw refuse("larger than 1 MiB");
    std::ifstream in(file, std::ios::binary);
    std::string text(size, '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw refuse("cannot read it");
    try {
        // Parsing the whole text refuses anything after the object, not only a broken object.
        nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) throw refuse("the file must hold one JSON object");
        s.homepageUrl = j.value("homepage", s.homepageUrl);
        s.companionStoreId = j.value("companionStoreId", s.companionStoreId);
        s.fontFamily = j.value("font", s.fontFamily);
        s.volume = j.value("volume", s.volume);
        s.accountUrl = j.value("accountUrl", s.accountUrl);
        s.accountCaFile = j.value("accountCaFile", s.accountCaFile);
        s.operatorName = j.value("operatorName", s.operatorName);
        s.privacyContact = j.value("privacyContact", s.privacyContact);
        s.supportContact = j.value("supportContact", s.supportContact);
        s.mapSearchUrl = j.value("mapSearchUrl", s.mapSearchUrl);
        s.picturesFolder = j.value("picturesFolder", s.picturesFolder);
    } catch (const nlohmann::json::exception& e) {
        throw refuse(e.what());
    }
    if (s.volume < 0 || s.volume > 1)
        throw std::runtime_error("설정 파일의 volume은 0에서 1 사이의 수여야 합니다. 고친 뒤 다시 시작해 주세요 (volume must be 0..1): " + file.string());
    // The address goes to the browser as it stands: only a web address, never a file or a program.
    if (!s.mapSearchUrl.starts_with("https://") && !s.mapSearchUrl.starts_with("http://"))
        throw std::runtime_error("설정 파일의 mapSearchUrl은 https:// 로 시작하는 주소여야 합니다. 고친 뒤 다시 시작해 주세요 "
                                 "(mapSearchUrl must be a web address): " + file.string());
    return s;
}

}  // namespace sb
