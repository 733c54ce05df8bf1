// A text id exists when the English table has it, since every other language falls back on that.
#include "engine/assets/AssetStore.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/AssetCheck.h"

namespace {

struct EnglishTable {
    Json table = Json::Parse(AssetStore::Current().Read("text", "en-EN").value_or("{}"));
};

PerRun<EnglishTable> s_english;

bool HasText(const std::string& id, Object*) {
    const Json* node = &s_english->table.Get("strings");
    for (const std::string& piece : Strings::Split(id, "/")) {
        node = &node->Get(piece);
    }
    return node->IsString();
}

const NameCheck s_check("text", HasText);

} // namespace
