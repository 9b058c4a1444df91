#pragma once
#include "platform/clock.hpp"
#include "platform/pixel_image.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sb {

// The folders a drawing may be saved in, best first: the configured one (when set), the
// desktop's Pictures folder as xdg-user-dir names it, ~/Pictures, and the home folder itself.
// XDG_ANSWER is what xdg-user-dir printed (nothing when it could not be run); only absolute
// folders count, and an answer that is the home folder (nothing configured) yields to ~/Pictures.
std::vector<std::filesystem::path> pictureFolderChoices(const std::string& configured,
                                                        const std::optional<std::string>& xdgAnswer,
                                                        const std::filesystem::path& home);
// The same, asking xdg-user-dir (without a shell) and reading $HOME.
std::vector<std::filesystem::path> pictureFolderChoices(const std::string& configured);

// "그림 2026년 12월 24일 15시 32분.png", or with " (2)", " (3)" … after it for the second
// and later of the same minute.
std::string drawingFileName(const LocalDateTime& at, int copy = 1);

struct SavedPicture {
    std::filesystem::path file;  // empty: saved nowhere
    bool firstChoice = false;    // in the first of the folders offered
    std::string why;             // when saved nowhere: what went wrong, for the log
};

// Saves IMAGE as a PNG under a new name in the first of FOLDERS that takes it, making the
// folder if need be. It never replaces a file: a name in use is passed over. The file appears
// whole or not at all.
SavedPicture saveDrawing(const PixelImage& image, const std::vector<std::filesystem::path>& folders,
                         const LocalDateTime& at);

}  // namespace sb
