#pragma once
#include "services/resource_check.hpp"

namespace sb {

// "articles" as the reference room's sub-pages read it: rooms 1 to 4, each with an article; an
// article's rows together, its first row giving its title and the date it was last checked; and
// every block's shown cells words.
void checkArticleTable(ResourceCheck& check);

}  // namespace sb
