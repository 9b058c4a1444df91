#include "scenes/game_catalog.hpp"

#include "scenes/game_screens.hpp"

namespace sb {

const std::vector<GameGroup>& gameGroups() {
    static const std::vector<GameGroup> groups = {
        {"game1", "낱말 게임", "반대말, 비슷한 말, 흉내말", Area::Words,
         {{"QuizAntonym", "반대말 찾기", 20, true},
          {"QuizSynonym", "비슷한 말 찾기", 21, true},
          {"QuizEuisung", "소리 흉내말", 23, true},
          {"QuizEuitae", "모양 흉내말", 24, true}}},
        {"game2", "속담과 끝말잇기", "옛말과 말 잇기", Area::Words,
         {{"QuizSokDam", "속담 완성하기", 25, true},
          {"GameLastChar", "끝말잇기", 7, true, 1, 27},
          {"GameMonth", "날짜와 요일", 1, true}}},
        {"game2_1", "띠와 육십갑자", "열두 띠와 갑자", Area::Words,
         {{"GameGapja", "띠 맞추기", 26, true},
          {"GameGapjaHard", "육십갑자 맞추기", 26, true},
          {"GameGapjaSheet", "육십갑자 문제", 26, true}}},
        {"game2_2", "그림 게임", "그림을 보고 고르기", Area::Pictures,
         {{"GameChooseName", "이름 맞추기", 4, true},
          {"GameAllPos", "물건과 장소", 15, true},
          {"GameJudge", "그림 조각 찾기", 26, true},
          {"GamePartHard", "그림의 일부", 19, true}}},
        {"game2_3", "그림 게임 2", "같은 그림과 속담", Area::Pictures,
         {{"GameSameImageTest", "같은 그림 고르기", 13, true},
          {"GameSokdamAnimal", "속담 속 동물", 8, true},
          {"GamePartTotalSheet", "부분과 전체", 26, true}}},
        {"game3", "숫자 게임", "셈과 수 비교", Area::Numbers,
         {{"GameNumSelect", "알맞은 숫자", 9, true},
          {"GameMake10", "10 만들기", 10, true},
          {"GameMakeValue", "빈칸 숫자", 11, true},
          {"GameNumBig", "큰 수 고르기", 12, true}}},
        {"game4", "짝 맞추기", "같은 모양 찾기", Area::Matching,
         {{"GameSC", "같은 그림 찾기", 13, true},
          {"GamePieceEasy", "같은 도형 찾기", 17, true},
          {"SamePieceChecker", "빈칸 도형 찾기", 18, false, 2}}},
        {"game5", "기억력 게임", "보고 기억하기", Area::Matching,
         {{"DiffImageChecker", "안 나온 그림 찾기", 16, true},
          {"GameSC2_23", "기억하고 답하기", 14, true}}},
        {"game5_1", "크기 비교", "크고 작은 것", Area::Matching,
         {{"GameBigAnimal", "큰 것 고르기", 5, false},
          {"GameSameSize", "같은 크기 고르기", 6, false, 2}}},
        {"game6", "누르기 게임", "손가락으로 톡톡", Area::Touch,
         {{"GameFruit", "과일 찾기", 3, true},
          {"GameInsect", "곤충 찾기", 22, true},
          {"GameSC6", "반디 잡기", 0, true, 1, 0, "반디가 나타나면 사라지기 전에 눌러 잡으세요"}}},
    };
    return groups;
}

std::vector<GameInfo> playableGames() {
    std::vector<GameInfo> out;
    for (const GameGroup& g : gameGroups())
        for (const GameEntry& e : g.games)
            if (gameScreenBuilders().count(e.behaviour)) out.push_back({e.behaviour, e.title, g.area});
    return out;
}

}  // namespace sb
