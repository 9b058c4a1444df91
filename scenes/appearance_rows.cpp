#include "scenes/appearance_rows.hpp"

#include "scenes/settings_page.hpp"
#include "services/appearance_choice.hpp"

namespace sb {

void addAppearanceRows(World& world, Object& rows) {
    auto apply = [&world](int) { applyStoredAppearance(world); };
    addSettingRow(world, rows,
                  {.name = "textSizeRow",
                   .caption = "글자 크기",
                   .setting = comfort::textSize,
                   .choices = {{"보통", 0}, {"크게", 1}, {"아주 크게", 2}},
                   .note = "글자와 버튼의 글씨가 모든 화면에서 바로 커집니다.",
                   .applied = apply});
    addSettingRow(world, rows,
                  {.name = "contrastRow",
                   .caption = "또렷한 화면 (고대비)",
                   .setting = comfort::highContrast,
                   .choices = {{"보통", 0}, {"또렷하게", 1}},
                   .note = "글씨를 더 진하게, 버튼 색을 더 짙게 보여 드립니다.",
                   .applied = apply});
}

}  // namespace sb
