/*
 * Turns the rows of a CSV table into books, lists them as buttons and shows an opened book one
 * page at a time. When the page is enabled, fillList reads the table and binds a button per book
 * to Open with the book's number. Open reads the table afresh, moves the matching book into shown_
 * and sets page_ to 0; the click handlers then change page_ and call showPage. Since showPage
 * indexes shown_.pages unchecked, page_ must be below the page count whenever it runs.
 */
#include "activities/page_book.hpp"

#include "platform/world.hpp"
#include "services/stack_layout.hpp"
#include "services/table_list.hpp"
#include "services/ui_builders.hpp"

#include <stdexcept>

namespace sb {
namespace {

std::string withLineBreaks(std::string text) {
    // The search goes on after the new line break: "a / b / c" first becomes "a\nb / c" with at =
    // 1, so the next look starts at 2.
    for (std::size_t at = text.find(" / "); at != std::string::npos; at = text.find(" / ", at + 1))
        text.replace(at, 3, "\n");
    return text;
}

}  // namespace

std::vector<Book> readBooks(const CsvTable& table) {
    std::vector<Book> books;
    for (const CsvRow& row : table) {
        const int number = row.at("Book").intValue();
        // Compared with the last book alone, so a book's rows must stand together: numbers 1, 1,
        // 2, 1 give three books.
        if (books.empty() || books.back().number != number) books.push_back({number, row.at("Title").text(), {}});
        const std::string picture = row.has("Picture") ? row.at("Picture").text() : "";
        books.back().pages.push_back({row.at("Part").text(), withLineBreaks(row.at("Text").text()), picture});
    }
    return books;
}

void PageBook::onEnable() {
    if (Object* content = list.get()) refillFromTable(world(), *content, loadFail.get(), table, [this] { fillList(); });
}

void PageBook::fillList() {
    const std::vector<Book> books = readBooks(CSVReader::Read(world().resources(), table));
    // A table without rows would leave a blank list, so it counts as a failure.
    if (books.empty()) throw std::runtime_error("no books");
    for (const Book& b : books) {
        Object& button = listEntry(world(), *list.get(), "book" + std::to_string(b.number) + "Btn", b.title,
                                   "모두 " + std::to_string(b.pages.size()) + unit);
        ui::buttonOf(button).onClick.bind(*this, &PageBook::Open, b.number);
    }
}

void PageBook::Open(int book) {
    try {
        for (Book& b : readBooks(CSVReader::Read(world().resources(), table)))
            if (b.number == book && !b.pages.empty()) {
                shown_ = std::move(b);
                page_ = 0;
                if (Text* t = bookTitle.get()) t->set(shown_.title);
                if (Object* p = bookPage.get()) p->setActive(true);
                showPage();
                return;
            }
        // Reached when the table no longer has the number the button was bound to; shown_ then
        // keeps the book opened before.
        throw std::runtime_error("book " + std::to_string(book) + " is gone");
    } catch (const std::exception& e) {
        world().log().line(table + ": " + e.what());
        if (Object* fail = loadFail.get()) fail->setActive(true);
    }
}

void PageBook::PrevClick() {
    // page_ is unsigned, so stepping back from 0 would wrap to a huge index.
    if (page_ == 0) return;
    --page_;
    showPage();
}

// The last page's button starts the book again, so a song can be sung once more.
void PageBook::NextClick() {
    // Until a book has been opened there is no page for showPage to index.
    if (shown_.pages.empty()) return;
    page_ = page_ + 1 < shown_.pages.size() ? page_ + 1 : 0;
    showPage();
}

void PageBook::showPage() {
    const BookPage& p = shown_.pages[page_];
    if (Text* t = headingTX.get()) t->set(p.heading);
    if (Text* t = textTX.get()) t->set(p.text);
    if (Text* t = countTX.get())
        t->set(std::to_string(page_ + 1) + " / " + std::to_string(shown_.pages.size()));
    if (Image* image = picture.get()) image->setPicture(p.picture);
    if (Button* b = prevBtn.get()) b->interactable = page_ > 0;
    if (Button* b = nextBtn.get())
        if (Text* label = b->object().getComponentInChildren<Text>())
            label->set(page_ + 1 < shown_.pages.size() ? nextText : "처음부터");
}

}  // namespace sb
