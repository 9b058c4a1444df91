#include "scenes/reference_pages.hpp"

#include "selfcheck/article_shelf.hpp"
#include "selfcheck/self_check_views.hpp"
#include "services/form_builders.hpp"
#include "services/stack_layout.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

namespace sb {

void fillArticlePage(World& world, Object& page, int room, const ReadingPage& reading) {
    ui::atTop(ui::label(world, page, "intro", "읽고 싶은 글을 누르세요.", {0, 660, 960, 100}, ui::sizes::body,
                        ui::colors::softInk));
    const ui::Box listBox{0, -170, 1000, 1540};
    Object& list = ui::scrollArea(world, page, "articleList", listBox, listBox.h);
    fitToScreen(*list.parent());
    list.addComponent<StackLayout>();
    Object& fail = loadFailNotice(world, page, listBox, "글을", "뒤로");
    auto& shelf = page.addComponent<ArticleShelf>();
    shelf.room = room;
    shelf.list = list;
    shelf.loadFail = fail;
    shelf.blocks = reading.blocks;
    shelf.readingPage = reading.page;
    shelf.readingTitle = reading.title;
}

}  // namespace sb
