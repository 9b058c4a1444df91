#include "selfcheck/reading_screen.hpp"

#include "selfcheck/req_csv_sc.hpp"
#include "selfcheck/req_main_sc.hpp"
#include "selfcheck/req_title_sc.hpp"
#include "selfcheck/self_check_views.hpp"
#include "services/form_builders.hpp"
#include "services/stack_layout.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

#include <stdexcept>

namespace sb {
namespace {

constexpr float kBlockWidth = 960;
constexpr float kLineWidth = 880;

struct Line {
    const char* name;
    float size;
    Color color;
    bool bold;
};

// A block: a warm card on the white page, whose lines stack at the height their text needs.
Template blockTemplate(World& world, const char* name, std::vector<Line> lines) {
    return {name, [&world, lines](Object& root) {
                ui::place(root, {0, 0, kBlockWidth, 200});
                auto& look = root.addComponent<Image>();
                look.color = ui::colors::paper;
                look.cornerRadius = 28;
                auto& stack = root.addComponent<StackLayout>();
                stack.fitText = true;
                stack.spacing = 18;
                stack.padding = 36;
                for (const Line& l : lines)
                    ui::label(world, root, l.name, "", {0, 0, kLineWidth, 80}, l.size, l.color, Align::Left, l.bold);
            }};
}

}  // namespace

ReadingPage buildReadingPage(World& world, Object& canvas, const std::string& name) {
    ClosablePage page = closablePage(world, canvas, name, "reqTitle");
    Object& reading = page.page;
    Object& content = ui::scrollArea(world, reading, "page", {0, -100, 1020, 1660}, 1660);
    fitToScreen(*content.parent());
    content.transform().size.x = 1000;
    auto& stack = content.addComponent<StackLayout>();
    stack.spacing = 28;
    auto& blocks = content.addComponent<reqCSVSC>();
    const Color calm = ui::colors::calm;
    blocks.set1 = blockTemplate(world, "set1",
                                {{"Category1", ui::sizes::title, ui::colors::action, true},
                                 {"SubClass1", ui::sizes::heading, ui::colors::ink, true},
                                 {"Text1", ui::sizes::body, ui::colors::ink, false}});
    blocks.set2 = blockTemplate(world, "set2",
                                {{"SubClass2", ui::sizes::heading, ui::colors::ink, true},
                                 {"Text2", ui::sizes::body, ui::colors::ink, false}});
    blocks.set3 = blockTemplate(world, "set3",
                                {{"SubClass3", ui::sizes::body + 4, calm, true}, {"Text3", ui::sizes::body, ui::colors::ink, false}});
    blocks.set4 = blockTemplate(world, "set4", {{"Text4", ui::sizes::body, ui::colors::softInk, false}});
    blocks.loadFail = loadFailNotice(world, reading, {0, -100, 1020, 1660}, "글을");
    reading.setActive(false);
    return {reading, page.title, blocks, page.closeBtn};
}

ReadingPopups buildReadingPopups(World& world, Object& canvas, const std::string& name,
                                 const std::vector<std::string>& topicNames) {
    if (topicNames.size() != 2) throw std::logic_error("the reading popup has two topics");
    World::BuildScope scope(world);

    ReadingPage page = buildReadingPage(world, canvas, name);
    Object& reading = page.page;
    reading.addComponent<reqTitleSC>().reqTitle = page.title;
    reqCSVSC& blocks = page.blocks;
    Object& readingClose = page.closeBtn;

    Object& topics = ui::screen(world, canvas, "reqPop", ui::colors::dim);
    Object& card = ui::panel(world, topics, "card", {0, 0, 940, 1000}, ui::colors::card, 48);
    ui::label(world, card, "heading", "읽을거리", {0, 380, 860, 120}, ui::sizes::title, ui::colors::action, Align::Center,
              true);
    auto& main = topics.addComponent<reqMainSC>();
    main.reqPop1 = reading;
    void (reqMainSC::*opens[])() = {&reqMainSC::Bt1Click, &reqMainSC::Bt2Click};
    for (std::size_t i = 0; i < 2; ++i) {
        Object& b = ui::withClick(ui::button(world, card, "topic" + std::to_string(i + 1) + "Btn", topicNames[i],
                                             {0, 170 - static_cast<float>(i) * 230, 840, 190}));
        Event<>& click = ui::buttonOf(b).onClick;
        click.bind(blocks, &reqCSVSC::ContDestroy);
        click.bind(main, opens[i]);
        click.bind(blocks, &reqCSVSC::reqBt);
    }
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
    Object& topicsClose = ui::withClick(ui::button(world, card, "closeBtn", "닫기", {0, -380, 460, ui::sizes::buttonHeight}, quiet));
    topics.setActive(false);
    reading.setAsLastSibling();  // the reading lies over the topics it was chosen from
    return {topics, reading, main, blocks, topicsClose, readingClose};
}

}  // namespace sb
