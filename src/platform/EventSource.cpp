#include "platform/EventSource.h"

#include <QList>
#include <QPointer>

#include <algorithm>

struct EventSource::Subscription
{
    QPointer<const QObject> owner; // Null once the subscription has ended.
    HandlerId id;
    Delivery delivery;
    std::function<void(const void *)> handler;
};

struct EventSource::Channel
{
    std::string type;
    std::type_index payload;
    QList<std::shared_ptr<Subscription>> subscriptions;

    template<typename Predicate>
    void endIf(Predicate matches)
    {
        // A delivery under way walks its own copy of the list and has to see the end.
        for (const auto &subscription : std::as_const(subscriptions)) {
            if (matches(*subscription))
                subscription->owner.clear();
        }
        prune();
    }

    void prune()
    {
        subscriptions.removeIf([](const auto &subscription) { return !subscription->owner; });
    }

    qsizetype liveCount() const
    {
        return std::count_if(subscriptions.begin(), subscriptions.end(),
                             [](const auto &subscription) { return !subscription->owner.isNull(); });
    }
};

EventSource::EventSource(QObject *parent)
    : QObject(parent)
{}

EventSource::~EventSource()
{
    for (const auto &channel : m_channels)
        channel->endIf([](const Subscription &) { return true; });
}

void EventSource::unsubscribeAll(const QObject *owner)
{
    for (const auto &channel : m_channels)
        channel->endIf([owner](const Subscription &subscription) { return subscription.owner == owner; });
}

qsizetype EventSource::subscriptionCount() const
{
    qsizetype count = 0;
    for (const auto &channel : m_channels)
        count += channel->liveCount();
    return count;
}

EventSource::Channel *EventSource::find(EventKey key) const
{
    for (const auto &channel : m_channels) {
        if (channel->type == key.type && channel->payload == key.payload)
            return channel.get();
    }
    return nullptr;
}

void EventSource::add(EventKey key, const QObject *owner, HandlerId id, Delivery delivery,
                      std::function<void(const void *)> handler)
{
    Q_ASSERT(owner);
    Channel *channel = find(key);
    if (!channel)
        channel =
            m_channels.emplace_back(std::make_unique<Channel>(Channel{std::string(key.type), key.payload}))
                .get();
    channel->prune();

    auto &list = channel->subscriptions;
    const auto same = std::find_if(list.cbegin(), list.cend(), [&](const auto &subscription) {
        return subscription->owner == owner && subscription->id == id;
    });
    if (same != list.cend()) {
        (*same)->handler = std::move(handler);
        (*same)->delivery.once = delivery.once;
        return;
    }

    const auto place = std::partition_point(list.cbegin(), list.cend(), [&](const auto &subscription) {
        return subscription->delivery.priority >= delivery.priority;
    });
    list.insert(place, std::make_shared<Subscription>(
                           Subscription{owner, std::move(id), delivery, std::move(handler)}));
}

void EventSource::remove(EventKey key, const QObject *owner, const HandlerId *id)
{
    if (Channel *channel = find(key)) {
        channel->endIf([=](const Subscription &subscription) {
            return subscription.owner == owner && (!id || subscription.id == *id);
        });
    }
}

bool EventSource::isHeard(EventKey key) const
{
    const Channel *channel = find(key);
    return channel && channel->liveCount() > 0;
}

void EventSource::deliver(EventKey key, const void *payload)
{
    const Channel *channel = find(key);
    if (!channel)
        return;

    // From here on `this` may be gone.
    const auto subscriptions = channel->subscriptions;
    for (const auto &subscription : subscriptions) {
        if (!subscription->owner)
            continue;
        if (subscription->delivery.once)
            subscription->owner.clear();
        const auto handler = subscription->handler; // It may replace itself while it runs.
        handler(payload);
    }
}
