// SPDX-License-Identifier: MIT
#include "engine/tiled/field_table.h"

namespace engine {

// Maps field types to the type names used in Tiled's files, with "string" for a value outside the
// enum, and finds a field by its exact name.
const char* tiledTypeName(FieldType t) {
    switch (t) {
        case FieldType::Int:
            return "int";
        case FieldType::Float:
            return "float";
        case FieldType::Bool:
            return "bool";
        case FieldType::String:
            return "string";
        case FieldType::Color:
            return "color";
        case FieldType::Object:
            return "object";
    }
    return "string";
}

// The first match wins, and the pointer holds only until another add grows the vector.
const FieldSpec* FieldTable::find(const std::string& name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace engine
