/*
 * Finds the folders a drawing may go in and saves it as a PNG under a name not yet in use.
 * saveDrawing encodes the picture once, then tries the folders in order: claimName reserves a name
 * with an empty file, and DataFolder writes the PNG under that name. A folder that fails adds its
 * reason to the result and the next one is tried; the first success ends the search.
 */
#include "activities/picture_saving.hpp"

#include "platform/child_process.hpp"
#include "platform/data_folder.hpp"
#include "platform/png_encoder.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sb {
namespace fs = std::filesystem;

std::vector<fs::path> pictureFolderChoices(const std::string& configured, const std::optional<std::string>& xdgAnswer,
                                           const fs::path& home) {
    std::vector<fs::path> out;
    auto offer = [&](const fs::path& folder) {
        // Drops empty and relative paths, and repeats keep their earlier place: an answer equal to
        // home's Pictures folder is listed once.
        if (folder.is_absolute() && std::find(out.begin(), out.end(), folder) == out.end()) out.push_back(folder);
    };
    offer(configured);
    if (xdgAnswer) {
        std::string answer = *xdgAnswer;
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
        // The home folder is its answer when no Pictures folder is set; ~/Pictures is tidier then.
        if (fs::path(answer) != home) offer(answer);
    }
    if (!home.empty()) {
        offer(home / "Pictures");
        offer(home);
    }
    return out;
}

std::vector<fs::path> pictureFolderChoices(const std::string& configured) {
    const char* home = std::getenv("HOME");
    // An unset HOME becomes an empty path, which adds no folders.
    return pictureFolderChoices(configured, runAndRead({"xdg-user-dir", "PICTURES"}), home ? home : "");
}

std::string drawingFileName(const LocalDateTime& at, int copy) {
    std::string name = "그림 " + std::to_string(at.year) + "년 " + std::to_string(at.month) + "월 " +
                       std::to_string(at.day) + "일 " + std::to_string(at.hour) + "시 " + std::to_string(at.minute) +
                       "분";
    // The first copy carries no number; the third of the same minute ends in " (3).png".
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + ".png";
}

namespace {

constexpr int kMaxCopies = 100;

// Claims a new name in FOLDER: the empty file made here is ours alone, so the finished picture
// may be renamed over it without touching anyone else's file.
std::optional<fs::path> claimName(const fs::path& folder, const LocalDateTime& at, std::string& why) {
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const fs::path file = folder / drawingFileName(at, copy);
        // O_EXCL makes the check and the creation one step, so two programs saving at once cannot
        // claim the same name.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return file;
        }
        // Another number helps only when the name is taken; a read-only folder, say, would refuse
        // the next name as well.
        if (errno != EEXIST) {
            why = "cannot create " + file.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    why = "every name for this minute is taken in " + folder.string();
    return std::nullopt;
}

}  // namespace

SavedPicture saveDrawing(const PixelImage& image, const std::vector<fs::path>& folders, const LocalDateTime& at) {
    SavedPicture result;
    std::string why;
    // Encoding comes first, so a picture that cannot be encoded creates no folder and no file.
    const auto png = encodePng(image, &why);
    if (!png) {
        result.why = "cannot encode the picture: " + why;
        return result;
    }
    for (std::size_t i = 0; i < folders.size(); ++i) {
        std::error_code error;
        // The error is not looked at here: if the folder is still missing, the open in claimName
        // fails and gives the reason.
        fs::create_directories(folders[i], error);
        const auto file = claimName(folders[i], at, why);
        if (!file) {
            result.why += why + "; ";
            continue;
        }
        try {
            DataFolder(folders[i]).writeAll(file->filename(), *png);
        } catch (const DataWriteError& e) {
            // Takes away the empty file claimName made, so that a failed write does not leave a
            // blank drawing.
            fs::remove(*file, error);
            result.why += std::string(e.what()) + "; ";
            continue;
        }
        return {*file, i == 0, ""};
    }
    if (folders.empty()) result.why = "no folder to save in";
    return result;
}

}  // namespace sb
