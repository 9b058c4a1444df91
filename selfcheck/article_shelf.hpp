#pragma once
#include "platform/behaviour.hpp"
#include "platform/widgets.hpp"
#include "selfcheck/req_csv_sc.hpp"

#include <optional>
#include <string>
#include <vector>

namespace sb {

// One article of the "articles" table: the rows of one "Article" number, its title and the
// date its facts were last checked taken from its first row.
struct ArticleEntry {
    int number;
    std::string title;
    std::string checked;  // "YYYY-MM-DD"
};

// The articles of ROOM in table order. Throws, as the table's reader does, when a row lacks the
// columns that place it.
std::vector<ArticleEntry> articlesOfRoom(const CsvTable& table, int room);

// "2026년 12월 1일" for "2026-12-01"; nothing for a text that is not such a date.
std::optional<std::string> checkedDateText(const std::string& iso);

// A reference-room sub-page: a button for each article of its room, read again whenever the page
// opens; a button opens its article in the reading page, read again too.
class ArticleShelf : public Behaviour {
public:
    int room = 0;
    Ref<Object> list;      // the scrolling content that holds the buttons
    Ref<Object> loadFail;  // shown instead when the table cannot give this room's articles
    Ref<reqCSVSC> blocks;  // the reading page's blocks
    Ref<Object> readingPage;
    Ref<Text> readingTitle;

    void onEnable() override;
    void Open(int article);

private:
    void fillList();
};

}  // namespace sb
