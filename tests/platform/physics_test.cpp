#include "platform/camera.hpp"
#include "platform/physics.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/ui_events.hpp"
#include "support/test_paths.hpp"
#include "support/world_fixture.hpp"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sb {
namespace {

// A 3-D space seen by a main camera 20 units in front of the plane z = 0, where one unit
// shows about 83 canvas units across.
class PhysicsTest : public test::WorldTest {
protected:
    PhysicsTest() {
        space_ = &world().create("space");
        space_->addComponent<WorldSpace>();
        Object& eye = world().create("Main Camera", space_);
        eye.transform().localPosition = {0, 0, -20};
        camera_ = &eye.addComponent<Camera>();
    }

    // A square picture of HALF units each side of its centre, with a collider of exactly that size.
    RigidBody& square(const std::string& name, Vec3 at, float half, Color colour = Color::rgb(0xD02020)) {
        Object& o = world().create(name, space_);
        o.transform().localPosition = at;
        o.transform().size = {2 * half, 2 * half};
        o.addComponent<Image>().color = colour;
        auto& body = o.addComponent<RigidBody>();
        body.collider.halfExtents = {half, half, 0.05f};
        body.useGravity = false;
        body.freezePositionZ = true;
        body.freezeRotation = true;
        body.friction = 0;
        body.bounciness = 1;
        return body;
    }

    std::optional<RayHit> tapAt(Vec3 worldPoint) {
        return raycastFromMainCamera(world(), camera_->project(worldPoint)->screenPoint);
    }

    Object* space_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(PhysicsTest, ABodyWithoutGravityDriftsInAStraightLineUntilAWallSendsItBack) {
    buildWalls(world(), *space_, {0, 0, 10, 10}, -1, 1);
    RigidBody& body = square("drifter", {0, 0, 0}, 0.5f);
    body.addVelocityChange({1.0f, 0.5f, 0});
    Object& o = body.object();

    // Until it reaches the right wall (x = 5, less its half width) after 4.5 s it keeps its line and speed.
    for (int frame = 1; frame <= 240; ++frame) {
        world().frame(test::kFrame);
        const float t = frame * test::kFrame;
        ASSERT_NEAR(o.transform().localPosition.x, 1.0f * t, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(o.transform().localPosition.y, 0.5f * t, 1e-3f) << "frame " << frame;
        ASSERT_EQ(o.transform().localPosition.z, 0.0f);
    }
    seconds(1.0f);
    EXPECT_NEAR(body.velocity().x, -1.0f, 1e-3f) << "the wall sends it back at the same speed";
    EXPECT_NEAR(body.velocity().y, 0.5f, 1e-3f);

    // However long it drifts, it stays inside the walls and never slows down or falls asleep.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        world().frame(test::kFrame);
        const Vec3 p = o.transform().localPosition;
        ASSERT_LE(std::abs(p.x), 4.5f + 0.05f) << "frame " << frame;
        ASSERT_LE(std::abs(p.y), 4.5f + 0.05f) << "frame " << frame;
    }
    EXPECT_NEAR(std::hypot(body.velocity().x, body.velocity().y), std::hypot(1.0f, 0.5f), 1e-3f);
}

TEST_F(PhysicsTest, GravityPullsOnlyTheBodiesThatTakeIt) {
    RigidBody& floating = square("floating", {-3, 0, 0}, 0.5f);
    RigidBody& falling = square("falling", {3, 0, 0}, 0.5f);
    falling.useGravity = true;
    // The setting counts when the body is added: it is added with its object, on its first frame.
    seconds(1.0f);
    EXPECT_EQ(floating.object().transform().localPosition.y, 0.0f);
    EXPECT_LT(falling.object().transform().localPosition.y, -4.0f);
}

TEST_F(PhysicsTest, StepsInFixedStepsOfGameTimeOnly) {
    RigidBody& body = square("drifter", {0, 0, 0}, 0.5f);
    body.addVelocityChange({1, 0, 0});
    Object& o = body.object();
    world().time().timeScale = 0;
    seconds(1.0f);
    EXPECT_EQ(o.transform().localPosition.x, 0.0f) << "nothing moves while time is paused";
    world().time().timeScale = 1;
    world().frame(test::kFrame / 2);
    EXPECT_EQ(o.transform().localPosition.x, 0.0f) << "half a step waits for the other half";
    world().frame(test::kFrame / 2);
    EXPECT_NEAR(o.transform().localPosition.x, PhysicsWorld::kFixedTimeStep, 1e-5f);
    world().frame(2 * test::kFrame);
    EXPECT_NEAR(o.transform().localPosition.x, 3 * PhysicsWorld::kFixedTimeStep, 1e-5f);
}

TEST_F(PhysicsTest, ARayFromTheMainCameraTakesTheNearestBodyUnderThePointer) {
    RigidBody& far = square("far", {0, 0, 2}, 1);
    RigidBody& near = square("near", {0.5f, 0, -1}, 1);
    RigidBody& alone = square("alone", {-4, 3, 0}, 1);
    buildWalls(world(), *space_, {0, 0, 12, 12}, -3, 3);

    struct Case {
        const char* what;
        Vec3 through;
        const RigidBody* hits;
    };
    const Case cases[] = {
        {"the projected centre of a body", {-4, 3, 0}, &alone},
        {"empty space", {4, -3, 0}, nullptr},
        {"a wall, which only keeps bodies in", {6.5f, 0, 0}, nullptr},
        {"two overlapping bodies: the nearer", {0.2f, 0, -1}, &near},
        {"the far body's part that the near one leaves free", {-0.8f, 0, 2}, &far},
    };
    for (const Case& c : cases) {
        auto hit = tapAt(c.through);
        if (!c.hits) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->body, c.hits) << c.what;
        EXPECT_EQ(hit->object, &c.hits->object()) << c.what;
        EXPECT_NEAR(hit->point.z, c.hits->object().transform().localPosition.z - 0.05f, 1e-3f) << c.what;
    }

    near.setEnabled(false);
    auto hit = tapAt({0.2f, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &far) << "a disabled body is out of the world at once";
    far.object().setActive(false);
    EXPECT_FALSE(tapAt({0.2f, 0, 2})) << "and so is one on a hidden object";
}

TEST_F(PhysicsTest, ABodyMovedOrScaledInTheTreeIsHitWhereItNowIs) {
    RigidBody& body = square("moved", {0, 0, 0}, 1);
    world().frame(test::kFrame);
    body.object().transform().localPosition = {3, 2, 0};
    body.object().transform().localScale = {2, 2, 2};
    EXPECT_FALSE(tapAt({0, 0, 0}));
    auto hit = tapAt({3 + 1.9f, 2, 0});
    ASSERT_TRUE(hit) << "its collider grew with its scale";
    EXPECT_EQ(hit->body, &body);
}

TEST_F(PhysicsTest, WithoutAMainCameraNothingIsHit) {
    square("body", {0, 0, 0}, 1);
    world().find("Main Camera")->setName("Side Camera");
    EXPECT_FALSE(raycastFromMainCamera(world(), {540, 960}));
}

// The drawn picture and the ray share the camera: a tap just inside the drawn edge of a body
// hits it, one just outside does not.
TEST_F(PhysicsTest, ATapOnTheDrawnEdgeOfABodyHitsIt) {
    RigidBody& body = square("target", {2, -3, 4}, 1.2f);
    const auto file = test::freshTempDir("world-space") / "shot.png";
    ASSERT_TRUE(renderToPng(world(), file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    auto red = [&](int x, int y) {
        const Uint32 p = static_cast<const Uint32*>(png->pixels)[y * png->pitch / 4 + x];
        return ((p >> 16) & 0xff) > 180 && ((p >> 8) & 0xff) < 80;
    };
    int left = png->w, right = -1, top = png->h, bottom = -1;
    for (int y = 0; y < png->h; ++y)
        for (int x = 0; x < png->w; ++x)
            if (red(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    SDL_FreeSurface(png);
    ASSERT_LT(left, right) << "the body is drawn";
    const auto centre = camera_->project(body.object().worldPosition())->screenPoint;
    EXPECT_NEAR((left + right + 1) / 2.0f, centre.x, 1.5f) << "drawn where the camera projects it";
    EXPECT_NEAR((top + bottom + 1) / 2.0f, centre.y, 1.5f);
    EXPECT_EQ(hitTest(world(), centre), nullptr) << "the widget tree leaves a 3-D part to the rays";

    const float cy = (top + bottom + 1) / 2.0f, cx = (left + right + 1) / 2.0f;
    const struct {
        Vec2 at;
        bool hits;
    } taps[] = {
        {{left + 1.5f, cy}, true},   {{right - 0.5f, cy}, true},  {{cx, top + 1.5f}, true},
        {{cx, bottom - 0.5f}, true}, {{left - 2.5f, cy}, false}, {{right + 3.5f, cy}, false},
        {{cx, top - 2.5f}, false},   {{cx, bottom + 3.5f}, false},
    };
    for (const auto& tap : taps)
        EXPECT_EQ(raycastFromMainCamera(world(), tap.at).has_value(), tap.hits) << tap.at.x << ", " << tap.at.y;
}

}  // namespace
}  // namespace sb
