// SPDX-License-Identifier: MIT
#include "app/expectation.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Ties the written form of a comparison to its enum value. parse() compares whole words, so "<"
// and "<=" cannot be confused whatever their order in the table.
struct OpName {
    const char* text;
    Expectation::Op op;
};
constexpr OpName kOps[] = {
    {"==", Expectation::Op::Equal},
    {"!=", Expectation::Op::NotEqual},
    {"<", Expectation::Op::Less},
    {"<=", Expectation::Op::LessEqual},
    {">", Expectation::Op::Greater},
    {">=", Expectation::Op::GreaterEqual},
    {"contains", Expectation::Op::Contains},
};

bool allDigits(std::string_view s) {
    // An empty step is not an index. Taking the character as unsigned keeps std::isdigit defined
    // for bytes above 127.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The node at a dotted path, or null when a step does not exist.
const Json* find(const Json& doc, std::string_view path) {
    if (path == ".") return &doc;
    const Json* at = &doc;
    while (true) {
        const std::size_t dot = path.find('.');
        // Without a further dot, substr takes the whole rest. For events.3.level the steps are
        // "events", "3" and "level", each looked up in the node the last one reached.
        const std::string_view step = path.substr(0, dot);
        if (at->is_object()) {
            // In an object a step of digits is an ordinary member name; it becomes an index only
            // in an array.
            auto it = at->find(std::string(step));
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array() && allDigits(step) && step.size() < 10) {
            // At most nine digits get here, so the value is no more than 999999999 and std::stoul
            // cannot overflow.
            const std::size_t i = std::stoul(std::string(step));
            if (i >= at->size()) return nullptr;
            at = &(*at)[i];
        } else {
            return nullptr;
        }
        if (dot == std::string_view::npos) return at;
        path.remove_prefix(dot + 1);
    }
}

// Every member of `want` is in `have`, objects compared member by member.
bool holdsMembers(const Json& have, const Json& want) {
    for (auto it = want.begin(); it != want.end(); ++it) {
        auto h = have.find(it.key());
        if (h == have.end()) return false;
        // Nested objects may hold more than is wanted, but everything else, arrays included, must
        // be equal. So {"a":{"b":1}} is held by {"a":{"b":1,"c":2}}, while {"a":[1]} is not held
        // by {"a":[1,2]}.
        const bool ok = h->is_object() && it->is_object() ? holdsMembers(*h, *it) : *h == *it;
        if (!ok) return false;
    }
    return true;
}

std::string shown(const Json& j) {
    std::string s = j.dump();
    constexpr std::size_t kMax = 240;
    if (s.size() > kMax) s = s.substr(0, kMax) + "…";
    return s;
}

}  // namespace

std::string Expectation::parse(std::string_view field, std::string_view op, std::string value,
                               Expectation& out) {
    // Refuses empty steps such as ".a", "a." and "a..b", which find() would otherwise look up as a
    // member with an empty name.
    if (field.empty() || (field != "." && (field.front() == '.' || field.back() == '.' ||
                                           field.find("..") != std::string_view::npos)))
        return "not a field: \"" + std::string(field) + "\" (names and indices joined by \".\", or \".\")";
    const OpName* found = nullptr;
    for (const OpName& o : kOps)
        if (op == o.text) found = &o;
    if (!found) return "not a comparison: \"" + std::string(op) + "\" (== != < <= > >= contains)";
    // The result is written only once field and comparison are both accepted, so a refused
    // expectation leaves it untouched.
    out.field_ = std::string(field);
    out.opText_ = found->text;
    out.op_ = found->op;
    Json parsed = Json::parse(value, nullptr, false);
    // The value is kept in two forms: 10 is stored as a number here and as the text "10" in raw_,
    // because only check() learns whether the field holds text. The fallback copies the word, so
    // it can still be moved into raw_ afterwards.
    out.value_ = parsed.is_discarded() ? Json(value) : std::move(parsed);
    out.raw_ = std::move(value);
    return {};
}

std::string Expectation::check(const Json& document, std::string_view subject) const {
    const std::string what = std::string(subject) + " " + field_;
    const Json* got = find(document, field_);
    if (!got) {
        // An absent field satisfies only == null. Every other comparison fails on it, even != 3,
        // so a mistyped field name does not pass unnoticed.
        if (value_.is_null() && op_ == Op::Equal) return {};
        if (value_.is_null() && op_ == Op::NotEqual) return what + " is absent, expected != null";
        return what + ": no such field in " + shown(document);
    }
    // A field that holds text is compared with VALUE as written.
    const Json want = got->is_string() && !value_.is_string() ? Json(raw_) : value_;
    const auto fail = [&](const std::string& why = {}) {
        return what + " is " + shown(*got) + ", expected " + opText_ + " " + shown(want) + why;
    };
    // Applies the text rule to each array element by itself, since the array as a whole is not
    // text: ["10","20"] contains 10 holds through "10".
    const auto element = [&](const Json& e) {
        if (e.is_string() && !value_.is_string()) return e == Json(raw_);
        if (e.is_object() && value_.is_object()) return holdsMembers(e, value_);
        return e == value_;
    };
    bool holds = false;
    switch (op_) {
        case Op::Equal:
            holds = *got == want;
            break;
        case Op::NotEqual:
            holds = *got != want;
            break;
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual: {
            // A field holding the text "10" is refused even for > 5, because the wanted value has
            // then become text as well.
            if (!got->is_number() || !want.is_number()) return fail(": not two numbers");
            // Both sides are compared as doubles, which represent integers exactly up to 2^53.
            const double a = got->get<double>(), b = want.get<double>();
            holds = op_ == Op::Less        ? a < b
                    : op_ == Op::LessEqual ? a <= b
                    : op_ == Op::Greater   ? a > b
                                           : a >= b;
            break;
        }
        case Op::Contains:
            if (got->is_string()) {
                // For a text field the wanted value is text by now, either as parsed or from raw_,
                // so reading it as a string cannot throw.
                holds = got->get<std::string>().find(want.get<std::string>()) != std::string::npos;
            } else if (got->is_array()) {
                holds = std::any_of(got->begin(), got->end(), element);
            } else if (got->is_object()) {
                // A VALUE that is not an object names a member: a JSON string gives its content,
                // anything else the word as written, so contains 10 asks for the member "10".
                holds = value_.is_object()
                            ? holdsMembers(*got, value_)
                            : got->contains(value_.is_string() ? value_.get<std::string>() : raw_);
            } else {
                return fail(": contains needs a text, an array or an object");
            }
            break;
    }
    return holds ? std::string() : fail();
}

}  // namespace app
