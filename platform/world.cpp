#include "platform/world.hpp"

#include "platform/edge_pin.hpp"
#include "platform/prefetch_ahead.hpp"

#include <algorithm>
#include <stdexcept>

namespace sb {
namespace {

// Time comparisons allow for the rounding of summed frame times (30 frames of 1/60 s make 0.5 s).
constexpr double kTimeSlack = 1e-6;

template <class F>
void guarded(World& world, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // A failing step stops there; the screen stays as it was and the app goes on.
        world.log().line(std::string(what) + " stopped: " + e.what());
    }
}

}  // namespace

template <class F>
void World::guardedStep(Behaviour& b, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log().line(std::string(what) + " stopped: " + e.what());
        tellFailed(b, e);
    }
}

void World::tellFailed(Behaviour& b, const std::exception& error) {
    if (!b.alive()) return;
    guarded(*this, "failed", [&] { b.failed(error); });
}

World::World(Facilities facilities) : facilities_(std::move(facilities)) {
    if (!facilities_.resources) facilities_.resources = shippedResources();
    if (!facilities_.log) facilities_.log = std::make_unique<RecordingLog>();
    if (!facilities_.random) facilities_.random = std::make_unique<SeededRandom>(1);
    if (!facilities_.clock) facilities_.clock = std::make_unique<SystemClock>();
    if (!facilities_.urls) facilities_.urls = std::make_unique<RecordingUrlOpener>();
    if (!facilities_.notifier) facilities_.notifier = std::make_unique<RecordingNotifier>();
    if (!facilities_.preferences) facilities_.preferences = std::make_unique<SqlitePreferenceStore>(":memory:");
    if (!facilities_.audio) throw std::invalid_argument("a world needs an audio facility");
    if (!facilities_.files) throw std::invalid_argument("a world needs a data folder");
    events_ = std::make_unique<EventSystem>();
    pictures_ = std::make_unique<Pictures>(*facilities_.resources);
    physics_ = std::make_unique<PhysicsWorld>();
}

World::~World() {
    // Teardown frees silently: hooks belong to the running app (applicationQuit), not to cleanup.
    // Every handle reads empty before anything is freed, so what a destructor still reaches
    // through one is left alone; then the tree goes in one walk.
    lifetimes_->close();
    freeInOrder(roots_);
    graveyard_.clear();
    componentGraveyard_.clear();
}

void World::frame(float deltaTime) {
    time_.frameCount++;
    time_.unscaledDeltaTime = deltaTime;
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += deltaTime;

    phase_ = Phase::Input;
    input_.beginFrame();
    guarded(*this, "input", [&] { events_->handle(*this); });

    phase_ = Phase::Update;
    // Behaviours added during this step first run in the next frame: they are listed past N.
    const std::size_t n = behaviours_.size();
    startNew();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 16 < n && behaviours_[i + 16]) prefetchLines(behaviours_[i + 16]);
        Behaviour* b = behaviours_[i];
        // live_ holds exactly while the behaviour is enabled on an active object.
        if (b && b->started_ && b->live_) guardedStep(*b, "update", [&] { b->update(); });
    }

    phase_ = Phase::Timed;
    runTimed();

    phase_ = Phase::Draw;
    if (drawer_) guarded(*this, "draw", [&] { drawer_(*this); });

    phase_ = Phase::EndOfFrame;
    runEndOfFrame();

    phase_ = Phase::Destroy;
    flushDestroyed();
    phase_ = Phase::Between;
    applySceneChange();
}

void World::startNew() {
    if (toStart_.empty()) return;
    // Those that became live during this step start next frame, as behaviours added now do.
    std::vector<Behaviour*> due = std::move(toStart_);
    toStart_.clear();
    std::sort(due.begin(), due.end(), [](Behaviour* a, Behaviour* b) { return a->slot_ < b->slot_; });
    for (Behaviour* b : due)
        if (!b->started_ && b->live_ && b->alive()) {
            b->started_ = true;
            guardedStep(*b, "start", [&] { b->start(); });
        }
}

void World::listTimed(Behaviour& b) {
    if (b.timedSlot_ != Behaviour::kUnlisted) return;
    if (!timed_.empty() && (!timed_.back() || timed_.back()->slot_ > b.slot_)) timedUnsorted_ = true;
    b.timedSlot_ = timed_.size();
    timed_.push_back(&b);
}

void World::sortTimed() {
    if (!timedUnsorted_) return;
    std::erase(timed_, nullptr);
    std::sort(timed_.begin(), timed_.end(), [](Behaviour* a, Behaviour* b) { return a->slot_ < b->slot_; });
    for (std::size_t i = 0; i < timed_.size(); ++i) timed_[i]->timedSlot_ = i;
    timedUnsorted_ = false;
}

void World::prefetchTimed(std::size_t i, std::size_t n) const {
    // A step reads the behaviour, its list of routines, the first routine and that routine's
    // frame, each found through the one before; each is asked for a few steps before it is needed.
    auto at = [&](std::size_t ahead) -> const Behaviour* { return i + ahead < n ? timed_[i + ahead] : nullptr; };
    if (const Behaviour* b = at(32)) prefetchLines(b);
    if (const Behaviour* b = at(24); b && !b->routines_.empty()) prefetchLine(b->routines_.data());
    if (const Behaviour* b = at(16); b && !b->routines_.empty()) prefetchLine(b->routines_.front().get());
    if (const Behaviour* b = at(8); b && !b->routines_.empty()) {
        const char* frame = static_cast<const char*>(b->routines_.front()->routine.handle().address());
        prefetchLine(frame);
        prefetchLine(frame + 63);
    }
}

void World::runTimed() {
    const std::int64_t frame = time_.frameCount;
    const double now = time_.time + kTimeSlack;
    sortTimed();
    // Index loops: resumed routines may add behaviours and routines, which wait for later frames.
    // Those left with nothing to wait for leave the list as it is walked.
    std::size_t kept = 0;
    const std::size_t n = timed_.size();
    for (std::size_t i = 0; i < n; ++i) {
        prefetchTimed(i, n);
        Behaviour* b = timed_[i];
        if (!b) continue;
        for (std::size_t k = 0; k < b->routines_.size(); ++k) {
            Behaviour::Running& r = *b->routines_[k];
            if (r.killed || r.running || r.routine.finished()) continue;
            Wait& w = r.routine.handle().promise().wait;
            if (w.sinceFrame >= frame) continue;
            bool due = false;
            switch (w.kind) {
            case Wait::Kind::NextFrame: due = true; break;
            case Wait::Kind::Seconds: due = now >= w.untilTime; break;
            case Wait::Kind::Until: guarded(*this, "routine", [&] { due = w.condition(); }); break;
            default: break;
            }
            if (due) b->resume(r);
        }
        if (!b->delayed_.empty()) {
            std::vector<std::function<void()>> dueCalls;
            std::erase_if(b->delayed_, [&](Behaviour::DelayedCall& c) {
                if (c.sinceFrame >= frame || now < c.dueTime) return false;
                dueCalls.push_back(std::move(c.call));
                return true;
            });
            for (auto& call : dueCalls)
                if (b->alive()) guardedStep(*b, "delayed call", call);
        }
        b->sweepRoutines();
        if (timed_[i] != b) continue;  // destroyed by its own step
        if (b->routines_.empty() && b->delayed_.empty()) {
            b->timedSlot_ = Behaviour::kUnlisted;
        } else {
            b->timedSlot_ = kept;
            timed_[kept++] = b;
        }
    }
    for (std::size_t i = n; i < timed_.size(); ++i)
        if (Behaviour* b = timed_[i]) {
            b->timedSlot_ = kept;
            timed_[kept++] = b;
        }
    timed_.resize(kept);
    for (std::size_t i = 0; i < tickers_.size(); ++i) tickers_[i]->tick(time_.deltaTime);
    guarded(*this, "physics", [&] { physics_->step(time_.deltaTime); });
    for (auto& d : timedDestroys_)
        if (d.target && now >= d.dueTime) markForDestroy(*d.target);
    std::erase_if(timedDestroys_, [&](TimedDestroy& d) { return !d.target || now >= d.dueTime; });
}

void World::runEndOfFrame() {
    if (!endOfFrameWaits_) return;
    endOfFrameWaits_ = false;
    sortTimed();
    std::vector<std::pair<Behaviour*, Behaviour::Running*>> waiting;
    for (Behaviour* b : timed_) {
        if (!b || !b->alive()) continue;
        for (auto& r : b->routines_)
            if (!r->killed && !r->routine.finished() && r->routine.handle().promise().wait.kind == Wait::Kind::EndOfFrame)
                waiting.emplace_back(b, r.get());
    }
    // Each waiting routine resumes once; one that waits for the end of frame again resumes next frame.
    for (auto [b, r] : waiting)
        if (b->alive() && !r->killed && !r->routine.finished() &&
            r->routine.handle().promise().wait.kind == Wait::Kind::EndOfFrame)
            b->resume(*r);
}

Object& World::create(const std::string& name, Object* parent) {
    std::unique_ptr<Object> owned(new (*this) Object(*this, name));
    Object& o = *owned;
    o.parent_ = parent;
    o.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    return o;
}

Object& World::spawn(const Template& t, Object* parent) {
    if (!t) throw std::invalid_argument("spawn: the template " + t.name + " has no builder");
    BuildScope scope(*this);
    Object& root = create(t.name, parent);
    t.build(root);
    return root;
}

template <class F>
void World::forEachActive(const F& f) const {
    std::vector<Object*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy_ || !o->alive()) continue;
        if (f(*o)) return;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

Object* World::find(const std::string& name) const {
    Object* hit = nullptr;
    forEachActive([&](Object& o) { return o.name_ == name ? (hit = &o, true) : false; });
    return hit;
}

Object* World::findWithTag(const std::string& tag) const {
    Object* hit = nullptr;
    forEachActive([&](Object& o) { return o.tag_ == tag ? (hit = &o, true) : false; });
    return hit;
}

std::vector<Object*> World::findAllWithTag(const std::string& tag) const {
    std::vector<Object*> hits;
    forEachActive([&](Object& o) {
        if (o.tag_ == tag) hits.push_back(&o);
        return false;
    });
    return hits;
}

std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (auto& r : roots_)
        if (r->alive()) out.push_back(r.get());
    return out;
}

void World::dontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

void World::registerComponent(Component& c) {
    auto* b = c.asBehaviour();
    if (!b) return;
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    if (buildDepth_ > 0) pendingAwake_.push_back(Ref<Component>(&c));
    else if (c.object().activeInHierarchy()) awaken(*b);
}

void World::awaken(Behaviour& b) {
    if (!b.awoken_) {
        b.awoken_ = true;
        guardedStep(b, "awake", [&] { b.awake(); });
    }
    if (b.alive() && b.enabled() && b.object().activeInHierarchy() && !b.live_) {
        b.live_ = true;
        if (!b.started_) toStart_.push_back(&b);
        guardedStep(b, "onEnable", [&] { b.onEnable(); });
    }
}

void World::activate(Object& object) {
    std::vector<Behaviour*> list;
    for (auto& c : object.components_)
        if (auto* b = c->asBehaviour()) list.push_back(b);
    for (Behaviour* b : list) {
        if (!object.activeInHierarchy_) return;
        // Inside a build scope a fresh behaviour waits until its whole subtree is wired.
        if (buildDepth_ > 0 && !b->awoken_) continue;
        awaken(*b);
    }
}

void World::deactivate(Object& object) {
    for (auto& c : object.components_)
        if (auto* b = c->asBehaviour()) halt(*b);
}

void World::halt(Behaviour& b) {
    b.stopAllRoutines();
    if (b.live_) {
        b.live_ = false;
        guarded(*this, "onDisable", [&] { b.onDisable(); });
    }
}

void World::finish(Behaviour& b) {
    halt(b);
    if (b.awoken_) guarded(*this, "onDestroy", [&] { b.onDestroy(); });
}

World::BuildScope::BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ > 0) return;
    // Awake and onEnable in the order the components were added, once all fields are set.
    for (std::size_t i = 0; i < world_.pendingAwake_.size(); ++i) {
        Component* c = world_.pendingAwake_[i].get();
        if (!c || !c->object().activeInHierarchy()) continue;
        world_.awaken(static_cast<Behaviour&>(*c));
    }
    world_.pendingAwake_.clear();
}

void World::markForDestroy(Object& object) {
    if (object.alive()) toDestroy_.push_back({&object, object.lifetime().mark()});
}

void World::scheduleDestroy(Object& object, float delay) {
    timedDestroys_.push_back({time_.time + delay, Ref<Object>(&object)});
}

void World::destroy(Component& component) {
    if (component.alive()) componentsToDestroy_.push_back(Ref<Component>(&component));
}

void World::removeComponent(Component& component) {
    if (auto* b = component.asBehaviour()) {
        finish(*b);
        forget(*b);
    }
    component.lifetime_.end();
    componentGraveyard_.push_back(component.object().components_.take(component));
}

HttpClient& World::http() {
    if (!facilities_.http) throw std::logic_error("this world has no HTTP client; give Facilities::http one");
    return *facilities_.http;
}

void World::destroyImmediate(Object& object) {
    if (!object.alive()) return;
    kill(object);
    compactTree(Freeing::EndOfFrame);
}

void World::forget(Behaviour& b) {
    if (b.slot_ != Behaviour::kUnlisted) {
        behaviours_[b.slot_] = nullptr;
        b.slot_ = Behaviour::kUnlisted;
        ++behaviourHoles_;
    }
    if (b.timedSlot_ != Behaviour::kUnlisted) {
        timed_[b.timedSlot_] = nullptr;
        b.timedSlot_ = Behaviour::kUnlisted;
    }
}

void World::kill(Object& object) {
    if (object.dying_) return;
    // Hooks first (children before parents), then every lifetime ends at once.
    // One list reused from kill to kill (a hook that destroys more gets a fresh one).
    std::vector<Object*> subtree = std::move(killScratch_);
    subtree.assign(1, &object);
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& c : subtree[i]->children_)
            if (!c->dying_) subtree.push_back(c.get());
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        for (auto& c : o->components_)
            if (auto* b = c->asBehaviour()) finish(*b);
    }
    for (Object* o : subtree) {
        o->dying_ = true;
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) {
            if (auto* b = c->asBehaviour()) forget(*b);
            c->lifetime_.end();
        }
        o->lifetime_.end();
    }
    killScratch_ = std::move(subtree);
    if (Object* parent = object.parent_) {
        if (!parent->listedForCompaction_) toCompact_.push_back(parent);
        parent->listedForCompaction_ = true;
    } else {
        rootsToCompact_ = true;
    }
}

void World::compactTree(Freeing freeing) {
    // A destroyed parent's list goes whole with the parent; set aside first, since freeing may
    // reach it through another list.
    for (Object* parent : toCompact_)
        if (parent->dying_) parent->listedForCompaction_ = false;
    std::erase_if(toCompact_, [](Object* parent) { return parent->dying_; });
    auto drop = [&](std::vector<std::unique_ptr<Object>>& list) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            prefetchAhead(i, list.size(), [&](std::size_t j) { return list[j].get(); });
            std::unique_ptr<Object>& o = list[i];
            if (!o->dying_) {
                if (kept != i) list[kept] = std::move(o);
                ++kept;
            } else if (freeing == Freeing::EndOfFrame) {
                graveyard_.push_back(std::move(o));
            } else {
                o.reset();
            }
        }
        list.resize(kept);
    };
    for (Object* parent : toCompact_) {
        parent->listedForCompaction_ = false;
        drop(parent->children_);
    }
    toCompact_.clear();
    if (rootsToCompact_) drop(roots_);
    rootsToCompact_ = false;
}

void World::flushDestroyed() {
    // The lists go before the destroyed things are freed: a large block freed after many small
    // ones makes the allocator sort all of them at once.
    {
        std::deque<Doomed> pending;
        pending.swap(toDestroy_);
        for (std::size_t i = 0; i < pending.size(); ++i) {
            prefetchAhead(i, pending.size(), [&](std::size_t j) {
                return lifetimes_->holds(pending[j].mark) ? pending[j].object : nullptr;
            });
            if (lifetimes_->holds(pending[i].mark)) kill(*pending[i].object);
        }
    }
    {
        auto components = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& r : components)
            if (Component* c = r.get()) removeComponent(*c);
    }
    std::erase_if(toStart_, [](Behaviour* b) { return !b->alive(); });
    // This is the end of the frame: what is destroyed is freed as it leaves the tree.
    compactTree(Freeing::Now);
    if (behaviourHoles_ * 2 > behaviours_.size()) {
        std::erase(behaviours_, nullptr);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
        behaviourHoles_ = 0;
    }
    graveyard_.clear();
    componentGraveyard_.clear();
}

void World::addScene(Scene scene) { scenes_.push_back(std::move(scene)); }

std::optional<int> World::sceneIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

void World::loadScene(const std::string& name) {
    auto index = sceneIndexOf(name);
    if (!index) throw std::invalid_argument("no scene named " + name);
    pendingScene_ = *index;
}

void World::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()))
        throw std::invalid_argument("no scene at build index " + std::to_string(buildIndex));
    pendingScene_ = buildIndex;
}

void World::applySceneChange() {
    if (!pendingScene_) return;
    if (phase_ != Phase::Between) throw std::logic_error("a scene change is applied between frames only");
    int index = *pendingScene_;
    pendingScene_.reset();
    loadNow(index);
}

void World::loadNow(int index) {
    {
        std::vector<Object*> leaving;
        for (std::size_t i = 0; i < roots_.size(); ++i) {
            // Only the flags at the head of each root are read here, so the walk asks further ahead.
            if (i + 32 < roots_.size()) prefetchHead(roots_[i + 32].get());
            if (!roots_[i]->persistent_ && roots_[i]->alive()) leaving.push_back(roots_[i].get());
        }
        for (std::size_t i = 0; i < leaving.size(); ++i) {
            prefetchAhead(i, leaving.size(), [&](std::size_t j) { return leaving[j]; });
            kill(*leaving[i]);
        }
    }
    flushDestroyed();
    onDemand_.clear();
    sceneName_ = scenes_[index].name;
    sceneIndex_ = index;
    BuildScope scope(*this);
    scenes_[index].build(*this);
}

void World::buildOnDemand(const std::string& name, std::function<void()> build) { onDemand_[name] = std::move(build); }

bool World::buildNamed(const std::string& name) {
    auto it = onDemand_.find(name);
    if (it == onDemand_.end()) return false;
    std::function<void()> build = std::move(it->second);
    onDemand_.erase(it);
    build();
    return true;
}

void World::quit() { quitRequested_ = true; }

void World::setScreenSize(Vec2 pixels) {
    screen_ = pixels;
    const Vec2 canvas = canvasSizeFor(pixels);
    if (canvas == canvas_) return;
    canvas_ = canvas;
    for (const auto& root : roots_) followPins(*root);
}

void World::applicationQuit() {
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
        if (b && b->alive() && b->awoken_) guarded(*this, "onApplicationQuit", [&] { b->onApplicationQuit(); });
    preferences().flush();
}

void World::addTicker(Ticker* ticker) { tickers_.push_back(ticker); }

void World::removeTicker(Ticker* ticker) { std::erase(tickers_, ticker); }

}  // namespace sb
