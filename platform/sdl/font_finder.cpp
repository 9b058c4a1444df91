#include "platform/sdl/font_finder.hpp"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <strings.h>
#include <vector>

namespace sb {
namespace {

constexpr FcChar32 kHangulGa = 0xAC00;  // 가: a face without it cannot show Korean

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// The face's own spelling of FAMILY; nothing when the face is of another family. A face
// lists its family under several names (Latin and Korean); any of them counts.
std::optional<std::string> namesFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return std::string(reinterpret_cast<const char*>(name));
    return std::nullopt;
}

std::optional<FontFace> lookUp(const std::string& family, bool bold) {
    FcConfig* config = FcConfigGetCurrent();
    if (!config) return std::nullopt;
    Pattern want(FcPatternCreate());
    FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(want.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, want.get(), &result));
    // fontconfig always offers something; only the family asked for, with Hangul, will do.
    if (!match || result != FcResultMatch) return std::nullopt;
    std::optional<std::string> name = namesFamily(match.get(), family);
    if (!name) return std::nullopt;
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, kHangulGa))
        return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FontFace face;
    face.file = reinterpret_cast<const char*>(file);
    face.family = *name;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    face.bold = weight >= FC_WEIGHT_BOLD;
    return face;
}

}  // namespace

FontFace findKoreanFont(const std::string& family, bool bold) {
    // The window's painter and the layout's measure each ask; fontconfig answers only once.
    static std::mutex guard;
    static std::map<std::pair<std::string, bool>, FontFace> found;
    std::lock_guard lock(guard);
    if (auto it = found.find({family, bold}); it != found.end()) return it->second;
    if (!FcInit()) throw std::runtime_error("글꼴 목록(fontconfig)을 읽을 수 없습니다. fontconfig 설치를 확인해 주세요.");
    std::vector<std::string> wanted;
    if (!family.empty()) wanted.push_back(family);
    for (const char* fallback : {"NanumSquareRound", "Noto Sans CJK KR", "NanumGothic"}) wanted.push_back(fallback);
    for (const std::string& f : wanted)
        if (auto face = lookUp(f, bold)) return found[{family, bold}] = *face;
    std::string tried;
    for (const std::string& f : wanted) tried += (tried.empty() ? "" : ", ") + f;
    throw std::runtime_error("한글 글꼴을 찾을 수 없습니다. fonts-nanum 꾸러미를 설치해 주세요. (찾아본 글꼴: " + tried + ")");
}

}  // namespace sb
