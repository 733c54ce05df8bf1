#pragma once

#include "app/loader/IInitializable.h"
#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// A global service that needs nothing to get ready, and so answers the loader at once.
class IdleService : public Object, public IInitializable {
    DESCRIBED(IdleService, Object)

public:
    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override { m_isInit = false; }

private:
    bool m_isInit = false;
};
