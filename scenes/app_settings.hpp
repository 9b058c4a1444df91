#pragma once
#include <string>

namespace sb {

// What a deployment sets in the settings file; the scenes take their outside links and the
// account service's address from here.
struct AppSettings {
    // Empty: the home panel shows no 홈페이지 button, and the activity room no companion-app link.
    std::string homepageUrl;
    std::string companionStoreId;
    std::string fontFamily;  // empty: the first friendly Korean font found
    float volume = 1.0f;
    // The account service's address; empty: none configured, so signing in tells the user so.
    std::string accountUrl;
    // Certificates to trust for the service instead of the system's (a service with its own authority).
    std::string accountCaFile;
    // Who runs the account service and who answers for the personal information it keeps (a
    // name and a way to reach them): the consent page names both, as the privacy law asks.
    std::string operatorName;
    std::string privacyContact;
    // Who resets a forgotten PIN and how to reach them (a phone number, or a place such as the
    // senior centre that set the app up); shown on the password help page.
    std::string supportContact;
    // The outing pages' map search: the escaped kind of place ("공원") is put after this address.
    std::string mapSearchUrl = "https://map.kakao.com/?q=";
    // Where saved drawings go first; empty: the desktop's Pictures folder (xdg-user-dir PICTURES).
    std::string picturesFolder;
};

}  // namespace sb
