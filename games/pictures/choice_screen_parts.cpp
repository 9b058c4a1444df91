#include "games/pictures/choice_screen_parts.hpp"

namespace sb {

Image& pictureCard(World& world, Object& board, const std::string& cardName, const std::string& name, float y,
                   float size) {
    Object& card = ui::panel(world, board, cardName, {0, y, size + 40, size + 40}, ui::colors::card, 48);
    Image& picture = *ui::panel(world, card, name, {0, 0, size, size}, ui::colors::card, 24).getComponent<Image>();
    picture.preserveAspect = true;
    return picture;
}

namespace {

const Color kPictureButton = Color::rgb(0xDCE8F5);

}  // namespace

std::vector<Object*> answerGrid(World& world, Object& board, float topY, float height, float fontSize,
                                AnswerLook look) {
    std::vector<Object*> buttons;
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -255 : 255;
        const float y = i < 2 ? topY : topY - height - 30;
        ui::ButtonStyle style = look == AnswerLook::Words
                                    ? ui::ButtonStyle{ui::colors::calm, ui::colors::actionText, fontSize, 44}
                                    : ui::ButtonStyle{kPictureButton, ui::colors::ink, fontSize, 44};
        buttons.push_back(&ui::button(world, board, "answerBtn" + std::to_string(i), "", {x, y, 490, height}, style));
    }
    return buttons;
}

Image& buttonPicture(World& world, Object& button, float size, bool withLabel) {
    const Rect r = button.worldRect();
    const float labelHeight = withLabel ? 90 : 0;
    const float top = r.h / 2 - 20;
    Object& o = ui::panel(world, button, "picture", {0, withLabel ? top - size / 2 : 0, size, size}, ui::colors::card, 24);
    auto& picture = *o.getComponent<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    if (withLabel)
        if (Object* label = button.child("label"))
            ui::place(*label, {0, -r.h / 2 + labelHeight / 2 + 10, r.w - 24, labelHeight});
    return picture;
}

void addPictureAnswer(PictureSetRound& game, Object& button, Image& picture) {
    using Check = void (PictureSetRound::*)(Ref<Image>);
    ui::buttonOf(button).onClick.bind(game, static_cast<Check>(&PictureSetRound::CheckAnswer), Ref<Image>(&picture));
    game.btns.push_back(&ui::buttonOf(button));
    game.btnsImg.push_back(&picture);
}

AnimationClip fade(Object& target, float from, float to, float length) {
    AnimationClip clip;
    clip.length = length;
    clip.tracks.push_back({&target, Track::Property::Alpha, {{0, {0, 0, 0, from}}, {length, {0, 0, 0, to}}}});
    return clip;
}

}  // namespace sb
