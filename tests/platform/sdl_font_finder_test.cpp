/*
 * Checks that findKoreanFont returns an existing file whose face can draw Hangul, falling back to
 * a default family when the request cannot be met. A FontCase pairs a request with the family
 * expected back, and drawsHangul opens the result through SDL_ttf to look for the glyph. The
 * expected families must be installed on the machine running the tests.
 */
#include "platform/sdl/font_finder.hpp"

#include <SDL_ttf.h>

#include <gtest/gtest.h>

namespace sb {
namespace {

// Opens the face and asks it for 가, so the check does not rest on fontconfig's word alone.
bool drawsHangul(const FontFace& face) {
    if (TTF_Init() != 0) return false;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 32, face.index);
    bool has = font && TTF_GlyphIsProvided32(font, 0xAC00);
    // The font has to be closed before TTF_Quit shuts the library down.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return has;
}

struct FontCase {
    const char* asked;
    const char* family;
};

class FindKoreanFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(FindKoreanFont, GivesAnInstalledHangulFaceOfTheFamilyAskedOrTheDefault) {
    FontFace face = findKoreanFont(GetParam().asked);
    EXPECT_EQ(face.family, GetParam().family);
    EXPECT_TRUE(std::filesystem::exists(face.file)) << face.file;
    EXPECT_TRUE(drawsHangul(face)) << face.file;
    EXPECT_FALSE(face.bold);
}

// Matching ignores case, yet the answer carries the installed spelling: "nanumgothic" gives
// "NanumGothic".
INSTANTIATE_TEST_SUITE_P(Requests, FindKoreanFont,
                         ::testing::Values(FontCase{"", "NanumSquareRound"},
                                           FontCase{"NanumGothic", "NanumGothic"},
                                           FontCase{"nanumgothic", "NanumGothic"},
                                           FontCase{"나눔고딕", "나눔고딕"},
                                           FontCase{"No Such Family", "NanumSquareRound"},
                                           // Installed, but with no Hangul: not good enough.
                                           FontCase{"DejaVu Sans", "NanumSquareRound"}));

TEST(FindKoreanFontBold, GivesTheFamilysBoldFace) {
    FontFace regular = findKoreanFont("NanumGothic", false);
    FontFace bold = findKoreanFont("NanumGothic", true);
    EXPECT_TRUE(bold.bold);
    EXPECT_EQ(bold.family, "NanumGothic");
    // A different file shows that bold is a face of its own, not the regular one with its flag
    // set.
    EXPECT_NE(bold.file, regular.file);
    EXPECT_TRUE(drawsHangul(bold));
}

}  // namespace
}  // namespace sb
