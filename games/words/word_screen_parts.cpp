#include "games/words/word_screen_parts.hpp"

#include "services/answer_marks.hpp"

namespace sb::words {

Animator& addColorStates(Object& panel, const std::vector<Object*>& buttons) {
    auto& animator = panel.addComponent<Animator>();
    // The lit answer carries its ring badge as well as its green.
    std::vector<std::vector<Object*>> badges;
    for (Object* b : buttons) {
        Object& badge = addRightBadge(panel.world(), *b);
        badges.push_back({&badge, badge.child("ring")});
        for (Object* part : badges.back()) part->getComponent<Image>()->color.a = 0;
    }
    auto pose = [&](int lit) {
        AnimationClip clip;
        clip.length = 0.15f;
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            Color c = i == lit ? kRight : kIdle;
            clip.tracks.push_back({buttons[i], Track::Property::Color, {{0, c}, {clip.length, c}}});
            Color shown{0, 0, 0, i == lit ? 1.0f : 0.0f};
            for (Object* part : badges[i])
                clip.tracks.push_back({part, Track::Property::Alpha, {{0, shown}, {clip.length, shown}}});
        }
        return clip;
    };
    animator.states["BtColorIdle"] = pose(-1);
    for (int i = 0; i < 4; ++i) animator.states["Bt" + std::to_string(i) + "ColorAnim"] = pose(i);
    return animator;
}

AnimationClip alphaPose(std::initializer_list<std::pair<Object*, float>> targets, float length) {
    AnimationClip clip;
    clip.length = length;
    for (auto [target, alpha] : targets) {
        Color c{0, 0, 0, alpha};
        clip.tracks.push_back({target, Track::Property::Alpha, {{0, c}, {length, c}}});
    }
    return clip;
}

Object& hiddenAnswer(World& world, Object& board) {
    Object& answer = ui::label(world, board, "answerText", "", {0, 0, 10, 10});
    answer.setActive(false);
    return answer;
}

}  // namespace sb::words
