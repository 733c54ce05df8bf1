/*
 * Lists pointers to the values of the tree, root and nested ones alike, draws one with equal
 * chances and changes it in place in a way that suits its kind.
 */
#include "programs/slingcart-fuzz/JsonMutation.h"

#include "engine/base/Random.h"

namespace {

// The list must not be empty, as the index is drawn from below its size.
template <class List>
auto& AnyOf(List& list, RandomSource& random) {
    return list[random.Range(0, static_cast<int>(list.size()))];
}

// The root goes in first, so there is always one to draw. The pointers hold only until the tree
// changes shape.
void Collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (value.IsArray()) {
        for (Json& item : value.Items()) {
            Collect(item, all);
        }
    } else if (value.IsObject()) {
        for (auto& [name, member] : value.Members()) {
            Collect(member, all);
        }
    }
}

template <class List>
void DropOrRepeatOne(List& list, RandomSource& random) {
    const auto chosen = list.begin() + random.Range(0, static_cast<int>(list.size()));
    if (random.Value() < 0.6f) {
        list.erase(chosen);
    } else {
        // A repeated member keeps its name, so {"a":1} ends up with "a" twice.
        list.push_back(typename List::value_type(*chosen));
    }
}

} // namespace

void MutateJson(Json& document, RandomSource& random) {
    static const std::vector<Json> numbers = {0,       1,         -1,        2,         7,     100,
                                              100'000, INT32_MAX, INT32_MIN, INT64_MAX, 0.001, 1e30};
    static const std::vector<Json> strangers = {nullptr, true, "", "../x", Json::Array(), Json::Object()};

    std::vector<Json*> all;
    Collect(document, all);
    Json& value = *AnyOf(all, random);
    std::optional<Json> inner = value.IsString() ? Json::TryParse(value.AsString()) : std::nullopt;

    if (random.Value() < 0.1f) {
        value = AnyOf(strangers, random);
    } else if (inner) {
        MutateJson(*inner, random);
        value = inner->Dump();
    } else if (value.IsNumber()) {
        value = AnyOf(numbers, random);
    } else if (value.IsBool()) {
        value = !value.AsBool();
    } else if (value.IsArray() && value.Size() > 0) {
        DropOrRepeatOne(value.Items(), random);
    } else if (value.IsObject() && value.Size() > 0) {
        DropOrRepeatOne(value.Members(), random);
    } else {
        // Nulls, plain texts and empty arrays or objects come here. The value itself stays among
        // the candidates, so the draw cannot run dry, but it may pick that value and change
        // nothing.
        std::erase_if(all, [&value](const Json* other) { return other->GetKind() != value.GetKind(); });
        value = Json(*AnyOf(all, random));
    }
}
