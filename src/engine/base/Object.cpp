/*
 * Gives each new object a lifetime and the run's next number, and throws for owners that are no
 * Object.
 */
#include "engine/base/Object.h"

#include "engine/base/PerRun.h"

#include <stdexcept>

namespace {
PerRun<int> s_lastInstanceId;
}

Object::Object() : m_lifetime(this), m_instanceId(++*s_lastInstanceId) {}

Object::~Object() = default;

void detail::ThrowNotAnObject() {
    throw std::logic_error("Only a class that derives from Object can be referred to or be an owner");
}
