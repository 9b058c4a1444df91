#include "services/read_aloud.hpp"

#include "platform/world.hpp"
#include "services/comfort_settings.hpp"

namespace sb {

void ReadAloud::awake() { world().setInstance(this); }

void ReadAloud::update() {
    if (Speech* speech = world().speech())
        while (auto sound = speech->takeSound()) world().audio().queueVoice(*sound);
}

void ReadAloud::Say(const std::string& text) {
    Stop();
    if (text.empty() || !readComfort(world().preferences(), comfort::readAloud) || !available(world())) return;
    world().speech()->say(text);
}

void ReadAloud::Stop() {
    if (Speech* speech = world().speech()) speech->stop();
    world().audio().stopVoice();
}

ReadAloud* ReadAloud::of(World& world) { return world.instance<ReadAloud>(); }

bool ReadAloud::available(World& world) {
    Speech* speech = world.speech();
    return speech && speech->hasKoreanVoice();
}

}  // namespace sb
