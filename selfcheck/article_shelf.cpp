#include "selfcheck/article_shelf.hpp"

#include "platform/world.hpp"
#include "services/csv_reader.hpp"
#include "services/table_list.hpp"
#include "services/ui_builders.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace sb {
namespace {

constexpr const char* kTable = "articles";

int articleOf(const CsvRow& row) { return row.at("Article").intValue(); }

}  // namespace

std::vector<ArticleEntry> articlesOfRoom(const CsvTable& table, int room) {
    std::vector<ArticleEntry> out;
    for (const CsvRow& row : table) {
        if (row.at("Room").intValue() != room) continue;
        const int number = articleOf(row);
        if (std::any_of(out.begin(), out.end(), [&](const ArticleEntry& a) { return a.number == number; })) continue;
        out.push_back({number, row.at("Title").text(), row.at("Checked").text()});
    }
    return out;
}

std::optional<std::string> checkedDateText(const std::string& iso) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    if (iso.size() != 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) return std::nullopt;
    if (year < 2000 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return std::to_string(year) + "년 " + std::to_string(month) + "월 " + std::to_string(day) + "일";
}

void ArticleShelf::onEnable() {
    if (Object* content = list.get()) refillFromTable(world(), *content, loadFail.get(), kTable, [this] { fillList(); });
}

void ArticleShelf::fillList() {
    const std::vector<ArticleEntry> articles = articlesOfRoom(CSVReader::Read(world().resources(), kTable), room);
    if (articles.empty()) throw std::runtime_error("room " + std::to_string(room) + " has no articles");
    for (const ArticleEntry& a : articles) {
        const std::optional<std::string> date = checkedDateText(a.checked);
        if (!date) throw std::runtime_error("article " + std::to_string(a.number) + ": no date in Checked");
        Object& b = listEntry(world(), *list.get(), "article" + std::to_string(a.number) + "Btn", a.title, *date + " 확인");
        ui::buttonOf(b).onClick.bind(*this, &ArticleShelf::Open, a.number);
    }
}

void ArticleShelf::Open(int article) {
    reqCSVSC* reader = blocks.get();
    if (!reader) return;
    reader->ContDestroy();
    if (Object* page = readingPage.get()) page->setActive(true);
    Object* fail = reader->loadFail.get();
    if (fail) fail->setActive(false);
    try {
        const CsvTable table = CSVReader::Read(world().resources(), kTable);
        for (const ArticleEntry& a : articlesOfRoom(table, room)) {
            if (a.number != article) continue;
            const std::optional<std::string> date = checkedDateText(a.checked);
            if (!date) throw std::runtime_error("article " + std::to_string(a.number) + ": no date in Checked");
            if (Text* title = readingTitle.get()) title->set(a.title);
            reader->showRows(table, [&](const CsvRow& row) {
                return row.at("Room").intValue() == room && articleOf(row) == article;
            });
            reader->addParagraph(*date + "에 마지막으로 확인한 내용입니다.");
            return;
        }
        throw std::runtime_error("article " + std::to_string(article) + " is no longer in room " + std::to_string(room));
    } catch (const std::exception& e) {
        world().log().line(std::string(kTable) + ": " + e.what());
        reader->ContDestroy();
        if (Text* title = readingTitle.get()) title->set("자료실");
        if (fail) fail->setActive(true);
    }
}

}  // namespace sb
