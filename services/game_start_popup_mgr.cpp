#include "services/game_start_popup_mgr.hpp"

#include "platform/animation.hpp"
#include "platform/world.hpp"

namespace sb {
namespace {

constexpr const char* kInstructions[] = {
    "요일과 날짜를 맞춰보세요",
    "사진과 관계 없는 단어를 고르세요",
    "과일을 모두 찾아 터치하세요",
    "그림에 맞는 이름을 찾아주세요",
    "크기가 큰 것을 고르세요",
    "크기가 같은 것을 고르세요",
    "끝말잇기에 들어갈 단어를 찾으세요",
    "속담을 완성하는 동물을 고르세요",
    "문제에 알맞은 숫자를 골라보세요",
    "숫자를 선택하여 10을 만드세요",
    "자릿수에 알맞은 숫자를 고르세요",
    "다음 중 큰 수를 고르세요",
    "보기와 같은 그림을 고르세요",
    "모든 질문에 답을 해주세요",
    "물건과 알맞은 장소를 고르세요",
    "나타나는 그림이 아닌 것을 고르세요",
    "보기의 도형과 같은 도형을 고르세요",
    "보기 도형의 빈칸에 알맞은 도형을 고르세요",
    "그림의 일부를 보고 해당하는 단어를 고르세요",
    "다음 단어와 반대되는 뜻을 가진 단어를 고르세요",
    "다음 단어와 같은 뜻을 가진 단어를 고르세요",
    "곤충을 모두 찾아 터치하세요",
    "가려진 부분에 들어갈 의성어를 고르세요",
    "가려진 부분에 들어갈 의태어를 고르세요",
    "속담을 완성하는 문장을 고르세요",
    "다음과 일치하는 것을 고르세요",
    "끝말잇기 사이에 들어갈 단어를 고르세요",
};

constexpr const char* kGeneralTutorial = "문제의 정답이 적힌 버튼을 터치하세요";

}  // namespace

const char* GameStartPopUpMgr::instruction(int gameNo) {
    constexpr int count = sizeof(kInstructions) / sizeof(kInstructions[0]);
    return gameNo >= 1 && gameNo <= count ? kInstructions[gameNo - 1] : nullptr;
}

void GameStartPopUpMgr::SetGameTitle(int gameNo) {
    object().setActive(true);
    world().time().timeScale = 0;
    // Any other number keeps the popup up, time paused, with the text it showed before.
    if (const char* text = instruction(gameNo); text && popUpText) popUpText->set(text);
}

void GameStartPopUpMgr::GameStart() {
    if (tutoPopUpText) tutoPopUpText->set(kGeneralTutorial);
    object().setActive(false);
    world().time().timeScale = 1;
}

void GameStartPopUpMgr::StartTutorial() {
    if (startPopUp) startPopUp->setActive(false);
    if (Tutorial) Tutorial->setActive(true);
}

void GameStartPopUpMgr::TutoFruitText() {
    if (tutoPopUpText) tutoPopUpText->set("과일 그림을 모두 터치하세요");
}

void GameStartPopUpMgr::TutoInsectText() {
    if (tutoPopUpText) tutoPopUpText->set("곤충 그림을 모두 터치하세요");
}

void GameStartPopUp::awake() { world().time().timeScale = 0; }

void GameStartPopUp::update() {
    if (msgTxt) msgTxt->set(startMsg);
}

void GameStartPopUp::SetPopUpText(const std::string& txt) { startMsg = txt; }

void GameStartPopUp::StartPopUpTween() {
    if (auto* tween = object().getComponent<TweenPlayer>()) tween->play();
}

}  // namespace sb
