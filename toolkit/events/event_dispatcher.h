// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "toolkit/events/event_id.h"
#include "toolkit/events/event_listener.h"

namespace toolkit {

/// The global event bus: a process-wide table from event to its listeners in registration
/// order. Main thread only. A post calls the listeners synchronously; posts may nest.
///
/// An event "has a list" only while at least one listener is registered for it. Listeners
/// removed while their event is being posted are never called afterwards; listeners added
/// during a post are first called by the next post.
class EventDispatcher {
  public:
    /// Appends the listener (duplicates allowed: each registration is called).
    static void RegisterListener(EventID id, const EventListener& listener);
    /// Removes the first equal listener. An event with no listeners at all logs the warning
    /// "RemoveListener, event : <name>, no listener found"; no equal listener is silent.
    static void RemoveListener(EventID id, const EventListener& listener);
    /// Calls the listeners registered at this moment. An event with none logs the warning
    /// "PostEvent, event : <name>, no listener for this event". A listener that throws (or whose
    /// object is gone) logs "Error when PostEvent : <name>, message : <what>" and is removed; the
    /// others still run and the poster never sees the error.
    static void PostEvent(EventID id, engine::Component* sender, const EventParam& param = {});
    /// Removes every empty listener and every listener whose object is destroyed.
    static void RemoveRedundancies();
    static void ClearAllListener();

    /// Listeners registered for the event (0 when it has no list).
    static int ListenerCount(EventID id);
    static bool HasList(EventID id) { return ListenerCount(id) > 0; }

  private:
    struct Entry {
        EventListener listener;
        bool removed = false;
    };
    struct List {
        std::vector<Entry> entries;  ///< removed entries stay while a post walks the list
        int live = 0;
        int posting = 0;
    };
    static std::map<EventID, List>& table();
    static void removeAt(EventID id, List& list, std::size_t index);
    static void compact(EventID id, List& list);
};

/// The component-side forms: the component is the sender of its posts.
class EventDispatcherExtension {
  public:
    static void RegisterListener(engine::Component&, EventID id, const EventListener& listener) {
        EventDispatcher::RegisterListener(id, listener);
    }
    static void RemoveListener(engine::Component&, EventID id, const EventListener& listener) {
        EventDispatcher::RemoveListener(id, listener);
    }
    static void PostEvent(engine::Component& sender, EventID id, const EventParam& param) {
        EventDispatcher::PostEvent(id, &sender, param);
    }
    static void PostEvent(engine::Component& sender, EventID id) {
        EventDispatcher::PostEvent(id, &sender, {});
    }
};

}  // namespace toolkit
