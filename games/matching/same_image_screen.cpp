#include "games/matching/same_image_screen.hpp"

#include "games/matching/answer_layout.hpp"
#include "games/matching/btn_num.hpp"
#include "games/matching/game_sc2_23.hpp"
#include "games/matching/matching_sets.hpp"
#include "games/matching/matching_widgets.hpp"
#include "games/matching/same_image_checker.hpp"

namespace sb {
namespace {

constexpr ui::Box kExampleBox{0, 420, 500, 500};
constexpr ui::Box kAskBox{0, 110, 980, 100};
// Memorizing seconds per question: one picture to take in, longer at the easy level.
constexpr float kMemorizeEasy = 5, kMemorizeHard = 4;

// One screen of the same-picture game: its names, the picture set of `type` 0 and the pause
// after a right answer.
struct SameImageSettings {
    const char* behaviour;
    const char* title;
    const char* ask;
    std::int32_t type;
    PictureSet pictures;
    float solvedPause;
};

// The right card of the first two swells at the easy level (it turns green with its mark a
// moment later); the resting state sets both back.
Animator& easyAnimations(Object& board, Object& card0, Object& card1) {
    auto& animator = board.addComponent<Animator>();
    auto showOff = [](Object& card) {
        AnimationClip clip;
        clip.length = 0.6f;
        clip.tracks.push_back({&card, Track::Property::Scale,
                               {{0, {1, 1, 1, 1}}, {0.3f, {1.12f, 1.12f, 1, 1}}, {0.6f, {1.06f, 1.06f, 1, 1}}}});
        return clip;
    };
    animator.states["EasyBt0"] = showOff(card0);
    animator.states["EasyBt1"] = showOff(card1);
    AnimationClip idle;
    for (Object* card : {&card0, &card1}) idle.tracks.push_back({card, Track::Property::Scale, {{0, {1, 1, 1, 1}}}});
    animator.states["EasyBtIdle"] = idle;
    return animator;
}

// The four answer cards, each passing its number to CHECKER, their buttons switched with the round
// in BUTTONS; the easy level's animations on the first two.
std::vector<Ref<Object>> answerCards(World& world, Object& board, SameImageChecker& checker,
                                     std::vector<Ref<Button>>& buttons) {
    std::vector<Ref<Object>> cards;
    for (std::size_t i = 0; i < AnswerLayout::kHard.size(); ++i) {
        Object& card = pictureButton(world, board, "answerBtn" + std::to_string(i), AnswerLayout::kHard[i]);
        auto& relay = *card.getComponent<BtnNum>();
        relay.siChecker = checker;
        ui::buttonOf(card).onClick.bind(relay, &BtnNum::CheckSame);
        buttons.push_back(&ui::buttonOf(card));
        cards.push_back(card);
    }
    checker.bt0 = &ui::buttonOf(*cards[0]);
    checker.bt1 = &ui::buttonOf(*cards[1]);
    checker.animator = &easyAnimations(board, *cards[0], *cards[1]);
    return cards;
}

// Preparing a level: the checker's level and the level's answer cards.
std::function<void(int)> levelSetter(SameImageChecker& checker, std::vector<Ref<Object>> cards) {
    Ref<SameImageChecker> ref(&checker);
    return [ref, cards](int level) {
        if (!ref) return;
        ref->lv = level;
        ref->buttons = AnswerLayout::arrange(cards, level);
    };
}

GameScreen buildSameImage(World& world, Object& canvas, const SameImageSettings& s) {
    // The game wakes on its first showing, wired and at the level its entry sets.
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, s.behaviour, s.title);
    Object& board = *v.board;
    Object& example = pictureCard(world, board, "target", kExampleBox);
    Object& solved = pictureCard(world, board, "answer", kExampleBox);
    solved.setActive(false);
    ui::label(world, board, "ask", s.ask, kAskBox, ui::sizes::body, ui::colors::softInk);

    auto& frame = v.panel->addComponent<GameSC>();
    auto& checker = addMatchingGame<SameImageChecker>(v, frame, s.behaviour);
    checker.type = s.type;
    checker.imagePath = s.pictures.folder;
    checker.startingNum = s.pictures.first;
    checker.lastNum = s.pictures.last;
    checker.solvedPause = s.solvedPause;
    checker.target = example;
    checker.answer = solved;

    std::vector<Ref<Object>> cards = answerCards(world, board, checker, frame.btns);
    return finishMatchingScreen(world, v, frame, levelSetter(checker, cards));
}

}  // namespace

GameScreen buildSameImageScreen(World& world, Object& canvas) {
    return buildSameImage(world, canvas,
                          {"GameSC", "같은 그림 찾기", "보기와 같은 그림을 누르세요", 0, kEverydayThings, 1.5f});
}

GameScreen buildMemorizeScreen(World& world, Object& canvas) {
    // The game wakes on its first showing, wired and at the level its entry sets.
    World::BuildScope scope(world);
    GameScreenView v = GameScreenView::build(world, canvas, "GameSC2_23", "기억하고 답하기");
    Object& board = *v.board;
    Object& shown = pictureCard(world, board, "QDraw", kExampleBox);
    Text& countdown = *ui::label(world, board, "QtimeTX", "", {420, 420, 200, 200}, 150, {1, 0, 0, 1}, Align::Center,
                                 true)
                           .getComponent<Text>();
    ui::label(world, board, "ask", "그림을 기억했다가 같은 그림을 누르세요", kAskBox, ui::sizes::body,
              ui::colors::softInk);

    auto& frame = v.panel->addComponent<GameSC2_23>();
    frame.gameSCname = "GameSC2_23";
    frame.QDraw = shown;
    frame.QtimeTX = &countdown;
    wireLabels(v, frame);
    auto& checker = v.panel->addComponent<SameImageChecker>();
    checker.gameSC2_23 = frame;
    checker.imagePath = kEverydayThings.folder;
    checker.startingNum = kEverydayThings.first;
    checker.lastNum = kEverydayThings.last;
    checker.target = shown;
    // The answered question stays a second under its marks; no solved picture is shown, since
    // the picture to memorize is hidden while answering.
    checker.solvedPause = 1;
    wireMarks(v, checker);
    frame.script = checker;
    checker.onDealt.bind(frame, &GameSC2_23::SetGameState, 0);

    std::vector<Ref<Object>> cards = answerCards(world, board, checker, frame.btns);
    frame.BT1 = &ui::buttonOf(*cards[0]);
    frame.BT2 = &ui::buttonOf(*cards[1]);
    frame.BT3 = &ui::buttonOf(*cards[2]);
    frame.BT4 = &ui::buttonOf(*cards[3]);
    Ref<GameSC2_23> ref(&frame);
    return finishMatchingScreen(world, v, frame, [ref, setLevel = levelSetter(checker, cards)](int level) {
        setLevel(level);
        if (!ref) return;
        ref->quizTimeMax = level == 1 ? kMemorizeEasy : kMemorizeHard;
        ref->Quiztime = ref->quizTimeMax;
    });
}

GameScreen buildPieceEasyScreen(World& world, Object& canvas) {
    return buildSameImage(world, canvas,
                          {"GamePieceEasy", "같은 도형 찾기", "보기와 같은 도형을 누르세요", 1, {"", 0, 0}, 1.0f});
}

}  // namespace sb
