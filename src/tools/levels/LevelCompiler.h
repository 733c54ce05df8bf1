#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/model/data/LevelData.h"
#include "tools/levels/GroundOutline.h"
#include "tools/levels/RecordWriter.h"
#include "tools/levels/TowerStacker.h"

// Turns the text of a "*.level" file into a level. docs/authoring.md describes the format.
class LevelCompiler {
public:
    // Throws LevelSourceError, which names the line.
    static LevelData Compile(const std::string& source, const PieceCatalog& catalog);
    // The level file, whose version stays as it is so that a build repeats.
    static std::string ToFileText(const LevelData& level);
    // The level file of a "*.level" file on disk, with the game's own words and templates. Throws as Compile does.
    static std::string CompileFile(const std::string& path);

private:
    using Words = std::vector<std::string>;

    // A piece that stands in the level, for a later line to tie something to.
    struct Placed {
        int id;
        Vector2 position;
        float rotation;
        Rect unturnedBounds;

        Vector2 ToLocal(Vector2 worldPoint) const;
    };

    explicit LevelCompiler(const PieceCatalog& catalog);

    void ReadLine(const std::string& line, int number);
    bool ReadLevelSetting(const std::string& keyword, const Words& words);
    bool ReadTerrain(const std::string& keyword, const Words& words);
    bool ReadContent(const std::string& keyword, const Words& words);
    void ReadRow(const Words& words);
    void BeginCheckpoint(const Words& words);
    void BeginTower(const Words& words);
    void FinishTower();
    void Fill(const Words& words);
    void Tie(const Words& words);
    void FinishCheckpoint();
    void Finish();

    CheckpointData& Current();
    const GroundOutline& Ground();
    std::vector<Vector2> WorldPoints(const Words& words);
    Placed PlacedAt(Vector2 worldPoint, int exceptId = 0) const;
    int Place(const Piece& piece, Vector2 worldPosition);
    int PlaceInside(int parentId, const Piece::Mark& mark);
    void AddShape(const SplineLists& spline, const char* templateName, bool combines);

    const PieceCatalog& m_catalog;
    LevelData m_level;
    RecordWriter m_records;
    GroundOutline m_ground;
    TowerStacker m_stacker{m_ground};
    std::vector<CheckpointData::BirdData> m_birds;
    std::vector<Placed> m_placed;
    int m_line = 0;

    // Of the checkpoint being read.
    float m_viewWidth = 0;
    bool m_hasGround = false;
    std::optional<TowerStacker::Tower> m_tower;
    std::vector<Piece::Mark> m_towerMarks;
};
