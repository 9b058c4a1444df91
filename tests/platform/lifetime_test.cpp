#include "platform/lifetime_table.hpp"
#include "support/world_fixture.hpp"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sb {
namespace {

using ::testing::ElementsAreArray;

// A freed slot is handed out again; a mark taken before sees it as gone, whatever comes after.
TEST(LifetimeTable, AReusedSlotNeverReadsAsItsEarlierThing) {
    auto table = std::make_shared<LifetimeTable>();
    const auto first = table->begin();
    table->end(first.slot);
    const auto second = table->begin();
    EXPECT_EQ(second.slot, first.slot);
    EXPECT_FALSE(table->holds(first));
    EXPECT_TRUE(table->holds(second));
    table->close();
    EXPECT_FALSE(table->holds(second)) << "a closed table holds nothing";
}

// With an 8-bit generation a slot serves 255 things, then is retired rather than starting over,
// so no mark ever reads a later thing as its own.
TEST(LifetimeTable, ASlotWhoseGenerationWouldWrapIsRetired) {
    auto table = std::make_shared<BasicLifetimeTable<std::uint8_t>>();
    std::vector<BasicLifetimeTable<std::uint8_t>::Mark> marks;
    for (int i = 0; i < 255; ++i) {
        marks.push_back(table->begin());
        ASSERT_EQ(marks.back().slot, 0u) << i;
        table->end(marks.back().slot);
    }
    const auto fresh = table->begin();
    EXPECT_EQ(fresh.slot, 1u);
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_FALSE(table->holds(marks[i])) << i;
    EXPECT_TRUE(table->holds(fresh));
}

struct Named : Component {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
};

class LifetimeTest : public test::WorldTest {};

// Objects and components made after a destroy take the freed slots; the old handles stay empty.
TEST_F(LifetimeTest, HandlesToDestroyedThingsStayEmptyWhenTheirSlotsServeNewOnes) {
    struct Made {
        std::vector<Ref<Object>> objects;
        std::vector<Ref<Named>> components;
    };
    auto make = [&](const std::string& prefix, int n) {
        Made made;
        for (int i = 0; i < n; ++i) {
            Object& o = world().create(prefix + std::to_string(i));
            made.objects.emplace_back(&o);
            made.components.emplace_back(&o.addComponent<Named>(prefix));
        }
        return made;
    };
    const Made old = make("old", 20);
    for (auto& r : old.objects) r->destroy();
    frames(1);
    const Made fresh = make("new", 40);
    for (std::size_t i = 0; i < old.objects.size(); ++i) {
        EXPECT_FALSE(old.objects[i]) << i;
        EXPECT_FALSE(old.components[i]) << i;
        EXPECT_FALSE(Ref<Component>(old.components[i])) << i;
    }
    for (std::size_t i = 0; i < fresh.objects.size(); ++i) {
        EXPECT_EQ(fresh.objects[i]->name(), "new" + std::to_string(i));
        EXPECT_EQ(fresh.components[i]->name, "new");
        EXPECT_EQ(Ref<Component>(fresh.components[i]).get(), fresh.components[i].get());
    }
}

// Touches another object through a handle when it is freed, as a routine's guard may.
struct TogglesOnFree : Component {
    Ref<Object> other;
    ~TogglesOnFree() override {
        if (other) other->setActive(false);
    }
};

struct Journal : Behaviour {
    std::vector<std::string>* seen = nullptr;
    void onDisable() override { seen->push_back("onDisable"); }
    void onDestroy() override { seen->push_back("onDestroy"); }
};

// The world's end runs no hook, even one a destructor would set off through a handle, and
// handles kept past the world read empty.
TEST_F(LifetimeTest, AWorldEndsSilentlyAndHandlesKeptPastItReadEmpty) {
    std::vector<std::string> seen;
    Object& first = world().create("first");
    Object& second = world().create("second");
    second.addComponent<Journal>().seen = &seen;
    first.addComponent<TogglesOnFree>().other = Ref<Object>(&second);
    Ref<Object> kept(&second);
    frames(1);

    hw_.world.reset();
    EXPECT_THAT(seen, ::testing::IsEmpty());
    EXPECT_FALSE(kept);
}

// The first component is kept in place and later ones on the heap: removing any of three keeps
// the others in the order they were added, and lookups still find them.
TEST_F(LifetimeTest, RemovingAnyOfSeveralComponentsKeepsTheOthersInOrder) {
    for (int removed = 0; removed < 3; ++removed) {
        Object& o = world().create("host");
        std::vector<Ref<Named>> parts;
        for (const char* n : {"a", "b", "c"}) parts.emplace_back(&o.addComponent<Named>(n));
        world().destroy(*parts[removed]);
        frames(1);
        std::vector<std::string> left, expected;
        for (auto& c : o.components()) left.push_back(static_cast<Named&>(*c).name);
        for (int i = 0; i < 3; ++i)
            if (i != removed) expected.push_back(std::string(1, static_cast<char>('a' + i)));
        EXPECT_THAT(left, ElementsAreArray(expected)) << removed;
        EXPECT_FALSE(parts[removed]) << removed;
        EXPECT_EQ(o.getComponent<Named>()->name, expected.front()) << removed;
        o.destroy();
        frames(1);
    }
}

}  // namespace
}  // namespace sb
