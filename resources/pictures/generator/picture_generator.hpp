#pragma once
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/sdl_libraries.hpp"
#include "resources/pictures/generator/picture_drawing.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sb {

// The emoji font file: Noto Color Emoji through fontconfig, else where Debian installs it.
// Throws std::runtime_error, saying which package to install, when neither is there.
std::filesystem::path findEmojiFont();

// Makes the pictures of a manifest, in its order (a crop cuts from a picture made above it).
class PictureGenerator {
public:
    PictureGenerator();
    ~PictureGenerator();
    PictureGenerator(const PictureGenerator&) = delete;
    PictureGenerator& operator=(const PictureGenerator&) = delete;

    // Draws RECIPE; throws ManifestError naming its row when it cannot be made.
    const SDL_Surface& make(const PictureRecipe& recipe);
    // Makes every picture and writes each as OUT/PATH.png, then removes the PNG files under
    // OUT that no row makes any more. Returns the files written, in manifest order.
    std::vector<std::filesystem::path> writeAll(const std::vector<PictureRecipe>& recipes, const std::filesystem::path& out);
    // The pictures made so far, by path.
    const std::map<std::string, Surface>& made() const { return made_; }

private:
    TTF_Font* emoji();

    SdlLibraries libraries_;
    std::unique_ptr<FontSet> korean_;  // opened on the first text
    TTF_Font* emoji_ = nullptr;        // opened on the first emoji
    std::map<std::string, Surface> made_;
};

}  // namespace sb
