/*
 * Keeps the names of two birds as bird events arrive, and puts them into the texts that are parsed
 * afterwards. The handler stays connected from construction until Dispose. Before the first event
 * both names are empty.
 */
#include "ui/localization/LocalizationManager.h"

#include "core/events/records/BirdEvents.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"

namespace {

std::string NameOf(const Ref<Bird>& bird) {
    return bird ? bird.As<Component>()->Name() : "";
}

} // namespace

DESCRIBE(LocalizationManager) {}

LocalizationManager::LocalizationManager() {
    EventManager::Connect(this, &LocalizationManager::OnBirdSet);
}

void LocalizationManager::Dispose() {
    EventManager::Disconnect(this, &LocalizationManager::OnBirdSet);
}

void LocalizationManager::OnBirdSet(const Event_OnBirdSet& event) {
    dynamicArguments.Set("bird", NameOf(event.currentBird));
    dynamicArguments.Set("nextbird", NameOf(event.nextBird));
}

std::string LocalizationManager::ParseText(std::string text) const {
    for (const auto& [name, value] : dynamicArguments) {
        // With no bird the value is empty, so "[bird]" simply vanishes from the text.
        text = Strings::Replace(text, "[" + name + "]", value);
    }
    return text;
}
