#include "platform/camera.hpp"
#include "platform/physics.hpp"
#include "shell/small_behaviours/touch_effect.hpp"
#include "support/world_fixture.hpp"

namespace sb {
namespace {

// A play area at (100, -200) turned by 90 degrees, with the effect on it, and one body of a 3-D
// scene: a press that the main camera's ray takes to the body shows the effect at the play
// area, whatever else it hits or misses.
class TouchEffectTest : public test::WorldTest {
protected:
    TouchEffectTest() {
        Object& space = world().create("space");
        space.addComponent<WorldSpace>();
        world().create("Main Camera", &space).transform().localPosition = {0, 0, -20};
        world().find("Main Camera")->addComponent<Camera>();
        body_ = &world().create("body", &space);
        body_->addComponent<RigidBody>().useGravity = false;
        area_ = &world().create("playArea");
        area_->transform().localPosition = {100, -200, 0};
        area_->transform().localRotation = {0, 0, 90};
        area_->addComponent<TouchEffect>().particle = {"spark", [](Object&) {}};
    }
    void press(Vec2 at, bool down = true) {
        world().input().queue({down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerMove, at, ""});
        world().frame(test::kFrame);
    }
    int sparks() const {
        int n = 0;
        for (auto& c : area_->children()) n += c->alive() && c->name() == "spark";
        return n;
    }

    Object* body_ = nullptr;
    Object* area_ = nullptr;
};

TEST_F(TouchEffectTest, APressThatReachesABodyShowsTheEffectAtItsOwnObject) {
    const Vec2 onBody = *shownAt(world(), *body_);
    press({onBody.x + 300, onBody.y});
    EXPECT_EQ(sparks(), 0) << "a press on empty space";
    press(onBody, false);
    EXPECT_EQ(sparks(), 0) << "the pointer only moving over it";
    press(onBody);
    ASSERT_EQ(sparks(), 1);
    const Object& spark = *area_->children().back();
    EXPECT_EQ(spark.worldPosition(), area_->worldPosition()) << "at the play area, not at the hit point";
    EXPECT_EQ(spark.transform().localRotation, Vec3{}) << "turned as the play area is";
    world().input().queue({InputEvent::Kind::PointerUp, onBody, ""});
    world().frame(test::kFrame);
    EXPECT_EQ(sparks(), 1) << "once per press";
}

}  // namespace
}  // namespace sb
