#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Event.h"

// A token for a listener added as a std::function.
using ListenerId = std::uint64_t;

// Anything that can receive events: display objects, timers, the
// application object, sound channels, message channels...
//
// Listeners have an identity:
//  - a member function of an owner:  addEventListener(type, this, &Me::onClick)
//    (the handler takes Event& or any subclass, e.g. MouseEvent&), removed
//    with the same triple;
//  - a std::function, identified by the returned ListenerId.
// Adding a registered handler again adds nothing; removing an absent one does
// nothing. During a dispatch a removed handler is skipped at once, a handler
// added is called from the next dispatch on.
//
// When the owner is itself an EventDispatcher held by a std::shared_ptr at the
// time of adding, the listener only holds it weakly: a destroyed owner's
// handler is skipped, and the owner is kept alive while its handler runs.
// Otherwise the owner must outlive the registration (remove it in the
// destructor).
//
// dispatchEvent is synchronous. Events the runtime raises itself (pointer,
// keys, timers, frames, posted work) are never dispatched re-entrantly: the
// runtime queues them while a handler runs.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    template <class C, class E>
    void addEventListener(const std::string& type, C* owner, void (C::*handler)(E&))
    {
        static_assert(std::is_base_of_v<Event, E>, "a handler takes Event& or a subclass");
        auto fn = [owner, handler](Event& e) {
            if (auto* ev = dynamic_cast<E*>(&e))
                (owner->*handler)(*ev);
            else
                reportHandlerTypeMismatch(e, typeid(E).name());
        };
        addKeyedListener(type, makeKey(owner, handler), std::move(fn), ownerLife(owner));
    }

    template <class C, class E>
    void removeEventListener(const std::string& type, C* owner, void (C::*handler)(E&))
    {
        removeKeyedListener(type, makeKey(owner, handler));
    }

    template <class C, class E>
    bool hasEventListener(const std::string& type, C* owner, void (C::*handler)(E&)) const
    {
        return hasKeyedListener(type, makeKey(owner, handler));
    }

    ListenerId addEventListener(const std::string& type, std::function<void(Event&)> fn);
    void removeEventListener(const std::string& type, ListenerId id);
    // Removes every listener of the owner (any type). Handy in destructors.
    void removeListenersOf(const void* owner);

    bool hasEventListener(const std::string& type) const;
    // Whether this object or, for bubbling events, an ancestor listens.
    bool willTrigger(const std::string& type) const;

    // Sends the event to this object's listeners and, when it bubbles, up the
    // parent chain. Returns false when a handler called preventDefault().
    virtual bool dispatchEvent(Event& event);

    // The next dispatcher of the bubbling path (display objects: the parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    // Identity of a member-function listener (for internal use).
    struct ListenerKey {
        const void* owner = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 32> bytes{};
        bool operator==(const ListenerKey& o) const;
    };

protected:
    // Hooks for subclasses (the runtime tracks "enterFrame" listeners).
    virtual void listenerAdded(const std::string& type) {}
    virtual void listenerRemoved(const std::string& type) {}

    // Calls this object's own listeners for the event (no propagation).
    void invokeListeners(Event& event);

private:
    struct Listener;

    template <class C, class H>
    static ListenerKey makeKey(C* owner, H handler)
    {
        static_assert(sizeof(H) <= 32, "member function pointer too large");
        ListenerKey k;
        k.owner = static_cast<const void*>(owner);
        k.type = &typeid(H);
        std::memcpy(k.bytes.data(), &handler, sizeof(H));
        return k;
    }

    template <class C>
    static std::weak_ptr<const void> ownerLife(C* owner)
    {
        if constexpr (std::is_base_of_v<EventDispatcher, C>) {
            auto w = static_cast<const EventDispatcher*>(owner)->weak_from_this();
            if (auto s = w.lock())
                return std::weak_ptr<const void>(std::shared_ptr<const void>(s, s.get()));
        }
        return {};
    }

    static void reportHandlerTypeMismatch(const Event& e, const char* expected);
    void addKeyedListener(const std::string& type, const ListenerKey& key, std::function<void(Event&)> fn,
                          std::weak_ptr<const void> life);
    void removeKeyedListener(const std::string& type, const ListenerKey& key);
    bool hasKeyedListener(const std::string& type, const ListenerKey& key) const;
    void removeEntry(const std::string& type, std::size_t index);

    std::vector<std::pair<std::string, std::vector<std::shared_ptr<Listener>>>> mListeners;
};
