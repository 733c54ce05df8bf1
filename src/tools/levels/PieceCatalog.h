#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Json.h"
#include "engine/base/Rect.h"

// One word of a level's source, such as "post2.glass.fixed=left", with what its template says about it.
struct Piece {
    struct Mark {
        // From "name" or "name(a,b)".
        static Mark Parse(const std::string& text);

        std::string name;
        std::vector<std::string> arguments;
    };

    std::string templateName;
    std::string label;
    std::vector<Mark> marks;
    float rotation = 0;
    // Around its origin, once it is turned. None for a template without a collider on its root.
    std::optional<Rect> bounds;
    std::optional<Rect> unturnedBounds;
    bool hasFlatTop = false;
    bool isBlock = false;
    bool isJoint = false;
    GoalType goal = GoalType::None;
    // A hatchling, which may share its goal with the pigs.
    bool isHatchling = false;
};

// The words that levels are written in: the templates, and the short names and marks of "LevelWords.json".
class PieceCatalog {
public:
    using TemplateReader = std::function<std::optional<Json>(const std::string& name)>;

    static constexpr const char* WordsName = "LevelWords";

    PieceCatalog(Json words, TemplateReader readTemplate);

    // Both throw LevelSourceError for a word that they do not know.
    Piece Parse(std::string word) const;
    // From a list of the level file to the fields that the mark sets there. "$1" and "$*" stand for its arguments.
    const Json& RecordsOf(const std::string& mark) const;

private:
    Json Flatten(const std::string& templateName) const;
    void Measure(Piece& piece) const;

    Json m_words;
    TemplateReader m_readTemplate;
};
