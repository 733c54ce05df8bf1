/*
 * Marks itself ready before calling back, so the loader's check passes.
 */
#include "app/loader/IdleService.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IdleService) {}

void IdleService::Init(InitCallback onInitDone) {
    m_isInit = true;
    onInitDone(GetTypeInfo());
}
