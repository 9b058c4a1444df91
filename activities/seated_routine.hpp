#pragma once
#include <string>
#include <vector>

namespace sb {

// One movement of the seated routine: what it is called, how to do it, how long it lasts and
// the picture that shows it.
struct ExerciseStep {
    std::string title;
    std::string howTo;
    int seconds;
    std::string picture;
};

// Ten minutes of gentle movements done sitting on a chair, from the neck down to the ankles,
// opened and closed by slow breathing.
const std::vector<ExerciseStep>& seatedRoutine();

// What to keep in mind before starting, shown each time the exercise page opens.
extern const char* const kExerciseSafetyNote;

}  // namespace sb
