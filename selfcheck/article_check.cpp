#include "selfcheck/article_check.hpp"

#include "selfcheck/article_shelf.hpp"
#include "selfcheck/reading_check.hpp"

#include <map>
#include <string>

namespace sb {
namespace {

constexpr int kRooms = 4;

bool isWords(const CsvRow& row, const char* column) {
    return row.has(column) && row.at(column).kind() == CsvValue::Kind::Text && !row.at(column).text().empty();
}

}  // namespace

void checkArticleTable(ResourceCheck& check) {
    std::optional<TableCheck> t = check.table("articles");
    if (!t || !t->columns({{"Room", CellKind::Integer}, {"Article", CellKind::Integer}, {"CreNum", CellKind::Integer}}))
        return;
    const CsvTable& rows = t->rows();
    std::map<int, int> roomOfArticle;
    std::vector<bool> furnished(kRooms + 1, false);
    int previous = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int room = rows[i].at("Room").intValue();
        const int article = rows[i].at("Article").intValue();
        const int kind = rows[i].at("CreNum").intValue();
        if (room < 1 || room > kRooms) {
            t->problem(i, "Room", "room " + std::to_string(room) + " has no page; they are 1 to 4");
            continue;
        }
        furnished[room] = true;
        if (article != previous) {
            if (roomOfArticle.count(article))
                t->problem(i, "Article", "article " + std::to_string(article) + " began earlier; keep its rows together");
            else {
                roomOfArticle[article] = room;
                if (!isWords(rows[i], "Title"))
                    t->problem(i, "Title", "the first row of article " + std::to_string(article) + " gives its title");
                if (!rows[i].has("Checked") || !checkedDateText(rows[i].at("Checked").text()))
                    t->problem(i, "Checked", "the first row of article " + std::to_string(article) +
                                                 " gives the date it was checked, as YYYY-MM-DD");
            }
            previous = article;
        } else if (roomOfArticle[article] != room) {
            t->problem(i, "Room", "article " + std::to_string(article) + " began in another room");
        }
        if (kind < 1 || kind > 4) {
            t->problem(i, "CreNum", "block kind " + std::to_string(kind) + " shows nothing; the kinds are 1 to 4");
            continue;
        }
        checkShownBlockCells(*t, i, kind);
    }
    for (int room = 1; room <= kRooms; ++room)
        if (!furnished[room]) t->problem(std::nullopt, "Room", "room " + std::to_string(room) + " has no articles");
}

}  // namespace sb
