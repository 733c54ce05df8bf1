/*
 * Drives the physics engine through small scenes built from JSON snippets and checks where bodies
 * end up, what listeners hear and what queries find. Most tests place objects, run fixed steps of
 * a fiftieth of a second and compare with figures worked out by hand from gravity, sizes and
 * speeds. Recorder components collect the contact and trigger callbacks, which arrive while frames
 * run or, for an exit, when an object is destroyed. The last test also calls the outline code
 * directly, without a scene.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Math.h"
#include "engine/physics/Joint.h"
#include "engine/physics/geometry/Outline.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <random>

namespace {

// Equal to the engine's fixed step, so a frame of this length takes one step and step counts turn
// into seconds: Step(50) is one second.
constexpr float StepSeconds = 0.02f;
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// Keeps whole collisions for begins, so that impulses and normals can be checked later, but only
// the other object or a count for the rest.
struct Recorder : Component, IContactListener, IContactStayListener {
    void OnContactBegin(const Collision& collision) override {
        begins.push_back(collision);
        // Runs after the collision is stored, so the record is complete even if the hook destroys
        // or changes things.
        if (onBegin) {
            onBegin(collision);
        }
    }
    void OnContactEnd(const Collision&) override { ++ends; }
    void OnTriggerEnter(const Collision& collision) override { entered.push_back(collision.otherObject); }
    void OnTriggerExit(const Collision&) override { ++exits; }
    void OnTriggerStay(const Collision&) override { ++stays; }

    std::function<void(const Collision&)> onBegin;
    std::vector<Collision> begins;
    std::vector<Ref<SceneObject>> entered;
    int ends = 0;
    int exits = 0;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_engine->RunFrame(StepSeconds);
        }
    }

    // The members are pasted in as raw JSON after the position. Doubled braces are how fmt writes
    // a literal brace.
    Ref<SceneObject> At(Vector2 position, const std::string& members) {
        return Spawn(fmt::format(R"({{"pos": [{}, {}], {}}})", position.x, position.y, members));
    }

    // Its top is at y = 0.
    Ref<SceneObject> Ground() { return At({0, -1}, R"("layer": "Ground", "BoxCollider": [100, 2])"); }

    // An empty BoxCollider is one unit square, so a box at rest on Ground() has its centre at y =
    // 0.5.
    Ref<PhysicsBody> Box(Vector2 position) {
        return At(position, R"("layer": "Block", "PhysicsBody": {}, "BoxCollider": {})")->GetComponent<PhysicsBody>();
    }

    // Adds a new Recorder on each call, so two calls for one object give two independent
    // listeners.
    static Ref<Recorder> Listen(const Component* on) { return on->GetSceneObject()->AddComponent<Recorder>(); }
};

TEST_F(PhysicsTest, APlankLandingOnManyPiecesOfGroundBeginsOnceWithItsImpulse) {
    // Two bottom corners, then 21 points from x = -5 to 5 that alternate between y = 0 and y =
    // -0.5. The tips lie at whole x, so a plank 7 wide, from -3.5 to 3.5, comes down on seven of
    // them at once and must still report one begin.
    std::vector<Vector2> saw{{5, -2}, {-5, -2}};
    for (int i = 0; i <= 20; ++i) {
        saw.emplace_back(-5 + i * 0.5f, i % 2 == 0 ? 0 : -0.5f);
    }
    const Ref<PolygonCollider> ground = At({0, 0}, R"("layer": "Ground")")->AddComponent<PolygonCollider>();
    ground->SetPoints(saw);
    const Ref<PhysicsBody> plank = Box({0, 5.5f});
    plank->GetComponent<BoxCollider>()->SetSize({7, 1});
    plank->SetMass(2);
    const Ref<Recorder> own = Listen(plank);
    const Ref<Recorder> other = Listen(ground);

    Step(150);

    ASSERT_EQ(own->begins.size(), 1u);
    ASSERT_EQ(other->begins.size(), 1u);
    // The plank's underside starts at 5 and falls 5 units, so it lands at sqrt(2 x 9.81 x 5),
    // about 9.9, and stopping a mass of 2 takes an impulse of 2 x 9.9.
    EXPECT_NEAR(own->begins[0].TotalImpulse(), 2 * 9.9f, 1);
    EXPECT_NEAR(own->begins[0].relativeVelocity.y, 9.9f, 0.4f);
    // Each side gets the normal that points towards itself: up for the plank, down for the ground.
    EXPECT_GT(own->begins[0].points[0].normal.y, 0.99f);
    EXPECT_LT(other->begins[0].points[0].normal.y, -0.99f);
    // The ground has a collider but no PhysicsBody, so there is no other body to name.
    EXPECT_FALSE(own->begins[0].otherBody);
    ASSERT_TRUE(plank->IsSleeping());
    ASSERT_EQ(plank->Contacts().size(), 1u);
    // At rest the contact only cancels one step of gravity: 2 x 9.81 x 0.02, about 0.39. A
    // sleeping body must still report it.
    EXPECT_NEAR(plank->Contacts()[0].TotalImpulse(), 2 * 9.81f * StepSeconds, 0.02f);
}

TEST_F(PhysicsTest, AListenerMayDestroyRetypeAndJoin) {
    Ground();
    const Ref<PhysicsBody> box = Box({0, 1});
    const Ref<PhysicsBody> doomed = Box({3, 1});
    const Ref<PhysicsBody> hung = Box({6, 9});
    const Ref<Recorder> doomedHeard = Listen(doomed);
    // All this happens inside the callback, while the engine is still handing out contacts. The
    // doomed box falls from the same height and so lands in the same step, which means its own
    // begin may be due when it is destroyed.
    Listen(box)->onBegin = [&](const Collision&) {
        DestroyNow(doomed->GetSceneObject());
        box->SetType(BodyType::Static);
        hung->GetSceneObject()->AddComponent<FixedJoint>()->SetConnectedBody(box);
    };

    Step(100);

    EXPECT_FALSE(doomed);
    // The box lands after about 0.32 s, when the hung body has also fallen about 0.5, from 9 to
    // 8.5. From then on the joint to the now static box holds it there.
    EXPECT_GT(hung->Position().y, 8);
    const Ref<Joint> joint = hung->GetComponent<Joint>();
    DestroyNow(box->GetSceneObject());
    Step(100);
    // A joint does not outlive the body it is connected to. With it gone, the hung body drops to
    // the ground and rests at half its height.
    EXPECT_FALSE(joint);
    EXPECT_NEAR(hung->Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ListenersThatComeAndGoBetweenTouchesAreToldFromTheNextOne) {
    Ground();
    const Ref<PhysicsBody> box = Box({0, 1});
    const Ref<Recorder> first = Listen(box);
    Step(50);
    ASSERT_EQ(first->begins.size(), 1u);

    // Added while the box already rests on the ground, so this listener never hears of that
    // touch's beginning.
    const Ref<Recorder> second = Listen(box);
    const auto dropAgain = [&] {
        box->SetPosition({0, 1});
        Step(50);
    };
    dropAgain();
    EXPECT_EQ(first->begins.size(), 2u);
    EXPECT_EQ(second->begins.size(), 1u);
    // The one end is that of the touch that began before this listener came: lifting the box ends
    // it, and the fall that follows gives the one begin.
    EXPECT_EQ(second->ends, 1);

    DestroyNow(first.Get());
    dropAgain();
    EXPECT_FALSE(first);
    EXPECT_EQ(second->begins.size(), 2u);
}

TEST_F(PhysicsTest, AFastTriggerNeverMissesAThinPlank) {
    // The far plank is made first, so that the order of creation cannot pass for the order of
    // entry.
    const Ref<SceneObject> far = At({10.6f, 0}, R"("layer": "Block", "BoxCollider": [0.3, 40])");
    const Ref<SceneObject> near = At({10, 0}, R"("layer": "Block", "BoxCollider": [0.3, 40])");
    const Ref<PhysicsBody> bird =
        At({0, 0}, R"("layer": "Bird", "PhysicsBody": {}, "CircleCollider": {"trigger": true})")
            ->GetComponent<PhysicsBody>();
    const Ref<Recorder> heard = Listen(bird);
    for (int attempt = 0; attempt < 200; ++attempt) {
        heard->entered.clear();
        // At 95 units a second the bird covers 1.9 in a step, far more than a plank's 0.3. The 200
        // starts, 0.0095 apart, spread over just one such stride, so the planks are met at every
        // phase of a step. Nine steps take it 17.1 units, past both.
        bird->SetPosition({attempt * 0.0095f, 0});
        bird->SetVelocity({95, 0});
        Step(9);
        ASSERT_EQ(heard->entered, (std::vector{near, far})) << attempt;
    }
    // Two planks left in each of 200 attempts. Unlike the entries, exits are not cleared between
    // them.
    EXPECT_EQ(heard->exits, 400);
}

TEST_F(PhysicsTest, ATriggerMovedOntoASleeperEntersStaysAndExitsWhenItIsDestroyed) {
    Ground();
    const Ref<PhysicsBody> box = Box({0, 0.5f});
    const Ref<SceneObject> zone = At({20, 3}, R"("layer": "KillZone", "BoxCollider": {"trigger": true})");
    const Ref<Recorder> heard = zone->AddComponent<Recorder>();
    Step(50);
    ASSERT_TRUE(box->IsSleeping());

    // The zone now overlaps the ground as well, yet only the box counts as entered: neither zone
    // nor ground has a body.
    zone->GetTransform()->SetPosition2D({0, 0});
    Step(4);
    DestroyNow(box->GetSceneObject());

    EXPECT_EQ(heard->entered.size(), 1u);
    // The step that enters does not also count as a stay, so four steps give one enter and three
    // stays. The exit comes from the destruction itself, with no step after it.
    EXPECT_EQ(heard->stays, 3);
    EXPECT_EQ(heard->exits, 1);
}

TEST_F(PhysicsTest, AColliderMadeATriggerLaterEntersLikeOneBuiltSoAndAGoneTriggerIsForgotten) {
    Ground();
    const Ref<PhysicsBody> box = Box({0, 0.5f});
    const Ref<SceneObject> zone = At({20, 3}, R"("layer": "KillZone", "BoxCollider": {})");
    const Ref<Recorder> heard = zone->AddComponent<Recorder>();
    // Overlaps the box from the start, so the box has a trigger touch under way when this one is
    // destroyed.
    const Ref<SceneObject> gone = At({0, 0}, R"("layer": "KillZone", "BoxCollider": {"trigger": true})");
    Step(50);
    ASSERT_TRUE(box->IsSleeping());

    DestroyNow(gone);
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    zone->GetTransform()->SetPosition2D({0, 0});
    Step(2);
    // Turning the trigger solid and moving it away in one go must still give a single exit for the
    // overlap it had.
    zone->GetComponent<BoxCollider>()->SetTrigger(false);
    zone->GetTransform()->SetPosition2D({20, 3});
    Step(2);

    EXPECT_EQ(heard->entered.size(), 1u);
    EXPECT_EQ(heard->stays, 1);
    EXPECT_EQ(heard->exits, 1);
}

TEST_F(PhysicsTest, MovePositionArrivesWithTheNextStepAtAnySpeed) {
    const Ref<PhysicsBody> bird =
        At({0, 0}, R"("PhysicsBody": {"drag": 3}, "CircleCollider": {"trigger": true})")->GetComponent<PhysicsBody>();
    bird->MovePosition({5, 1});
    // Until the step runs, the move is only a request and the position reads as before. The step
    // then lands exactly on the target, whatever drag and gravity would have done.
    EXPECT_EQ(bird->Position(), Vector2(0, 0));
    Step();
    EXPECT_EQ(bird->GetTransform()->Position2D(), Vector2(5, 1));

    bird->SetDrag(0);
    bird->SetVelocity({150, 0});
    Step(2);
    // Two steps of 150 x 0.02 = 3 each, on top of the 5 already reached.
    EXPECT_NEAR(bird->Position().x, 11, 0.01f);
}

// As the aim line foresees a flight: each step adds gravity, then keeps 1 - dt x drag of the speed.
TEST_F(PhysicsTest, DragTakesItsShareOfTheSpeedInEachStep) {
    const Ref<PhysicsBody> bird = At({0, 0}, R"("PhysicsBody": {"drag": 4, "gravityScale": 0.5},
        "CircleCollider": {"trigger": true})")
                                      ->GetComponent<PhysicsBody>();
    bird->SetVelocity({30, 10});
    Vector2 velocity{30, 10};
    Vector2 position{0};
    for (int step = 0; step < 20; ++step) {
        // The first step makes the velocity 0.92 x (30, 10 - 0.0981), about (27.6, 9.11). The
        // position then advances by this new velocity, not the old one, so the order of the two
        // lines matters.
        velocity = (1 - StepSeconds * 4) * (velocity + StepSeconds * 0.5f * Vector2(0, -9.81f));
        position += velocity * StepSeconds;
    }
    Step(20);
    EXPECT_NEAR(bird->Velocity().x, velocity.x, 1e-3f);
    EXPECT_NEAR(bird->Velocity().y, velocity.y, 1e-3f);
    EXPECT_LT(glm::distance(bird->Position(), position), 1e-3f);

    // Here 1 - 0.02 x 60 is -0.2. The factor must stop at zero, or the bird would turn back.
    bird->SetDrag(60);
    Step();
    EXPECT_LT(glm::length(bird->Velocity()), 1e-5f);
}

TEST_F(PhysicsTest, ATowerAndARopeWithAHeavyBlockStayStill) {
    Ground();
    Ref<PhysicsBody> top;
    for (int storey = 0; storey < 10; ++storey) {
        top = Box({0, storey + 0.5f});
    }
    Ref<PhysicsBody> above;
    for (int i = 0; i < 12; ++i) {
        const Ref<SceneObject> link = At({10, 19.5f - i}, R"("layer": "Rope", "PhysicsBody": {"mass": 0.1},
            "BoxCollider": [0.2, 1], "HingeJoint": {"anchor": [0, 0.5]})");
        // For the first link this is null, which pins its top to the world at {10, 20}. Each later
        // link hangs from the one before, so above must be updated after the joint is connected.
        link->GetComponent<Joint>()->SetConnectedBody(above);
        above = link->GetComponent<PhysicsBody>();
    }
    // The twelfth link ends at y = 8, which is the top of this block. Its mass of 50 on links of
    // 0.1 is a ratio of 500 to 1, the hard case for a chain of joints.
    const Ref<PhysicsBody> block = Box({10, 7.5f});
    block->SetMass(50);
    const Ref<Joint> last = above->GetSceneObject()->AddComponent<HingeJoint>();
    last->SetAnchor({0, -0.5f});
    last->SetConnectedBody(block);

    for (int step = 0; step < 1500; ++step) {
        Step();
        ASSERT_LT(glm::distance(top->Position(), {0, 9.5f}), 0.05f) << step;
        ASSERT_LT(glm::distance(block->Position(), {10, 7.5f}), 0.1f) << step;
    }
    EXPECT_TRUE(top->IsSleeping());
    EXPECT_TRUE(block->IsSleeping());

    block->SetVelocity({12, 0});
    for (int step = 0; step < 500; ++step) {
        Step();
        // Twelve links and half the block make 12.5 from pivot to centre, so the rope may stretch
        // by 0.3 at most. A speed of 12 lifts the block about 7.3, less than the rope's length, so
        // it swings and does not loop.
        ASSERT_LT(glm::distance(block->Position(), {10, 20}), 12.8f) << step;
    }
}

TEST_F(PhysicsTest, CastsReportWhatTheyStartInAndComeNearestFirst) {
    // Gives each box a layer of its own, L0 to L19, so that a query can single one out. Each entry
    // ends in a comma, and Default closes the list.
    AssetLibrary::AddFile("physics.data.json", [] {
        std::string layers;
        for (int i = 0; i < 20; ++i) {
            layers += fmt::format(R"("L{}": "", )", i);
        }
        return R"({"$type": "PhysicsSettings", "layers": {)" + layers + R"("Default": ""}})";
    }());
    std::vector<Ref<Collider>> row(20);
    // Built from the farthest to the nearest, so that sorted hits cannot come from the order of
    // creation.
    for (int i = 19; i >= 0; --i) {
        row[i] = At({i * 2, 0}, fmt::format(R"("layer": "L{}", "BoxCollider": {{}})", i))->GetComponent<Collider>();
    }

    // The start lies inside the first box, hence its fraction of 0. The direction is 3 long, but
    // the reach is still measured in world units.
    const Physics::HitList hits = Physics::RaycastAll({0.2f, 0}, {3, 0}, 100, LayerMask::All());
    ASSERT_EQ(hits.size(), 20u);
    EXPECT_EQ(hits[0].fraction, 0);
    for (int i = 1; i < 20; ++i) {
        EXPECT_EQ(hits[i].collider, row[i]);
        EXPECT_NEAR(hits[i].point.x, i * 2 - 0.5f, 0.001f);
        EXPECT_NEAR(hits[i].normal.x, -1, 0.001f);
    }
    EXPECT_EQ(Physics::CircleCastAll({0, 0}, 0.3f, {1, 0}, 100, LayerMask::All(), 2)[1].collider, row[1]);
    // With no direction and no distance the cast is an overlap test: the circle reaches down to
    // 0.4 and the box's top is at 0.5.
    EXPECT_EQ(Physics::CircleCast({0, 0.7f}, 0.3f, {0, 0}, 0, {"L0"}).collider, row[0]);
    // The last box has its left face at 38 - 0.5 = 37.5, and the circle's centre stops one radius
    // short of it.
    EXPECT_NEAR(Physics::CircleCast({0, 0}, 0.3f, {1, 0}, 100, {"L19"}).centre.x, 37.2f, 0.001f);
    // Turned by 45 degrees, the unit box reaches sqrt(0.5) below its centre, which shortens the
    // 4.5 between centre and target.
    EXPECT_NEAR(Physics::BoxCast({0, 5}, {1, 1}, 45, {0, -1}, 9, {"L0"}).distance, 4.5f - std::sqrt(0.5f), 0.001f);
    EXPECT_FALSE(Physics::Raycast({0, 3}, {0, 0}, 5, LayerMask::All()));

    // No step runs between the move and the query, so queries must see a transform change at once.
    row[5]->GetTransform()->SetPosition2D({0, 7});
    EXPECT_EQ(Physics::OverlapCircle({0, 8}, 0.6f, LayerMask::All()), std::vector{row[5]});
    Physics::ColliderList found;
    // Three boxes lie within reach, from x = 0.4 to 3.6, but the limit of 2 cuts the answer. The
    // form that fills a list must pick the same two as the form that returns one.
    Physics::OverlapCircle({2, 0}, 1.6f, LayerMask::All(), 2, found);
    EXPECT_EQ(found, Physics::OverlapCircle({2, 0}, 1.6f, LayerMask::All(), 2));
    EXPECT_EQ(found.size(), 2u);
    Physics::OverlapCircle({0, 8}, 0.6f, {"L5"}, 2, found);
    EXPECT_EQ(found, std::vector{row[5]});
    // The kept lists hold the answer of their last question alone.
    Physics::OverlapBox({3, 0}, {3, 1}, 0, LayerMask::All(), 5, found);
    EXPECT_EQ(found, Physics::OverlapBox({3, 0}, {3, 1}, 0, LayerMask::All(), 5));
    Physics::OverlapCollider(*row[2], LayerMask::All(), 5, found);
    EXPECT_EQ(found, Physics::OverlapCollider(*row[2], LayerMask::All(), 5));
    Physics::OverlapBox({0, -20}, {1, 1}, 0, LayerMask::All(), 5, found);
    EXPECT_TRUE(found.empty());
    Physics::HitList kept;
    Physics::RaycastAll({0.2f, 0}, {3, 0}, 100, LayerMask::All(), 3, kept);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].collider, Physics::RaycastAll({0.2f, 0}, {3, 0}, 100, LayerMask::All())[2].collider);
    Physics::RaycastAll({0, 3}, {1, 0}, 100, LayerMask::All(), 3, kept);
    EXPECT_TRUE(kept.empty());
    row[5]->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapCircle({0, 8}, 0.6f, LayerMask::All()).empty());
    Physics::OverlapCircle({0, 8}, 0.6f, LayerMask::All(), 2, found);
    EXPECT_TRUE(found.empty());
    // A disabled collider drops out of queries but still knows its bounds, here around the place
    // it was moved to.
    EXPECT_EQ(row[5]->Bounds(), Rect::FromCenter({0, 7}, {1, 1}));
}

// Boxes that tumble and slide across one another, and a query at each corner after every step.
TEST_F(PhysicsTest, QueriesFindTumblingBodiesWhereTheStepHasTakenThem) {
    Ground();
    std::vector<Ref<PhysicsBody>> boxes;
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(
            At({i * 1.5f, 1.0f + i},
               fmt::format(R"("layer": "Block", "rot": {}, "PhysicsBody": {{}}, "BoxCollider": {{}})", 15 * i))
                ->GetComponent<PhysicsBody>());
        // Speeds run from 4 down to -6 while the boxes stand 1.5 apart, so they close in on one
        // another and collide.
        boxes.back()->SetVelocity({4.0f - i * 2, 0});
        boxes.back()->SetAngularVelocity(200);
    }
    const auto finds = [](const Physics::ColliderList& found, const Ref<Collider>& collider) {
        // Boxes may touch or overlap slightly, so a point can belong to more than one. Only
        // membership is checked, not the whole answer.
        return std::ranges::find(found, collider) != found.end();
    };
    for (int step = 0; step < 60; ++step) {
        Step();
        for (const Ref<PhysicsBody>& box : boxes) {
            const Ref<Collider> collider = box->GetComponent<Collider>();
            for (const Vector2 corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
                // The box's true corner is at 0.5, so the first point is 0.005 inside on each axis
                // and the second 0.02 outside.
                const Vector2 inside = box->Position() + Math::Rotate(corner * 0.495f, box->Rotation());
                const Vector2 outside = box->Position() + Math::Rotate(corner * 0.52f, box->Rotation());
                ASSERT_TRUE(finds(Physics::OverlapPoint(inside, {"Block"}), collider)) << step;
                ASSERT_FALSE(finds(Physics::OverlapPoint(outside, {"Block"}), collider)) << step;
            }
            EXPECT_TRUE(collider->Bounds().Contains(box->Position())) << step;
        }
    }
}

// A box's fixtures round its corners off a little, inside the box, whatever the speed at which it moves.
TEST_F(PhysicsTest, AQueryJustInsideAMovingBoxsCornerFindsIt) {
    for (int speed = 0; speed < 40; ++speed) {
        const Ref<PhysicsBody> box =
            At({speed * 3.0f, 0}, R"("rot": 45, "PhysicsBody": {"gravityScale": 0}, "BoxCollider": {})")
                ->GetComponent<PhysicsBody>();
        box->SetVelocity({0, 0.5f + speed * 0.05f});
        for (int step = 0; step < 40; ++step) {
            Step();
            // Turned by 45 degrees, the box has a corner sqrt(0.5) above its centre. The point
            // sits 0.0002 below it, so neither the rounding nor a lag behind the body may be
            // larger than that. Speeds go from 0.5 to 2.45.
            const Vector2 top = box->Position() + Vector2(0, std::sqrt(0.5f) - 2e-4f);
            ASSERT_EQ(Physics::OverlapPoint(top, LayerMask::All()), std::vector{box->GetComponent<Collider>()})
                << speed << " " << step;
        }
        DestroyNow(box->GetSceneObject());
    }
}

TEST_F(PhysicsTest, ConcaveGroundIsSolidAndKnowsItsEdge) {
    const Ref<Collider> cup =
        At({0, 0}, R"("PolygonCollider": [[-4,4], [-2,4], [-2,2], [2,2], [2,4], [4,4], [4,-4], [-4,-4]])")
            ->GetComponent<Collider>();
    // A block of 8 x 8 with a notch 4 wide and 2 deep in its top. From the origin the nearest edge
    // is the notch's floor at y = 2, and inside counts as negative. The next point hangs in the
    // notch, 1 above that floor.
    EXPECT_NEAR(cup->SignedDistance({0, 0}), -2, 1e-4f);
    EXPECT_NEAR(cup->SignedDistance({0, 3}), 1, 1e-4f);
    // A point within the solid is its own closest point.
    EXPECT_EQ(cup->ClosestPoint({1, 1}), Vector2(1, 1));
    // The ray falls through the notch to its floor, 9 - 2 = 7. A filled-in hull would stop it at
    // the rim, after 5.
    EXPECT_NEAR(Physics::Raycast({0, 9}, {0, -1}, 20, LayerMask::All()).distance, 7, 0.001f);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, LayerMask::All()).size(), 1u);
}

TEST_F(PhysicsTest, SplineGroundCarriesABoxFromTheFirstStep) {
    At({0, 0},
       R"("layer": "Ground", "PolygonCollider": {}, "SplineShape": {"outline": [[-9,0], [9,0], [9,-5], [-9,-5]]})");
    // Placed exactly on the surface, so the outline taken from the spline must be solid before the
    // box has time to sink.
    const Ref<PhysicsBody> box = Box({0, 0.5f});
    Step(3);
    EXPECT_EQ(box->Contacts().size(), 1u);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, BodiesKeepTheirMassAndTouchesThroughChanges) {
    Ground();
    const Ref<PhysicsBody> box = Box({0, 0.5f});
    const Ref<Recorder> heard = Listen(box);
    box->SetMass(4);
    Step(5);
    // Changed to static and back with no step between. Mass and touch must both survive, so the
    // listener hears neither an end nor a second begin.
    box->SetType(BodyType::Static);
    EXPECT_EQ(box->Mass(), 4);
    box->SetType(BodyType::Dynamic);
    Step(5);
    EXPECT_EQ(heard->begins.size(), 1u);
    EXPECT_EQ(heard->ends, 0);
    box->AddImpulse({8, 0});
    // An impulse of 8 on a mass of 4 gives a speed of 2, which shows that the dynamic body really
    // uses the mass it kept.
    EXPECT_NEAR(box->Velocity().x, 2, 0.001f);

    const Ref<PhysicsBody> floating = Box({9, 5});
    floating->SetGravityScale(0);
    Step(50);
    ASSERT_TRUE(floating->IsSleeping());
    // A sleeping body would ignore the new gravity, so the setter has to wake it. Ten steps then
    // drop it about 0.2.
    floating->SetGravityScale(1);
    Step(10);
    EXPECT_LT(floating->Position().y, 4.9f);
    floating->SetFrozen(true);
    const float held = floating->Position().y;
    Step(10);
    EXPECT_EQ(floating->Position().y, held);
    floating->SetFrozen(false);
    Step(10);
    EXPECT_LT(floating->Position().y, held - 0.1f);
}

TEST_F(PhysicsTest, AKinematicCartTellsThatItsWheelTouchesGround) {
    Ground();
    const Ref<SceneObject> cart =
        At({0, 2}, R"("PhysicsBody": "Kinematic", "/Wheel": {"pos": [1, -1], "layer": "Cart", "CircleCollider": 0.5})");
    const Ref<Collider> wheel = cart->GetComponentInChildren<Collider>();
    EXPECT_FALSE(wheel->IsTouchingLayers({"Ground"}));
    cart->GetComponent<PhysicsBody>()->SetVelocity({0, -1});
    // The wheel's lowest point starts at 2 - 1 - 0.5 = 0.5 and sinks 25 x 0.02 = 0.5, just to the
    // ground. Neither side can be pushed by the other, but the touch must be known all the same.
    Step(25);
    EXPECT_TRUE(wheel->IsTouchingLayers({"Ground"}));
}

TEST_F(PhysicsTest, FiltersReachTouchesUnderWay) {
    const Ref<Collider> ground = Ground()->GetComponent<Collider>();
    const Ref<PhysicsBody> ghost = Box({0, 0.5f});
    const Ref<PhysicsBody> ignorer = Box({3, 0.5f});
    const Ref<SceneObject> bird =
        At({6, -0.5f}, R"("layer": "Bird", "PhysicsBody": {"gravityScale": 0}, "CircleCollider": {"trigger": true})");
    const Ref<Recorder> heard = bird->AddComponent<Recorder>();
    Physics::IgnoreLayerCollision("Bird", "Ground");
    Step(50);
    EXPECT_TRUE(heard->entered.empty());

    // Bird and ground already overlap and neither moves, so the entry can only come from the
    // filter change being applied to the standing pair.
    Physics::IgnoreLayerCollision("Bird", "Ground", false);
    ghost->GetSceneObject()->SetLayer("NoCollision");
    ignorer->GetSceneObject()->SetActive(false);
    // Set while the object is inactive, so the exception has to be remembered until it is active
    // again.
    ignorer->GetComponent<Collider>()->IgnoreCollision(ground);
    ignorer->GetSceneObject()->SetActive(true);
    Step(50);

    EXPECT_EQ(heard->entered.size(), 1u);
    // One second of free fall is about 4.9, which takes a box from 0.5 to about -4.4 if nothing
    // holds it.
    EXPECT_LT(ghost->Position().y, -3);
    EXPECT_LT(ignorer->Position().y, -3);
}

TEST_F(PhysicsTest, ANestedBodyIsFreeUnlessItIsNotSimulated) {
    const Ref<PhysicsBody> free = Box({3, 0});
    const Ref<PhysicsBody> carried = Box({6, 0});
    const Ref<PhysicsBody> parent = Box({0, 0});
    free->SetGravityScale(0);
    // Without simulation the body follows its parent's transform. The free one keeps its own place
    // in the world, though its parent falls away.
    carried->SetSimulated(false);
    free->GetTransform()->SetParent(parent->GetTransform());
    carried->GetTransform()->SetParent(parent->GetTransform());

    Step(50);

    EXPECT_NEAR(free->GetTransform()->Position().y, 0, 0.001f);
    EXPECT_NEAR(carried->Position().y, parent->Position().y, 0.001f);
    EXPECT_LT(parent->Position().y, -4);
}

TEST_F(PhysicsTest, ATargetJointPullsAndAnInterpolatedBodyGlides) {
    const Ref<PhysicsBody> hook =
        At({0, 0}, R"("PhysicsBody": {"interpolate": true}, "BoxCollider": {}, "TargetJoint": {})")
            ->GetComponent<PhysicsBody>();
    hook->GetComponent<TargetJoint>()->SetTarget({4, 2});
    RunFrames(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = hook->GetTransform()->Position().x;
        RunFrames();
        EXPECT_GT(hook->GetTransform()->Position().x, before) << frame;
    }
    RunSeconds(2);
    EXPECT_LT(glm::distance(hook->Position(), {4, 2}), 0.05f);
}

// Frames of a sixtieth of a second against steps of a fiftieth: some frames have no step of their own.
TEST_F(PhysicsTest, ABodyGlidesBetweenStepsFromWhenItIsToldToUntilItIsToldToStop) {
    const Ref<PhysicsBody> body = Box({0, 50});
    const auto framesThatMoved = [this, &body] {
        int moved = 0;
        for (int frame = 0; frame < 12; ++frame) {
            const float before = body->GetTransform()->Position().y;
            RunFrames();
            moved += body->GetTransform()->Position().y < before ? 1 : 0;
        }
        return moved;
    };
    RunFrames(2);
    // Twelve frames last 0.2 s and hold only ten steps, so without interpolation at least two
    // frames show no movement. The box starts at 50, too high to land during the test.
    EXPECT_LT(framesThatMoved(), 12);
    body->SetInterpolated(true);
    RunFrames();
    EXPECT_EQ(framesThatMoved(), 12);
    // A second body goes on gliding, so turning the first one off has to act on that body alone.
    Box({3, 50})->SetInterpolated(true);
    body->SetInterpolated(false);
    RunFrames();
    EXPECT_LT(framesThatMoved(), 12);
}

TEST_F(PhysicsTest, DegenerateInputIsSurvived) {
    Ground();
    for (const char* collider : {R"("BoxCollider": {})", R"("CircleCollider": {})", R"("CapsuleCollider": [1, 1.5])",
                                 R"("PolygonCollider": [[-0.5,-0.5], [0.5,-0.5], [0.5,0.5], [0,0], [-0.5,0.5]])"}) {
        const Ref<SceneObject> object = At({0, 1}, fmt::format(R"("PhysicsBody": {{}}, {})", collider));
        const Ref<PhysicsBody> body = object->GetComponent<PhysicsBody>();
        // None, tiny, flat, not a number, and mirrored. The last has its zero in z only, so the
        // shape ends with a size in the plane.
        for (const Vector3 scale :
             {Vector3(0), Vector3(1e-4f), Vector3(1, 0, 1), Vector3(NotANumber), Vector3(-1, 1, 0)}) {
            object->GetTransform()->SetLocalScale(scale);
            Step();
        }
        object->GetTransform()->SetPosition2D({NotANumber, 0});
        body->SetVelocity({NotANumber, 0});
        body->AddImpulse({0, INFINITY});
        body->SetMass(NotANumber);
        Step(100);
        // The shape must rest on the ground as usual, which it can only do if the broken position,
        // velocity, impulse and mass left no mark.
        EXPECT_NEAR(object->GetComponent<Collider>()->Bounds().YMin(), 0, 0.03f) << collider;
        DestroyNow(object);
    }
    // Three points on one line enclose no area, so there is no solid shape to build from them.
    At({0, 1}, R"("PhysicsBody": {}, "PolygonCollider": [[0,0], [1,1], [2,2]])");
    const Ref<PhysicsBody> pulled =
        At({0, 3}, R"("PhysicsBody": {}, "BoxCollider": {}, "TargetJoint": {"maxForce": -5, "frequency": -1e30})")
            ->GetComponent<PhysicsBody>();
    Step(5);
    EXPECT_TRUE(std::isfinite(pulled->Position().x));
    EXPECT_FALSE(Physics::Raycast({NotANumber, 0}, {1, 0}, 5, LayerMask::All()));
}

TEST_F(PhysicsTest, RandomOutlinesAreCoveredExactlyAndTangledOnesAreHarmless) {
    // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(0.5f, 6);
    Ground();
    for (int round = 0; round < 40; ++round) {
        std::vector<Vector2> star;
        for (int i = 0; i < 5 + round * 4; ++i) {
            // Equal turns clockwise at random distances give an outline that never crosses itself,
            // with 5 points in the first round and 161 in the last.
            star.push_back(Planar::TurnOf(-360.0f * i / (5 + round * 4)) * spread(random));
        }
        float covered = 0;
        for (const Convex& piece : Outline::Decomposed(Outline::Cleaned(star))) {
            // Only the first count entries of a piece's points are in use, so the span is cut to
            // them before its area is taken.
            covered += Outline::Area(std::span(piece.points).first(piece.count));
        }
        // Clockwise outlines have a negative area, hence the sign. Equal sums mean that the pieces
        // leave no gap and count nothing twice.
        EXPECT_NEAR(covered, -Outline::Area(star), 0.02f);

        // The same points in random order make an outline that crosses itself. No shape is
        // expected of it, only that building, stepping and destroying it go through.
        std::ranges::shuffle(star, random);
        const Ref<SceneObject> tangle = At({0, 3}, R"("PhysicsBody": {})");
        tangle->AddComponent<PolygonCollider>()->SetPoints(star);
        Step(2);
        DestroyNow(tangle);
    }
}

} // namespace
