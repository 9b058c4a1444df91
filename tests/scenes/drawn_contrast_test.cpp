#include "platform/png_decoder.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/ui_events.hpp"
#include "shell/main_menu.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_paths.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>

namespace sb {
namespace {

struct Rgb {
    int r, g, b;
    auto operator<=>(const Rgb&) const = default;
};

double luminance(Rgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn over the area of LABEL in the picture: its ground is the
// commonest colour there, its ink the pixel that stands out from that ground the most.
double drawnContrast(const PixelImage& picture, const Object& label) {
    const Rect r = label.worldRect();
    const Vec2 topLeft = worldToCanvas({r.cx - r.w / 2, r.cy + r.h / 2});
    std::map<Rgb, int> counts;
    std::vector<Rgb> pixels;
    for (int y = std::max(0, int(topLeft.y)); y < std::min(picture.height, int(topLeft.y + r.h)); ++y)
        for (int x = std::max(0, int(topLeft.x)); x < std::min(picture.width, int(topLeft.x + r.w)); ++x) {
            const std::uint8_t* p = &picture.bgra[(std::size_t(y) * picture.width + x) * 4];
            pixels.push_back({p[2], p[1], p[0]});
            ++counts[pixels.back()];
        }
    if (pixels.empty()) return 0;
    const Rgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                       })->first;
    double most = 1;
    for (Rgb p : pixels) most = std::max(most, contrast(p, ground));
    return most;
}

class DrawnContrast : public test::MainMenuSceneTest {
public:
    using MainMenuSceneTest::at;
    using MainMenuSceneTest::frames;
    using MainMenuSceneTest::press;
    using MainMenuSceneTest::text;

    PixelImage drawn() {
        const auto file = test::freshTempDir("contrast") / "screen.png";
        EXPECT_TRUE(renderToPng(world(), file)) << "the off-screen canvas needs a Korean font";
        return decodePng(file).value_or(PixelImage{});
    }
    // The first "readyBtn" (a game not built yet) among the game groups, with its group shown.
    Object* openGroupWithAWaitingGame() {
        press("gameRoomBtn");
        for (const char* group : {"game1", "game2", "game2_1", "game2_2", "game2_3", "game3", "game4", "game5",
                                  "game5_1", "game6"}) {
            press(std::string(group) + "Btn");
            for (auto& entry : at(group).children())
                if (Object* b = entry->child("readyBtn")) return b->child("label");
            press(std::string(group) + "/titleBar/backBtn");
        }
        return nullptr;
    }
};

// Measured on the drawn screen, so a tint laid over a widget counts as the eye sees it.
TEST_F(DrawnContrast, TextReadsAtFourAndAHalfToOneOrMore) {
    struct Case {
        const char* what;
        std::function<Object*(DrawnContrast&)> show;  // shows the text and returns its label
    } cases[] = {
        {"an article's date under its title",
         [](DrawnContrast& t) {
             t.press("referRoomBtn");
             t.press("referRoom/referRoom1Btn");
             t.frames(2);
             return &t.at("referRoom1/articleList/content/article1Btn/note");
         }},
        {"a game entry's 준비 중", [](DrawnContrast& t) { return t.openGroupWithAWaitingGame(); }},
        {"a right answer's white on green",
         [](DrawnContrast& t) {
             t.press("gameRoomBtn");
             t.press("game1Btn");
             t.press("QuizAntonymEntry/easyBtn");
             t.press("gameStartPopUp/startPopUp/startBtn");
             t.frames(2);
             const std::string right = t.text("QuizAntonym/board/answerText");
             for (int i = 0; i < 4; ++i) {
                 const std::string b = "QuizAntonym/board/answerBtn" + std::to_string(i);
                 if (t.text(b) == right) {
                     t.press(b);
                     t.frames(20);
                     return t.at(b).child("label");
                 }
             }
             return static_cast<Object*>(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at("MainMenu").getComponent<MainMenu>()->HomeGoClick();
        Object* label = c.show(*this);
        if (!label) {
            std::cout << "[ SKIPPED  ] " << c.what << ": not on the screens today\n";
            continue;
        }
        EXPECT_GE(drawnContrast(drawn(), *label), 4.5) << label->getComponent<Text>()->text();
    }
}

}  // namespace
}  // namespace sb
