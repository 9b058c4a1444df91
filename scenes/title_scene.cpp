#include "scenes/title_scene.hpp"

#include "services/ui_builders.hpp"

namespace sb {
namespace {

// Loads the main menu by its build index, as the title screen's way in.
class TitleGo : public Behaviour {
public:
    void MainMenuGo() { world().loadScene(1); }
};

}  // namespace

void buildTitleScene(World& world) {
    Object& canvas = ui::place(world.create("Canvas"), {0, 0, kCanvasWidth, kCanvasHeight});
    Object& main = ui::screen(world, canvas, "main");
    ui::label(world, main, "appName", "사랑방", {0, 300, 900, 200}, 140, ui::colors::action, Align::Center, true);
    ui::label(world, main, "welcome", "두뇌 건강과 마음 건강을 함께 챙겨요", {0, 120, 960, 120}, ui::sizes::body,
              ui::colors::softInk);
    auto& go = main.addComponent<TitleGo>();
    Object& start = ui::button(world, main, "startBtn", "시작하기", {0, -300, 700, ui::sizes::buttonHeight});
    ui::buttonOf(start).onClick.bind(go, &TitleGo::MainMenuGo);
}

}  // namespace sb
