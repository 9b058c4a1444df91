#include "activities/exercise_check.hpp"

#include "activities/seated_routine.hpp"

namespace sb {

void checkExercisePictures(ResourceCheck& check) {
    for (std::size_t i = 0; i < seatedRoutine().size(); ++i) {
        const ExerciseStep& step = seatedRoutine()[i];
        if (!check.pictureReads(step.picture))
            check.add({"seated routine", i, "picture", "no readable picture " + step.picture + " for " + step.title});
    }
}

}  // namespace sb
