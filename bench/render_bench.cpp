// One frame of a busy screen drawn off-screen at the reference size: 40 labels (most of them
// Korean), 10 rounded buttons, pictures and panels. The steady case changes only the score
// each frame, as a game does; the other renders every label anew, to show what the text cache saves.
#include "platform/headless/headless_world.hpp"
#include "platform/sdl/offscreen.hpp"
#include "support/test_paths.hpp"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace sb {
namespace {

struct Screen {
    HeadlessWorld hw;
    std::vector<Text*> labels;
    Text* score = nullptr;
};

Object& place(World& w, const std::string& name, Object* parent, Rect r) {
    Object& o = w.create(name, parent);
    o.transform().localPosition = {r.cx, r.cy, 0};
    o.transform().size = {r.w, r.h};
    return o;
}

std::filesystem::path pictureFolder() {
    auto root = test::freshTempDir("render-bench");
    std::filesystem::create_directories(root / "pictures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, x, y, 128, 255);
    IMG_SavePNG(s, (root / "pictures" / "card.png").c_str());
    SDL_FreeSurface(s);
    return root;
}

Screen buildScreen() {
    Screen s;
    HeadlessOptions options;
    options.resources = std::make_unique<FolderResources>(pictureFolder());
    s.hw = makeHeadlessWorld(std::move(options));
    World& w = *s.hw.world;
    Object& bg = place(w, "background", nullptr, {0, 0, 1080, 1920});
    bg.addComponent<Image>().color = Color::rgb(0xFFF6E5);
    Object& top = place(w, "top", &bg, {0, 840, 1080, 240});
    top.addComponent<Image>().color = Color::rgb(0x2E7D32);
    const char* words[] = {"반대말 찾기", "점수", "길다", "짧다", "높다", "낮다", "할머니", "Level 3", "남은 시간", "다음 문제"};
    for (int i = 0; i < 30; ++i) {
        Object& o = place(w, "label", &bg, {(i % 3 - 1) * 340.0f, 700.0f - (i / 3) * 120, 320, 100});
        auto& t = o.addComponent<Text>();
        t.set(std::string(words[i % 10]) + " " + std::to_string(i));
        t.fontSize = 44 + (i % 4) * 8;
        s.labels.push_back(&t);
    }
    for (int i = 0; i < 10; ++i) {
        Object& b = place(w, "button", &bg, {(i % 2 ? 260.0f : -260.0f), -300.0f - (i / 2) * 130, 480, 110});
        auto& img = b.addComponent<Image>();
        img.color = Color::rgb(0x1E5FC8);
        img.cornerRadius = 36;
        b.addComponent<Button>();
        Object& l = place(w, "caption", &b, {0, 0, 460, 100});
        auto& t = l.addComponent<Text>();
        t.set(words[(i + 2) % 10]);
        t.fontSize = 64;
        t.bold = true;
        t.color = Color::rgb(0xFFFFFF);
        s.labels.push_back(&t);
    }
    for (int i = 0; i < 4; ++i)
        place(w, "card", &bg, {-405.0f + i * 270, -900, 240, 240}).addComponent<Image>().setPicture("pictures/card");
    s.score = s.labels[1];
    return s;
}

void BM_DrawScreenScoreChanges(benchmark::State& state) {
    Screen s = buildScreen();
    OffscreenCanvas canvas(1080, 1920);
    int score = 0;
    for (auto _ : state) {
        s.score->set("점수 : " + std::to_string(score += 10));
        s.hw.world->frame(1.0f / 60);
        canvas.draw(*s.hw.world);
    }
}
BENCHMARK(BM_DrawScreenScoreChanges)->Unit(benchmark::kMillisecond);

void BM_DrawScreenEveryLabelNew(benchmark::State& state) {
    Screen s = buildScreen();
    OffscreenCanvas canvas(1080, 1920);
    int n = 0;
    for (auto _ : state) {
        for (Text* t : s.labels) t->set("새 글자 " + std::to_string(n++));
        s.hw.world->frame(1.0f / 60);
        canvas.draw(*s.hw.world);
    }
}
BENCHMARK(BM_DrawScreenEveryLabelNew)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
