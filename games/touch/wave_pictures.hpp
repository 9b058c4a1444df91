#pragma once

namespace sb {

// The numbered pictures of one kind of spawned object, 1 to COUNT under FOLDER.
struct WavePictures {
    const char* folder;
    int count;
};

inline constexpr WavePictures kFruitPictures{"Game_Img/Touch/Fruit/", 10};
inline constexpr WavePictures kFruitObstaclePictures{"Game_Img/Touch/FruitObstacle/", 4};
inline constexpr WavePictures kInsectPictures{"Game_Img/Touch/Insect/", 6};
inline constexpr WavePictures kInsectObstaclePictures{"Game_Img/Touch/InsectObstacle/", 4};

}  // namespace sb
