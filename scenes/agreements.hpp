#pragma once
#include <string>
#include <vector>

namespace sb {

// One agreement a new member must accept: its title and its paragraphs.
struct Agreement {
    std::string title;
    std::vector<std::string> paragraphs;
};

// The terms of use and the consent to collecting and using personal information, as the
// privacy law asks them to be shown before an account is made.
const std::vector<Agreement>& joinAgreements();

}  // namespace sb
