#pragma once
#include "platform/appearance.hpp"
#include "platform/audio.hpp"
#include "platform/behaviour.hpp"
#include "platform/clock.hpp"
#include "platform/data_folder.hpp"
#include "platform/debug_log.hpp"
#include "platform/http_client.hpp"
#include "platform/input.hpp"
#include "platform/notifier.hpp"
#include "platform/object.hpp"
#include "platform/object_pool.hpp"
#include "platform/physics.hpp"
#include "platform/pictures.hpp"
#include "platform/preferences.hpp"
#include "platform/random.hpp"
#include "platform/resources.hpp"
#include "platform/speech.hpp"
#include "platform/time.hpp"
#include "platform/ui_events.hpp"
#include "platform/url_opener.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace sb {

class TextMeasure;
class World;

// The facilities behaviours reach; each has a real implementation and a test double.
struct Facilities {
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<DataFolder> files;
    std::unique_ptr<DebugLog> log;
    std::unique_ptr<Random> random;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<HttpClient> http;  // optional: only worlds that talk to a service need one
    std::unique_ptr<Speech> speech;    // optional: a world without one reads nothing aloud
};

// A template: a function that builds a fresh subtree under the root it is given.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

struct Scene {
    std::string name;
    std::function<void(World&)> build;
};

// Things the world runs in step 3 of the frame, registered by interface components
// (animation players, tweens) without the world knowing them.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void tick(float deltaTime) = 0;
};

// Everything one running app (or one test) has: the tree, the clock, the random source,
// the facilities and the scenes. Tests create a fresh one.
class World {
public:
    explicit World(Facilities facilities);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The frame, in this order: input and presses; start and update; timed routines, delayed
    // calls, animations, the physics step; draw; end-of-frame routines; destruction; a queued
    // scene change.
    void frame(float deltaTime);
    void setDrawer(std::function<void(World&)> drawer) { drawer_ = std::move(drawer); }

    // Objects.
    Object& create(const std::string& name, Object* parent = nullptr);
    Object& spawn(const Template& t, Object* parent);
    Object* find(const std::string& name) const;
    Object* findWithTag(const std::string& tag) const;
    std::vector<Object*> findAllWithTag(const std::string& tag) const;
    std::vector<Object*> roots() const;
    // Keeps OBJECT (a root) alive across scene changes.
    void dontDestroyOnLoad(Object& object);
    // Destroys at once: gone from the tree and from lookups now; memory freed at the end of the frame.
    void destroyImmediate(Object& object);
    // Removes one component from its object at the end of the frame; the object stays.
    void destroy(Component& component);

    // The class-wide instance of a manager kind: one per world, empty in a fresh world and
    // again once the registered component is gone (its scene was left, say).
    template <class T>
    T* instance() const {
        auto it = instances_.find(typeid(T));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void setInstance(T* component) {
        instances_[typeid(T)] = Ref<Component>(component);
    }

    // Scenes: registered in build order; a load is queued and applied between frames.
    void addScene(Scene scene);
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    // Applies a queued scene change now (between frames only).
    void applySceneChange();
    const std::string& sceneName() const { return sceneName_; }
    int sceneIndex() const { return sceneIndex_; }
    std::optional<int> sceneIndexOf(const std::string& name) const;

    // Subtrees the scene builds the first time they are needed (a game's screen), by the name of
    // their root. A lookup by path that finds no such object builds it; a scene change drops them.
    void buildOnDemand(const std::string& name, std::function<void()> build);
    // Builds the subtree waiting under NAME; false if none waits.
    bool buildNamed(const std::string& name);

    // A build scope holds back awake and onEnable until the whole subtree is built and wired.
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Asks the app to end; the app loop then runs applicationQuit() once.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void applicationQuit();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Resources& resources() { return *facilities_.resources; }
    Pictures& pictures() { return *pictures_; }
    Audio& audio() { return *facilities_.audio; }
    PreferenceStore& preferences() { return *facilities_.preferences; }
    DataFolder& files() { return *facilities_.files; }
    DebugLog& log() { return *facilities_.log; }
    Random& random() { return *facilities_.random; }
    Clock& clock() { return *facilities_.clock; }
    UrlOpener& urls() { return *facilities_.urls; }
    Notifier& notifier() { return *facilities_.notifier; }
    // The rigid bodies and ray casts; stepped in step 3 of the frame, after the tickers.
    PhysicsWorld& physics() { return *physics_; }
    // Throws std::logic_error when this world was made without one.
    HttpClient& http();
    // None when this world was made without one.
    Speech* speech() { return facilities_.speech.get(); }
    // Sentences for the person using the app that no screen asked for (a damaged store, a
    // folder that cannot be written). A notice box takes them when it can show them, so each
    // is shown once.
    void tellUser(std::string sentence) { userNotices_.push_back(std::move(sentence)); }
    std::vector<std::string> takeUserNotices() { return std::exchange(userNotices_, {}); }
    Appearance& appearance() { return appearance_; }
    const Appearance& appearance() const { return appearance_; }
    // How the backend sets text, for pages that size themselves to their text before it is drawn;
    // none in a world without a drawing backend (behaviour tests, the build without the desktop
    // backends), which then estimates. MEASURE must outlive its use, or be taken back with null.
    TextMeasure* textMeasure() const { return textMeasure_; }
    void setTextMeasure(TextMeasure* measure) { textMeasure_ = measure; }
    // The screen in pixels, and the canvas it shows (canvasSizeFor): 1080 units wide, taller
    // than 1920 on screens taller than 9:16. A new canvas size has every pinned object follow it.
    Vec2 screenSize() const { return screen_; }
    Vec2 canvasSize() const { return canvas_; }
    void setScreenSize(Vec2 pixels);

    // Tickers run in step 3 in registration order.
    void addTicker(Ticker* ticker);
    void removeTicker(Ticker* ticker);

    // Which step of the frame runs now, for guards and for routine bookkeeping.
    enum class Phase { Between, Input, Update, Timed, Draw, EndOfFrame, Destroy };
    Phase phase() const { return phase_; }

private:
    friend class Object;
    friend class Component;
    friend class Behaviour;
    void registerComponent(Component& c);
    void activate(Object& object);
    void deactivate(Object& object);
    // A behaviour leaving the frame: its routines stop, and it hears onDisable if it was live.
    void halt(Behaviour& b);
    // A behaviour going for good: halted, then onDestroy if it ever woke.
    void finish(Behaviour& b);
    void awaken(Behaviour& b);
    // Runs F, a step of B; a throw is logged and B is told through its failed() hook.
    template <class F>
    void guardedStep(Behaviour& b, const char* what, F&& f);
    void tellFailed(Behaviour& b, const std::exception& error);
    void markForDestroy(Object& object);
    void scheduleDestroy(Object& object, float delay);
    // Runs the hooks of OBJECT's subtree and ends its lifetimes; it leaves its parent's list of
    // children when that list is next compacted, so destroying many siblings stays linear.
    void kill(Object& object);
    // Drops destroyed objects from their parents' lists, freeing them now or at the end of the frame.
    enum class Freeing { Now, EndOfFrame };
    void compactTree(Freeing freeing);
    void removeComponent(Component& component);
    // Takes B out of the frame's lists (its places become holes, compacted later).
    void forget(Behaviour& b);
    void listTimed(Behaviour& b);
    void sortTimed();
    void startNew();
    void flushDestroyed();
    void runTimed();
    // Asks for what the timed walk reads a few steps past step I of N.
    void prefetchTimed(std::size_t i, std::size_t n) const;
    void runEndOfFrame();
    void loadNow(int index);
    template <class F>
    void forEachActive(const F& f) const;
    std::vector<std::string> userNotices_;

    Facilities facilities_;
    // Before everything that holds objects or components, so it outlives them.
    std::shared_ptr<LifetimeTable> lifetimes_ = std::make_shared<LifetimeTable>();
    PoolsBySize pools_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<PhysicsWorld> physics_;
    Time time_;
    Input input_;
    Vec2 screen_{1080, 1920};
    TextMeasure* textMeasure_ = nullptr;
    Vec2 canvas_{kCanvasWidth, kCanvasHeight};
    Appearance appearance_;
    Phase phase_ = Phase::Between;
    std::vector<std::unique_ptr<Object>> roots_;
    // Every behaviour in registration order; destroyed ones leave holes until more than half are.
    std::vector<Behaviour*> behaviours_;
    std::size_t behaviourHoles_ = 0;
    // Behaviours that have routines or delayed calls, in registration order once sorted.
    std::vector<Behaviour*> timed_;
    bool timedUnsorted_ = false;
    bool endOfFrameWaits_ = false;  // some routine may be waiting for the end of the frame
    // Behaviours shown and enabled since the last start step that may not have started yet.
    std::vector<Behaviour*> toStart_;
    // Parents (and whether the roots) holding destroyed children to drop from their lists.
    std::vector<Object*> toCompact_;
    std::vector<Object*> killScratch_;
    bool rootsToCompact_ = false;
    std::vector<Ticker*> tickers_;
    // Objects to destroy at the end of the frame, each with the lifetime it had when marked; the
    // world outlives the list, so it needs no handles, which would share the table. In pieces
    // rather than one block, so that marking thousands never copies the list nor asks the
    // system for fresh pages.
    struct Doomed {
        Object* object;
        LifetimeTable::Mark mark;
    };
    std::deque<Doomed> toDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::unordered_map<std::type_index, Ref<Component>> instances_;
    struct TimedDestroy {
        double dueTime;
        Ref<Object> target;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Scene> scenes_;
    std::unordered_map<std::string, std::function<void()>> onDemand_;
    std::optional<int> pendingScene_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    bool quitRequested_ = false;
    std::function<void(World&)> drawer_;
    std::unique_ptr<EventSystem> events_;
};

}  // namespace sb
