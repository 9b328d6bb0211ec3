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

  ZAXEvent() = default;
  ZAXEvent(const ZAXEvent&) = delete;
  ZAXEvent& operator=(const ZAXEvent&) = delete;
  ~ZAXEvent() {
    for (Delivery* delivery = _delivery; delivery; delivery = delivery->outer) delivery->isEventGone = true;
  }

  [[nodiscard]] ZAXSubscription Subscribe(Callback callback) {
    // While it is delivered, the places of the subscriptions stay as they are.
    if (!_delivery) std::erase_if(_callbacks, [](const auto& held) { return held.expired(); });
    auto held = std::make_shared<Callback>(std::move(callback));
    _callbacks.push_back(held);
    return held;
  }

  // To those that were subscribed when it began and still are. Some events fire for every feature that is made, so it
  // copies nothing.
  void operator()(Arguments... arguments) const {
    Delivery delivery{.outer = _delivery};
    _delivery = &delivery;
    const struct Ending {
      const ZAXEvent& event;
      Delivery& delivery;
      ~Ending() {
        if (!delivery.isEventGone) event._delivery = delivery.outer;
      }
    } ending{*this, delivery};
    const std::size_t count = _callbacks.size();
    for (std::size_t i = 0; i < count && !delivery.isEventGone; ++i) {
      if (const auto callback = _callbacks[i].lock()) (*callback)(arguments...);
    }
  }

 private:
  // One for each delivery under way, the innermost first.
  struct Delivery {
    Delivery* outer = nullptr;
    bool isEventGone = false;
  };

  std::vector<std::weak_ptr<Callback>> _callbacks;
  mutable Delivery* _delivery = nullptr;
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
