// SPDX-License-Identifier: MIT
#include "toolkit/events/event_dispatcher.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"

namespace toolkit {

using engine::Log;

std::map<EventID, EventDispatcher::List>& EventDispatcher::table() {
    static std::map<EventID, List> t;
    return t;
}

int EventDispatcher::List::live() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.removed; }));
}

void EventDispatcher::compact(EventID id) {
    auto& t = table();
    auto it = t.find(id);
    if (it == t.end() || it->second.posting > 0) return;
    std::erase_if(it->second.entries, [](const Entry& e) { return e.removed; });
    if (it->second.entries.empty()) t.erase(it);
}

void EventDispatcher::RegisterListener(EventID id, const Listener& listener) {
    table()[id].entries.push_back({listener, false});
}

void EventDispatcher::RemoveListener(EventID id, const Listener& listener) {
    auto& t = table();
    auto it = t.find(id);
    if (it == t.end() || it->second.live() == 0) {
        Log::warning("RemoveListener, event : " + eventName(id) + ", no listener found");
        return;
    }
    for (Entry& e : it->second.entries)
        if (!e.removed && e.listener == listener) {
            e.removed = true;
            break;
        }
    compact(id);
}

void EventDispatcher::PostEvent(EventID id, engine::Component* sender, const std::any& param) {
    auto& t = table();
    auto it = t.find(id);
    if (it == t.end() || it->second.live() == 0) {
        Log::warning("PostEvent, event : " + eventName(id) + ", no listener for this event");
        return;
    }
    // std::map nodes stay put while other events are registered or posted (nested posts).
    List& list = it->second;
    ++list.posting;
    const std::size_t n = list.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (list.entries[i].removed) continue;
        Listener l = list.entries[i].listener;  // a copy: the call may grow the list
        std::string failure;
        if (l.ownerGone()) {
            failure = "the listener's component was destroyed";
        } else if (l.empty()) {
            failure = "the listener is empty";
        } else {
            try {
                l(sender, param);
            } catch (const std::exception& e) {
                failure = e.what();
            } catch (...) {
                failure = "unknown error";
            }
        }
        if (!failure.empty()) {
            Log::warning("Error when PostEvent : " + eventName(id) + ", message : " + failure);
            list.entries[i].removed = true;
        }
    }
    --list.posting;
    compact(id);
}

void EventDispatcher::RemoveRedundancies() {
    auto& t = table();
    for (auto& [id, list] : t)
        for (auto it = list.entries.rbegin(); it != list.entries.rend(); ++it)
            if (it->listener.empty() || it->listener.ownerGone()) it->removed = true;
    std::vector<EventID> ids;
    for (auto& [id, list] : t) ids.push_back(id);
    for (EventID id : ids) compact(id);
}

void EventDispatcher::ClearAllListener() {
    for (auto& [id, list] : table())
        for (Entry& e : list.entries) e.removed = true;
    std::vector<EventID> ids;
    for (auto& [id, list] : table()) ids.push_back(id);
    for (EventID id : ids) compact(id);
}

int EventDispatcher::ListenerCount(EventID id) {
    auto it = table().find(id);
    return it == table().end() ? 0 : it->second.live();
}

bool EventDispatcher::HasList(EventID id) { return ListenerCount(id) > 0; }

}  // namespace toolkit
