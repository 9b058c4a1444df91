#pragma once
#include <cmath>

namespace sb {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

// Four reals from 0 to 1: red, green, blue, alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color rgb(int hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
};

// A rectangle in reference-canvas units, y growing upwards, by its centre.
struct Rect {
    float cx = 0, cy = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= cx - w / 2 && p.x <= cx + w / 2 && p.y >= cy - h / 2 && p.y <= cy + h / 2; }
    // Whether all of O lies inside, within SLACK.
    bool holds(const Rect& o, float slack = 0) const {
        return o.cx - o.w / 2 >= cx - w / 2 - slack && o.cx + o.w / 2 <= cx + w / 2 + slack &&
               o.cy - o.h / 2 >= cy - h / 2 - slack && o.cy + o.h / 2 <= cy + h / 2 + slack;
    }
    // Whether the two share more than an edge.
    bool overlaps(const Rect& o) const {
        return std::abs(cx - o.cx) * 2 < w + o.w && std::abs(cy - o.cy) * 2 < h + o.h;
    }
};

}  // namespace sb
