#pragma once

#include "host/system/Object.h"

ZAX_HANDLE(ZAXNotification)

// What commands and dialogs send to one another. Receivers know a notification by its class, or as that very object.
class ZAXNotification : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXNotification, ZAXBaseUnknown)
};

// Defines a notification class without data.
#define ZAX_NOTIFICATION(Name)          \
  class Name : public ZAXNotification { \
    ZAX_CLASS(Name, ZAXNotification)    \
  };

// Keeps a callback subscribed to a ZAXEvent for as long as it is held.
using ZAXSubscription = std::shared_ptr<void>;

// Something that happens to a publisher, which holds the event as a member and calls it. Delivery is at once, and
// callbacks may subscribe, unsubscribe and destroy the publisher.
template <class... Arguments>
class ZAXEvent {
 public:
  using Callback = std::function<void(Arguments...)>;

  [[nodiscard]] ZAXSubscription Subscribe(Callback callback) {
    std::erase_if(_callbacks, [](const auto& held) { return held.expired(); });
    auto held = std::make_shared<Callback>(std::move(callback));
    _callbacks.push_back(held);
    return held;
  }

  void operator()(Arguments... arguments) const {
    if (_callbacks.empty()) return;
    for (const auto& held : std::vector(_callbacks)) {
      if (const auto callback = held.lock()) (*callback)(arguments...);
    }
  }

 private:
  std::vector<std::weak_ptr<Callback>> _callbacks;
};

// Holds any number of subscriptions until it is destroyed. Every command and dialog is one.
class ZAXEventSubscriber {
 public:
  template <class... Arguments>
  void AddCallback(ZAXEvent<Arguments...>& event, typename ZAXEvent<Arguments...>::Callback callback) {
    _subscriptions.emplace_back(&event, event.Subscribe(std::move(callback)));
  }
  template <class... Arguments>
  void RemoveCallbacksOn(const ZAXEvent<Arguments...>& event) {
    std::erase_if(_subscriptions, [&](const auto& subscription) { return subscription.first == &event; });
  }
  void RemoveSubscriberCallbacks() { _subscriptions.clear(); }

 private:
  std::vector<std::pair<const void*, ZAXSubscription>> _subscriptions;
};

// Gives a variable a value for the length of a scope: the usual guard against hearing one's own writes.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : _variable(variable), _before(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ~ScopedValue() { _variable = std::move(_before); }

 private:
  T& _variable;
  T _before;
};
