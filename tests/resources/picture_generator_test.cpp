#include "platform/png_decoder.hpp"
#include "resources/pictures/generator/picture_generator.hpp"
#include "support/test_paths.hpp"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace sb {
namespace {

constexpr const char* kHeader = "Path,Method,What,Colour,X,Y,Width,Height\n";

// The covered area of a picture in whole pixels: every pixel counted by its alpha.
double coverage(const PixelImage& p) {
    double sum = 0;
    for (std::size_t i = 3; i < p.bgra.size(); i += 4) sum += p.bgra[i] / 255.0;
    return sum;
}

// One manifest row per method; each picture is made into a temporary folder and read back
// as the app reads it.
struct Case {
    const char* name;
    const char* row;
    int width, height;
    double area;  // expected covered pixels
    double tolerance;
};

const double kStar = 5 * 50.0 * 50.0 * 0.381966 * std::sin(M_PI / 5);  // a regular star of radius 50

const Case kCases[] = {
    {"Circle", "p/circle,shape,circle,#E53935,,,100,80", 100, 80, M_PI * 40 * 40, 0.01},
    {"Square", "p/square,shape,square,#1E5FC8,,,60,40", 60, 40, 60 * 40, 0.0},
    {"Triangle", "p/triangle,shape,triangle,#2E7D32,,,90,60", 90, 60, 90 * 60 / 2.0, 0.01},
    {"Star", "p/star,shape,star,#FBC02D,,,100,100", 100, 100, kStar, 0.01},
    // A glyph covers part of its box; these bounds hold for any Korean font.
    {"Text", "p/seven,text,7,#202020,,,120,120", 120, 120, 120 * 120 * 0.16, 0.8},
    {"Emoji", "p/apple,emoji,U+1F34E,,,,,", 136, 128, 136 * 128 * 0.55, 0.35},
    {"EmojiSequence", "p/flag,emoji,U+1F1F0 U+1F1F7,,,,,", 136, 128, 136 * 128 * 0.6, 0.35},
};

class PictureGeneratorTest : public ::testing::TestWithParam<Case> {};

TEST_P(PictureGeneratorTest, MakesAPngOfTheSizeAndCoveredAreaItsRowAsksFor) {
    const Case& c = GetParam();
    const auto out = test::freshTempDir("generator");
    PictureGenerator generator;
    auto written = generator.writeAll(readManifest(std::string(kHeader) + c.row + "\n"), out);
    ASSERT_EQ(written.size(), 1u);
    std::optional<PixelImage> p = decodePng(written[0]);
    ASSERT_TRUE(p) << written[0];
    EXPECT_EQ(p->width, c.width);
    EXPECT_EQ(p->height, c.height);
    EXPECT_NEAR(coverage(*p), c.area, c.area * c.tolerance + 1);
}

INSTANTIATE_TEST_SUITE_P(Methods, PictureGeneratorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureGenerator, ACropIsTheRectangleOfAPictureAbovePixelForPixel) {
    const auto out = test::freshTempDir("generator-crop");
    PictureGenerator generator;
    auto written = generator.writeAll(readManifest(std::string(kHeader) +
                                                   "p/apple,emoji,U+1F34E,,,,,\n"
                                                   "p/apple_top,crop,p/apple,,20,4,96,50\n"),
                                      out);
    ASSERT_EQ(written.size(), 2u);
    std::optional<PixelImage> whole = decodePng(written[0]), part = decodePng(written[1]);
    ASSERT_TRUE(whole && part);
    ASSERT_EQ(part->width, 96);
    ASSERT_EQ(part->height, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 96; ++x)
            for (int ch = 0; ch < 4; ++ch)
                ASSERT_EQ(part->bgra[(y * 96 + x) * 4 + ch], whole->bgra[((y + 4) * 136 + x + 20) * 4 + ch])
                    << x << "," << y;
    EXPECT_GT(coverage(*part), 0);
}

TEST(PictureGenerator, APictureNoLongerListedIsRemovedAndNothingElse) {
    const auto out = test::freshTempDir("generator-stale");
    std::filesystem::create_directories(out / "old");
    std::ofstream(out / "old/gone.png") << "x";
    std::ofstream(out / "notes.txt") << "kept";
    PictureGenerator generator;
    generator.writeAll(readManifest(std::string(kHeader) + "new/dot,shape,circle,#000000,,,8,8\n"), out);
    EXPECT_FALSE(std::filesystem::exists(out / "old/gone.png"));
    EXPECT_TRUE(std::filesystem::exists(out / "new/dot.png"));
    EXPECT_TRUE(std::filesystem::exists(out / "notes.txt"));
}

// Each wrong row is reported with its row and column before anything is drawn.
TEST(PictureManifest, AWrongRowIsNamedByRowAndColumn) {
    struct Bad {
        const char* rows;
        const char* message;
    };
    const Bad bad[] = {
        {"p/a,paint,circle,#000000,,,8,8", "manifest row 0, column Method"},
        {"p/a,shape,hexagon,#000000,,,8,8", "manifest row 0, column What"},
        {"p/a,shape,circle,red,,,8,8", "manifest row 0, column Colour"},
        {"p/a,shape,circle,#000000,,,0,8", "manifest row 0, column Width"},
        {"p/a,shape,circle,#000000,,,8,", "manifest row 0, column Height"},
        {"p/a,emoji,1F34E,,,,,", "manifest row 0, column What"},
        {"p/a,emoji,U+1F34E,#000000,,,,", "manifest row 0, column Colour"},
        {"p/a,emoji,U+1F34E,,,,,\np/a,emoji,U+1F34C,,,,,", "manifest row 1, column Path"},
        {"../a,emoji,U+1F34E,,,,,", "manifest row 0, column Path"},
        {"p/a.png,emoji,U+1F34E,,,,,", "manifest row 0, column Path"},
        {"p/b,crop,p/a,,0,0,4,4\np/a,emoji,U+1F34E,,,,,", "manifest row 0, column What"},
    };
    for (const Bad& b : bad) {
        try {
            readManifest(std::string(kHeader) + b.rows + "\n");
            ADD_FAILURE() << "accepted: " << b.rows;
        } catch (const ManifestError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(b.message)) << b.rows << " -> " << e.what();
        }
    }
}

TEST(PictureGenerator, WhatTheFontsCannotDrawIsRefusedNamingTheRow) {
    const char* rows[] = {
        "p/tofu,emoji,U+E000,,,,,",                        // a private-use code point: no glyph
        "p/two,emoji,U+1F34E U+1F34C,,,,,",                // two emoji side by side
        "p/long,text,가나다라마바사아자차,#000000,,,8,8",  // too long for its box
        "p/out,shape,circle,#000000,,,8,8\np/cut,crop,p/out,,4,4,8,8",
    };
    for (const char* r : rows) {
        PictureGenerator generator;
        const auto out = test::freshTempDir("generator-refused");
        EXPECT_THROW(generator.writeAll(readManifest(std::string(kHeader) + r + "\n"), out), ManifestError) << r;
    }
}

}  // namespace
}  // namespace sb
