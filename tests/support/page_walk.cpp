#include "support/page_walk.hpp"

#include "platform/ui_events.hpp"

#include <map>
#include <vector>

namespace sb::test {
namespace {

bool coversCanvas(const Object& o) {
    const Vec2 s = o.transform().size;
    return s.x >= kCanvasWidth && s.y >= kCanvasHeight;
}

void collectPages(Object& o, std::vector<Object*>& pages) {
    if (!o.alive()) return;
    if (o.parent() && coversCanvas(o) && !(o.children().empty() && coversCanvas(*o.parent()))) pages.push_back(&o);
    for (auto& c : o.children()) collectPages(*c, pages);
}

bool within(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

bool everyPage(World& world, const std::function<void()>& settle, const std::function<bool(Object& page)>& judge) {
    std::vector<Object*> pages;
    for (Object* root : world.roots()) collectPages(*root, pages);
    std::map<Object*, bool> built;
    for (Object* p : pages) built[p] = p->activeSelf();
    for (Object* page : pages) {
        for (Object* p : pages) p->setActive(within(*page, *p) || (within(*p, *page) && built[p]));
        settle();
        if (!page->activeInHierarchy()) continue;  // the page's own behaviour closed it at once
        if (!judge(*page)) return false;
    }
    for (Object* p : pages) p->setActive(built[p]);
    return true;
}

}  // namespace sb::test
