#pragma once
#include "platform/text_fit.hpp"
#include "platform/world.hpp"

#include <functional>
#include <vector>

namespace sb {

// A text label as the screen shows it now, or the caption the backend draws in an input field or
// a closed list (TEXT is then null, and LETTERS the caption's band).
struct ShownText {
    Object* object = nullptr;
    const Text* text = nullptr;
    FittedText fitted;
    Rect box;      // its object's rectangle on the canvas
    Rect letters;  // where its letters are drawn, at the fitted size
    // Texts drawn before a panel over the whole canvas (a screen, a popup's backdrop) lie in a lower
    // layer than those drawn after it.
    int layer = 0;
    bool covered = false;   // an opaque panel drawn later hides all its letters
    bool beneath = false;   // a panel over the whole canvas is drawn later: a popup is over it
    bool scrolled = false;  // inside a scroll view, which shows it only in part or when scrolled to
    Rect clip;              // what can show of it: the canvas, or the innermost scroll view
};

// Where the letters of FITTED stand in BOX, set by ALIGN across and centred up and down.
Rect lettersIn(const Rect& box, const FittedText& fitted, Align align);

// The size TEXT grows to on its own at the world's text scale: a heading past the ceiling of
// reading texts.
float ownGrownSize(const Text& text);
// The size TEXT is first tried at: its own grown size, and in a row, no more than the row's
// tightest label allows. SET_ALONE gives the size a label is set at growing on its own.
float rowGrownSize(const Text& text, const std::function<float(const Text&)>& setAlone);
// TEXT set in its object's box, growing no further than GROWN.
FittedText fitLabelAt(const Object& object, const Text& text, float grown, TextMeasure& measure);
// How TEXT is set in its object's box at the world's text scale, as the backend draws it.
FittedText fitLabel(const Object& object, const Text& text, TextMeasure& measure);

// Every text label and field caption drawn now, in draw order.
std::vector<ShownText> shownTexts(World& world, TextMeasure& measure);

}  // namespace sb
