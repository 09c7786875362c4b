// SPDX-License-Identifier: MIT
#include "toolkit/events/event_dispatcher.h"

#include <exception>

#include "engine/core/log.h"

namespace toolkit {

// Keeps one process-wide table of listener lists and delivers each post synchronously. Removal
// works in two steps: an entry is flagged and taken off `live` at once, but erased only while
// `posting` is zero, so the indices of a running post stay valid. A list whose `live` is zero can
// therefore remain in the table until the outermost post of its event ends.
std::map<EventID, EventDispatcher::List>& EventDispatcher::table() {
    static std::map<EventID, List> t;
    return t;
}

void EventDispatcher::RegisterListener(EventID id, const EventListener& listener) {
    List& list = table()[id];
    list.entries.push_back({listener, false});
    ++list.live;
}

void EventDispatcher::RemoveListener(EventID id, const EventListener& listener) {
    auto it = table().find(id);
    if (it == table().end() || it->second.live == 0) {
        engine::Log::warning("RemoveListener, event : " + eventName(id) + ", no listener found");
        return;
    }
    List& list = it->second;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        // Flagged entries are passed over: when a listener registered twice is removed twice
        // during one post, the second call must find the second entry, or `live` would drop twice
        // for one.
        if (!list.entries[i].removed && list.entries[i].listener == listener) {
            removeAt(id, list, i);
            return;
        }
    }
}

// The entry must not be flagged yet, because `live` drops unconditionally. Outside a post, compact
// may erase the list from the table, so `list` must not be used after this returns.
void EventDispatcher::removeAt(EventID id, List& list, std::size_t index) {
    list.entries[index].removed = true;
    --list.live;
    if (list.posting == 0) compact(id, list);
}

// Drops removed entries, and the list itself once it is empty. Only when no post walks it.
void EventDispatcher::compact(EventID id, List& list) {
    std::erase_if(list.entries, [](const Entry& e) { return e.removed; });
    if (list.live == 0) table().erase(id);
}

void EventDispatcher::PostEvent(EventID id, engine::Component* sender, const EventParam& param) {
    auto it = table().find(id);
    if (it == table().end() || it->second.live == 0) {
        engine::Log::warning("PostEvent, event : " + eventName(id) + ", no listener for this event");
        return;
    }
    // std::map nodes stay put, and the list is not erased while `posting` is above zero.
    List& list = it->second;
    // With 3 entries, a listener added during this post lands at index 3 and is not reached; a
    // nested post of the same event takes its own count and does call it.
    const std::size_t n = list.entries.size();
    ++list.posting;
    for (std::size_t i = 0; i < n; ++i) {
        if (list.entries[i].removed) continue;
        const EventListener& l = list.entries[i].listener;
        try {
            l(sender, param);  // an empty listener or one whose object is gone throws its reason
        } catch (const std::exception& e) {
            engine::Log::warning("Error when PostEvent : " + eventName(id) + ", message : " + e.what());
            // The listener may have removed itself before throwing, and a second removal would
            // count it twice.
            if (!list.entries[i].removed) removeAt(id, list, i);
        } catch (...) {
            engine::Log::warning("Error when PostEvent : " + eventName(id) + ", message : unknown error");
            if (!list.entries[i].removed) removeAt(id, list, i);
        }
    }
    if (--list.posting == 0) {
        bool any = false;
        for (const Entry& e : list.entries) any |= e.removed;
        if (any || list.live == 0) compact(id, list);
    }
}

void EventDispatcher::RemoveRedundancies() {
    auto& t = table();
    for (auto it = t.begin(); it != t.end();) {
        List& list = it->second;
        for (std::size_t i = list.entries.size(); i-- > 0;) {
            Entry& e = list.entries[i];
            if (!e.removed && (e.listener.empty() || e.listener.ownerGone())) {
                e.removed = true;
                --list.live;
            }
        }
        if (list.posting > 0) {
            ++it;
            continue;
        }
        // compact erases by id, which would invalidate `it`, so the erasing is done here.
        std::erase_if(list.entries, [](const Entry& e) { return e.removed; });
        it = list.live == 0 ? t.erase(it) : std::next(it);
    }
}

void EventDispatcher::ClearAllListener() {
    auto& t = table();
    for (auto it = t.begin(); it != t.end();) {
        if (it->second.posting > 0) {
            // The running post skips the flagged entries and erases them when it ends.
            for (Entry& e : it->second.entries) e.removed = true;
            it->second.live = 0;
            ++it;
        } else {
            it = t.erase(it);
        }
    }
}

int EventDispatcher::ListenerCount(EventID id) {
    auto it = table().find(id);
    return it == table().end() ? 0 : it->second.live;
}

}  // namespace toolkit
