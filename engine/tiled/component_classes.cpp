// SPDX-License-Identifier: MIT
#include "engine/tiled/component_classes.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/tiled/tile_map.h"

namespace engine {

namespace {

// Connects the classes a level file can name with the components that implement them. apply checks
// each property of a map object against the class's field table and stores it, but queues object
// references as PendingRef, since their targets may not be built yet; resolve fills those in once
// all objects exist. The two Tiled exports walk the same registry, so designers are offered the
// same names and types that apply accepts. Errors travel as returned text, with an empty string
// for success.
std::string describe(const nlohmann::json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 40) + "…" : s;
}

// "#AARRGGBB" or "#RRGGBB" → r, g, b, a in 0..1.
bool parseColor(const std::string& s, glm::vec4& out) {
    // Alpha starts at 255 so that the seven-character form comes out opaque. "#80FF0000" scans as
    // a=128, r=255, g=0, b=0 and gives (1, 0, 0, 0.502). On any other length or a failed scan, out
    // is left untouched.
    unsigned a = 255, r = 0, g = 0, b = 0;
    if (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &a, &r, &g, &b) == 4) {
    } else if (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) {
    } else {
        return false;
    }
    out = glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    return true;
}

// A default value as the Tiled project writes it (0 for none).
nlohmann::json toJson(const FieldValue& v) {
    if (const auto* n = std::get_if<long long>(&v)) return *n;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* c = std::get_if<glm::vec4>(&v)) return nlohmann::json::array({c->r, c->g, c->b, c->a});
    return 0;
}

std::string range(const FieldSpec& f) {
    char buf[96];
    // %g prints the bounds without trailing zeros, as in "1 to 1000", and a field without limits
    // reads "-inf to inf".
    std::snprintf(buf, sizeof buf, "%g to %g", f.min, f.max);
    return buf;
}

}  // namespace

ComponentClasses& ComponentClasses::instance() {
    // Constructed on the first call, so code that registers classes during static initialisation
    // can use it whatever the order of the source files.
    static ComponentClasses r;
    return r;
}

const ComponentClass* ComponentClasses::find(const std::string& name) const {
    auto it = classes_.find(name);
    // The pointer stays good while other classes are added, because std::map does not move its
    // nodes.
    return it == classes_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentClasses::names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : classes_) out.push_back(k);
    return out;
}

std::string ComponentClasses::apply(const ComponentClass& cls, Component& c, const TiledObject& o,
                                    const std::string& where, std::vector<PendingRef>& refs) const {
    // Properties are applied in file order and the first bad one ends the loop, so on an error the
    // fields before it are already set. The component must be of the class that cls describes,
    // because the setters cast to that type without a check.
    for (const TiledProperty& p : o.properties) {
        const FieldSpec* f = cls.fields.find(p.name);
        std::string at = where + ": field \"" + p.name + "\"";
        if (!f) return at + ": " + cls.name + " has no such field";
        const nlohmann::json& v = p.value;
        switch (f->type) {
            case FieldType::Int: {
                // A number written with a fraction part, even 3.0, is parsed as a float and
                // refused here.
                if (!v.is_number_integer()) return at + ": expected int, got " + describe(v);
                double d = v.get<double>();
                // The limits of an int field come from int arguments, so a value that passes also
                // fits the setter's cast to int. With limits 1 and 1000, 1001 is refused.
                if (d < f->min || d > f->max)
                    return at + ": " + describe(v) + " is out of range " + range(*f);
                f->set(c, FieldValue(v.get<long long>()));
                break;
            }
            case FieldType::Float: {
                // Whole numbers are welcome in a float field: 2 is read as 2.0.
                if (!v.is_number()) return at + ": expected float, got " + describe(v);
                double d = v.get<double>();
                if (!std::isfinite(d)) return at + ": not a finite number";
                if (d < f->min || d > f->max)
                    return at + ": " + describe(v) + " is out of range " + range(*f);
                f->set(c, FieldValue(d));
                break;
            }
            case FieldType::Bool:
                if (!v.is_boolean()) return at + ": expected bool, got " + describe(v);
                f->set(c, FieldValue(v.get<bool>()));
                break;
            case FieldType::String:
                if (!v.is_string()) return at + ": expected string, got " + describe(v);
                f->set(c, FieldValue(v.get<std::string>()));
                break;
            case FieldType::Color: {
                glm::vec4 rgba;
                if (!v.is_string() || !parseColor(v.get<std::string>(), rgba))
                    return at + ": expected a colour #AARRGGBB";
                f->set(c, rgba);
                break;
            }
            case FieldType::Object:
                if (!v.is_number_integer()) return at + ": expected an object reference";
                // Id 0 means no reference and leaves the member at its default. The queued entry
                // points at the field inside cls, so the class's table must stay unchanged until
                // resolve has run.
                if (v.get<long long>() != 0) refs.push_back({WeakRef<Component>(c), f, v.get<int>(), at});
                break;
        }
    }
    return {};
}

std::string ComponentClasses::resolve(const std::vector<PendingRef>& refs,
                                      const std::function<Object*(int)>& byId) {
    for (const PendingRef& r : refs) {
        Component* c = r.component.get();
        // A component destroyed between apply and resolve is skipped without an error.
        if (!c) continue;
        Object* target = byId(r.targetId);
        if (!target)
            return r.where + ": refers to object " + std::to_string(r.targetId) + ", which is not in the map";
        r.field->setObject(*c, target);
    }
    return {};
}

nlohmann::json ComponentClasses::tiledProject(const std::string& objectTypesFile) const {
    nlohmann::ordered_json types = nlohmann::ordered_json::array();
    // Ids count up in the map's alphabetical order, so adding a class shifts the ids of those
    // sorted after it.
    int id = 1;
    for (const auto& [name, cls] : classes_) {
        nlohmann::ordered_json members = nlohmann::ordered_json::array();
        for (const FieldSpec& f : cls.fields.fields()) {
            nlohmann::ordered_json m{{"name", f.name}, {"type", tiledTypeName(f.type)}};
            m["value"] = toJson(f.defaultValue);
            // toJson gives a colour as an array of four numbers, while parseColor reads text, so a
            // text value, opaque white, takes the array's place.
            if (f.type == FieldType::Color) m["value"] = "#ffffffff";
            members.push_back(m);
        }
        types.push_back({{"id", id++}, {"name", name}, {"type", "class"}, {"members", members}});
    }
    nlohmann::ordered_json p{{"automappingRulesFile", ""},         {"commands", nlohmann::json::array()},
                             {"extensionsPath", "extensions"},     {"folders", nlohmann::json::array({"."})},
                             {"objectTypesFile", objectTypesFile}, {"propertyTypes", types}};
    return p;
}

std::string ComponentClasses::tiledObjectTypesXml() const {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objecttypes>\n";
    for (const auto& [name, cls] : classes_) {
        x += " <objecttype name=\"" + name + "\" color=\"#ff7fb3ff\">\n";
        for (const FieldSpec& f : cls.fields.fields()) {
            const FieldValue& v = f.defaultValue;
            // A string default goes in as it is, because dump would add quotes that end the XML
            // attribute early. Fields with no default and colours get an empty one; the rest use
            // their JSON form, such as 5 or true.
            std::string def = std::holds_alternative<std::string>(v) ? std::get<std::string>(v)
                              : std::holds_alternative<std::monostate>(v) || f.type == FieldType::Color
                                  ? std::string()
                                  : toJson(v).dump();
            x += "  <property name=\"" + f.name + "\" type=\"" + tiledTypeName(f.type) + "\" default=\"" +
                 def + "\"/>\n";
        }
        x += " </objecttype>\n";
    }
    return x + "</objecttypes>\n";
}

}  // namespace engine
