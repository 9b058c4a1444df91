#include "selfcheck/reading_check.hpp"

#include <string>
#include <vector>

namespace sb {
namespace {

constexpr int kTopics = 2;

}  // namespace

void checkShownBlockCells(TableCheck& t, std::size_t row, int kind) {
    static const std::vector<const char*> kinds[] = {
        {"Category", "SubClass", "Text"}, {"SubClass", "Text"}, {"SubClass", "Text"}, {"Text"}};
    const CsvRow& r = t.rows()[row];
    for (const char* column : kinds[kind - 1]) {
        if (!r.has(column) || r.at(column).text().empty())
            t.problem(row, column, "empty, but block kind " + std::to_string(kind) + " shows it");
        else if (r.at(column).kind() != CsvValue::Kind::Text)
            t.problem(row, column, "\"" + r.at(column).text() + "\" reads as a number; write it as words");
    }
}

void checkReadingTable(ResourceCheck& check) {
    std::optional<TableCheck> t = check.table("reqdata");
    if (!t || !t->columns({{"TitleNum", CellKind::Integer}, {"CreNum", CellKind::Integer}})) return;
    const CsvTable& rows = t->rows();
    std::vector<bool> titled(kTopics + 1, false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int topic = rows[i].at("TitleNum").intValue();
        const int kind = rows[i].at("CreNum").intValue();
        if (topic < 1 || topic > kTopics) {
            t->problem(i, "TitleNum", "topic " + std::to_string(topic) + " has no button; they are 1 and 2");
            continue;
        }
        if (kind < 1 || kind > 4) {
            t->problem(i, "CreNum", "block kind " + std::to_string(kind) + " shows nothing; the kinds are 1 to 4");
            continue;
        }
        if (!titled[topic]) {
            titled[topic] = true;
            if (!rows[i].has("Title") || rows[i].at("Title").kind() != CsvValue::Kind::Text || rows[i].at("Title").text().empty())
                t->problem(i, "Title", "the first row of topic " + std::to_string(topic) + " gives its title");
        }
        checkShownBlockCells(*t, i, kind);
    }
    for (int topic = 1; topic <= kTopics; ++topic)
        if (!titled[topic]) t->problem(std::nullopt, "TitleNum", "topic " + std::to_string(topic) + " has no rows");
}

}  // namespace sb
