/*
 * Passes the folder and count of all four wave picture sets to the resource check.
 */
#include "games/touch/wave_checks.hpp"

#include "games/touch/wave_pictures.hpp"

namespace sb {

void checkWavePictures(ResourceCheck& check) {
    for (const WavePictures& set : {kFruitPictures, kFruitObstaclePictures, kInsectPictures, kInsectObstaclePictures})
        check.numberedSet({set.folder}, set.count);
}

}  // namespace sb
