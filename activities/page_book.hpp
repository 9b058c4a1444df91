#pragma once
#include "platform/behaviour.hpp"
#include "platform/widgets.hpp"
#include "services/csv_reader.hpp"

#include <string>
#include <vector>

namespace sb {

// One page of a book: its heading ("1절", "후렴", "1단계"), its text and, for a book with
// pictures, the picture beside it.
struct BookPage {
    std::string heading;
    std::string text;
    std::string picture;
};

// One book of a table such as "songs" or "crafts": the rows of one "Book" number, kept together,
// titled by its first row.
struct Book {
    int number = 0;
    std::string title;
    std::vector<BookPage> pages;
};

// The books of TABLE in table order; " / " in a text breaks the line. Throws, as the table's
// reader does, when a row lacks what places or shows it.
std::vector<Book> readBooks(const CsvTable& table);

// A page of the activity room that lists the books of one table (a song book, a craft book), read
// again whenever it opens; a book opens on its own page one page at a time, turned by two big buttons.
class PageBook : public Behaviour {
public:
    std::string table;
    Ref<Object> list;      // the scrolling content that holds a button per book
    Ref<Object> loadFail;  // shown instead when the table cannot give its books
    Ref<Object> bookPage;  // where one book is read
    Ref<Text> bookTitle, headingTX, textTX, countTX;
    Ref<Image> picture;    // none for a book without pictures
    Ref<Button> prevBtn, nextBtn;
    std::string unit = "쪽";         // what a page is called in the list: "모두 4쪽", "모두 5단계"
    std::string nextText = "다음";  // the next button's words, "처음부터" on the last page

    void onEnable() override;
    void Open(int book);
    void PrevClick();
    void NextClick();

    const Book& shown() const { return shown_; }
    std::size_t pageIndex() const { return page_; }

private:
    void fillList();
    void showPage();

    Book shown_;
    std::size_t page_ = 0;
};

}  // namespace sb
