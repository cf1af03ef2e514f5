#pragma once

#include "platform/Event.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

/// How a subscription is delivered.
struct Delivery
{
    int priority = 0;  ///< Higher is called first; equals are called in the order they subscribed.
    bool once = false; ///< The subscription ends with its first delivery.
};

/// An object that raises typed events.
///
/// A subscription ends with its owner or with the source. A handler may subscribe, unsubscribe and
/// destroy owners or the source itself: a removed handler is not called any more, and one added
/// during a delivery first hears the next.
class EventSource : public QObject
{
    Q_OBJECT

public:
    explicit EventSource(QObject *parent = nullptr);
    ~EventSource() override;

    /// `handler` is a member function of `owner` or a lambda, and takes the payload or nothing.
    /// Subscribing the same member function, or the same lambda expression, again for the same owner
    /// replaces the handler and keeps its place, so nothing is ever heard twice.
    template<typename Payload, typename Owner, typename Handler>
    void subscribe(Event<Payload> event, Owner *owner, Handler handler, Delivery delivery = {})
    {
        HandlerId id = idOf(handler);
        add(keyOf(event), owner, std::move(id), delivery,
            [owner, handler = std::move(handler)]([[maybe_unused]] const void *payload) {
                if constexpr (std::is_void_v<Payload>)
                    call(owner, handler);
                else
                    call(owner, handler, *static_cast<const Payload *>(payload));
            });
    }

    /// Ends every subscription of `owner` to `event`.
    template<typename Payload>
    void unsubscribe(Event<Payload> event, const QObject *owner)
    {
        remove(keyOf(event), owner, nullptr);
    }

    /// Ends only the subscription of that member function.
    template<typename Payload, typename Class, typename Function>
    void unsubscribe(Event<Payload> event, const QObject *owner, Function Class::*handler)
    {
        const HandlerId id = idOf(handler);
        remove(keyOf(event), owner, &id);
    }

    void unsubscribeAll(const QObject *owner);

    template<typename Payload>
    bool hasSubscribers(Event<Payload> event) const
    {
        return isHeard(keyOf(event));
    }

    qsizetype subscriptionCount() const;

    /// The payload is taken by value, so that handlers may change or destroy what it came from.
    template<typename Payload>
    void raise(Event<Payload> event, std::type_identity_t<Payload> payload)
    {
        deliver(keyOf(event), &payload);
    }

    void raise(Event<> event) { deliver(keyOf(event), nullptr); }

private:
    struct Subscription;
    struct Channel;

    struct EventKey
    {
        std::string_view type;
        std::type_index payload;
    };

    struct HandlerId
    {
        std::type_index type;
        QByteArray memberPointer;
        bool operator==(const HandlerId &) const = default;
    };

    template<typename Payload>
    static EventKey keyOf(Event<Payload> event)
    {
        return {event.type, typeid(Payload)};
    }

    template<typename Handler>
    static HandlerId idOf(const Handler &handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return {typeid(Handler), QByteArray(reinterpret_cast<const char *>(&handler), sizeof handler)};
        else
            return {typeid(Handler), {}};
    }

    template<typename Owner, typename Handler, typename... Payload>
    static void call([[maybe_unused]] Owner *owner, const Handler &handler,
                     [[maybe_unused]] const Payload &...payload)
    {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, const Payload &...>)
                handler(payload...);
            else
                handler();
        } else if constexpr (std::is_invocable_v<Handler, Owner *, const Payload &...>) {
            (owner->*handler)(payload...);
        } else {
            (owner->*handler)();
        }
    }

    Channel *find(EventKey key) const;
    void add(EventKey key, const QObject *owner, HandlerId id, Delivery delivery,
             std::function<void(const void *)> handler);
    void remove(EventKey key, const QObject *owner, const HandlerId *id);
    bool isHeard(EventKey key) const;
    void deliver(EventKey key, const void *payload);

    std::vector<std::unique_ptr<Channel>> m_channels;
};
