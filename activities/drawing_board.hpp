#pragma once
#include "platform/behaviour.hpp"
#include "platform/pixel_brush.hpp"
#include "platform/pixel_canvas.hpp"
#include "platform/widgets.hpp"

#include <filesystem>
#include <functional>
#include <vector>

namespace sb {

// The drawing page's paper: a finger or mouse drawn across it leaves a line in the chosen
// colour and brush; lines can be taken back one by one, all wiped after a question, and the
// picture saved as a PNG in the person's Pictures folder.
class DrawingBoard : public Behaviour {
public:
    struct Brush {
        Color colour;
        float radius;  // in the paper's pixels
    };
    struct Stroke {
        Brush brush;
        std::vector<Vec2> points;  // in the paper's pixels
        PixelBox reach;            // every pixel it may have touched
    };

    Ref<PixelCanvas> paper;
    Ref<Object> clearPop;   // "모두 지울까요?"
    Ref<Object> savedPop;   // says where the picture went, or that it was not saved
    Ref<Text> savedTX;
    // The colours and brush sizes the buttons choose among, and the buttons that show the choice.
    std::vector<Color> colours;
    std::vector<float> radii;
    std::vector<Ref<Object>> colourMarks;  // one per colour: shown on the chosen one
    std::vector<Ref<Object>> brushMarks;   // one per size: shown on the chosen one
    std::vector<Ref<Image>> brushDots;     // one per size, a dot of it in the chosen colour
    // Where pictures may be saved, best first; asked at each save.
    std::function<std::vector<std::filesystem::path>()> saveFolders;

    void awake() override;

    // Bound to the paper's drag area: positions in the paper object's own units.
    void BeginStroke(Vec2 at);
    void ExtendStroke(Vec2 at);
    void EndStroke(Vec2 at);

    void SetColour(int index);
    void SetBrush(int index);
    void Undo();
    void AskClearAll();
    void ClearAll();
    void KeepDrawing();
    void Save();
    void SavedClose();

    const std::vector<Stroke>& strokes() const { return strokes_; }
    Brush brush() const { return brush_; }

private:
    Vec2 toPixels(Vec2 at) const;
    void addPoint(Vec2 at);
    // Paints REGION again from the strokes that reach it: over the picture as it was before the
    // stroke under way began, or over blank paper. Only what can have changed is painted, so a
    // long stroke or a full page stays quick to draw on and to take back.
    void repaintCurrent(const PixelBox& region);
    void repaint(const PixelBox& region);
    void showChoice();

    std::vector<Stroke> strokes_;
    bool drawing_ = false;
    PixelImage beforeStroke_;
    Brush brush_{{0.12f, 0.12f, 0.12f, 1}, 14};
    int colourIndex_ = 0, brushIndex_ = 1;
};

}  // namespace sb
