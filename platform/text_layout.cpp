#include "platform/text_layout.hpp"

#include "platform/utf8.hpp"

namespace sb {
namespace {

std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    return parts;
}

// Fills LINES with a word too wide for one line, character by character; returns the last, unfinished piece.
std::string breakWord(std::string_view word, float maxWidth, const std::function<float(std::string_view)>& measure,
                      std::vector<std::string>& lines) {
    std::string piece;
    for (const std::string& ch : utf8::characters(word)) {
        if (!piece.empty() && measure(piece + ch) > maxWidth) {
            lines.push_back(piece);
            piece.clear();
        }
        piece += ch;
    }
    return piece;
}

}  // namespace

std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : split(text, '\n')) {
        if (maxWidth <= 0) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::string line;
        bool any = false;
        for (std::string_view word : split(paragraph, ' ')) {
            if (word.empty()) continue;  // runs of spaces collapse to one
            any = true;
            std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (measure(joined) <= maxWidth) {
                line = std::move(joined);
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            line = measure(word) <= maxWidth ? std::string(word) : breakWord(word, maxWidth, measure, lines);
        }
        if (!line.empty() || !any) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace sb
