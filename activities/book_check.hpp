#pragma once
#include "services/resource_check.hpp"

#include <string>

namespace sb {

// A book table ("songs", "crafts") as its page reads it: each row a page with a heading and a
// text in words, each book's rows together and titled in its first row; with PICTURES, each page's
// picture there and readable.
void checkBookTable(ResourceCheck& check, const std::string& table, bool pictures);

}  // namespace sb
