/*
 * Holds the fixed Korean wording, timing and picture names of a seated exercise routine, and the
 * safety note that goes with it. The steps stand in the order they are to be done, ten of 60
 * seconds each, 600 seconds in total.
 */
#include "activities/seated_routine.hpp"

namespace sb {

// The pieces join into one string, with a blank line between the points. The extern declaration in
// the header gives this constant external linkage; a namespace-level const without it would be
// visible in this source file alone.
const char* const kExerciseSafetyNote =
    "· 바퀴가 없는 튼튼한 의자에 앉아서 하세요.\n\n"
    "· 모든 동작은 천천히, 아프지 않을 만큼만 하세요.\n\n"
    "· 아프거나 어지러우면 바로 멈추고 쉬세요.\n\n"
    "· 수술을 받은 지 얼마 되지 않았거나 몸이 좋지 않으면 먼저 의사와 상의하세요.";

const std::vector<ExerciseStep>& seatedRoutine() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<ExerciseStep> steps = {
        {"숨 고르기",
         "의자에 깊숙이 앉아 허리를 펴고 두 발을 바닥에 붙이세요. 코로 천천히 숨을 들이마시고, 입으로 길게 "
         "내쉬세요.",
         60, "Activity/Exercise/breathe"},
        {"목 앞으로 숙이기",
         "턱을 가슴 쪽으로 천천히 당겼다가 제자리로 돌아오세요. 고개를 뒤로 젖히지는 마세요. 천천히 열 번 "
         "하세요.",
         60, "Activity/Exercise/neck_nod"},
        {"목 옆으로 기울이기",
         "귀를 어깨 쪽으로 천천히 기울여 다섯을 세고 돌아오세요. 반대쪽도 똑같이 하세요. 양쪽 다섯 번씩 "
         "하세요.",
         60, "Activity/Exercise/neck_tilt"},
        {"어깨 으쓱하기", "두 어깨를 귀 쪽으로 끌어올렸다가 힘을 빼고 툭 내려놓으세요. 열 번 하세요.", 60,
         "Activity/Exercise/shrug"},
        {"어깨 돌리기",
         "두 손끝을 어깨에 얹고 팔꿈치로 큰 원을 그리세요. 앞으로 다섯 번, 뒤로 다섯 번 돌리세요.", 60,
         "Activity/Exercise/shoulder_roll"},
        {"손목 돌리고 주먹 쥐기",
         "두 팔을 앞으로 뻗고 손목을 천천히 돌리세요. 이어서 주먹을 꼭 쥐었다가 활짝 펴기를 열 번 하세요.", 60,
         "Activity/Exercise/wrist"},
        {"팔 뻗어 등 펴기",
         "두 손을 깍지 끼고 팔을 위로 뻗어 등을 쭉 펴세요. 다섯을 세고 내리세요. 어깨가 불편하면 편한 "
         "높이까지만 올리세요. 다섯 번 하세요.",
         60, "Activity/Exercise/reach_up"},
        {"허리 돌리기",
         "왼손을 오른쪽 무릎에 얹고 몸을 오른쪽으로 천천히 돌려 다섯을 세세요. 반대쪽도 똑같이 하세요. 양쪽 "
         "다섯 번씩 하세요.",
         60, "Activity/Exercise/twist"},
        {"발목 운동",
         "두 발을 바닥에 둔 채 발끝을 들었다 내리고, 이어서 뒤꿈치를 들었다 내리세요. 열 번씩 하세요.", 60,
         "Activity/Exercise/ankle"},
        {"마무리 숨쉬기",
         "두 손을 배에 얹고 눈을 감아도 좋습니다. 숨을 천천히 들이마시고 길게 내쉬며 몸의 힘을 빼세요.", 60,
         "Activity/Exercise/breathe"},
    };
    return steps;
}

}  // namespace sb
