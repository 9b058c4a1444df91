#include "selfcheck/req_csv_sc.hpp"

#include "platform/widgets.hpp"
#include "selfcheck/req_main_sc.hpp"
#include "services/csv_reader.hpp"
#include "services/stack_layout.hpp"

#include <string>
#include <utility>
#include <vector>

namespace sb {
namespace {

// What each block kind fills: the name of a text object in its template and the column it shows,
// a sub-heading with "- " in front.
struct Fill {
    const char* object;
    const char* column;
    bool dash;
};

const std::vector<Fill>& fillsOf(int kind) {
    static const std::vector<Fill> none;
    static const std::vector<Fill> kinds[] = {
        {{"Category1", "Category", false}, {"SubClass1", "SubClass", true}, {"Text1", "Text", false}},
        {{"SubClass2", "SubClass", true}, {"Text2", "Text", false}},
        {{"SubClass3", "SubClass", true}, {"Text3", "Text", false}},
        {{"Text4", "Text", false}},
    };
    return kind >= 1 && kind <= 4 ? kinds[kind - 1] : none;
}

}  // namespace

void reqCSVSC::reqBt() {
    if (Object* fail = loadFail.get()) fail->setActive(false);
    Object* pop = world().find("reqPop");
    reqMainSC* main = pop ? pop->getComponent<reqMainSC>() : nullptr;
    if (!main) return;
    try {
        build(main->btNum);
    } catch (const std::exception& e) {
        world().log().line(std::string("reqdata: ") + e.what());
        ContDestroy();
        if (Object* fail = loadFail.get()) fail->setActive(true);
    }
}

void reqCSVSC::build(int topic) {
    const CsvTable data = CSVReader::Read(world().resources(), "reqdata");
    showRows(data, [topic](const CsvRow& row) { return row.at("TitleNum").intValue() == topic; });
}

void reqCSVSC::showRows(const CsvTable& data, const std::function<bool(const CsvRow&)>& pick) {
    for (std::size_t p = 0; p < data.size(); ++p) {
        const CsvRow& row = data[p];
        if (!pick(row)) continue;
        const int kind = row.at("CreNum").intValue();
        if (kind < 1 || kind > 4) continue;
        const std::string suffix = " " + std::to_string(p);
        Object& copy = spawnBlock(kind, suffix);
        for (const Fill& f : fillsOf(kind)) {
            Object* text = copy.child(f.object);
            if (!text) continue;
            const std::string cell = row.at(f.column).text();
            text->getComponent<Text>()->set(f.dash ? "- " + cell : cell);
            text->setName(f.object + suffix);
        }
        arrange(copy);
    }
}

void reqCSVSC::addParagraph(const std::string& text) {
    Object& copy = spawnBlock(4, " note");
    if (Object* line = copy.child("Text4")) line->getComponent<Text>()->set(text);
    arrange(copy);
}

Object& reqCSVSC::spawnBlock(int kind, const std::string& suffix) {
    const Template* templates[] = {&set1, &set2, &set3, &set4};
    Object& copy = world().spawn(*templates[kind - 1], &object());
    copy.transform().localScale = {1, 1, 1};
    copy.transform().localPosition = {0, 0, 0};
    copy.setName("set" + std::to_string(kind) + suffix);
    return copy;
}

void reqCSVSC::arrange(Object& block) {
    if (auto* stack = block.getComponent<StackLayout>()) stack->arrange();
}

void reqCSVSC::ContDestroy() {
    for (const auto& child : object().children()) child->destroy();
}

}  // namespace sb
