#include "engine/base/Delegate.h"

namespace detail {

DelegateTarget::~DelegateTarget() = default;

bool DelegateBase::Equals(const DelegateBase& other) const {
    if (m_target == other.m_target) {
        return true;
    }
    if (!m_target || !other.m_target || m_target->key == DelegateTarget::Key{}) {
        return false;
    }
    return m_target->key == other.m_target->key && m_target->owner == other.m_target->owner;
}

Owner DelegateBase::GetOwner() const {
    if (!m_target) {
        return {};
    }
    return m_target->needsOwner ? m_target->owner : Owner::Run();
}

void DelegateBase::Adopt(DelegateTarget* target) {
    m_target.reset(target);
}

} // namespace detail
