#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedSet.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <vector>

class Collider;
class JointManager;
class PhysicsBody;

// Finds all that hangs together with a body, through touches and joints.
class ContactChainSearch : public Object {
    DESCRIBED(ContactChainSearch, Object)

public:
    std::vector<Ref<Collider>> Search(const PhysicsBody& body) const;

private:
    void AddNeighbours(const PhysicsBody& body, OrderedSet<Ref<Collider>>& found) const;

    Inject<JointManager> m_jointManager;
};
