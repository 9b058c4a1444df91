#include "activities/outing_guide.hpp"

#include "platform/world.hpp"

namespace sb {

std::string mapSearchAddress(const std::string& base, const std::string& kind) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = base;
    for (unsigned char c : kind) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

void OutingGuide::Search(std::string kind) {
    if (!world().urls().open(mapSearchAddress(mapSearchUrl, kind)))
        world().tellUser("지도를 열지 못했습니다. 인터넷 연결을 확인하시고 잠시 후 다시 눌러 주세요.");
}

}  // namespace sb
