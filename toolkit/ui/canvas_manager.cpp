// SPDX-License-Identifier: MIT
#include "toolkit/ui/canvas_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_system.h"
#include "toolkit/ui/system_loading_popup.h"

namespace toolkit {

using engine::Object;
using engine::WeakRef;

// Tracks menus through weak references in two shared places: a cache of instances by identifier,
// and a list of shown ones per layer. Push takes an instance from the cache, which TryCacheUI
// fills from a template when it is empty, and moves it to its layer's list; PopSelf moves it back
// or destroys it. onCreate has to build the rects and layer containers before a menu can be made.
// Showing or closing a menu refreshes the focus and then raises the event, while onUpdate passes
// the back key to the topmost menu.
CanvasManager::MenuEvent CanvasManager::EventOnMenuPushed;
CanvasManager::MenuEvent CanvasManager::EventOnMenuPopped;
WeakRef<engine::Canvas> CanvasManager::canvas_;
WeakRef<engine::RectTransform> CanvasManager::uiRect_, CanvasManager::adsRect_;
WeakRef<Object> CanvasManager::loadingPopup_;
std::string CanvasManager::dataPath_;
float CanvasManager::screenScale_ = 1.0f;

namespace {
// The order matters: a name's index becomes its container's child index under "UI", which
// layerContainer looks up by the layer's number.
constexpr const char* kLayerNames[kUILayerCount] = {"Background", "Menu", "Popup", "AlwaysOnTop"};
constexpr double kBackKeyRepeat = 0.15;

engine::RectTransform& ensureRect(Object& o) {
    auto* rt = o.getComponent<engine::RectTransform>();
    return rt ? *rt : o.addComponent<engine::RectTransform>();
}
}  // namespace

std::map<std::string, std::vector<WeakRef<BaseUIMenu>>>& CanvasManager::cache() {
    static std::map<std::string, std::vector<WeakRef<BaseUIMenu>>> c;
    return c;
}

std::array<std::vector<WeakRef<BaseUIMenu>>, kUILayerCount>& CanvasManager::opened() {
    static std::array<std::vector<WeakRef<BaseUIMenu>>, kUILayerCount> o;
    return o;
}

void CanvasManager::SetFullScreenRect(engine::RectTransform& rt) {
    rt.stretch();
    auto& t = rt.object().transform();
    t.setLocalScale({1, 1, 1});
    // The quaternion takes w first, so this is the identity rotation.
    t.setLocalRotation(glm::quat(1, 0, 0, 0));
    t.setLocalPosition({0, 0, 0});
}

void CanvasManager::onCreate() {
    Object& self = object();
    canvas_ = self.getComponent<engine::Canvas>();
    if (!canvas_) canvas_ = &self.addComponent<engine::Canvas>();
    SetFullScreenRect(ensureRect(self));
    engine::Scene& scene = self.scene();
    Object& ui = scene.createObject("UI", &self);
    auto& uiRect = ui.addComponent<engine::RectTransform>();
    SetFullScreenRect(uiRect);
    uiRect_ = &uiRect;
    Object& ads = scene.createObject("Ads", &self);
    auto& adsRect = ads.addComponent<engine::RectTransform>();
    SetFullScreenRect(adsRect);
    adsRect_ = &adsRect;
    for (const char* name : kLayerNames)
        SetFullScreenRect(scene.createObject(name, &ui).addComponent<engine::RectTransform>());
    // The screen height in canvas units relative to the reference height: 2000 pixels at canvas
    // scale 2 are 1000 units, and against a reference of, say, 800 that gives 1.25.
    screenScale_ =
        engine::Canvas::screenSize().y / engine::Canvas::scale() / engine::Canvas::kReferenceHeight;
}

Object* CanvasManager::layerContainer(eUILayer layer) {
    engine::RectTransform* ui = uiRect_.get();
    if (!ui) return nullptr;
    int i = static_cast<int>(layer);
    auto& kids = ui->object().transform().children();
    return i < static_cast<int>(kids.size()) ? &kids[i]->object() : nullptr;
}

BaseUIMenu* CanvasManager::Init(const std::string& dataPath, const std::string& defaultMenuIdentifier) {
    dataPath_ = dataPath;
    return Push(defaultMenuIdentifier);
}

BaseUIMenu* CanvasManager::TryCacheUI(const std::string& identifier) {
    // A std::map keeps this reference valid even if making the menu adds other identifiers to the
    // cache.
    auto& stack = cache()[identifier];
    std::erase_if(stack, [](const WeakRef<BaseUIMenu>& m) { return !m; });
    // Null here means that a live instance is already waiting, so null alone does not tell a
    // caller that making the menu failed; Push looks at the cache afterwards instead.
    if (!stack.empty()) return nullptr;
    Object* ui = uiRect_ ? &uiRect_->object() : nullptr;
    if (!ui) {
        engine::Log::error("no canvas to show \"" + identifier + "\" on");
        return nullptr;
    }
    Object* root = engine::TemplateRegistry::instance().instantiateUnder(dataPath_ + identifier, *ui);
    if (!root) return nullptr;
    auto* menu = root->getComponent<BaseUIMenu>();
    if (!menu) {
        engine::Log::error("the template \"" + dataPath_ + identifier + "\" has no menu on its root");
        root->destroy();
        return nullptr;
    }
    // The layer is known only once the menu exists, so the menu is made under "UI" first and moved
    // here. Without a container for its layer it stays where it was made.
    if (Object* container = layerContainer(menu->UILayer()))
        root->transform().setParent(&container->transform(), false);
    menu->UIIdentifier = identifier;
    stack.push_back(menu);
    return menu;
}

BaseUIMenu* CanvasManager::Push(const std::string& identifier, const std::vector<std::any>& initParams) {
    for (;;) {
        TryCacheUI(identifier);
        auto& stack = cache()[identifier];
        if (stack.empty()) return nullptr;  // no template
        WeakRef<BaseUIMenu> ref = stack.back();
        // Taken out before any other menu code runs, so a push of the same identifier from a
        // popup's closing or from Init cannot pick this instance too.
        stack.pop_back();
        BaseUIMenu* menu = ref.get();
        if (!menu) continue;  // a hidden instance of an unloaded scene: drop it, try again
        // Only a Menu-layer push closes the popups. Each one closes through its own Pop and may
        // run handlers, which is why the reference is tested again afterwards.
        if (menu->UILayer() == eUILayer::Menu && IsPopupShown()) PopAllLayer(eUILayer::Popup);
        if (!ref) continue;  // closing the popups destroyed it
        menu->object().setActive(true);
        // Listed before Init runs, so code called from Init already finds this menu as shown.
        opened()[static_cast<int>(menu->UILayer())].push_back(menu);
        menu->Init(initParams);
        menu->ResetActiveTime();
        auto& t = menu->object().transform();
        // Moves the menu to the last place among its siblings, index 3 of 4 children; a reused
        // instance would otherwise keep its old place.
        if (t.parent()) t.setSiblingIndex(t.parent()->childCount() - 1);
        RefreshFocus();
        if (EventOnMenuPushed) EventOnMenuPushed(*menu);
        return menu;
    }
}

// Gives false for a null menu, or for one not listed while others of its layer are open. When the
// layer has nothing open it gives true without touching the menu or raising the event.
bool CanvasManager::PopSelf(BaseUIMenu* menu, bool destroy) {
    if (!menu) return false;
    auto& list = opened()[static_cast<int>(menu->UILayer())];
    std::erase_if(list, [](const WeakRef<BaseUIMenu>& m) { return !m; });
    if (list.empty()) return true;
    auto it = std::find_if(list.begin(), list.end(),
                           [menu](const WeakRef<BaseUIMenu>& m) { return m.get() == menu; });
    if (it == list.end()) return false;
    list.erase(it);
    if (destroy) {
        menu->object().destroy();
    } else {
        menu->object().setActive(false);
        cache()[menu->UIIdentifier].push_back(menu);
    }
    // The menu has left the list by now, so the focus goes to whatever is on top without it, and
    // listeners of the event see that state.
    RefreshFocus();
    if (EventOnMenuPopped) EventOnMenuPopped(*menu);
    return true;
}

bool CanvasManager::Pop(const std::string& identifier) {
    // Searches from the lowest layer up, oldest menu first. It must return right after PopSelf,
    // which erases from the list being walked.
    for (auto& list : opened())
        for (auto& m : list)
            if (m && m->UIIdentifier == identifier) return PopSelf(m.get(), false);
    return false;
}

void CanvasManager::PopTop(eUILayer layer) {
    // Goes through the menu's virtual Pop rather than PopSelf, so a subclass's own closing steps
    // run.
    if (BaseUIMenu* m = GetCurrentMenuByLayer(layer)) m->Pop();
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    // Walks a copy, since each Pop can shrink the real list. The newest menu closes first, one
    // destroyed on the way reads as none, and one opened meanwhile is not in the copy and stays.
    auto copy = opened()[static_cast<int>(layer)];
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (BaseUIMenu* m = it->get()) m->Pop();
}

// Prefers a shown menu, then a cached one, then a new one if allowed. It does not push what it
// returns.
BaseUIMenu* CanvasManager::GetMenu(const std::string& identifier, bool autoCreated) {
    if (BaseUIMenu* m = IsSpecificUIShown(identifier)) return m;
    auto& stack = cache()[identifier];
    std::erase_if(stack, [](const WeakRef<BaseUIMenu>& m) { return !m; });
    if (!stack.empty()) return stack.back().get();
    if (!autoCreated) return nullptr;
    return TryCacheUI(identifier);
}

void CanvasManager::AddUIToCache(BaseUIMenu& menu) {
    // A menu without an identifier takes its object's name, which is then the identifier that Push
    // finds it by.
    if (menu.UIIdentifier.empty()) menu.UIIdentifier = menu.object().name();
    cache()[menu.UIIdentifier].push_back(&menu);
    menu.object().setActive(false);
}

bool CanvasManager::IsPopupShown() {
    return GetUIStackCount(eUILayer::Popup) > 0;
}

BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer topLayer) {
    // Starting from layer 2 this tries 2, 1 and 0, so a menu on a higher layer hides those below
    // it from the caller.
    for (int l = static_cast<int>(topLayer); l >= 0; --l)
        if (BaseUIMenu* m = GetCurrentMenuByLayer(static_cast<eUILayer>(l))) return m;
    return nullptr;
}

BaseUIMenu* CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
    auto& list = opened()[static_cast<int>(layer)];
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (BaseUIMenu* m = it->get()) return m;
    return nullptr;
}

BaseUIMenu* CanvasManager::IsSpecificUIShown(const std::string& identifier) {
    for (auto& list : opened())
        for (auto& m : list)
            if (m && m->UIIdentifier == identifier) return m.get();
    return nullptr;
}

int CanvasManager::GetUIStackCount(eUILayer layer) {
    auto& list = opened()[static_cast<int>(layer)];
    // Destroyed menus stay listed until PopSelf next prunes the layer, so the live ones are
    // counted: three entries with one destroyed give 2.
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [](const WeakRef<BaseUIMenu>& m) { return static_cast<bool>(m); }));
}

std::vector<BaseUIMenu*> CanvasManager::GetAllOpenedUI() {
    std::vector<BaseUIMenu*> out;
    for (auto& list : opened())
        for (auto& m : list)
            if (m) out.push_back(m.get());
    return out;
}

void CanvasManager::DestroyAllUICanDestroy() {
    for (auto it = cache().begin(); it != cache().end();) {
        std::vector<WeakRef<BaseUIMenu>> keep;
        for (auto& ref : it->second) {
            BaseUIMenu* m = ref.get();
            if (!m) continue;
            // Compares the instance and not just the identifier, since a cached menu can share its
            // identifier with another one that is open.
            bool open = IsSpecificUIShown(m->UIIdentifier) == m;
            if (!open && m->CanDestroy()) {
                m->object().destroy();
            } else {
                engine::Log::info("kept in the menu cache: " + it->first);
                keep.push_back(ref);
            }
        }
        it->second = std::move(keep);
        // erase returns the next iterator; advancing the erased one would be undefined behaviour.
        it = it->second.empty() ? cache().erase(it) : std::next(it);
    }
}

void CanvasManager::ShowSystemLoadingPopup(bool show) {
    Object* overlay = loadingPopup_.get();
    // Made on first need, even by a call that hides it, and made again if the earlier overlay was
    // destroyed.
    if (!overlay) {
        CanvasManager* cm = instance();
        if (!cm) return;
        Object& o = cm->object().scene().createObject("SystemLoadingPopup", &cm->object());
        SetFullScreenRect(o.addComponent<engine::RectTransform>());
        o.addComponent<SystemLoadingPopup>();
        loadingPopup_ = &o;
        overlay = &o;
    }
    overlay->setActive(show);
}

bool CanvasManager::IsSystemLoadingScreenShowing() {
    Object* o = loadingPopup_.get();
    return o && o->activeInHierarchy();
}

void CanvasManager::RefreshFocus() {
    engine::Engine* e = engine::Engine::current();
    auto* ui = e ? e->system<engine::UiEventSystem>() : nullptr;
    if (!ui) return;
    BaseUIMenu* top = GetCurrentMenu(eUILayer::AlwaysOnTop);
    ui->setFocusScope(top ? &top->object() : nullptr);
    engine::Selectable* first = top ? top->firstSelected.get() : nullptr;
    engine::Selectable* now = ui->focused();
    // A focused control that is still usable keeps the focus, so a refresh does not pull the
    // player back to the menu's first control.
    if (first && first->usable() && (!now || !now->usable())) ui->setFocus(first);
}

void CanvasManager::ResetForTests() {
    cache().clear();
    // Only the references are dropped; the menu objects, the canvas rects and the event handlers
    // stay as they are.
    for (auto& l : opened()) l.clear();
    loadingPopup_.reset();
    dataPath_.clear();
}

void CanvasManager::onUpdate(float) {
    const engine::Time& t = engine().time();
    // Comes before the early returns, so the menu's time also grows under the loading overlay,
    // without input focus or with a popup above it.
    if (BaseUIMenu* m = GetCurrentMenuByLayer(eUILayer::Menu)) m->UpdateActiveTime(t.unscaledDeltaTime());
    if (IsSystemLoadingScreenShowing()) return;
    auto* input = engine().system<engine::Input>();
    // A tap shorter than a frame is pressed and released before the frame reads it.
    if (!input || !input->focused()) return;
    if (!input->action(engine::Action::Back) && !input->actionPressed(engine::Action::Back)) return;
    // Holding the key repeats the action: one taken at 10.00 s blocks the next until a frame later
    // than 10.15 s. Unscaled time keeps this working while the game's time scale is zero.
    if (mLastBackeyTime >= t.unscaledTime()) return;
    mLastBackeyTime = t.unscaledTime() + kBackKeyRepeat;
    if (BaseUIMenu* m = GetCurrentMenu(eUILayer::AlwaysOnTop)) m->HandleSafeChoice();
}

}  // namespace toolkit
