#include "resources/pictures/generator/picture_generator.hpp"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>

#include <set>
#include <stdexcept>

namespace sb {

std::filesystem::path findEmojiFont() {
    const std::filesystem::path debian = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    if (FcInit()) {
        FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Color Emoji"));
        FcConfigSubstitute(nullptr, want, FcMatchPattern);
        FcDefaultSubstitute(want);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, want, &result);
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        std::filesystem::path found;
        // fontconfig always offers some font; only the emoji family will do.
        if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)) == "Noto Color Emoji" &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = reinterpret_cast<const char*>(file);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(want);
        if (!found.empty()) return found;
    }
    if (std::filesystem::exists(debian)) return debian;
    throw std::runtime_error("컬러 이모지 글꼴이 없습니다. fonts-noto-color-emoji 꾸러미를 설치해 주세요. "
                             "(no colour emoji font: install fonts-noto-color-emoji)");
}

PictureGenerator::PictureGenerator() = default;

PictureGenerator::~PictureGenerator() {
    made_.clear();
    korean_.reset();
    if (emoji_) TTF_CloseFont(emoji_);
}

TTF_Font* PictureGenerator::emoji() {
    if (!emoji_) {
        std::filesystem::path file = findEmojiFont();
        emoji_ = TTF_OpenFont(file.c_str(), kEmojiStrikeSize);
        if (!emoji_) throw std::runtime_error("cannot open " + file.string() + ": " + TTF_GetError());
    }
    return emoji_;
}

const SDL_Surface& PictureGenerator::make(const PictureRecipe& recipe) {
    Surface s;
    switch (recipe.method) {
    case PictureMethod::Emoji: s = drawEmoji(emoji(), recipe.codePoints, recipe.row); break;
    case PictureMethod::Shape: s = drawShape(recipe.shape, recipe.colour, recipe.width, recipe.height); break;
    case PictureMethod::Text:
        if (!korean_) korean_ = std::make_unique<FontSet>();
        s = drawText([this](int size) { return korean_->get(size, true); }, recipe.text, recipe.colour, recipe.width,
                     recipe.height, recipe.row);
        break;
    case PictureMethod::Crop: {
        auto source = made_.find(recipe.text);
        if (source == made_.end())
            throw ManifestError("manifest row " + std::to_string(recipe.row) + ", column What: \"" + recipe.text +
                                "\" has not been made");
        s = cropPicture(*source->second, recipe.x, recipe.y, recipe.width, recipe.height, recipe.row);
        break;
    }
    }
    return *(made_[recipe.path] = std::move(s));
}

std::vector<std::filesystem::path> PictureGenerator::writeAll(const std::vector<PictureRecipe>& recipes,
                                                              const std::filesystem::path& out) {
    std::vector<std::filesystem::path> written;
    for (const PictureRecipe& recipe : recipes) {
        const SDL_Surface& s = make(recipe);
        std::filesystem::path file = out / (recipe.path + ".png");
        std::filesystem::create_directories(file.parent_path());
        if (IMG_SavePNG(const_cast<SDL_Surface*>(&s), file.c_str()) != 0)
            throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
        written.push_back(file);
    }
    // A row taken out of the manifest takes its picture with it.
    const std::set<std::filesystem::path> keep(written.begin(), written.end());
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out))
        if (entry.is_regular_file() && entry.path().extension() == ".png" && !keep.contains(entry.path()))
            stale.push_back(entry.path());
    for (const auto& file : stale) std::filesystem::remove(file);
    return written;
}

}  // namespace sb
