#pragma once
#include <string>

namespace sb {

// What a deployment sets in the settings file; the scenes take their outside links from here.
struct AppSettings {
    std::string homepageUrl = "https://sarangbang.example/";
    std::string companionStoreId = "kr.sarangbang.companion";
    std::string fontFamily;  // empty: the first friendly Korean font found
    float volume = 1.0f;
};

}  // namespace sb
