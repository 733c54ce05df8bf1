#pragma once

#include "engine/base/Owner.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SubscriptionBag;

namespace detail {

// Anything that runs until it is disposed: a stream's observer, a timer, a task, a tween. Disposing it disposes
// everything that was added to it.
class Activity : public std::enable_shared_from_this<Activity> {
public:
    Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity();

    bool IsActive() const { return !m_disposed && (!m_owner || m_owner->IsAlive()); }
    bool IsDisposed() const { return m_disposed; }
    void Dispose();
    void Add(std::shared_ptr<Activity> child);
    void OnDispose(std::function<void()> action);
    void EndWith(const Owner& owner);
    Owner AsOwner();

protected:
    virtual void Release() {}

private:
    std::vector<std::shared_ptr<Activity>> m_children;
    // An owner tests as gone before the news of its end has reached all that it owns.
    std::optional<Owner> m_owner;
    // The listener by which that owner's end reaches this, taken back at the disposal.
    Owner::ListenerId m_ownerListener = 0;
    bool m_disposed = false;
};

} // namespace detail

// A handle that ends a subscription or a timer before its owner does. Copies name the same subscription, and
// dropping the handle ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose);
    explicit Subscription(std::shared_ptr<detail::Activity> activity);

    bool IsActive() const;
    void Dispose() const;
    const Subscription& AddTo(SubscriptionBag& bag) const;
    const Subscription& EndWith(const Owner& owner) const;

    const std::shared_ptr<detail::Activity>& Activity() const { return m_activity; }

private:
    std::shared_ptr<detail::Activity> m_activity;
};

// Subscriptions, timers, tasks and tweens that end together, at the latest with the bag, which can itself be named as
// their owner. `Clear` leaves the bag usable; after `Dispose` it also ends whatever is added later. Members may call
// either from their callbacks.
class SubscriptionBag {
public:
    void Add(const Subscription& subscription) { subscription.EndWith(m_lifetime); }
    void Clear();
    void Dispose() { m_lifetime.End(); }
    bool IsDisposed() const { return !m_lifetime.IsAlive(); }

    operator Owner() const { return m_lifetime; }

private:
    Lifetime m_lifetime;
};

// Holds one subscription, timer, task or tween; assigning the next one ends the one before.
class SubscriptionSlot {
public:
    SubscriptionSlot() = default;
    SubscriptionSlot(const SubscriptionSlot&) = delete;
    SubscriptionSlot& operator=(const SubscriptionSlot&) = delete;
    ~SubscriptionSlot();

    SubscriptionSlot& operator=(Subscription next);
    bool IsActive() const { return m_current.IsActive(); }
    void Clear();

private:
    Subscription m_current;
};
