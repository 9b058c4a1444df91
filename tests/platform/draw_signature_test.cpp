#include "platform/draw_signature.hpp"
#include "platform/widgets.hpp"
#include "support/world_fixture.hpp"

#include <functional>

namespace sb {
namespace {

class DrawSignatureTest : public test::WorldTest {
protected:
    DrawSignatureTest() {
        Object& panel = world().create("panel");
        image = &panel.addComponent<Image>();
        Object& label = world().create("label", &panel);
        text = &label.addComponent<Text>();
        hidden = &world().create("hidden", &panel);
        hidden->setActive(false);
        hiddenText = &hidden->addComponent<Text>();
    }

public:
    Image* image;
    Text* text;
    Object* hidden;
    Text* hiddenText;
};

TEST_F(DrawSignatureTest, ChangesWithWhatShowsHoweverItWasChanged) {
    struct Case {
        const char* what;
        std::function<void(DrawSignatureTest&)> change;
    } cases[] = {
        {"text set", [](auto& t) { t.text->set("점수 : 30"); }},
        {"colour written directly", [](auto& t) { t.image->color.a = 0.5f; }},
        {"moved", [](auto& t) { t.text->object().transform().localPosition.y += 1; }},
        {"fill amount", [](auto& t) { t.image->fillAmount = 0.25f; }},
        {"an object shown", [](auto& t) { t.hidden->setActive(true); }},
        {"a component switched off", [](auto& t) { t.image->setEnabled(false); }},
    };
    for (const auto& c : cases) {
        std::uint64_t before = drawSignature(world());
        EXPECT_EQ(before, drawSignature(world())) << "nothing changed";
        c.change(*this);
        EXPECT_NE(before, drawSignature(world())) << c.what;
    }
}

TEST_F(DrawSignatureTest, IgnoresWhatIsHidden) {
    std::uint64_t before = drawSignature(world());
    hiddenText->set("아무도 못 봐요");
    hidden->transform().localScale = {2, 2, 1};
    EXPECT_EQ(before, drawSignature(world()));
}

}  // namespace
}  // namespace sb
