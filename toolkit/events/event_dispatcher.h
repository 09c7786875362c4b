// SPDX-License-Identifier: MIT
#pragma once

#include <any>
#include <map>
#include <vector>

#include "toolkit/events/event_id.h"
#include "toolkit/events/listener.h"

namespace toolkit {

/// The global event bus: per event, the listeners in registration order. Posting calls them
/// synchronously, on the poster's thread (the main thread), before PostEvent returns. The table
/// lives for the whole process and survives scene loads; an event's list exists only while it
/// holds a listener.
///
/// A listener that throws, or whose component has been destroyed, is logged and dropped; the
/// post goes on with the others. Listeners may register and remove listeners (themselves
/// included) while an event is being posted: a removed listener is never called afterwards,
/// and one added during a post is first called by the next post.
class EventDispatcher {
public:
    static void RegisterListener(EventID id, const Listener& listener);
    static void RemoveListener(EventID id, const Listener& listener);
    static void PostEvent(EventID id, engine::Component* sender = nullptr, const std::any& param = {});
    /// Drops listeners that are empty or whose component no longer exists, and empty lists.
    static void RemoveRedundancies();
    static void ClearAllListener();

    /// Listeners registered for the event now (for tests and tools).
    static int ListenerCount(EventID id);
    static bool HasList(EventID id);

private:
    struct Entry {
        Listener listener;
        bool removed = false;
    };
    struct List {
        std::vector<Entry> entries;
        int posting = 0;  ///< depth of posts walking this list right now
        int live() const;
    };
    static std::map<EventID, List>& table();
    static void compact(EventID id);
};

/// The component-side operations: the component becomes the sender of what it posts.
class EventDispatcherExtension {
public:
    static void RegisterListener(engine::Component&, EventID id, const Listener& l) { EventDispatcher::RegisterListener(id, l); }
    static void RemoveListener(engine::Component&, EventID id, const Listener& l) { EventDispatcher::RemoveListener(id, l); }
    static void PostEvent(engine::Component& sender, EventID id, const std::any& param = {}) {
        EventDispatcher::PostEvent(id, &sender, param);
    }
};

}  // namespace toolkit
