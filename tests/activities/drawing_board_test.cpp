/*
 * Draws on the paper with queued pointer events and checks the resulting pixels, strokes, popups
 * and files. A drag goes through the world's input, a frame at a time, to the DrawingBoard, which
 * records a stroke and paints it into the PixelCanvas image that the tests read back. Undo and
 * clear are judged by comparing that image byte for byte with earlier copies. Saving goes to a
 * list of folders held by the fixture, so a test can change where pictures land, or make writing
 * fail, before it presses save.
 */
#include "activities/drawing_board.hpp"
#include "platform/png_decoder.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_paths.hpp"

#include <fstream>

namespace sb {
namespace {

namespace fs = std::filesystem;

// The paper's top-left corner on the canvas (y down); the paper has a pixel per canvas unit.
constexpr Vec2 kPaperCorner{40, 240};

class DrawingPage : public test::MainMenuSceneTest {
protected:
    // Opens the page through the menu before touching the board.
    DrawingPage() {
        press("actiRoomBtn");
        press("actiRoom3Btn");
        folder = test::freshTempDir("drawings") / "사진";
        // The board asks through this function when it saves, and the function reads the member at
        // that moment. That is why the list can be filled on the next line and changed later by a
        // test.
        board().saveFolders = [this] { return folders; };
        folders = {folder};
    }
    DrawingBoard& board() { return *at("actiRoom3").getComponent<DrawingBoard>(); }
    // The live image, not a snapshot. A test that wants to compare later has to copy the bytes
    // first, since the next stroke changes them.
    const PixelImage& paper() { return at("actiRoom3/paper").getComponent<PixelCanvas>()->image(); }
    // The pixel at X, Y of the paper as blue, green, red, alpha.
    std::array<int, 4> pixel(int x, int y) {
        // Four bytes per pixel, rows from the top: pixel 100, 200 starts at byte (200 * width +
        // 100) * 4. The cast makes the sum run in size_t. The position is not checked, so it has
        // to lie on the paper.
        const auto* p = &paper().bgra[(static_cast<std::size_t>(y) * paper().width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // A finger drawn over the paper from A to B (paper pixels) in even steps, a frame each.
    void drag(Vec2 a, Vec2 b, int steps = 10) {
        // Paper pixel 100, 200 becomes canvas point 140, 440.
        auto onCanvas = [](Vec2 p) { return Vec2{kPaperCorner.x + p.x, kPaperCorner.y + p.y}; };
        world().input().queue({InputEvent::Kind::PointerDown, onCanvas(a)});
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Runs from 1/steps to exactly 1, so the last move already lies on B and the release
            // adds no distance. Without the cast the division would be between whole numbers and
            // give 0 until the last step. From x 100 to 600 in ten steps the moves land at 150,
            // 200 and so on, 50 pixels apart.
            const float t = static_cast<float>(i) / steps;
            world().input().queue({InputEvent::Kind::PointerMove, onCanvas({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t})});
            frames(1);
        }
        world().input().queue({InputEvent::Kind::PointerUp, onCanvas(b)});
        frames(1);
    }
    std::vector<fs::path> saved() {
        std::vector<fs::path> out;
        // The folder does not exist until a save makes it, and iterating over a missing one would
        // throw. The order of the entries is unspecified, so a particular index is meaningful only
        // while there is one file.
        if (fs::exists(folder))
            for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
        return out;
    }

    fs::path folder;
    std::vector<fs::path> folders;
};

const std::array<int, 4> kWhite{255, 255, 255, 255};

TEST_F(DrawingPage, ADragDrawsALineAlongItInTheChosenColourAndNothingElsewhere) {
    press("actiRoom3/colours/red");
    press("actiRoom3/brushes/thick");
    drag({100, 200}, {600, 200});
    // Written as blue, green, red, so 0xD3 in the third place is the strong part.
    const std::array<int, 4> red{0x2F, 0x2F, 0xD3, 255};
    for (int x : {100, 250, 420, 600}) EXPECT_EQ(pixel(x, 200), red) << "on the line at x " << x;
    EXPECT_EQ(pixel(350, 200 + 29), red) << "a thick brush is 30 pixels to each side";
    // The line lies on y 200 with a half width of 30: 29 below it is still painted, 32 below is
    // bare paper.
    EXPECT_EQ(pixel(350, 200 + 32), kWhite);
    // The line ends at x 600 and its round end reaches to about 630, so 640 is clear of it.
    EXPECT_EQ(pixel(640, 200), kWhite) << "past the round end";
    EXPECT_EQ(pixel(800, 700), kWhite);
    ASSERT_EQ(board().strokes().size(), 1u);
    EXPECT_TRUE(active("actiRoom3/colours/redMark"));
    EXPECT_FALSE(active("actiRoom3/colours/blackMark"));

    // Canvas y 100 is above the paper, which begins at 240, while the move ends at 540, 500, well
    // inside it. Where the finger went down decides, not where it goes.
    world().input().queue({InputEvent::Kind::PointerDown, {540, 100}});  // on the title bar, not the paper
    world().input().queue({InputEvent::Kind::PointerMove, {540, 500}});
    world().input().queue({InputEvent::Kind::PointerUp, {540, 500}});
    frames(1);
    EXPECT_EQ(board().strokes().size(), 1u) << "a drag that starts off the paper draws nothing";
}

// The first two lines cross at 300, 250 and the yellow one runs through that same point. Undo
// therefore has to bring back both lines beneath it, not just paint white over the last one.
TEST_F(DrawingPage, UndoTakesBackTheLastLineExactly) {
    drag({100, 100}, {500, 400});
    const std::vector<std::uint8_t> one = paper().bgra;
    press("actiRoom3/colours/blue");
    drag({100, 400}, {500, 100});
    const std::vector<std::uint8_t> two = paper().bgra;
    // A thick yellow line over both, to be taken back from where they cross.
    press("actiRoom3/colours/yellow");
    press("actiRoom3/brushes/thick");
    drag({300, 50}, {300, 450}, 30);
    // Makes sure the yellow line changed the paper; otherwise the comparison after undo would pass
    // without proving anything.
    ASSERT_NE(paper().bgra, two);
    press("actiRoom3/undoBtn");
    EXPECT_EQ(paper().bgra, two) << "the lines beneath come back as they were";
    press("actiRoom3/undoBtn");
    EXPECT_EQ(paper().bgra, one);
    press("actiRoom3/undoBtn");
    EXPECT_EQ(pixel(300, 250), kWhite);
    EXPECT_TRUE(board().strokes().empty());
    // Undo on an empty list of strokes leaves the paper as it is.
    press("actiRoom3/undoBtn");  // nothing left to take back
    EXPECT_EQ(pixel(300, 250), kWhite);
}

TEST_F(DrawingPage, ClearAllWipesOnlyAfterThePersonSaysYes) {
    drag({100, 100}, {500, 100});
    const std::vector<std::uint8_t> drawn = paper().bgra;
    press("actiRoom3/clearBtn");
    EXPECT_TRUE(active("actiRoom3/clearPop"));
    EXPECT_EQ(text("actiRoom3/clearPop/card/question"), "모두 지울까요?");
    EXPECT_EQ(paper().bgra, drawn) << "asking wipes nothing";
    // Refusing closes the question and leaves the drawing byte for byte; the same question is then
    // asked again for the yes.
    press("actiRoom3/clearPop/card/noBtn");
    EXPECT_FALSE(active("actiRoom3/clearPop"));
    EXPECT_EQ(paper().bgra, drawn);

    press("actiRoom3/clearBtn");
    press("actiRoom3/clearPop/card/yesBtn");
    EXPECT_FALSE(active("actiRoom3/clearPop"));
    EXPECT_TRUE(board().strokes().empty());
    EXPECT_EQ(pixel(300, 100), kWhite);
}

TEST_F(DrawingPage, SavingWritesAPngOfTheDrawingUnderANewNameAndSaysWhere) {
    // The headless clock stands still, so both saves fall in the same minute.
    drag({100, 100}, {500, 600});
    press("actiRoom3/saveBtn");
    ASSERT_EQ(saved().size(), 1u);
    const fs::path first = saved()[0];
    // rfind with start 0 can match only at the beginning, so this is a test for the prefix.
    EXPECT_EQ(first.filename().string().rfind("그림 ", 0), 0u) << first;
    const auto decoded = decodePng(first);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, paper().width);
    // PNG loses nothing, so the decoded pixels must equal the paper exactly.
    EXPECT_EQ(decoded->bgra, paper().bgra) << "the file holds what was drawn";
    EXPECT_TRUE(active("actiRoom3/savedPop"));
    const std::string said = text("actiRoom3/savedPop/card/savedText");
    EXPECT_NE(said.find("그림을 저장했습니다."), std::string::npos) << said;
    EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
    EXPECT_NE(said.find(first.filename().string()), std::string::npos) << said;
    press("actiRoom3/savedPop/card/okBtn");

    // Kept to show that the second save leaves the first file's contents alone; counting two files
    // would not prove that.
    const auto firstBytes = test::fileText(first);
    drag({600, 100}, {600, 600});
    press("actiRoom3/saveBtn");
    ASSERT_EQ(saved().size(), 2u) << "a second save never replaces the first";
    EXPECT_EQ(test::fileText(first), firstBytes);
}

TEST_F(DrawingPage, ASaveThatCannotBeWrittenKeepsTheDrawingAndSaysSo) {
    // A folder that cannot be made: a file stands where it should be.
    std::ofstream(folder.parent_path() / "file") << "x";
    folders = {folder.parent_path() / "file" / "사진"};
    drag({100, 100}, {500, 600});
    const std::vector<std::uint8_t> drawn = paper().bgra;
    press("actiRoom3/saveBtn");
    const std::string said = text("actiRoom3/savedPop/card/savedText");
    EXPECT_NE(said.find("그림을 저장하지 못했습니다"), std::string::npos) << said;
    EXPECT_EQ(paper().bgra, drawn);
    EXPECT_EQ(board().strokes().size(), 1u);
    // Guards back(), which must not be called on an empty list.
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(log().lines().back().rfind("drawing not saved: ", 0), 0u) << "the reason goes to the log";

    // With a folder that works further down the list the picture goes there, and the page says so.
    press("actiRoom3/savedPop/card/okBtn");
    // The blocked folder stays first in the list, so the save has to fail there and go on to the
    // next one.
    folders.push_back(folder);
    press("actiRoom3/saveBtn");
    ASSERT_EQ(saved().size(), 1u);
    const std::string moved = text("actiRoom3/savedPop/card/savedText");
    EXPECT_NE(moved.find("다른 곳에 저장했습니다"), std::string::npos) << moved;
    EXPECT_NE(moved.find(folder.string()), std::string::npos) << moved;
}

// With no stroke drawn the page answers with a message and writes no file.
TEST_F(DrawingPage, AnEmptyPaperIsNotSaved) {
    press("actiRoom3/saveBtn");
    EXPECT_NE(text("actiRoom3/savedPop/card/savedText").find("아직 그린 것이 없습니다"), std::string::npos);
    EXPECT_TRUE(saved().empty());
}

}  // namespace
}  // namespace sb
