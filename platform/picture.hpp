#pragma once
#include <string>

namespace sb {

// A picture as the games hold it: the resource path it was loaded from, or nothing when no
// picture was found there (a missing picture loads as no picture and the screen shows none).
class Picture {
public:
    Picture() = default;
    explicit Picture(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    // The picture's own name: what follows the last "/" of its path (games parse numbers from it).
    std::string name() const;
    bool empty() const { return path_.empty(); }
    explicit operator bool() const { return !empty(); }
    bool operator==(const Picture&) const = default;

private:
    std::string path_;
};

}  // namespace sb
