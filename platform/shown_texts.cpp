#include "platform/shown_texts.hpp"

#include "platform/text_cells.hpp"
#include "platform/ui_events.hpp"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

// The caption band of a field lies this far inside its sides, clear of the border.
constexpr float kCaptionInset = 30;

struct Panel {
    std::size_t drawnAt;  // the number of texts drawn before it
    Rect rect;
    bool opaque;
};

class Walk {
public:
    Walk(World& world, TextMeasure& measure) : world_(world), measure_(measure), canvas_(canvasRect(world)) {}

    std::vector<ShownText> run() {
        for (Object* root : world_.roots()) visit(*root, canvas_, false);
        int layer = 0;
        std::size_t next = 0;
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            for (; next < panels_.size() && panels_[next].drawnAt <= i; ++next)
                if (panels_[next].rect.holds(canvas_)) ++layer;
            texts_[i].layer = layer;
            for (std::size_t p = next; p < panels_.size(); ++p) {
                if (panels_[p].opaque && panels_[p].rect.holds(texts_[i].letters)) texts_[i].covered = true;
                if (panels_[p].rect.holds(canvas_)) texts_[i].beneath = true;
            }
        }
        return std::move(texts_);
    }

private:
    void visit(Object& o, const Rect& clip, bool scrolled) {
        if (!o.activeInHierarchy() || !o.alive()) return;
        if (auto* img = o.getComponent<Image>(); img && img->enabled()) {
            Color c = img->color;
            if (auto* b = o.getComponent<Button>(); b && (!b->enabled() || !b->interactable)) c.a *= b->disabledColor.a;
            if (c.a > 0 && img->fillAmount > 0)
                panels_.push_back({texts_.size(), o.worldRect(), c.a >= 1 && img->picture().empty() && img->fillAmount >= 1});
        }
        if (auto* t = o.getComponent<Text>(); t && t->enabled() && !t->text().empty() && t->color.a > 0)
            add(o, *t, clip, scrolled);
        if (o.getComponent<InputField>() || o.getComponent<Dropdown>()) addCaption(o, clip, scrolled);
        const bool scrolls = o.getComponent<ScrollView>() != nullptr;
        for (auto& child : o.children()) visit(*child, scrolls ? o.worldRect() : clip, scrolled || scrolls);
    }

    void add(Object& o, const Text& t, const Rect& clip, bool scrolled) {
        ShownText s;
        s.object = &o;
        s.text = &t;
        s.fitted = fitLabel(o, t, measure_);
        const Vec3 at = o.worldPosition(), scale = o.worldScale();
        const Rect local{at.x, at.y, o.transform().size.x, o.transform().size.y};
        Rect letters = lettersIn(local, s.fitted, t.align);
        const float sx = std::abs(scale.x), sy = std::abs(scale.y);
        letters = {at.x + (letters.cx - at.x) * sx, at.y + (letters.cy - at.y) * sy, letters.w * sx, letters.h * sy};
        s.box = o.worldRect();
        s.letters = letters;
        s.clip = clip;
        s.scrolled = scrolled;
        texts_.push_back(std::move(s));
    }

    void addCaption(Object& o, const Rect& clip, bool scrolled) {
        ShownText s;
        s.object = &o;
        s.box = o.worldRect();
        s.letters = {s.box.cx, s.box.cy, std::max(0.0f, s.box.w - 2 * kCaptionInset), s.box.h / 2};
        s.fitted.fits = true;
        s.clip = clip;
        s.scrolled = scrolled;
        texts_.push_back(std::move(s));
    }

    World& world_;
    TextMeasure& measure_;
    const Rect canvas_;
    std::vector<ShownText> texts_;
    std::vector<Panel> panels_;
};

}  // namespace

Rect lettersIn(const Rect& box, const FittedText& fitted, Align align) {
    const float w = fitted.width;
    const float cx = align == Align::Left    ? box.cx - box.w / 2 + w / 2
                     : align == Align::Right ? box.cx + box.w / 2 - w / 2
                                             : box.cx;
    return {cx, box.cy, fitted.width, fitted.height};
}

float ownGrownSize(const Text& text) {
    const float scale = text.object().world().appearance().textScale();
    return text.heading ? text.fontSize * scale : grownSize(text.fontSize, scale);
}

float rowGrownSize(const Text& text, const std::function<float(const Text&)>& setAlone) {
    const float own = ownGrownSize(text);
    if (!text.row || own <= text.fontSize) return own;
    // The row grows by the share its tightest shown label can.
    float share = own / text.fontSize;
    for (const Ref<Text>& member : text.row->labels) {
        const Text* m = member.get();
        if (!m || !m->enabled() || m->text().empty() || !m->object().activeInHierarchy() || m->fontSize <= 0) continue;
        share = std::min(share, setAlone(*m) / m->fontSize);
    }
    // To hundredths: a label built at the same size as the tightest one is set exactly as large,
    // not a hair larger, which would no longer fit.
    return std::max(text.fontSize, std::round(text.fontSize * share * 100) / 100);
}

FittedText fitLabelAt(const Object& object, const Text& text, float grown, TextMeasure& measure) {
    const Vec2 box = object.transform().size;
    if (text.cellWidth > 0) {
        FittedText f;
        f.size = text.fontSize;
        f.lines = {text.text()};
        f.width = layoutCells(text.text(), text.cellWidth).width;
        f.height = text.fontSize;
        f.fits = box.x <= 0 || f.width <= box.x + 0.5f;
        return f;
    }
    return fitText(text.text(), text.fontSize, grown, text.bold, box, measure);
}

FittedText fitLabel(const Object& object, const Text& text, TextMeasure& measure) {
    const auto alone = [&measure](const Text& m) { return fitLabelAt(m.object(), m, ownGrownSize(m), measure).size; };
    return fitLabelAt(object, text, rowGrownSize(text, alone), measure);
}

std::vector<ShownText> shownTexts(World& world, TextMeasure& measure) { return Walk(world, measure).run(); }

}  // namespace sb
