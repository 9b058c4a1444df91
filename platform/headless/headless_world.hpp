#pragma once
#include "platform/headless/recording_audio.hpp"
#include "platform/headless/recording_speech.hpp"
#include "platform/headless/scripted_http_client.hpp"
#include "platform/world.hpp"

#include <filesystem>
#include <memory>

namespace sb {

struct HeadlessOptions {
    std::filesystem::path dataDir;           // empty: a fresh folder under the system temp folder
    std::unique_ptr<Random> random;          // empty: seeded with SEED
    std::uint64_t seed = 1;
    std::unique_ptr<Clock> clock;            // empty: a fixed clock
    std::unique_ptr<Resources> resources;    // empty: the shipped resources
    std::unique_ptr<HttpClient> http;        // empty: a ScriptedHttpClient
    std::unique_ptr<Notifier> notifier;      // empty: a RecordingNotifier
    std::unique_ptr<Speech> speech;          // empty: a RecordingSpeech
    bool echoLog = false;
    const char* vfs = nullptr;               // the preference store's SQLite file layer; null: the default
};

// A world with no window: recorded audio, URLs and log, scripted web replies; preferences in
// the data folder.
struct HeadlessWorld {
    std::unique_ptr<World> world;
    RecordingAudio* audio = nullptr;
    RecordingUrlOpener* urls = nullptr;
    RecordingNotifier* notifications = nullptr;
    RecordingLog* log = nullptr;
    ScriptedHttpClient* http = nullptr;      // nullptr when a real client was given
    RecordingSpeech* speech = nullptr;       // nullptr when a real speech was given
    std::filesystem::path dataDir;
};

HeadlessWorld makeHeadlessWorld(HeadlessOptions options = {});

}  // namespace sb
