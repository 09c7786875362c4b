// SPDX-License-Identifier: MIT
// The self-checks of scenario scripts: FIELD OP VALUE against the JSON a print command wrote.
#include "app/expectation.h"

#include <gtest/gtest.h>

namespace {

using app::Expectation;
using Json = nlohmann::ordered_json;

const Json kHero = Json::parse(R"({"name":"Hero","active":true,"position":[3.0,4,0],"text":"10",
    "held":["Right"],"events":[{"name":"start","params":{"level":1,"mode":"a"}}],"none":null,"list":[]})");

struct Case {
    const char *field, *op, *value;
    const char* error;  ///< nullptr: holds; else a part of the error line
};

TEST(Expectation, HoldsOrNamesFieldExpectedAndActual) {
    const Case cases[] = {
        // Numbers compare as numbers, whether written 3 or 3.0.
        {"position.0", "==", "3", nullptr},
        {"position.1", "==", "4.0", nullptr},
        {"position.0", ">", "2.5", nullptr},
        {"position.0", ">=", "3", nullptr},
        {"position.0", "<=", "3", nullptr},
        {"position.0", "<", "3", "Hero position.0 is 3.0, expected < 3"},
        {"position.0", "!=", "3", "Hero position.0 is 3.0, expected != 3"},
        {"active", "==", "true", nullptr},
        {"active", "==", "false", "Hero active is true, expected == false"},
        {"active", ">", "0", "not two numbers"},
        // A text field takes VALUE as text: a label reading "10", a name.
        {"text", "==", "10", nullptr},
        {"text", "!=", "1", nullptr},
        {"name", "==", "Hero", nullptr},
        {"name", "==", "Hreo", "Hero name is \"Hero\", expected == \"Hreo\""},
        {"name", "contains", "er", nullptr},
        {"text", "<", "20", "not two numbers"},
        // Arrays and objects: whole values, elements, members.
        {"list", "==", "[]", nullptr},
        {"position", "==", "[3,4,0]", nullptr},
        {"held", "contains", "Right", nullptr},
        {"held", "contains", "Left", "Hero held is [\"Right\"], expected contains \"Left\""},
        {"events", "contains", R"({"name":"start","params":{"level":1}})", nullptr},
        {"events", "contains", R"({"name":"start","params":{"level":2}})", "expected contains"},
        {"events.0.params.level", "==", "1", nullptr},
        {".", "contains", "position", nullptr},
        {".", "contains", R"({"name":"Hero","active":true})", nullptr},
        {"active", "contains", "t", "contains needs a text, an array or an object"},
        // Absent fields: null stands for them, anything else names the field.
        {"none", "==", "null", nullptr},
        {"missing", "==", "null", nullptr},
        {"missing", "!=", "null", "Hero missing is absent"},
        {"position.3", "==", "0", "Hero position.3: no such field"},
        {"name.0", "==", "H", "no such field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.op + " " + c.value);
        Expectation e;
        ASSERT_EQ(Expectation::parse(c.field, c.op, c.value, e), "");
        const std::string got = e.check(kHero, "Hero");
        if (!c.error)
            EXPECT_EQ(got, "");
        else
            EXPECT_NE(got.find(c.error), std::string::npos) << got;
    }
}

TEST(Expectation, RefusesWhatIsNoFieldOrComparison) {
    Expectation e;
    for (const char* field : {"", ".a", "a.", "a..b"})
        EXPECT_NE(Expectation::parse(field, "==", "1", e).find("not a field"), std::string::npos) << field;
    for (const char* op : {"=", "=~", "in", ""})
        EXPECT_NE(Expectation::parse("a", op, "1", e).find("not a comparison"), std::string::npos) << op;
}

}  // namespace
