/*
 * Checks how level sources in text become LevelData. Compile gives the compiler a small set of
 * templates and words and puts two lines before each source, so sizes and marks are known here and
 * the expected places can be worked out by hand. The tests then read objects, joints and goals, or
 * the line that an error names.
 */
#include "tools/levels/LevelCompiler.h"
#include "tools/levels/LevelSourceError.h"

#include <gtest/gtest.h>

namespace {

LevelData Compile(const std::string& source) {
    const Json templates = Json::Parse(R"({
        "CameraArea": {}, "Ground": {}, "Checkpoint": {}, "Strap": {"JointComponent": {}},
        "Cube": {"BoxCollider": [1, 1], "BlockComponent": {}},
        "Plank": {"template": "Cube", "BoxCollider": [4, 0.5]},
        "Pig": {"CircleCollider": 0.5, "LevelGoalComponent": {}},
        "Cage": {"BoxCollider": [1, 1], "LevelGoalComponent": {"goalType": "DropToBreak"}}
    })");
    const Json words = Json::Parse(R"({"pieces": {"post": "Plank.up"}, "marks": {
        "tough": {"damageComponents": {"indestructible": true}},
        "joins": {"joints": {"connectedObjectA": "$1", "connectedObjectB": "$2",
            "connectedObjectAPos": "$3", "connectedObjectBPos": "$4"}},
        "like": {"materialComponents": {"material": "Wood", "copyMaterialFromId": "$1"}}}})");
    // An empty optional tells the compiler that no template has the name.
    const auto read = [&](const std::string& name) {
        return templates.Has(name) ? std::optional(templates[name]) : std::nullopt;
    };
    return LevelCompiler::Compile("moves 5\ncheckpoint\n" + source, {words, read});
}

TEST(LevelCompilerTest, RowsRestOnEachOtherAndSpreadToTheRowAbove) {
    const LevelData level = Compile("ground 10,0 12,1 28,1\ntower 20\n  Pig\n  Plank\n  post ~ post\n");
    std::vector<Vector2> places;
    for (const LevelObjectData& object : level.levelObjects) {
        if (object.position.x > 17) places.emplace_back(object.position);
    }
    // Bottom row first. A post is a Plank on end, 4 high, so on ground at 1 its centre is at 3.
    // The Plank lies on 5, centred at 5.25, and the Pig of radius 0.5 on 5.5, at 6. The posts
    // spread to the Plank's edges, 18 and 22, less half their own width: 18.25 and 21.75.
    const std::vector<Vector2> expected{{18.25f, 3}, {21.75f, 3}, {20, 5.25f}, {20, 6}};
    ASSERT_EQ(places.size(), expected.size());
    for (size_t index = 0; index < places.size(); ++index) {
        EXPECT_NEAR(places[index].x, expected[index].x, 0.05f);
        EXPECT_NEAR(places[index].y, expected[index].y, 0.05f);
    }
}

TEST(LevelCompilerTest, ATieHoldsThePiecesAtItsPointsInTheirOwnSpace) {
    const LevelData level = Compile("put post 20,2\nput Cube 21,3\ntie Strap 20,3 20.75,3\n");
    ASSERT_EQ(level.joints.size(), 1u);
    const auto& joint = level.joints[0];
    EXPECT_EQ(joint.connectedObjectA, level.levelObjects[1].instanceId);
    EXPECT_EQ(joint.connectedObjectB, level.levelObjects[2].instanceId);
    // The post stands upright, so a point 1 above its centre is 1 along its own x. The Cube is not
    // turned: 20.75 - 21 = -0.25.
    EXPECT_NEAR(joint.connectedObjectAPos.x, 1, 0.01f);
    EXPECT_NEAR(joint.connectedObjectBPos.x, -0.25f, 0.01f);
}

// The popup before a level lists the goals as they are written, and the level's counter in the order of their kinds.
TEST(LevelCompilerTest, ACheckpointsGoalsAreWrittenOnceEachInTheOrderOfTheirKinds) {
    const LevelData level = Compile("put Cage 14,1\nput Pig 18,1\nput Cage 20,1\ngoal Light\nput Pig 22,1\n");
    ASSERT_EQ(level.checkpoints.size(), 1u);
    std::vector<GoalType> kinds;
    for (const auto& goal : level.checkpoints[0].goals) {
        kinds.push_back(goal.type);
        EXPECT_EQ(goal.amount, -1);
    }
    EXPECT_EQ(kinds, (std::vector{GoalType::DestroyToCollect, GoalType::DropToBreak, GoalType::Light}));
}

TEST(LevelCompilerTest, WhatWouldNotStandOrIsUnknownFailsWithItsLine) {
    for (const char* source : {
             "tower 20\n  Pig\n  Barrel\n",
             "tower 20\n  Pig\n  Cube.shiny\n",
             "tower 20\n  Pig\n  Cube.tough\n",
             "tower 20\n  Pig\n  Cube.like(@nobody)\n",
             "tower 20\n  Cube\n  Pig\n",
             "tower 20\n  Pig\n  Plank\n  Cube 3\n",
             "ground 18,0 22,3\ntower 20\n  Pig\n  Plank\n",
             "put Cube 20,1\ntie Strap 20,1 22,1\n",
             "ground 18,0 12,3\ntower 24\n  Pig\n",
         }) {
        // A source that compiles is itself a failure, and an exception of another type leaves the
        // loop and ends the test.
        try {
            Compile(source);
            ADD_FAILURE() << source;
        } catch (const LevelSourceError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("line ") && !message.starts_with("line 2:")) << message;
        }
    }
}

} // namespace
