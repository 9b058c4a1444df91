#pragma once
#include "games/pictures/picture_set_round.hpp"
#include "platform/animation.hpp"
#include "services/game_screen_view.hpp"
#include "services/ui_builders.hpp"

#include <string>
#include <vector>

namespace sb {

// The pieces the picture-choice screens are made of, so each screen reads as its layout alone.

// A white card centred at (0, Y) of BOARD holding a SIZE-square picture display named NAME,
// which keeps its picture's proportions.
Image& pictureCard(World& world, Object& board, const std::string& cardName, const std::string& name, float y,
                   float size);

// Four answer buttons named answerBtn0..3 in two rows of two, the top row centred at TOP_Y. Buttons
// that show pictures are light, so pictures and dark word cards stand out on them.
enum class AnswerLook { Words, Pictures };
std::vector<Object*> answerGrid(World& world, Object& board, float topY, float height, float fontSize,
                                AnswerLook look);

// A picture display named "picture" inside BUTTON: SIZE square, centred, or above the label
// (moved to the button's foot) when WITH_LABEL. It lets presses through to the button.
Image& buttonPicture(World& world, Object& button, float size, bool withLabel);

// Makes BUTTON an answer of GAME judged by the picture PICTURE shows.
void addPictureAnswer(PictureSetRound& game, Object& button, Image& picture);

// A clip that takes TARGET's alpha from FROM to TO over LENGTH seconds.
AnimationClip fade(Object& target, float from, float to, float length);

}  // namespace sb
