#include "games/words/game_last_char.hpp"

#include "platform/utf8.hpp"
#include "services/csv_reader.hpp"

#include <algorithm>
#include <numeric>

namespace sb {
namespace {

std::string firstChar(const std::string& word) {
    auto chars = utf8::characters(word);
    return chars.empty() ? "" : chars.front();
}

std::string lastChar(const std::string& word) {
    auto chars = utf8::characters(word);
    return chars.empty() ? "" : chars.back();
}

// The syllable as it is said at the start of a word (리 → 이, 라 → 나, 녀 → 여), or nothing
// when the rule does not change it. Many players link a chain this way.
std::string spokenAtWordStart(const std::string& syllable) {
    if (syllable.size() != 3) return "";
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(syllable[i]); };
    const char32_t cp = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    if (cp < 0xAC00 || cp > 0xD7A3) return "";
    const char32_t index = cp - 0xAC00, initial = index / 588, vowel = index % 588 / 28, final = index % 28;
    // ㅑ ㅒ ㅕ ㅖ ㅛ ㅠ ㅣ: before these both ㄹ and ㄴ fall silent; before the others ㄹ becomes ㄴ.
    const bool iLike = vowel == 2 || vowel == 3 || vowel == 6 || vowel == 7 || vowel == 12 || vowel == 17 || vowel == 20;
    constexpr char32_t kN = 2, kR = 5, kSilent = 11;
    char32_t spoken;
    if (initial == kR) spoken = iLike ? kSilent : kN;
    else if (initial == kN && iLike) spoken = kSilent;
    else return "";
    const char32_t out = 0xAC00 + (spoken * 21 + vowel) * 28 + final;
    return {static_cast<char>(0xE0 | (out >> 12)), static_cast<char>(0x80 | ((out >> 6) & 0x3F)),
            static_cast<char>(0x80 | (out & 0x3F))};
}

}  // namespace

void GameLastChar::InitWords() {
    if (QAAnim) QAAnim->Play("AIdle");
    if (hardChain) hardChain->setActive(lv != 1);
    answers.clear();
    qList.clear();
    switchOnAnswers();
    InitLastCharGame(lv);
}

// Both levels ask the same words; the level only decides whether a third word is shown.
void GameLastChar::InitLastCharGame(std::int32_t) {
    readWords();
    MakeQuestion();
}

void GameLastChar::readWords() {
    qList.clear();
    for (const CsvRow& row : CSVReader::Read(world().resources(), "V1_LastChar"))
        if (row.at("Lv").intValue() == 1) qList.push_back(row.at("Text").text());
}

std::optional<std::string> GameLastChar::continuation(const std::string& from,
                                                      std::initializer_list<std::string> skip) const {
    std::optional<std::string> found;
    for (const std::string& word : qList)
        if (firstChar(word) == from && std::find(skip.begin(), skip.end(), word) == skip.end()) found = word;
    return found;
}

void GameLastChar::MakeQuestion() {
    std::vector<std::size_t> untried(qList.size());
    std::iota(untried.begin(), untried.end(), 0);
    while (!untried.empty()) {
        const std::int32_t k = draw(untried.size());
        const std::size_t index = untried[k];
        untried.erase(untried.begin() + k);
        if (ask(index)) return;
    }
    // No word left continues the chain: the round starts its list over, once.
    const std::size_t left = qList.size();
    readWords();
    if (qList.size() > left) {
        MakeQuestion();
        return;
    }
    cannotGiveQuestion("V1_LastChar: no word can be continued");
}

bool GameLastChar::ask(std::size_t index) {
    const std::string word = qList[index];
    const std::string end = lastChar(word);
    std::optional<std::string> right = continuation(end, {word});
    if (!right) return false;
    std::optional<std::string> third;
    if (lv != 1) {
        // The answer is never its own third word, nor the question word.
        third = continuation(lastChar(*right), {word, *right});
        if (!third) return false;
    }
    // Wrong answers are words that could not follow the question word, not even by the way the
    // syllable is said at a word's start, and not the third word.
    const std::string spokenEnd = spokenAtWordStart(end);
    std::vector<std::string> pool;
    for (std::size_t i = 0; i < qList.size(); ++i)
        if (i != index && firstChar(qList[i]) != end && (spokenEnd.empty() || firstChar(qList[i]) != spokenEnd) &&
            qList[i] != third &&
            std::find(pool.begin(), pool.end(), qList[i]) == pool.end())
            pool.push_back(qList[i]);
    if (pool.size() < 3) return false;

    qString = word;
    qList.erase(qList.begin() + static_cast<std::ptrdiff_t>(index));
    qStrList = utf8::characters(qString);
    if (Ques) Ques->set(qString);
    answer = *right;
    answers.push_back(answer);
    if (answerText) answerText->set(answer);
    if (third && hard3rdText) hard3rdText->set(*third);
    for (int n = 0; n < 3; ++n) {
        const std::int32_t k = draw(pool.size());
        answers.push_back(pool[k]);
        pool.erase(pool.begin() + k);
    }
    ShuffleAnswers();
    return true;
}

std::string GameLastChar::questionAloud() const {
    const Text* third = hard3rdText.get();
    return spokenChoice(lv == 1 || !third ? qString : qString + " 빈칸 " + third->text());
}

void GameLastChar::lightUp() {
    if (QAAnim) QAAnim->Play("AAnim");
    WordQuizRound::lightUp();
}

void GameLastChar::settle() {
    if (QAAnim) QAAnim->Play("AIdle");
}

}  // namespace sb
