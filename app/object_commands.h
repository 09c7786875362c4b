// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

class Runner;

/// Runner commands about scene objects: `print NAME` (one JSON line: name, active, position,
/// scale and the fields of the registered describers), `expect-active NAME true|false` and
/// `place NAME X Y` (set-up: the object moved to a world point, at rest).
/// Also registers the physics and character describers.
void addObjectCommands(Runner& runner);

/// The JSON line `print` writes for an object.
nlohmann::ordered_json describeObject(const engine::Object& object);

/// The first object, active or not, whose name or "/" path suffix is `nameOrPath`, persistent
/// scene first; destroyed objects are skipped.
engine::Object* findAnyObject(const engine::Engine& engine, std::string_view nameOrPath);

}  // namespace app
