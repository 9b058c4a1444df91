#pragma once
#include "platform/behaviour.hpp"

#include <string>

namespace sb {

// The map search address for KIND: BASE (a setting, such as a map site's search address ending
// in "?q=") followed by KIND with every byte but letters, digits and "-._~" percent-escaped, so
// no text of the kind can change the address around it.
std::string mapSearchAddress(const std::string& base, const std::string& kind);

// An outing page: opens a map search for a kind of place in the browser.
class OutingGuide : public Behaviour {
public:
    std::string mapSearchUrl;  // a setting: the search address the kind is put after

    void Search(std::string kind);
};

}  // namespace sb
