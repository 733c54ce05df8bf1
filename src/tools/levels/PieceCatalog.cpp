/*
 * Turns one word of level source into a Piece: its short name is looked up, the result is cut into
 * a template name and marks, and the template's JSON is measured for bounds, goal and kind.
 * Templates come through the injected reader and are laid over their bases before anything is
 * measured. The marks 'up' and 'turn' are spent here as rotation. The others stay on the piece by
 * name, and are checked only when RecordsOf is asked for the fields that they set.
 */
#include "tools/levels/PieceCatalog.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "level/model/randomization/RandomTower.h"
#include "tools/levels/LevelSourceError.h"

namespace {

constexpr float RightAngle = 90;

// At the dots that are outside brackets.
std::vector<std::string> SplitAtDots(const std::string& word) {
    // Starting with one empty part leaves a front for Parse to take as the template name, even for
    // an empty word. Brackets protect decimals: "post2.turn(1.5)" gives "post2" and "turn(1.5)".
    std::vector<std::string> parts(1);
    bool inBrackets = false;
    for (const char letter : word) {
        if (letter == '(' || letter == ')') inBrackets = letter == '(';
        if (letter == '.' && !inBrackets) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

// A component is written as its fields, or as the bare value of the first.
const Json& FieldOf(const Json& component, const std::string& name) {
    if (!component.IsObject()) return component;
    return component.Has(name) ? component[name] : component["m_" + name];
}

// One number fills both axes, so a scale of 2 means (2, 2). A value that is neither a number nor
// an array gives the fallback.
Vector2 ToVector(const Json& value, Vector2 fallback) {
    if (value.IsNumber()) return Vector2(value.AsFloat());
    return value.IsArray() ? Vector2(value[0].AsFloat(), value[1].AsFloat()) : fallback;
}

std::vector<Vector2> CornersOf(Vector2 size) {
    const Vector2 half = size / 2.f;
    return {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

// The tips of a round shape, which has no side to stand anything on.
std::vector<Vector2> TipsOf(Vector2 size) {
    const Vector2 half = size / 2.f;
    return {{-half.x, 0}, {0, half.y}, {half.x, 0}, {0, -half.y}};
}

// A collider of another kind, or a polygon without points, yields an empty list, which makes the
// caller move on to the next component.
std::vector<Vector2> OutlineOf(const std::string& kind, const Json& collider) {
    if (kind == "BoxCollider") return CornersOf(ToVector(FieldOf(collider, "size"), Vector2(1)));
    if (kind == "CapsuleCollider") return TipsOf(ToVector(FieldOf(collider, "size"), {1, 2}));
    if (kind == "CircleCollider") return TipsOf(Vector2(2 * FieldOf(collider, "radius").FloatOr(0.5f)));
    std::vector<Vector2> points;
    if (kind == "PolygonCollider") {
        for (const Json& point : FieldOf(collider, "points").Items()) {
            points.push_back(ToVector(point, Vector2(0)));
        }
    }
    return points;
}

std::vector<Vector2> OutlineOf(const Json& root) {
    for (const auto& [kind, collider] : root.Members()) {
        std::vector<Vector2> points = OutlineOf(kind, collider);
        if (points.empty()) continue;
        for (Vector2& point : points) {
            // The offset is added before scaling, so it is scaled too: a corner at 0.5 with offset
            // 1 and scale 2 lands at 3.
            point = (point + ToVector(collider["offset"], Vector2(0))) * ToVector(root["scale"], Vector2(1));
        }
        return points;
    }
    return {};
}

// The random tower is tested first, since its goal comes from the template's name and not from a
// component. A goal component without a readable type counts as DestroyToCollect.
GoalType GoalOf(const Json& root, const std::string& templateName) {
    if (root.Has("RandomTower")) return RandomTower::GetGoalType(Strings::ToLower(templateName));
    if (!root.Has("LevelGoalComponent")) return GoalType::None;
    const std::string name = FieldOf(root["LevelGoalComponent"], "goalType").StringOr("");
    return ParseEnum<GoalType>(name).value_or(GoalType::DestroyToCollect);
}

float DegreesOf(const Piece::Mark& turn) {
    const std::optional<float> degrees = turn.arguments.empty() ? std::nullopt : Strings::ParseFloat(turn.arguments[0]);
    if (!degrees) throw LevelSourceError("'turn' needs its degrees");
    return *degrees;
}

std::optional<Rect> BoundsOf(const std::vector<Vector2>& points) {
    std::optional<Rect> bounds;
    for (const Vector2 point : points) {
        bounds = bounds ? bounds->Including(point) : Rect::FromMinMax(point, point);
    }
    return bounds;
}

} // namespace

Piece::Mark Piece::Mark::Parse(const std::string& text) {
    const size_t open = text.find('(');
    if (open == std::string::npos) return {text, {}};
    if (!text.ends_with(')')) throw LevelSourceError("'{0}' lacks its closing bracket", text);
    // For "turn(45)" the bracket is at 4 and the size is 8, so two letters are taken from index 5:
    // "45".
    return {text.substr(0, open), Strings::SplitNonEmpty(text.substr(open + 1, text.size() - open - 2), ",")};
}

PieceCatalog::PieceCatalog(Json words, TemplateReader readTemplate)
    : m_words(std::move(words)), m_readTemplate(std::move(readTemplate)) {}

Piece PieceCatalog::Parse(std::string word) const {
    Piece piece;
    if (const size_t equals = word.find('='); equals != std::string::npos) {
        piece.label = word.substr(equals + 1);
        word.resize(equals);
    }
    // The short name ends at the first dot or bracket. Its expansion may hold marks of its own,
    // which then come before those written in the word.
    const std::string head = word.substr(0, word.find_first_of(".("));
    const std::vector<std::string> parts =
        SplitAtDots(m_words["pieces"][head].StringOr(head) + word.substr(head.size()));

    piece.templateName = parts.front();
    for (const std::string& part : std::span(parts).subspan(1)) {
        Piece::Mark mark = Piece::Mark::Parse(part);
        if (mark.name == "up") {
            // Turns add up, so "up.turn(-30)" ends at 60 degrees.
            piece.rotation += RightAngle;
        } else if (mark.name == "turn") {
            piece.rotation += DegreesOf(mark);
        } else {
            piece.marks.push_back(std::move(mark));
        }
    }
    // Must follow the loop, because the turned bounds need the finished rotation.
    Measure(piece);
    return piece;
}

const Json& PieceCatalog::RecordsOf(const std::string& mark) const {
    const Json* records = m_words["marks"].Find(mark);
    if (!records) throw LevelSourceError("there is no mark '{0}' in {1}.json", mark, WordsName);
    return *records;
}

// The root of a template, laid over those that it starts from.
Json PieceCatalog::Flatten(const std::string& templateName) const {
    const std::optional<Json> own = m_readTemplate(templateName);
    if (!own) throw LevelSourceError("there is no piece or template '{0}'", templateName);

    Json root = own->Has("template") ? Flatten(own->At("template").AsString()) : Json::Object();
    for (const auto& [key, value] : own->Members()) {
        if (value.IsNull()) {
            // A null strikes out what the base template brought in.
            root.Remove(key);
        } else if (value.IsObject() && root.Get(key).IsObject()) {
            // The merge goes one level deep: fields that are not named here keep the base's
            // values, while a named field is replaced whole.
            for (const auto& [field, fieldValue] : value.Members()) {
                root[key].Set(field, fieldValue);
            }
        } else if (!value.IsObject() || value.Size() > 0 || !root.Has(key)) {
            // An empty object adds a key that the base lacks, but does not wipe out an inherited
            // value.
            root.Set(key, value);
        }
    }
    return root;
}

void PieceCatalog::Measure(Piece& piece) const {
    const Json root = Flatten(piece.templateName);
    piece.isBlock = root.Has("BlockComponent");
    piece.isJoint = root.Has("JointComponent");
    piece.goal = GoalOf(root, piece.templateName);
    piece.isHatchling = root.Has("HatchlingGoalComponent");

    std::vector<Vector2> outline = OutlineOf(root);
    // Taken before the loop below, which turns the outline in place.
    piece.unturnedBounds = BoundsOf(outline);
    for (Vector2& point : outline) {
        point = Math::Rotate(point, piece.rotation);
    }
    piece.bounds = BoundsOf(outline);
    const auto isAtTop = [&piece](Vector2 point) { return piece.bounds->YMax() - point.y < 0.001f; };
    // An upright box has two corners at the top, and one turned by 45 degrees has a single corner
    // there. With an empty outline the test never runs, so the missing bounds are not read.
    piece.hasFlatTop = std::ranges::count_if(outline, isAtTop) > 1;
}
