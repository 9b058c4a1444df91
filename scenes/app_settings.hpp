#pragma once
#include <string>

namespace sb {

// What a deployment sets in the settings file; the scenes take their outside links and the
// account service's address from here.
struct AppSettings {
    std::string homepageUrl = "https://sarangbang.example/";
    std::string companionStoreId = "kr.sarangbang.companion";
    std::string fontFamily;  // empty: the first friendly Korean font found
    float volume = 1.0f;
    // The account service's address; empty: none configured, so signing in tells the user so.
    std::string accountUrl;
    // Certificates to trust for the service instead of the system's (a service with its own authority).
    std::string accountCaFile;
};

}  // namespace sb
