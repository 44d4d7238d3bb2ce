/*
 * Keeps listeners per event type in insertion order and calls them for dispatchEvent along the
 * target's bubbling path. Each listener is identified by a ListenerKey: member-function listeners
 * by owner and pointer bytes, function listeners by a generated id stored under the ListenerId
 * type. A running dispatch may hold a listener in its snapshot while the type's list also holds
 * it, so removal first sets the listener's removed flag and then erases it, and the dispatch skips
 * flagged entries.
 */
#include "platform/EventDispatcher.h"

#include <algorithm>

#include "platform/Runtime.h"

struct EventDispatcher::Listener {
    ListenerKey key;
    ListenerId id = 0;
    std::function<void(Event&)> fn;
    // Only consulted when tracked is set, which addKeyedListener decides from whether a live owner
    // was given.
    std::weak_ptr<const void> life;
    bool tracked = false;
    bool removed = false;
};

namespace {
// Pre-incremented, so the first id handed out is 1.
ListenerId gNextId = 0;
}

bool EventDispatcher::ListenerKey::operator==(const ListenerKey& o) const
{
    // A key with a null type equals nothing, itself included; bytes are zeroed at construction, so
    // a member pointer shorter than 32 bytes leaves equal trailing bytes.
    return owner == o.owner && type != nullptr && o.type != nullptr && *type == *o.type && bytes == o.bytes;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    // Entries still referenced by a running dispatch's snapshot are flagged so they are not called
    // after this object is gone.
    for (auto& [type, list] : mListeners)
        for (auto& l : list)
            l->removed = true;
}

void EventDispatcher::reportHandlerTypeMismatch(const Event& e, const char* expected)
{
    Runtime::log("event \"" + e.type() + "\" skipped a handler expecting " + expected);
}

void EventDispatcher::addKeyedListener(const std::string& type, const ListenerKey& key, std::function<void(Event&)> fn,
                                       std::weak_ptr<const void> life)
{
    // Re-adding an existing key does nothing, and listenerAdded is not called for it.
    if (hasKeyedListener(type, key))
        return;
    auto l = std::make_shared<Listener>();
    l->key = key;
    l->fn = std::move(fn);
    // Read before life is moved from.
    l->tracked = !life.expired();
    l->life = std::move(life);
    auto it = std::find_if(mListeners.begin(), mListeners.end(), [&](auto& p) { return p.first == type; });
    if (it == mListeners.end()) {
        mListeners.emplace_back(type, std::vector<std::shared_ptr<Listener>>{});
        it = mListeners.end() - 1;
    }
    it->second.push_back(std::move(l));
    listenerAdded(type);
}

ListenerId EventDispatcher::addEventListener(const std::string& type, std::function<void(Event&)> fn)
{
    ListenerKey key;
    key.owner = nullptr;
    // The ListenerId type marks a function listener; member keys carry a member-pointer type, so
    // the two kinds never compare equal.
    key.type = &typeid(ListenerId);
    // A fresh id on each call, so the same function added twice becomes two listeners with
    // different ids.
    ListenerId id = ++gNextId;
    std::memcpy(key.bytes.data(), &id, sizeof id);
    addKeyedListener(type, key, std::move(fn), {});
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id)
{
    ListenerKey key;
    key.owner = nullptr;
    key.type = &typeid(ListenerId);
    // An id never returned, or already removed, matches nothing and the call does nothing.
    std::memcpy(key.bytes.data(), &id, sizeof id);
    removeKeyedListener(type, key);
}

void EventDispatcher::removeEntry(const std::string& type, std::size_t index)
{
    auto it = std::find_if(mListeners.begin(), mListeners.end(), [&](auto& p) { return p.first == type; });
    // Called only by removeKeyedListener with a type and index it has just found. The flag is set
    // before erasing so a snapshot holding this entry skips it.
    it->second[index]->removed = true;
    it->second.erase(it->second.begin() + static_cast<long>(index));
    // An emptied type list is dropped, so lookups only see types that still have listeners.
    if (it->second.empty())
        mListeners.erase(it);
    listenerRemoved(type);
}

void EventDispatcher::removeKeyedListener(const std::string& type, const ListenerKey& key)
{
    auto it = std::find_if(mListeners.begin(), mListeners.end(), [&](auto& p) { return p.first == type; });
    if (it == mListeners.end())
        return;
    for (std::size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i]->key == key) {
            removeEntry(type, i);
            return;
        }
}

void EventDispatcher::removeListenersOf(const void* owner)
{
    // Keys are gathered first because each removal erases from the lists being walked.
    std::vector<std::pair<std::string, ListenerKey>> doomed;
    for (auto& [type, list] : mListeners)
        for (auto& l : list)
            if (l->key.owner == owner)
                doomed.emplace_back(type, l->key);
    for (auto& [type, key] : doomed)
        removeKeyedListener(type, key);
}

bool EventDispatcher::hasKeyedListener(const std::string& type, const ListenerKey& key) const
{
    for (auto& [t, list] : mListeners)
        if (t == type)
            for (auto& l : list)
                if (l->key == key)
                    return true;
    return false;
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    for (auto& [t, list] : mListeners)
        if (t == type && !list.empty())
            return true;
    return false;
}

bool EventDispatcher::willTrigger(const std::string& type) const
{
    // Walks the whole bubbleParent chain; whether a particular event bubbles is not known here.
    for (const EventDispatcher* d = this; d; d = d->bubbleParent())
        if (d->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& event)
{
    // A copy of the type's list, because handlers may add or remove listeners while it runs; added
    // ones wait for the next dispatch.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (auto& [t, list] : mListeners)
        if (t == event.type())
            snapshot = list;
    for (auto& l : snapshot) {
        if (l->removed)
            continue;
        // For a tracked owner the lock keeps it alive during the call, and an expired owner's
        // handler is skipped.
        std::shared_ptr<const void> keep;
        if (l->tracked) {
            keep = l->life.lock();
            if (!keep)
                continue;
        }
        l->fn(event);
        if (event.immediatePropagationStopped())
            break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // The path is fixed before any handler runs, so reparenting inside a handler does not change
    // it; dispatchers owned by a shared_ptr are held alive until the end. A non-bubbling event has
    // a path of one.
    std::vector<std::shared_ptr<EventDispatcher>> keep;
    std::vector<EventDispatcher*> path;
    for (EventDispatcher* d = this; d; d = event.bubbles() ? d->bubbleParent() : nullptr) {
        path.push_back(d);
        if (auto s = d->weak_from_this().lock())
            keep.push_back(std::move(s));
    }
    event.beginDispatch(this);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // There is no capture phase: the target gets AT_TARGET and each ancestor BUBBLING_PHASE. A
        // stop takes effect only after the current dispatcher's listeners have run.
        event.setCurrentTarget(path[i], i == 0 ? Event::AT_TARGET : Event::BUBBLING_PHASE);
        path[i]->invokeListeners(event);
        if (event.propagationStopped())
            break;
    }
    return !event.isDefaultPrevented();
}
