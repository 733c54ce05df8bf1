/*
 * Ends running things as a tree: disposing an activity disposes its children, then calls its own
 * Release. An owner's end arrives through a listener that holds a strong reference to the
 * activity, and disposal takes that listener back. Handles, bags and slots all come down to this
 * disposal.
 */
#include "engine/async/Subscription.h"

#include "engine/base/Guarded.h"

#include <utility>

namespace detail {
namespace {

class CleanUp final : public Activity {
public:
    explicit CleanUp(std::function<void()> action) : m_action(std::move(action)) {}

private:
    void Release() override {
        if (const auto action = std::exchange(m_action, nullptr)) Guarded("the end of a subscription", action);
    }

    std::function<void()> m_action;
};

// The lifetime that an activity lends out as an owner, which ends with it.
class LentLifetime final : public Activity {
public:
    Owner Lent() const { return m_lifetime; }

private:
    void Release() override { m_lifetime.End(); }

    Lifetime m_lifetime;
};

} // namespace

Activity::~Activity() = default;

void Activity::Dispose() {
    // Set before anything else, so a callback that disposes again returns here, and Add ends a
    // child that arrives meanwhile.
    if (std::exchange(m_disposed, true)) return;
    // The owner's listener, forgotten next, may hold the last reference.
    const auto keepAlive = shared_from_this();
    if (m_ownerListener != 0) m_owner->Forget(std::exchange(m_ownerListener, 0));
    for (const auto& child : std::exchange(m_children, {})) {
        child->Dispose();
    }
    Release();
}

void Activity::Add(std::shared_ptr<Activity> child) {
    if (!child) return;
    if (m_disposed) {
        child->Dispose();
        return;
    }
    // Sweeps out finished children only when the vector is full: with 4 of 4 places taken and 3
    // finished, one stays and nothing is reallocated.
    if (m_children.size() == m_children.capacity()) {
        std::erase_if(m_children, [](const auto& other) { return other->m_disposed; });
    }
    m_children.push_back(std::move(child));
}

void Activity::OnDispose(std::function<void()> action) {
    Add(std::make_shared<CleanUp>(std::move(action)));
}

// Nearly every activity has one owner, whose listener it takes back itself; a later owner's goes with a child.
void Activity::EndWith(const Owner& owner) {
    if (m_disposed) return;
    const bool first = !m_owner;
    if (first) m_owner = owner;
    const Owner::ListenerId id = owner.OnEnd([self = shared_from_this()] { self->Dispose(); });
    if (first)
        m_ownerListener = id;
    else
        OnDispose([owner, id] { owner.Forget(id); });
}

Owner Activity::AsOwner() {
    // On a disposed activity, Add ends this new lifetime at once, so the owner returned is already
    // gone.
    const auto lent = std::make_shared<LentLifetime>();
    Add(lent);
    return lent->Lent();
}

} // namespace detail

Subscription::Subscription(std::function<void()> onDispose)
    : m_activity(std::make_shared<detail::CleanUp>(std::move(onDispose))) {}

Subscription::Subscription(std::shared_ptr<detail::Activity> activity) : m_activity(std::move(activity)) {}

bool Subscription::IsActive() const {
    return m_activity && m_activity->IsActive();
}

void Subscription::Dispose() const {
    if (m_activity) m_activity->Dispose();
}

const Subscription& Subscription::AddTo(SubscriptionBag& bag) const {
    return EndWith(bag);
}

const Subscription& Subscription::EndWith(const Owner& owner) const {
    if (m_activity) m_activity->EndWith(owner);
    return *this;
}

void SubscriptionBag::Clear() {
    if (!IsDisposed()) m_lifetime.Reset();
}

SubscriptionSlot::~SubscriptionSlot() {
    Clear();
}

SubscriptionSlot& SubscriptionSlot::operator=(Subscription next) {
    // The next one is in place before the old one ends, so a callback that assigns the slot again
    // replaces the next one and is not overwritten.
    std::exchange(m_current, std::move(next)).Dispose();
    return *this;
}

void SubscriptionSlot::Clear() {
    *this = Subscription();
}
