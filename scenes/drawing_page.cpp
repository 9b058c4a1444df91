#include "activities/drawing_board.hpp"
#include "activities/picture_saving.hpp"
#include "scenes/activity_pages.hpp"
#include "scenes/menu_layout.hpp"

namespace sb {
namespace {

constexpr float kPaperSide = 1000;
// Colours that stay apart on white paper, and three brush widths a shaky hand still controls.
const Color kColours[] = {Color::rgb(0x1F1F1F), Color::rgb(0xD32F2F), Color::rgb(0xF57C00), Color::rgb(0xFBC02D),
                          Color::rgb(0x388E3C), Color::rgb(0x1976D2), Color::rgb(0x7B1FA2)};
const char* const kColourNames[] = {"black", "red", "orange", "yellow", "green", "blue", "purple"};
struct BrushChoice {
    const char* name;
    const char* text;
    float radius;
};
const BrushChoice kBrushes[] = {{"thin", "가늘게", 6}, {"middle", "보통", 14}, {"thick", "굵게", 30}};

// A ring that shows which button is chosen: dark, with a white gap, so it shows round any colour.
Object& choiceMark(World& world, Object& parent, const std::string& name, ui::Box box, float radius) {
    Object& outer = ui::panel(world, parent, name, {box.x, box.y, box.w + 36, box.h + 36}, ui::colors::ink, radius + 18);
    ui::panel(world, outer, "gap", {0, 0, box.w + 16, box.h + 16}, ui::colors::card, radius + 8);
    outer.getComponent<Image>()->raycastTarget = false;
    outer.child("gap")->getComponent<Image>()->raycastTarget = false;
    return outer;
}

Object& questionPopup(World& world, Object& page, DrawingBoard& board) {
    Object& card = popupCard(world, page, "clearPop", 700);
    ui::label(world, card, "question", "모두 지울까요?", {0, 200, 860, 120}, ui::sizes::heading, ui::colors::ink,
              Align::Center, true);
    ui::label(world, card, "warning", "지운 그림은 되살릴 수 없습니다.", {0, 60, 860, 100}, ui::sizes::body,
              ui::colors::softInk);
    ui::ButtonStyle danger{ui::colors::warning, ui::colors::actionText, ui::sizes::button, 36};
    Object& yes = ui::withClick(ui::button(world, card, "yesBtn", "모두 지우기", {-215, -170, 400, 180}, danger));
    ui::buttonOf(yes).onClick.bind(board, &DrawingBoard::ClearAll);
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
    Object& no = ui::withClick(ui::button(world, card, "noBtn", "그대로 두기", {215, -170, 400, 180}, quiet));
    ui::buttonOf(no).onClick.bind(board, &DrawingBoard::KeepDrawing);
    card.parent()->setActive(false);
    return *card.parent();
}

Object& savedPopup(World& world, Object& page, DrawingBoard& board) {
    Object& card = popupCard(world, page, "savedPop", 900);
    board.savedTX = ui::labelOf(ui::label(world, card, "savedText", "", {0, 110, 860, 560}, ui::sizes::body,
                                          ui::colors::ink, Align::Left));
    Object& ok = ui::withClick(ui::button(world, card, "okBtn", "확인", {0, -330, 600, ui::sizes::buttonHeight}));
    ui::buttonOf(ok).onClick.bind(board, &DrawingBoard::SavedClose);
    card.parent()->setActive(false);
    return *card.parent();
}

}  // namespace

void fillDrawingPage(World& world, Object& page, const std::string& picturesFolder) {
    auto& board = page.addComponent<DrawingBoard>();

    ui::panel(world, page, "paperEdge", {0, 220, kPaperSide + 12, kPaperSide + 12}, ui::colors::muted);
    Object& paper = ui::panel(world, page, "paper", {0, 220, kPaperSide, kPaperSide}, ui::colors::card);
    board.paper = paper.addComponent<PixelCanvas>();
    auto& drag = paper.addComponent<DragArea>();
    drag.onDragStart.bind(board, &DrawingBoard::BeginStroke);
    drag.onDragMove.bind(board, &DrawingBoard::ExtendStroke);
    drag.onDragEnd.bind(board, &DrawingBoard::EndStroke);

    Object& swatches = ui::place(world.create("colours", &page), {0, -370, 1080, 160});
    for (int i = 0; i < static_cast<int>(std::size(kColours)); ++i) {
        const ui::Box box{-450 + 150.0f * i, 0, 112, 112};
        board.colourMarks.push_back(choiceMark(world, swatches, std::string(kColourNames[i]) + "Mark", box, 56));
        Object& swatch = ui::panel(world, swatches, kColourNames[i], box, kColours[i], 56);
        swatch.addComponent<Button>();
        ui::buttonOf(ui::withClick(swatch)).onClick.bind(board, &DrawingBoard::SetColour, i);
        board.colours.push_back(kColours[i]);
    }

    Object& brushes = ui::place(world.create("brushes", &page), {0, -540, 1080, 180});
    for (int i = 0; i < static_cast<int>(std::size(kBrushes)); ++i) {
        const BrushChoice& b = kBrushes[i];
        const ui::Box box{-340 + 340.0f * i, 0, 300, 140};
        board.brushMarks.push_back(choiceMark(world, brushes, std::string(b.name) + "Mark", box, 36));
        ui::ButtonStyle plain{ui::colors::card, ui::colors::ink, ui::sizes::button, 36};
        Object& button = ui::withClick(ui::button(world, brushes, b.name, b.text, box, plain));
        ui::buttonOf(button).onClick.bind(board, &DrawingBoard::SetBrush, i);
        Object& label = *button.child("label");
        ui::place(label, {40, 0, 200, 130});
        Object& dot = ui::panel(world, button, "dot", {-95, 0, b.radius * 2, b.radius * 2}, ui::colors::ink, b.radius);
        dot.getComponent<Image>()->raycastTarget = false;
        board.brushDots.push_back(*dot.getComponent<Image>());
        board.radii.push_back(b.radius);
    }

    struct Action {
        const char* name;
        const char* text;
        void (DrawingBoard::*handler)();
        Color fill;
    };
    const Action actions[] = {{"undoBtn", "되돌리기", &DrawingBoard::Undo, ui::colors::calm},
                              {"clearBtn", "모두 지우기", &DrawingBoard::AskClearAll, ui::colors::accentInk},
                              {"saveBtn", "저장하기", &DrawingBoard::Save, ui::colors::action}};
    for (int i = 0; i < 3; ++i) {
        const ui::ButtonStyle style{actions[i].fill, ui::colors::actionText, ui::sizes::button, 36};
        Object& b = ui::withClick(ui::button(world, page, actions[i].name, actions[i].text,
                                             {-345 + 345.0f * i, -740, 325, 160}, style));
        ui::buttonOf(b).onClick.bind(board, actions[i].handler);
    }
    ui::atBottom(ui::label(world, page, "hint", "손가락으로 종이 위에 그려 보세요.", {0, -885, 1000, 100}, ui::sizes::body,
                           ui::colors::softInk));

    board.clearPop = questionPopup(world, page, board);
    board.savedPop = savedPopup(world, page, board);
    board.saveFolders = [picturesFolder] { return pictureFolderChoices(picturesFolder); };
}

}  // namespace sb
