#include "support/world_fixture.hpp"

namespace sb {
namespace {

class TransformTest : public test::WorldTest {};

TEST_F(TransformTest, WorldPositionFollowsScaleAndTheRotationOfEveryAncestor) {
    Object& outer = world().create("outer");
    outer.transform().localPosition = {100, 0, 0};
    outer.transform().localRotation.z = 45;
    Object& middle = world().create("middle", &outer);
    middle.transform().localRotation.z = 45;
    middle.transform().localScale = {2, 2, 1};
    Object& inner = world().create("inner", &middle);
    inner.transform().localPosition = {10, 0, 0};
    inner.transform().size = {20, 10};

    Vec3 p = inner.worldPosition();
    EXPECT_NEAR(p.x, 100, 1e-3) << "turned 90 degrees in all";
    EXPECT_NEAR(p.y, 20, 1e-3) << "and doubled by the middle's scale";
    Rect r = inner.worldRect();
    EXPECT_NEAR(r.w, 40, 1e-3);
    EXPECT_NEAR(r.h, 20, 1e-3);
}

}  // namespace
}  // namespace sb
