#include "platform/object_path.hpp"

#include "platform/world.hpp"

#include <sstream>
#include <vector>

namespace sb {
namespace {

void collectNamed(Object& o, const std::string& name, std::vector<Object*>& hits) {
    if (!o.alive()) return;
    if (o.name() == name) hits.push_back(&o);
    for (auto& c : o.children()) collectNamed(*c, name, hits);
}

}  // namespace

Object& resolvePath(World& world, const std::string& path) {
    std::vector<std::string> names;
    std::istringstream in(path);
    for (std::string part; std::getline(in, part, '/');) names.push_back(part);
    if (names.empty() || names[0].empty()) throw PathError("empty path");
    std::vector<Object*> hits;
    for (Object* r : world.roots()) collectNamed(*r, names[0], hits);
    if (hits.empty() && world.buildNamed(names[0]))
        for (Object* r : world.roots()) collectNamed(*r, names[0], hits);
    if (hits.empty()) throw PathError("no object named " + names[0]);
    if (hits.size() > 1)
        throw PathError("the name " + names[0] + " is ambiguous (" + std::to_string(hits.size()) +
                        " objects); start the path at a parent with a unique name");
    Object* o = hits[0];
    for (std::size_t i = 1; i < names.size(); ++i) {
        Object* c = o->child(names[i]);
        if (!c && world.buildNamed(names[i])) c = o->child(names[i]);
        if (!c) throw PathError(o->name() + " has no child " + names[i]);
        o = c;
    }
    return *o;
}

std::string objectPath(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

}  // namespace sb
