// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/tiled/field_table.h"

namespace engine {

struct TiledObject;

/// A class that level maps can place: its name (the Tiled object's class), what it is for, its
/// field table, and how it is built onto a fresh object at the map object's place.
struct ComponentClass {
    std::string name;
    std::string doc;
    FieldTable fields;
    /// Builds the class onto `object` and returns the component that the fields set.
    std::function<Component&(Object& object)> build;
};

/// The one explicit registry from level-file class names to their builders and fields, shared
/// by the level loader and by the Tiled project that shows the classes to designers.
class ComponentClasses {
  public:
    static ComponentClasses& instance();

    /// Registers a class whose build adds a T (and maybe more) to the object.
    template <class T>
    void add(std::string name, std::string doc, FieldTable fields,
             std::function<Component&(Object&)> build = {}) {
        fields.takeDefaults<T>();
        if (!build) build = [](Object& o) -> Component& { return o.addComponent<T>(); };
        classes_[name] = ComponentClass{name, std::move(doc), std::move(fields), std::move(build)};
    }
    const ComponentClass* find(const std::string& name) const;
    std::vector<std::string> names() const;

    /// A reference from one map object's field to another map object, resolved after all are built.
    struct PendingRef {
        WeakRef<Component> component;
        const FieldSpec* field;
        int targetId;
        std::string where;
    };
    /// Sets the fields of `c` from the object's properties. Refuses unknown fields, wrong types
    /// and values out of range: returns one error line naming `where` and the field.
    std::string apply(const ComponentClass& cls, Component& c, const TiledObject& o, const std::string& where,
                      std::vector<PendingRef>& refs) const;

    /// Resolves references once every map object is built: `byId` gives the object built for a
    /// Tiled id. Returns an error line for the first reference to an id that is not in the map.
    static std::string resolve(const std::vector<PendingRef>& refs, const std::function<Object*(int)>& byId);

    /// The Tiled project file declaring every class with its fields, types and defaults, and the
    /// object-types file that Tiled uses to show them on objects.
    nlohmann::json tiledProject(const std::string& objectTypesFile) const;
    std::string tiledObjectTypesXml() const;

  private:
    std::map<std::string, ComponentClass> classes_;
};

}  // namespace engine
