#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/PieceCatalog.h"

class GroundOutline;

// Builds towers by letting each piece down until it rests on something, and refuses one that would topple. Later
// towers may rest on earlier ones. Positions are in the world.
class TowerStacker {
public:
    // A piece, a gap of that width, or with neither a spring, which takes up the row's spare width.
    struct Slot {
        std::optional<Piece> piece;
        std::optional<float> gap;
    };
    struct Row {
        int line = 0;
        std::vector<Slot> slots;
    };
    struct Tower {
        float centre = 0;
        // The height of the ledge that it stands on, if not on the ground.
        std::optional<float> ledge;
        // From the top down.
        std::vector<Row> rows;
    };
    using Place = std::function<void(const Piece&, Vector2 position)>;

    explicit TowerStacker(const GroundOutline& ground) : m_ground(ground) {}

    // The row of that index; build a tower from its last row to its first.
    void Stack(const Tower& tower, size_t row, const Place& place);

private:
    struct Body {
        Rect bounds;
        std::optional<float> ledge;
        bool hasFlatTop;
        std::string name;
    };

    Vector2 LetDown(const Piece& piece, float left, std::optional<float> ledge);
    static void CheckBalance(const Piece& piece, const Rect& bounds, const std::vector<Body>& supports);

    const GroundOutline& m_ground;
    std::vector<Body> m_bodies;
};
