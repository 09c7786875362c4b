// SPDX-License-Identifier: MIT
// The UI-toolkit demo of the Sandbox. Everything is reachable by pointer and by keyboard focus
// (Right moves along the row of buttons, Return presses): the runner's `press` and `key`
// commands drive it in tests.
#include "app/sandbox_ui_demo.h"

#include <array>
#include <string>
#include <vector>

#include "app/object_describers.h"
#include "app/sandbox_case.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ad_types/reward_id.h"
#include "services/sdk/sdk.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/text_data.h"
#include "toolkit/content/toast_mgr.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/base_ui_menu.h"
#include "toolkit/ui/canvas_manager.h"
#include "toolkit/ui_anim/anim_ui_mgr.h"
#include "toolkit/ui_anim/button_click_effect.h"
#include "toolkit/ui_anim/button_scaler.h"
#include "toolkit/ui_anim/star_ui_fly.h"

namespace app {

namespace {

using engine::Object;
using engine::WeakRef;

// Builds a menu panel and a popup in code and opens the panel through the canvas manager. Both
// builders are registered as templates before the canvas exists, and its starter then asks for the
// panel by name. The panel's buttons change the coin count, post UpdateData so that displays can
// refresh, or call the toast and canvas singletons. Callbacks that need the panel or the popup
// hold weak references, so one that runs after its target is gone does nothing.
constexpr const char* kPanel = "DemoPanel";
// Written without the "UI/" prefix, as Push takes it; the template is registered as
// "UI/Popup/DemoPopup".
constexpr const char* kPopup = "Popup/DemoPopup";
constexpr char32_t kCoinIcon = 0xE263;
constexpr int kTrailLength = 5;
// Seconds between two launches: five icons leave at 0, 0.15, 0.3, 0.45 and 0.6.
constexpr double kTrailGap = 0.15;
constexpr int kPulseCoins = 10;

const glm::vec4 kCoinColour{1.0f, 0.8f, 0.2f, 1.0f};

// Reuses a RectTransform the object already has and adds one only when there is none, so it can be
// called repeatedly on the same object.
engine::RectTransform& rectOn(Object& o) {
    auto* rt = o.getComponent<engine::RectTransform>();
    return rt ? *rt : o.addComponent<engine::RectTransform>();
}

// The text is a child stretched over its parent with a small inset, so it follows the parent's
// size.
engine::Text& label(engine::Scene& s, Object& parent, const char* name, const std::string& text, float size) {
    Object& o = s.createObject(name, &parent);
    rectOn(o).stretch({12, 6, 12, 6});
    auto& t = o.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.setColor({1, 1, 1, 1});
    return t;
}

// Anchored to the middle of the parent's left edge, so `at` is measured from there. The Button is
// added last and returned; callers reach the object through it.
engine::Button& button(engine::Scene& s, Object& parent, const char* name, const char* caption,
                       glm::vec2 at) {
    Object& o = s.createObject(name, &parent);
    rectOn(o).place({0.0f, 0.5f}, at, {240, 80});
    auto& img = o.addComponent<engine::Image>();
    img.setColor({0.25f, 0.45f, 0.85f, 1.0f});
    img.cornerRadius = 30.0f;
    label(s, o, "label", caption, 34.0f);
    return o.addComponent<engine::Button>();
}

/// The demo popup: dims the panel behind it and pops its `popup` box in as the game's popups do.
class DemoPopup : public toolkit::BaseUIMenu {
  public:
    // Counts popups created, not popups open: nothing here lowers it. Being static it outlasts
    // each popup, so a test can tell a reused popup from a newly built one.
    static inline int instances = 0;
    WeakRef<Object> popup;

    void onCreate() override { ++instances; }
    // Both checks come before the scale is set to zero. Without a tween manager the box must keep
    // its size, as nothing would grow it back. It runs on each enable, so a popup shown again pops
    // in again.
    void onEnable() override {
        Object* box = popup.get();
        auto* tweens = engine::TweenManager::current();
        if (!box || !tweens) return;
        box->transform().setLocalScale(glm::vec3(0.0f));
        tweens->scale(*box, glm::vec3(1.0f), 0.3f).ease(engine::Ease::OutBack);
    }
    // Closes the popup just as its Close button does.
    void HandleSafeChoice() override { Pop(); }
};

/// The demo panel: wires its buttons, and launches the coin trail from its own icons (a pool
/// of kTrailLength icons that each end hidden and are reused by the next launch).
class DemoPanel : public toolkit::BaseUIMenu {
  public:
    // The two ends of the trail: icons leave from the button and fly to the counter.
    WeakRef<Object> coinText, flyButton;
    std::vector<WeakRef<toolkit::StarUIFly>> coins;

    // Attaches one handler to each button. Singletons are looked up at the click, not here, so
    // they may appear or vanish after the panel is built.
    void wire(engine::Button& pulse, engine::Button& popupB, engine::Button& toast, engine::Button& fade,
              engine::Button& fly) {
        // The coins are added before the event goes out, so listeners that read the total see the
        // new one.
        pulse.addClick([] {
            if (data::Gamedata* gd = data::Gamedata::I()) gd->AddCoin(kPulseCoins);
            toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr);
        });
        popupB.addClick([] { toolkit::CanvasManager::Push(kPopup); });
        toast.addClick([] {
            if (auto* t = toolkit::ToastMgr::Instance()) t->Show("Hello from the toolkit");
        });
        // The fade needs a callback, but the demo has nothing to do with its answer.
        fade.addClick([] {
            if (auto* t = toolkit::ToastMgr::Instance()) t->ShowFade([](bool) {});
        });
        // Only this handler needs the panel, so only it captures a reference, and a weak one.
        WeakRef<DemoPanel> self(this);
        fly.addClick([self] {
            if (DemoPanel* p = self.get()) p->launchTrail();
        });
    }

    /// A rewarded video through the service hub; the answer reaches this panel only while it is open.
    void wireVideo(engine::Button& video) {
        // The panel is checked again at the click because it is passed to ShowReward as the owner
        // of the answer.
        WeakRef<DemoPanel> self(this);
        video.addClick([self] {
            DemoPanel* p = self.get();
            services::SDK* sdk = services::SDK::Instance();
            if (!p || !sdk) return;
            sdk->ShowReward(
                *p,
                [](bool earned) {
                    // Either answer shows a toast, but only an earned one adds coins. The amount
                    // in the text is written separately from the 100 added below; change both
                    // together.
                    if (auto* t = toolkit::ToastMgr::Instance())
                        t->Show(earned ? "Reward earned: +100" : "No reward this time");
                    if (earned)
                        if (data::Gamedata* gd = data::Gamedata::I()) gd->AddCoin(100);
                    // Posted for both answers, so displays refresh even when nothing was earned.
                    toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr);
                },
                services::RewardID::X2Reward);
        });
    }

    // Pays for the whole trail at once and then schedules the icons, so the coins do not depend on
    // the flight finishing. Only the refresh waits for the landing. A press while any icon is
    // still active does nothing: no coins and no second trail.
    void launchTrail() {
        Object* from = flyButton.get();
        if (!from) return;
        for (auto& c : coins)  // one trail at a time: its icons are still in the air
            if (c && c->object().activeSelf()) return;
        if (data::Gamedata* gd = data::Gamedata::I()) gd->AddCoin(kTrailLength);
        // Measured once at the press and copied into each launch, so all icons leave from the same
        // spot even if the button moves or scales meanwhile.
        const glm::vec2 start = rectOn(*from).worldRect().center();
        WeakRef<DemoPanel> self(this);
        for (int i = 0; i < kTrailLength; ++i)
            invoke(kTrailGap * i, [self, i, start] {
                if (DemoPanel* p = self.get()) p->launchOne(i, start);
            });
        // The counter refreshes once the last icon has landed.
        const double landing = kTrailGap * (kTrailLength - 1) + toolkit::StarUIFly::kFirstLegSeconds +
                               toolkit::StarUIFly::kPauseSeconds + toolkit::StarUIFly::kLastLegSeconds + 0.05;
        // The last launch is at 0.15 * 4 = 0.6 seconds; the three parts of its flight and a margin
        // of 0.05 are added to that. The event needs no panel, so nothing is captured.
        invoke(landing, [] { toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr); });
    }

    // The index must be below the size of `coins`; buildPanel fills it with kTrailLength icons,
    // the same count launchTrail loops over.
    void launchOne(int i, glm::vec2 start) {
        toolkit::StarUIFly* icon = coins[static_cast<std::size_t>(i)].get();
        Object* target = coinText.get();
        if (!icon || !target) return;
        auto& rt = rectOn(icon->object());
        // Moves the icon by the gap between where its centre is and where it should be, so it need
        // not be returned to a home position after a flight. With its centre at (100, 50) and a
        // start of (400, 80) it shifts by (300, 30).
        rt.anchoredPosition += start - rt.worldRect().center();
        // Shown only after the move, so it does not appear where its last flight ended.
        icon->object().setActive(true);
        if (auto* a = toolkit::AudioManager::Instance()) a->Shot("coinInstance");
        icon->Fly(*target);
    }
};

// Makes a full-screen root that dims what lies behind, with the visible box as its child. They are
// separate so that the opening animation scales the box and leaves the dimming at full size.
Object& buildPopup(engine::Scene& s, Object* parent) {
    Object& root = s.createObject("DemoPopup", parent);
    rectOn(root).stretch();
    root.addComponent<engine::Image>().setColor({0, 0, 0, 0.5f});  // takes the pointers behind it
    auto& menu = root.addComponent<DemoPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    Object& box = s.createObject("popup", &root);
    rectOn(box).place({0.5f, 0.5f}, {0, 0}, {700, 420});
    auto& back = box.addComponent<engine::Image>();
    back.setColor({0.12f, 0.1f, 0.22f, 0.96f});
    back.cornerRadius = 40.0f;
    // Tells onEnable which object to animate; while this is unset, onEnable does nothing.
    menu.popup = &box;
    Object& title = s.createObject("titleText", &box);
    rectOn(title).place({0.5f, 1.0f}, {0, -90}, {640, 100});
    auto& t = title.addComponent<engine::Text>();
    t.text = "A popup from the menu stack";
    t.fontSize = 40.0f;

    Object& close = s.createObject("closeButton", &box);
    rectOn(close).place({0.5f, 0.0f}, {0, 100}, {260, 110});
    auto& img = close.addComponent<engine::Image>();
    img.setColor({0.85f, 0.3f, 0.35f, 1.0f});
    img.cornerRadius = 30.0f;
    label(s, close, "label", "Close", 38.0f);
    auto& b = close.addComponent<engine::Button>();
    close.addComponent<toolkit::ButtonClickEffect>();
    WeakRef<DemoPopup> ref(&menu);
    b.addClick([ref] {
        if (DemoPopup* m = ref.get()) m->Pop();
    });
    return root;
}

// Builds the frame, counter and buttons, then the hidden trail icons, and hands the panel the
// references its handlers use.
Object& buildPanel(engine::Scene& s, Object* parent) {
    Object& root = s.createObject(kPanel, parent);
    rectOn(root).stretch();
    auto& panel = root.addComponent<DemoPanel>();
    panel._UILayer = toolkit::eUILayer::Menu;

    Object& frame = s.createObject("frame", &root);
    // A column on the right, clear of the HUD and of the ground the hero runs on.
    rectOn(frame).place({1.0f, 0.5f}, {-190, 30}, {320, 720});
    auto& back = frame.addComponent<engine::Image>();
    back.setColor({0.08f, 0.07f, 0.16f, 0.85f});
    back.cornerRadius = 40.0f;

    Object& counter = s.createObject("coinText", &frame);
    rectOn(counter).place({0.5f, 1.0f}, {0, -50}, {240, 70});
    auto& ct = counter.addComponent<engine::Text>();
    ct.fontSize = 48.0f;
    ct.setColor(kCoinColour);
    counter.addComponent<toolkit::TextData>().dataText = toolkit::TextData::DataText::coin;
    panel.coinText = &counter;

    // Names, captions and the button array share one index, and the wiring below picks buttons by
    // number. Reordering one list means changing the others and those numbers.
    const std::array<const char*, 6> names{"pulseButton", "popupButton", "toastButton",
                                           "fadeButton",  "flyButton",   "videoButton"};
    const std::array<const char*, 6> captions{"+10", "Popup", "Toast", "Fade", "Coins", "Video"};
    std::array<engine::Button*, 6> buttons{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An x of 160 is half the frame's 320 width, which centres the column. The y values run
        // from 215 down to -235 in steps of 90, leaving 10 between buttons 80 high.
        buttons[i] =
            &button(s, frame, names[i], captions[i], {160.0f, 215.0f - 90.0f * static_cast<float>(i)});
        auto& scaler = buttons[i]->object().addComponent<toolkit::ButtonScaler>();
        // Only the first button, "+10", pulses endlessly.
        scaler.useAnimLoop = i == 0;
    }
    panel.flyButton = &buttons[4]->object();
    panel.wire(*buttons[0], *buttons[1], *buttons[2], *buttons[3], *buttons[4]);
    panel.wireVideo(*buttons[5]);

    for (int i = 0; i < kTrailLength; ++i) {
        // Icons belong to the root rather than the frame, as their flight is not part of the
        // column's layout.
        Object& coin = s.createObject("coinIcon", &root);
        rectOn(coin).place({0.0f, 0.0f}, {0, 0}, {64, 64});
        auto& img = coin.addComponent<engine::Image>();
        // The image's own rectangle is transparent; only the icon glyph, coloured separately, is
        // visible.
        img.setColor({0, 0, 0, 0});
        img.icon = kCoinIcon;
        img.iconColor = kCoinColour;
        // Keeps a flying icon from taking clicks meant for the buttons it passes over.
        img.raycastTarget = false;
        panel.coins.push_back(&coin.addComponent<toolkit::StarUIFly>());
        // Inactive means free to launch: launchTrail refuses while any icon is active.
        coin.setActive(false);
    }

    // The opening: the frame grows first, then the counter and the buttons one after another.
    // The pulsing button is left out: its endless pulse owns its scale.
    auto& anim = root.addComponent<toolkit::AnimUiMgr>();
    anim.animTypeOpen = toolkit::AnimUiMgr::AnimType::sequence;
    anim.animObj.push_back({&frame, engine::Ease::OutBack, 0.0f, 0.2f, 0.0f, {}});
    anim.animObj.push_back({&counter, engine::Ease::OutBack, 0.0f, 0.2f, 0.0f, {}});
    for (std::size_t i = 1; i < buttons.size(); ++i)
        anim.animObj.push_back({&buttons[i]->object(), engine::Ease::OutBack, 0.0f, 0.2f, 0.0f, {}});
    return root;
}

/// Opens the demo panel once the canvas has built its layers.
class UiDemoStarter : public engine::Component {
  public:
    // The prefix and the panel name are passed apart; joined, they give the key the template was
    // registered under.
    void onStart() override { toolkit::CanvasManager::Init("UI/", kPanel); }
};

}  // namespace

// Registers the templates first, because opening the panel needs them, and creates the canvas with
// its starter last.
void buildSandboxUiDemo(engine::Scene& scene) {
    auto& templates = engine::TemplateRegistry::instance();
    templates.add(std::string("UI/").append(kPanel), buildPanel);
    templates.add(std::string("UI/").append(kPopup), buildPopup);
    // Adds the creation count to an object's description, only for objects that carry a DemoPopup.
    ObjectDescribers::instance().add("demoPopup", [](const Object& o, nlohmann::ordered_json& out) {
        if (o.getComponent<DemoPopup>()) out["instances"] = DemoPopup::instances;
    });

    // Keeps a toast manager that already exists, so the demo does not add a second one.
    if (!scene.engine().findFirst<toolkit::ToastMgr>()) toolkit::ToastMgr::BuildDefault(scene);
    Object& canvas = scene.createObject("DemoCanvas");
    canvas.addComponent<toolkit::CanvasManager>();
    canvas.addComponent<UiDemoStarter>();
}

namespace {
const SandboxCase::Registration kUi{
    {"ui", "the UI toolkit: a menu panel, a popup, a toast, a fade and a coin trail", 20,
     buildSandboxUiDemo}};
}  // namespace

}  // namespace app
