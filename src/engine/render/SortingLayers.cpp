/*
 * Reads the table of sorting layers once a run, on first use, and looks layers up in it by name or
 * by number.
 */
#include "engine/render/SortingLayers.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"

namespace SortingLayers {
namespace {

constexpr const char* AssetName = "sortingLayers";

struct Table {
    Table() {
        const std::optional<std::string> text = AssetStore::Current().Read("text", AssetName);
        // Without the asset there is one layer, Default, with number 0.
        layers = text ? Json::ParseAuthored(*text, AssetName) : Json::Object({{Default, 0}});
    }

    Json layers;
};

PerRun<Table> s_table;

} // namespace

std::optional<int> RankOf(std::string_view name) {
    const Json::MemberList& layers = s_table->layers.Members();
    // The rank is the place in the list, not the number: with {"Back": 7, "Default": 0}, "Back"
    // has rank 0 and number 7.
    for (size_t rank = 0; rank < layers.size(); ++rank) {
        if (layers[rank].first == name) return static_cast<int>(rank);
    }
    return std::nullopt;
}

int IdOf(std::string_view name) {
    return s_table->layers.Get(name).IntOr(0);
}

std::string NameOf(int id) {
    for (const auto& [name, layerId] : s_table->layers.Members()) {
        if (layerId.AsInt() == id) return name;
    }
    return Default;
}

} // namespace SortingLayers
