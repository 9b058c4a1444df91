#pragma once
#include "platform/picture.hpp"

#include <string>
#include <unordered_map>

namespace sb {

class Resources;

// Where games load pictures. Pictures are read-only, so each path is looked up once and the
// answer reused; games may still load a picture at every use.
class Pictures {
public:
    explicit Pictures(const Resources& resources) : resources_(resources) {}
    // The picture at PATH (a folder ending in "/" and a number or name), or an empty one.
    Picture load(const std::string& path);

private:
    const Resources& resources_;
    std::unordered_map<std::string, bool> known_;
};

}  // namespace sb
