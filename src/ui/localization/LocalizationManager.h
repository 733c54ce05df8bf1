#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

struct Event_OnBirdSet;

// Lets in-level texts name the bird in the sling and the next one, as "[bird]" and "[nextbird]".
class LocalizationManager : public Object, public IDisposable {
    DESCRIBED(LocalizationManager, Object)

public:
    LocalizationManager();

    std::string ParseText(std::string text) const;
    void Dispose() override;

private:
    void OnBirdSet(const Event_OnBirdSet& event);

    OrderedMap<std::string, std::string> dynamicArguments{{"bird", ""}, {"nextbird", ""}};
};
