// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/weak_ref.h"

namespace engine {

/// The kinds of designer-set fields, as Tiled's custom property types show them.
enum class FieldType { Int, Float, Bool, String, Color, Object };
const char* tiledTypeName(FieldType t);

/// A designer-set value once it has passed its field's checks: an Int field's is a long long, a
/// Float's a double, a Bool's a bool, a String's a std::string and a Color's the glm::vec4 of its
/// r, g, b and a in 0..1. A field without a default value holds nothing. Plain values, rather
/// than JSON, so that a file registering classes does not have to read the JSON library.
using FieldValue = std::variant<std::monostate, long long, double, bool, std::string, glm::vec4>;

/// One designer-set field of a component: its key (shared by the level loader and the Tiled
/// project that shows it to designers), its type, its allowed range and its default.
struct FieldSpec {
    std::string name;
    FieldType type = FieldType::Float;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    FieldValue defaultValue;
    std::string doc;
    /// Stores an already validated value (objects: a WeakRef<Object>, set in a second pass).
    std::function<void(Component&, const FieldValue&)> set;
    std::function<void(Component&, Object*)> setObject;
};

/// The field table of a component class T: one line per field, pointing at the member.
///
///   FieldTable fields;
///   fields.add(&Coin::amount, "amount", 1, 1000, "coins given")
///         .add(&Coin::spin, "spin", "whether it turns");
class FieldTable {
  public:
    template <class T>
    FieldTable& add(int T::*m, std::string name, int lo, int hi, std::string doc = {}) {
        return push<T>(
            name, FieldType::Int, lo, hi, doc,
            [m](Component& c, const FieldValue& v) {
                static_cast<T&>(c).*m = static_cast<int>(std::get<long long>(v));
            },
            [m](const T& d) { return FieldValue(static_cast<long long>(d.*m)); });
    }
    template <class T>
    FieldTable& add(float T::*m, std::string name, double lo, double hi, std::string doc = {}) {
        return push<T>(
            name, FieldType::Float, lo, hi, doc,
            [m](Component& c, const FieldValue& v) {
                static_cast<T&>(c).*m = static_cast<float>(std::get<double>(v));
            },
            [m](const T& d) { return FieldValue(static_cast<double>(d.*m)); });
    }
    template <class T>
    FieldTable& add(bool T::*m, std::string name, std::string doc = {}) {
        return push<T>(
            name, FieldType::Bool, 0, 1, doc,
            [m](Component& c, const FieldValue& v) { static_cast<T&>(c).*m = std::get<bool>(v); },
            [m](const T& d) { return FieldValue(d.*m); });
    }
    template <class T>
    FieldTable& add(std::string T::*m, std::string name, std::string doc = {}) {
        return push<T>(
            name, FieldType::String, 0, 0, doc,
            [m](Component& c, const FieldValue& v) { static_cast<T&>(c).*m = std::get<std::string>(v); },
            [m](const T& d) { return FieldValue(d.*m); });
    }
    template <class T>
    FieldTable& add(glm::vec4 T::*m, std::string name, std::string doc = {}) {
        return push<T>(
            name, FieldType::Color, 0, 1, doc,
            [m](Component& c, const FieldValue& v) { static_cast<T&>(c).*m = std::get<glm::vec4>(v); },
            [m](const T& d) { return FieldValue(d.*m); });
    }
    template <class T>
    FieldTable& add(WeakRef<Object> T::*m, std::string name, std::string doc = {}) {
        FieldSpec f;
        f.name = std::move(name);
        f.type = FieldType::Object;
        f.defaultValue = 0LL;
        f.doc = std::move(doc);
        f.setObject = [m](Component& c, Object* o) { static_cast<T&>(c).*m = WeakRef<Object>(o); };
        fields_.push_back(std::move(f));
        defaults_.push_back(nullptr);
        return *this;
    }

    /// An array of references, shown to designers as one object field per element: `name`
    /// followed by its index from 0 (point0, point1 …), at most `maxCount` of them.
    template <class T>
    FieldTable& add(std::vector<WeakRef<Object>> T::*m, std::string name, int maxCount,
                    std::string doc = {}) {
        for (int i = 0; i < maxCount; ++i) {
            FieldSpec f;
            f.name = name + std::to_string(i);
            f.type = FieldType::Object;
            f.defaultValue = 0LL;
            f.doc = doc;
            const auto at = static_cast<std::size_t>(i);
            f.setObject = [m, at](Component& c, Object* o) {
                auto& list = static_cast<T&>(c).*m;
                if (list.size() <= at) list.resize(at + 1);
                list[at] = WeakRef<Object>(o);
            };
            fields_.push_back(std::move(f));
            defaults_.push_back(nullptr);
        }
        return *this;
    }
    /// A check of the whole component once its fields and references are set (a required
    /// reference, a route with no points): returns "" or `field "name": why`.
    template <class T>
    FieldTable& check(std::function<std::string(const T&)> fn) {
        checks_.push_back([fn = std::move(fn)](const Component& c) { return fn(static_cast<const T&>(c)); });
        return *this;
    }
    /// The first failing check's line, or "".
    std::string runChecks(const Component& c) const {
        for (const auto& fn : checks_)
            if (std::string e = fn(c); !e.empty()) return e;
        return {};
    }

    const std::vector<FieldSpec>& fields() const { return fields_; }
    const FieldSpec* find(const std::string& name) const;

    /// Fills the defaults from a default-constructed T (called by the class registry).
    template <class T>
    void takeDefaults() {
        T d;
        for (std::size_t i = 0; i < fields_.size() && i < defaults_.size(); ++i)
            if (defaults_[i]) fields_[i].defaultValue = defaults_[i](&d);
    }

  private:
    template <class T, class S, class D>
    FieldTable& push(std::string& name, FieldType t, double lo, double hi, std::string& doc, S set, D get) {
        FieldSpec f;
        f.name = std::move(name);
        f.type = t;
        f.min = lo;
        f.max = hi;
        f.doc = std::move(doc);
        f.set = std::move(set);
        fields_.push_back(std::move(f));
        defaults_.push_back([get](const void* p) { return get(*static_cast<const T*>(p)); });
        return *this;
    }
    std::vector<FieldSpec> fields_;
    std::vector<std::function<FieldValue(const void*)>> defaults_;
    std::vector<std::function<std::string(const Component&)>> checks_;
};

}  // namespace engine
