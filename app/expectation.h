// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace app {

/// One self-check of a scenario script: FIELD OP VALUE held against a JSON document that a
/// print command wrote.
///
/// FIELD is a path of member names and array indices joined by ".", e.g. `position.0` or
/// `events.3.params.level`; "." alone is the whole document. OP is one of == != < <= > >=
/// contains. VALUE is read as JSON where it parses (3, -1.5, true, null, [], {"a":1}) and as a
/// bare word otherwise. Where the field holds text, VALUE is taken as text, so `text == 10`
/// checks a label reading "10"; the runner drops the quotes of "two words" before this sees them.
///
/// - == and != compare JSON values (numbers as numbers); an absent field equals null, so
///   `== null` also holds for a field that is not there.
/// - < <= > >= need two numbers.
/// - contains: a text holds VALUE as a part; an array has an element equal to VALUE or, for an
///   object VALUE, an element holding each of its members; an object has the member VALUE
///   names (or, for an object VALUE, each of its members).
class Expectation {
  public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

    /// An empty text when the three words form an expectation, else why not.
    static std::string parse(std::string_view field, std::string_view op, std::string value,
                             Expectation& out);

    /// An empty text when the expectation holds on `document`, else one line naming `subject`
    /// (the object or record that was printed), the field, what was expected and what it is.
    std::string check(const nlohmann::ordered_json& document, std::string_view subject) const;

  private:
    std::string field_, opText_, raw_;
    Op op_ = Op::Equal;
    nlohmann::ordered_json value_;  ///< VALUE read as JSON, or the bare word as a string
};

}  // namespace app
