#include "games/pictures/choice_answer_relays.hpp"

#include "platform/object.hpp"

namespace sb {

void CheckSameName::awake() { myText = object().getComponentInChildren<Text>(); }

void CheckSameText::awake() { myText = object().getComponentInChildren<Text>(); }

}  // namespace sb
