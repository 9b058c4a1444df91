#pragma once
#include "platform/behaviour.hpp"

#include <string>

namespace sb {

class World;

// Reads texts aloud when the settings ask for it and a Korean voice is installed: one text at a
// time, a new one in place of the last. The speech is made away from the main thread; each frame
// hands what has been made so far to the audio's speech channel. The class-wide instance of its
// scene, on an object "ReadAloud".
class ReadAloud : public Behaviour {
public:
    void awake() override;
    void update() override;

    // Stops what is being said and, when reading aloud is on, starts saying TEXT.
    void Say(const std::string& text);
    void Stop();

    // The scene's instance, or none.
    static ReadAloud* of(World& world);
    // Whether texts can be read aloud here at all: a Korean voice is installed.
    static bool available(World& world);
};

}  // namespace sb
