// SPDX-License-Identifier: MIT
#include "toolkit/content/text_data.h"

#include "engine/ui/text.h"
#include "tests/toolkit/game_fixture.h"

using testsupport::GameFixture;
using toolkit::TextData;

namespace {

// Checks a text counter that shows a stored number, run once for coins and once for lives. The
// fixture prepares an inactive object with a text and a TextData, and the tests change the stored
// value directly, then enable the object or post the update event to see when the text follows.
struct Counter : GameFixture, testing::WithParamInterface<TextData::DataText> {
    engine::Object* o = nullptr;
    engine::Text* text = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        o = &e.scenes().active().createObject("coinText");
        text = &o->addComponent<engine::Text>();
        // Deactivated before TextData is added, so the component is first enabled by the test,
        // after dataText is set and a value is stored.
        o->setActive(false);
        o->addComponent<TextData>().dataText = GetParam();
    }
    // Changes the stored value without telling anyone.
    void store(int v) {
        if (GetParam() == TextData::DataText::coin)
            gd->Data().coin = v;
        else
            gd->Data().life = v;
    }
    static void post() { toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr); }
};

}  // namespace

TEST_P(Counter, ShowsTheStoredValueWhenEnabledAndAfterEveryUpdateEvent) {
    store(7);
    o->setActive(true);
    EXPECT_EQ(text->text, "7");
    store(1250);
    EXPECT_EQ(text->text, "7");  // only the event refreshes it
    post();
    EXPECT_EQ(text->text, "1250");
}

TEST_P(Counter, ADisabledCounterNoLongerListens) {
    store(3);
    o->setActive(true);
    o->setActive(false);
    store(40);
    // The text must stay at 3 although 40 is stored, because disabling took the listener away.
    post();
    EXPECT_EQ(text->text, "3");
    // Zero also means nothing else in this fixture listens to the event at this point.
    EXPECT_EQ(toolkit::EventDispatcher::ListenerCount(toolkit::EventID::UpdateData), 0);
    o->setActive(true);  // and catches up when shown again
    EXPECT_EQ(text->text, "40");
}

INSTANTIATE_TEST_SUITE_P(CoinAndLife, Counter,
                         testing::Values(TextData::DataText::coin, TextData::DataText::life));
