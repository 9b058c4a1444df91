#pragma once
#include "services/resource_check.hpp"

#include <string>

namespace sb {

// What the antonym and synonym quizzes need of their table TABLE ("Antonym", "Synonym").
void checkWordQuizTable(ResourceCheck& check, const std::string& table);

}  // namespace sb
