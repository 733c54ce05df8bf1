/*
 * Compiles a level's text into a LevelData in one pass over its lines. ReadLine sends each line to
 * the reader that knows its keyword, and these add records to the current checkpoint, which is the
 * last one in the level. Some work has to wait: a tower is stacked when its last row is known, a
 * cart gets its height when its checkpoint ends, and the ground becomes a shape in Finish.
 * Positions are written relative to the checkpoint, while placing, tying and the ground use world
 * coordinates. Errors are exceptions, to which Compile adds the line that m_line holds.
 */
#include "tools/levels/LevelCompiler.h"

#include <ranges>

#include "engine/assets/KeyedAssets.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/AssetLibrary.h"
#include "tools/levels/LevelSourceError.h"

namespace {

constexpr float DefaultZoom = 8;
constexpr float ViewAspect = 1.77f;
// The share of the view's height that lies below a checkpoint's ground line.
constexpr float ShareBelowGround = 0.22f;
constexpr float DefaultCartX = 5.5f;
// The cart lands from this far above the ground.
constexpr float CartLift = 2;
// Wide enough that no screen shows a part of the next checkpoint.
constexpr float CheckpointGap = 12;
// Flat ground before a checkpoint's view, on which the cart is put down.
constexpr float RunUp = 5;

// Readers call this for the words they need, so a short line ends in an error; words beyond those
// a reader asks for are ignored.
const std::string& WordAt(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) throw LevelSourceError("this line ends too soon");
    return words[index];
}

float ToNumber(const std::string& word) {
    const std::optional<float> number = Strings::ParseFloat(word);
    if (!number) throw LevelSourceError("'{0}' is not a number", word);
    return *number;
}

Vector2 ToPoint(const std::string& word) {
    const std::vector<std::string> pair = Strings::Split(word, ",");
    if (pair.size() != 2) throw LevelSourceError("'{0}' is not a point such as 12,3", word);
    return {ToNumber(pair[0]), ToNumber(pair[1])};
}

// As a mark's argument.
std::string ToArgument(Vector2 point) {
    return Format("{0:0.###}/{1:0.###}", point.x, point.y);
}

template <class Enum>
Enum ToEnum(const std::string& word) {
    const std::optional<Enum> value = ParseEnum<Enum>(word);
    if (!value) throw LevelSourceError("'{0}' is not one of the choices here", word);
    return *value;
}

// "Plank2*3" gives "Plank2" and 3.
std::pair<std::string, int> SplitCount(const std::string& word) {
    const std::vector<std::string> parts = Strings::Split(word, "*");
    // Without a "*" the count is 1. A fraction is cut off, so "Plank2*2.7" counts 2.
    return {parts[0], parts.size() > 1 ? static_cast<int>(ToNumber(parts[1])) : 1};
}

std::vector<CheckpointData::BirdData> ToBirds(const std::vector<std::string>& words) {
    std::vector<CheckpointData::BirdData> birds;
    for (const std::string& word : words) {
        // The count serves as the bird's weight: "Flick*3" weighs 3, and plain "Flick" 1.
        const auto [name, weight] = SplitCount(word);
        CheckpointData::BirdData& bird = birds.emplace_back();
        bird.type = ToEnum<BirdType>(name);
        bird.weight = static_cast<float>(weight);
    }
    return birds;
}

// Keeps one entry for each kind of goal, however many pieces call for it. `isHatchling` sets one
// of the entry's two flags, and both can end up set; without a value neither is touched.
void NoteGoal(CheckpointData& checkpoint, GoalType type, std::optional<bool> isHatchling = std::nullopt) {
    const auto isOfType = [type](const CheckpointData::GoalData& goal) { return goal.type == type; };
    if (type == GoalType::None) return;
    if (const auto noted = std::ranges::find_if(checkpoint.goals, isOfType); noted != checkpoint.goals.end()) {
        if (isHatchling) (*isHatchling ? noted->hatchlings : noted->others) = true;
        return;
    }
    // In the order of their kinds, as the level's goal counter shows them, so that the popup before a level lists
    // them alike.
    const auto after = std::ranges::find_if(checkpoint.goals, [type](const CheckpointData::GoalData& goal) {
        return static_cast<int>(goal.type) > static_cast<int>(type);
    });
    CheckpointData::GoalData& goal = *checkpoint.goals.insert(after, CheckpointData::GoalData());
    goal.type = type;
    goal.amount = -1;
    if (isHatchling) (*isHatchling ? goal.hatchlings : goal.others) = true;
}

} // namespace

Vector2 LevelCompiler::Placed::ToLocal(Vector2 worldPoint) const {
    // A placed piece's bounds are kept without its rotation, so a world point is moved and turned
    // back before it is compared with them.
    return Math::Rotate(worldPoint - position, -rotation);
}

// The birds given here serve each checkpoint until a "birds" line ahead of the first one replaces
// them.
LevelCompiler::LevelCompiler(const PieceCatalog& catalog)
    : m_catalog(catalog), m_records(catalog), m_birds(ToBirds({"Flick", "Tumbo", "Quist", "Tansy", "Cobb"})) {
    m_level.version = 1;
}

LevelData LevelCompiler::Compile(const std::string& source, const PieceCatalog& catalog) {
    LevelCompiler compiler(catalog);
    try {
        int number = 0;
        for (const std::string& line : Strings::Split(source, "\n")) {
            // Lines count from 1, and the text from "#" on is dropped. Without a "#", find gives
            // npos and substr keeps the whole line.
            compiler.ReadLine(line.substr(0, line.find('#')), ++number);
        }
        compiler.Finish();
    } catch (const std::runtime_error& error) {
        // Uses m_line and not the loop's number, because an error in a tower row appears only when
        // the tower is finished, some lines later.
        throw LevelSourceError("line {0}: {1}", compiler.m_line, std::string(error.what()));
    }
    return compiler.m_level;
}

std::string LevelCompiler::CompileFile(const std::string& path) {
    const auto readTemplate = [](const std::string& name) {
        // A name without a template file gives nullopt, which leaves the answer to the catalog.
        const std::optional<AssetFile> file = AssetLibrary::ReadFile(name, ".template.json");
        return file ? std::optional(Json::ParseAuthored(file->text, file->path)) : std::nullopt;
    };
    const Json words = Json::Parse(AssetLibrary::Load<TextAsset>(PieceCatalog::WordsName)->Text());
    return ToFileText(Compile(Files::Read(path), {words, readTemplate}));
}

std::string LevelCompiler::ToFileText(const LevelData& level) {
    return ToJsonText(level, JsonStyle::Plain());
}

void LevelCompiler::ReadLine(const std::string& line, int number) {
    Words words = Strings::SplitNonEmpty(Strings::Trim(line), " ");
    // Returns before the tower is looked at, so a blank line or a comment between two rows does
    // not end the tower.
    if (words.empty()) return;
    // An indented line is a row only while a tower is open; elsewhere the indent means nothing and
    // the line is read by its keyword.
    const bool isRow = m_tower && line.starts_with(' ');
    // Must come before m_line is set: FinishTower moves m_line to the rows that it stacks, so that
    // their errors name them.
    if (!isRow) FinishTower();
    m_line = number;
    if (isRow) return ReadRow(words);

    const std::string keyword = words.front();
    words.erase(words.begin());
    // Each reader returns false for a keyword that is not its own, and the first that knows it
    // ends the search.
    if (!ReadLevelSetting(keyword, words) && !ReadTerrain(keyword, words) && !ReadContent(keyword, words)) {
        throw LevelSourceError("a line cannot start with '{0}'", keyword);
    }
}

// A "birds" line acts by its place: before the first checkpoint it changes the default that later
// checkpoints copy, and after one it changes that checkpoint alone.
bool LevelCompiler::ReadLevelSetting(const std::string& keyword, const Words& words) {
    if (keyword == "moves") {
        m_level.moveCount = static_cast<int>(ToNumber(WordAt(words, 0)));
    } else if (keyword == "version") {
        m_level.version = static_cast<int>(ToNumber(WordAt(words, 0)));
    } else if (keyword == "difficulty") {
        m_level.levelDifficulty = ToEnum<LevelDifficulty>(WordAt(words, 0));
    } else if (keyword == "tag") {
        m_level.levelDifficultyTag = ToEnum<LevelDifficultyTag>(WordAt(words, 0));
    } else if (keyword == "birds") {
        (m_level.checkpoints.empty() ? m_birds : Current().birds) = ToBirds(words);
    } else if (keyword == "checkpoint") {
        BeginCheckpoint(words);
    } else {
        return false;
    }
    return true;
}

bool LevelCompiler::ReadTerrain(const std::string& keyword, const Words& words) {
    // Must come before the checkpoint's first tower. That tower makes Ground() add a point at the
    // view's right edge, and the outline refuses points to the left of its last one.
    if (keyword == "ground") {
        for (const Vector2 point : WorldPoints(words)) {
            m_ground.Add(point);
        }
        m_hasGround = true;
    } else if (keyword == "island") {
        const Vector2 origin = Current().position;
        const float left = origin.x + ToNumber(WordAt(words, 0));
        const float right = origin.x + ToNumber(WordAt(words, 1));
        AddShape(GroundOutline::Island(left, right, origin.y + ToNumber(WordAt(words, 2))), "Ground", false);
    } else if (keyword == "hill") {
        AddShape(GroundOutline::Blob(WorldPoints(words)), "Ground", true);
    } else if (keyword == "rock") {
        AddShape(GroundOutline::Polygon(WorldPoints(words)), "Ground", true);
    } else if (keyword == "phantom") {
        AddShape(GroundOutline::Polygon(WorldPoints(words)), "PhantomGround", false);
    } else if (keyword == "bouncy") {
        BouncyTerrainObjectData& terrain = m_level.bouncyTerrains.emplace_back();
        static_cast<SplineLists&>(terrain) = GroundOutline::Blob(WorldPoints(words));
        // The spline already holds world points, so the object goes to the world's origin. Place
        // stores that relative to the checkpoint, which cancels the checkpoint's own offset.
        terrain.instanceId = Place(m_catalog.Parse("BouncyTerrain"), Vector2(0));
    } else {
        return false;
    }
    return true;
}

bool LevelCompiler::ReadContent(const std::string& keyword, const Words& words) {
    if (keyword == "tower") {
        BeginTower(words);
    } else if (keyword == "put") {
        Piece piece = m_catalog.Parse(WordAt(words, 0));
        // Added to the rotation that the piece's name may already have given. Without a point, the
        // piece goes to the checkpoint's origin.
        if (words.size() > 2) piece.rotation += ToNumber(words[2]);
        Place(piece, Current().position + (words.size() > 1 ? ToPoint(words[1]) : Vector2(0)));
    } else if (keyword == "fill") {
        Fill(words);
    } else if (keyword == "tie") {
        Tie(words);
    } else if (keyword == "cart") {
        // Only x is given here; FinishCheckpoint works out y.
        Current().cartPosition.x = ToNumber(WordAt(words, 0));
    } else if (keyword == "order") {
        Current().predefinedBirds = WordAt(words, 0);
        if (words[0].find_first_not_of("KFUTG") != std::string::npos) {
            throw LevelSourceError("the birds' letters are K, F, U, T and G");
        }
    } else if (keyword == "goal") {
        NoteGoal(Current(), ToEnum<GoalType>(WordAt(words, 0)));
    } else {
        return false;
    }
    return true;
}

void LevelCompiler::BeginCheckpoint(const Words& words) {
    const float zoom = words.empty() ? DefaultZoom : ToNumber(words[0]);
    Vector2 origin(0);
    if (!m_level.checkpoints.empty()) {
        // Must come before the members below are reset and the new checkpoint is added, since it
        // works on the last checkpoint with that one's view width and ground.
        FinishCheckpoint();
        // m_viewWidth is still that of the checkpoint before: at zoom 8 the view is 2 * 8 * 1.77 =
        // 28.32 wide, so the next origin lies 40.32 further right.
        origin = Current().position + Vector2(m_viewWidth + CheckpointGap, 0);
    }
    m_viewWidth = 2 * zoom * ViewAspect;
    m_hasGround = false;
    // This point must lie to the right of all the ground so far. After a checkpoint of zoom 8 it
    // is at 40.32 - 5 = 35.32 from that one's origin, so its ground has to end before that.
    m_ground.Add(origin - Vector2(RunUp, 0));

    CheckpointData& checkpoint = m_level.checkpoints.emplace_back();
    checkpoint.index = checkpoint.checkpointIndex = static_cast<int>(m_level.checkpoints.size()) - 1;
    checkpoint.instanceId = m_records.NewId();
    checkpoint.templateGuid = KeyedAssets::GuidOf("Checkpoint");
    checkpoint.position = origin;
    checkpoint.cartPosition.x = DefaultCartX;
    checkpoint.birds = m_birds;
    // Place reads the index and position of the current checkpoint, so both are set by now. The
    // object and the camera area record below share this id.
    checkpoint.cameraAreaId = Place(m_catalog.Parse("CameraArea"), origin);

    CameraAreaData& area = m_level.cameraAreas.emplace_back();
    area.instanceId = checkpoint.cameraAreaId;
    area.targetZoomLevel = zoom;
    // At zoom 8 the view is 16 high, and 0.22 of that gives y = -3.52.
    area.cameraViewPosition = {0, -2 * zoom * ShareBelowGround};
}

// Left to the end of the checkpoint because a "cart" or "ground" line may still come after other
// content. The height is relative to the checkpoint: ground 1.5 above its origin puts the cart at
// 3.5.
void LevelCompiler::FinishCheckpoint() {
    CheckpointData& checkpoint = Current();
    const float cartX = checkpoint.position.x + checkpoint.cartPosition.x;
    checkpoint.cartPosition.y = Ground().HeightAt(cartX) - checkpoint.position.y + CartLift;
}

void LevelCompiler::BeginTower(const Words& words) {
    // Called for what it adds: a checkpoint without a "ground" line gets its flat ground before
    // the tower is stacked.
    Ground();
    // "12,3" stands the tower on a ledge at that height; "12" gives only the centre and leaves the
    // ledge empty.
    const bool hasLedge = Strings::Contains(WordAt(words, 0), ",");
    const Vector2 foot = Current().position + (hasLedge ? ToPoint(words[0]) : Vector2(ToNumber(words[0]), 0));
    m_tower = {.centre = foot.x, .ledge = hasLedge ? std::optional(foot.y) : std::nullopt};
    m_towerMarks.clear();
    for (const std::string& mark : std::span(words).subspan(1)) {
        m_towerMarks.push_back(Piece::Mark::Parse(mark));
    }
}

// A number makes a gap, "~" a slot with neither gap nor piece, and other words a piece. A count
// repeats the slot, so "Plank2*3" fills three, and a count of 0 or less fills none.
void LevelCompiler::ReadRow(const Words& words) {
    TowerStacker::Row row{.line = m_line};
    for (const std::string& word : words) {
        const auto [text, count] = SplitCount(word);
        TowerStacker::Slot slot{.gap = Strings::ParseFloat(text)};
        if (!slot.gap && text != "~") slot.piece = m_catalog.Parse(text);
        if (slot.piece && slot.piece->isBlock) {
            // The tower's marks go ahead of the piece's own, so that an "inside" among the latter
            // does not turn them to a child. Pieces that are not blocks go without them.
            slot.piece->marks.insert(slot.piece->marks.begin(), m_towerMarks.begin(), m_towerMarks.end());
        }
        row.slots.insert(row.slots.end(), std::max(count, 0), slot);
    }
    m_tower->rows.push_back(std::move(row));
}

void LevelCompiler::FinishTower() {
    if (!m_tower) return;
    // Stacks from the last row read up to the first, which is why the rows are collected before
    // any is placed. The test comes before the decrement, so the unsigned index ends at 0: three
    // rows give 2, 1, 0.
    for (size_t row = m_tower->rows.size(); row-- > 0;) {
        m_line = m_tower->rows[row].line;
        m_stacker.Stack(*m_tower, row, [this](const Piece& piece, Vector2 position) { Place(piece, position); });
    }
    m_tower.reset();
}

void LevelCompiler::Fill(const Words& words) {
    const Piece piece = m_catalog.Parse(WordAt(words, 0));
    const Vector2 from = ToPoint(WordAt(words, 1));
    const Vector2 to = ToPoint(WordAt(words, 2));
    // Pieces sit at the centres of unit cells: from 0,0 to 3,2 gives x = 0.5, 1.5, 2.5 and y =
    // 0.5, 1.5, six in all. Nothing is placed when `to` does not lie beyond the first centre.
    for (float y = from.y + 0.5f; y < to.y; ++y) {
        for (float x = from.x + 0.5f; x < to.x; ++x) {
            Place(piece, Current().position + Vector2(x, y));
        }
    }
}

// A joint keeps its two points itself. A rope or a chain finds them as the anchors of what it links.
void LevelCompiler::Tie(const Words& words) {
    Piece tie = m_catalog.Parse(WordAt(words, 0));
    const Vector2 from = Current().position + ToPoint(WordAt(words, 1));
    const Vector2 to = Current().position + ToPoint(WordAt(words, 2));
    const Placed first = PlacedAt(from);
    // The first piece is left out, so where two pieces overlap the tie still joins two different
    // ones. What it ties must stand on earlier lines; a tower above is already stacked, since
    // ReadLine finishes it before a keyword line.
    const Placed second = PlacedAt(to, first.id);
    const std::string firstId = std::to_string(first.id);
    const std::string secondId = std::to_string(second.id);
    const std::string firstPoint = ToArgument(first.ToLocal(from));
    const std::string secondPoint = ToArgument(second.ToLocal(to));

    if (tie.isJoint) {
        tie.marks.push_back({"joins", {firstId, secondId, firstPoint, secondPoint}});
    } else {
        // The anchors are written on the linked pieces, each in its piece's own coordinates, and
        // the tie itself names only the two ids.
        m_records.Apply({"anchor", {firstPoint}}, first.id);
        m_records.Apply({"anchor", {secondPoint}}, second.id);
        tie.marks.push_back({"links", {firstId, secondId}});
    }
    // Without bounds Place does not list the tie among the placed pieces, so a later tie cannot
    // take hold of this one.
    tie.unturnedBounds.reset();
    Place(tie, (from + to) / 2.f);
}

void LevelCompiler::Finish() {
    // The text may end inside a tower, and its pieces still belong to the last checkpoint.
    FinishTower();
    FinishCheckpoint();
    if (m_level.moveCount < 1) throw LevelSourceError("the level has no 'moves'");
    // The end is set before the start, so that a level with a single checkpoint has it as Start.
    m_level.checkpoints.back().checkpointType = CheckpointType::End;
    m_level.checkpoints.front().checkpointType = CheckpointType::Start;

    // Grass only grows on the first shape.
    AddShape(m_ground.ToSpline(), "Ground", true);
    // The ground is complete only now and so comes last; this moves it to the front and keeps the
    // others in order: hill, rock, ground becomes ground, hill, rock.
    std::rotate(m_level.spriteShapes.begin(), m_level.spriteShapes.end() - 1, m_level.spriteShapes.end());
    m_records.WriteInto(m_level);
}

// The reference points into the checkpoint list, so it must not be kept across a "checkpoint"
// line, which can move the list.
CheckpointData& LevelCompiler::Current() {
    if (m_level.checkpoints.empty()) throw LevelSourceError("'checkpoint' must come first");
    return m_level.checkpoints.back();
}

// Flat, unless the checkpoint has said otherwise by now.
const GroundOutline& LevelCompiler::Ground() {
    // The exchange sets the flag as it reads it, so the point is added once for each checkpoint.
    // It has the height of the run-up's point, which makes the ground between them exactly flat.
    if (!std::exchange(m_hasGround, true)) m_ground.Add(Current().position + Vector2(m_viewWidth, 0));
    return m_ground;
}

std::vector<Vector2> LevelCompiler::WorldPoints(const Words& words) {
    std::vector<Vector2> points;
    for (const std::string& word : words) {
        points.push_back(Current().position + ToPoint(word));
    }
    return points;
}

// The latest, where several overlap.
LevelCompiler::Placed LevelCompiler::PlacedAt(Vector2 worldPoint, int exceptId) const {
    // Walks back from the newest piece. Only pieces that have bounds are listed, so others cannot
    // be tied.
    for (const Placed& placed : m_placed | std::views::reverse) {
        if (placed.id != exceptId && placed.unturnedBounds.Contains(placed.ToLocal(worldPoint))) return placed;
    }
    throw LevelSourceError("there is nothing to tie at the {0} point", exceptId == 0 ? "first" : "second");
}

int LevelCompiler::Place(const Piece& piece, Vector2 worldPosition) {
    LevelObjectData& object = m_level.levelObjects.emplace_back();
    object.instanceId = m_records.NewId(piece.label);
    object.templateGuid = KeyedAssets::GuidOf(piece.templateName);
    object.checkpointIndex = Current().index;
    object.position = worldPosition - Current().position;
    object.rotation = piece.rotation;
    NoteGoal(Current(), piece.goal, piece.isHatchling);

    // Copied out because PlaceInside adds to the same list, which can leave `object` dangling.
    const int pieceId = object.instanceId;
    if (piece.unturnedBounds) m_placed.push_back({pieceId, worldPosition, piece.rotation, *piece.unturnedBounds});
    int markedId = pieceId;
    for (const Piece::Mark& mark : piece.marks) {
        if (mark.name == "inside") {
            // From here on marks go to the child, until another "inside" picks the next one. Each
            // child hangs on the piece itself, not on the child before it.
            markedId = PlaceInside(pieceId, mark);
        } else if (mark.name == "tough" && piece.isBlock) {
            throw LevelSourceError("a block is as tough as its material: make it 'steel'");
        } else {
            m_records.Apply(mark, markedId);
        }
    }
    return pieceId;
}

// The record of an object that the parent's template already holds.
int LevelCompiler::PlaceInside(int parentId, const Piece::Mark& mark) {
    // A missing argument and one that is not a whole number end in the same error.
    const std::optional<int> place = mark.arguments.empty() ? std::nullopt : Strings::ParseInt(mark.arguments[0]);
    if (!place) throw LevelSourceError("'inside' needs the child's place among its siblings");
    LevelObjectData& child = m_level.levelObjects.emplace_back();
    child.instanceId = m_records.NewId();
    child.parentInstanceId = parentId;
    child.siblingIndex = *place;
    child.checkpointIndex = Current().index;
    return child.instanceId;
}

void LevelCompiler::AddShape(const SplineLists& spline, const char* templateName, bool combines) {
    SpriteShapeObjectData& shape = m_level.spriteShapes.emplace_back();
    // Assigns only the spline part of the record; its other fields are set one by one below.
    static_cast<SplineLists&>(shape) = spline;
    shape.instanceId = m_records.NewId();
    shape.templateGuid = KeyedAssets::GuidOf(templateName);
    shape.checkpointIndex = Current().index;
    shape.excludeFromCombining = !combines;
}
