/*
 * Turns a JSON list of three-element arrays, each a key, a number and a reference text, into
 * figures in the same order.
 */
#include "programs/slingcart-bench/Trial.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"

Figures ReadFigures(const std::string& path) {
    Figures figures;
    const Json result = Json::Parse(Files::Read(path));
    for (const Json& item : result.Items()) {
        figures.push_back({item.Items()[0].AsString(), item.Items()[1].AsDouble(), item.Items()[2].AsString()});
    }
    return figures;
}
