#pragma once
#include <filesystem>
#include <string>

namespace sb {

// One face of an installed font file (a collection file holds several; INDEX picks one).
struct FontFace {
    std::filesystem::path file;
    int index = 0;
    std::string family;
    bool bold = false;  // the face itself is bold; otherwise the renderer emboldens it
};

// The Korean font to draw with, through fontconfig: FAMILY when given and installed with
// Hangul, else NanumSquareRound, else Noto Sans CJK KR, else NanumGothic. BOLD asks for
// the bold face of that family. Throws std::runtime_error, in words a person can act on,
// when none of them is installed.
FontFace findKoreanFont(const std::string& family = "", bool bold = false);

}  // namespace sb
