#include "activities/drawing_board.hpp"

#include "activities/picture_saving.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace sb {
namespace {

const Color kPaper{1, 1, 1, 1};

void show(const Ref<Object>& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}

}  // namespace

void DrawingBoard::awake() {
    if (PixelCanvas* p = paper.get()) {
        const Vec2 size = p->object().transform().size;
        p->reset(static_cast<int>(size.x), static_cast<int>(size.y), kPaper);
    }
    SetColour(colourIndex_);
    SetBrush(brushIndex_);
}

Vec2 DrawingBoard::toPixels(Vec2 at) const {
    const PixelCanvas* p = paper.get();
    const Vec2 size = p->object().transform().size;
    return {at.x * p->image().width / size.x, at.y * p->image().height / size.y};
}

void DrawingBoard::BeginStroke(Vec2 at) {
    if (!paper) return;
    drawing_ = true;
    beforeStroke_ = paper->image();
    strokes_.push_back({brush_, {}, {}});
    addPoint(at);
}

void DrawingBoard::ExtendStroke(Vec2 at) {
    if (drawing_ && paper) addPoint(at);
}

void DrawingBoard::EndStroke(Vec2 at) {
    if (!drawing_) return;
    ExtendStroke(at);
    drawing_ = false;
    beforeStroke_ = {};
}

void DrawingBoard::addPoint(Vec2 at) {
    Stroke& s = strokes_.back();
    // The new piece reaches from the last point to this one; nothing outside it changes.
    std::vector<Vec2> piece{toPixels(at)};
    if (!s.points.empty()) piece.insert(piece.begin(), s.points.back());
    s.points.push_back(piece.back());
    const PixelBox region = strokeBox(piece, s.brush.radius);
    s.reach = unite(s.reach, region);
    repaintCurrent(region);
}

void DrawingBoard::repaintCurrent(const PixelBox& region) {
    PixelCanvas& p = *paper;
    copyBox(beforeStroke_, p.pixels(), region);
    const Stroke& s = strokes_.back();
    paintStroke(p.pixels(), s.points, s.brush.radius, s.brush.colour, region);
    p.changed();
}

void DrawingBoard::repaint(const PixelBox& region) {
    PixelCanvas* p = paper.get();
    if (!p) return;
    fillBox(p->pixels(), region, kPaper);
    for (const Stroke& s : strokes_)
        if (!intersect(s.reach, region).empty()) paintStroke(p->pixels(), s.points, s.brush.radius, s.brush.colour, region);
    p->changed();
}

void DrawingBoard::SetColour(int index) {
    if (index < 0 || index >= static_cast<int>(colours.size())) return;
    colourIndex_ = index;
    brush_.colour = colours[index];
    showChoice();
}

void DrawingBoard::SetBrush(int index) {
    if (index < 0 || index >= static_cast<int>(radii.size())) return;
    brushIndex_ = index;
    brush_.radius = radii[index];
    showChoice();
}

void DrawingBoard::showChoice() {
    for (std::size_t i = 0; i < colourMarks.size(); ++i) show(colourMarks[i], static_cast<int>(i) == colourIndex_);
    for (std::size_t i = 0; i < brushMarks.size(); ++i) show(brushMarks[i], static_cast<int>(i) == brushIndex_);
    for (const Ref<Image>& dot : brushDots)
        if (Image* d = dot.get()) d->color = brush_.colour;
}

void DrawingBoard::Undo() {
    if (drawing_ || strokes_.empty()) return;
    const PixelBox region = strokes_.back().reach;
    strokes_.pop_back();
    repaint(region);
}

void DrawingBoard::AskClearAll() {
    if (!strokes_.empty()) show(clearPop, true);
}

void DrawingBoard::ClearAll() {
    show(clearPop, false);
    drawing_ = false;
    strokes_.clear();
    if (PixelCanvas* p = paper.get()) p->fill(kPaper);
}

void DrawingBoard::KeepDrawing() { show(clearPop, false); }

void DrawingBoard::Save() {
    if (!paper) return;
    std::string said;
    if (strokes_.empty()) {
        said = "아직 그린 것이 없습니다. 그림을 그린 다음에 저장해 주세요.";
    } else {
        const SavedPicture saved =
            saveDrawing(paper->image(), saveFolders ? saveFolders() : std::vector<std::filesystem::path>{},
                        world().clock().now());
        if (saved.file.empty()) {
            world().log().line("drawing not saved: " + saved.why);
            said = "그림을 저장하지 못했습니다. 그린 그림은 그대로 있으니 잠시 뒤에 다시 저장해 보세요.";
        } else {
            said = std::string(saved.firstChoice ? "" : "사진 폴더에 저장할 수 없어서 다른 곳에 저장했습니다.\n") +
                   "그림을 저장했습니다.\n저장한 곳: " + saved.file.parent_path().string() +
                   "\n파일 이름: " + saved.file.filename().string();
        }
    }
    if (Text* t = savedTX.get()) t->set(said);
    show(savedPop, true);
}

void DrawingBoard::SavedClose() { show(savedPop, false); }

}  // namespace sb
