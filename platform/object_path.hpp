#pragma once
#include <stdexcept>
#include <string>

namespace sb {

class World;
class Object;

struct PathError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Finds an object by a path of names joined by '/': the first name matches an object anywhere
// in the tree (shown or hidden) and must be unique; the rest are children. A name not in the tree
// yet is built if the scene builds it on demand. Throws PathError.
Object& resolvePath(World& world, const std::string& path);

// The names from OBJECT's root down to OBJECT, joined by '/', for messages.
std::string objectPath(const Object& object);

}  // namespace sb
