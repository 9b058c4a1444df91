#include "activities/book_check.hpp"

#include <set>

namespace sb {

void checkBookTable(ResourceCheck& check, const std::string& table, bool pictures) {
    std::optional<TableCheck> t = check.table(table);
    if (!t) return;
    const bool fine = pictures ? t->columns({{"Book", CellKind::Integer}, {"Part", CellKind::Text},
                                             {"Text", CellKind::Text}, {"Picture", CellKind::Text}})
                               : t->columns({{"Book", CellKind::Integer}, {"Part", CellKind::Text}, {"Text", CellKind::Text}});
    if (!fine) return;
    const CsvTable& rows = t->rows();
    std::set<int> begun;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int book = rows[i].at("Book").intValue();
        if (i > 0 && rows[i - 1].at("Book").intValue() == book) continue;
        if (!begun.insert(book).second) {
            t->problem(i, "Book", "book " + std::to_string(book) + " began earlier; keep its rows together");
            continue;
        }
        const bool titled = rows[i].has("Title") && rows[i].at("Title").kind() == CsvValue::Kind::Text &&
                            !rows[i].at("Title").text().empty();
        if (!titled) t->problem(i, "Title", "the first row of book " + std::to_string(book) + " gives its title");
    }
    if (pictures) t->pictures("Picture", "");
}

}  // namespace sb
