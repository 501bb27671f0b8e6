/*
 * Creates screens by tag, keeps them for reuse, tracks which are open and destroys the least
 * recently requested ones once too many are held. A request registers an inactive root if the tag
 * has none, then renews the tag's place in the release list. Opening is left to the screen, whose
 * SwitchUIState calls back here to change the stack. The registry, stack and release list refer to
 * the same screens, so code that destroys a registered screen must clear it from all three.
 */
#include "game/framework/UIController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

std::optional<float> UIController::CanvasMatchFor(int displayWidth, int displayHeight) {
    if (displayWidth <= 0) return std::nullopt;
    // A 1536 by 2048 display has ratio 1.33 and gets 0.7; 1080 by 1920 has 1.78 and keeps the
    // template's value. The width check above prevents a division by zero.
    if (static_cast<float>(displayHeight) / static_cast<float>(displayWidth) < kTallRatio) return kShortDisplayMatch;
    return std::nullopt;
}

UIControllerBasic* UIController::ScreenOf(UITAG tag) const {
    auto it = UIComponent.find(tag);
    return it == UIComponent.end() ? nullptr : it->second->GetComponent<UIControllerBasic>();
}

UIControllerBasic* UIController::CreateUIController(UITAG tag) {
    if (!UIComponent.count(tag)) {
        const std::string path = UIComponentPath + std::string(UITagName(tag));
        engine::Object* root = screenLoader_ ? screenLoader_(path, gameObject()) : nullptr;
        bool standIn = false;
        if (!root) {
            // The template is missing or broken (the loader said why): a stand-in of the screen's
            // kind says so and can be closed like the screen, so the game goes on.
            engine::Log::Error("Screen template " + path + " could not be made; a stand-in shows the error");
            const UIType kind = DeclaredUIType(tag);
            const bool closable = kind == UIType::PopUp || kind == UIType::StackedNormal;
            // A standalone screen (a banner, a transition) lies over the others without taking
            // part in the stack: its stand-in is empty, so that it hides nothing.
            root = kind == UIType::Standalone
                       ? &gameObject().AddChild(std::string(UITagName(tag)))
                       : &MakeStandIn(std::string(UITagName(tag)),
                                      "This screen could not be shown: " + path + " is missing or broken.", closable);
            standIn = true;
        }
        if (!root->GetComponent<UIControllerBasic>()) {
            engine::Log::Error("Screen template " + path + " has no screen component at its root");
            root->AddComponent<UIControllerBasic>();
        }
        if (standIn) root->GetComponent<UIControllerBasic>()->uiType = DeclaredUIType(tag);
        root->SetActive(false);
        UIComponent[tag] = root;
        root->GetComponent<UIControllerBasic>()->uiTag = tag;
    }
    // Runs for existing screens too, since each request has to renew the tag's place in the
    // release order.
    ReleaseUnuesdUI(tag);
    return ScreenOf(tag);
}

void UIController::ShowUI(UITAG tag) {
    // Recorded before creation, so the request is listed even if no screen results. Screens opened
    // through RegisterDelayShowUI are not recorded.
    requests_.push_back({ScreenRequest::Kind::Show, tag});
    if (UIControllerBasic* screen = CreateUIController(tag)) screen->Show();
}

engine::Object& UIController::MakeStandIn(const std::string& name, const std::string& message, bool closable) {
    engine::Object* root = standInMaker_ ? standInMaker_(gameObject(), name, message, closable) : nullptr;
    if (!root) root = &gameObject().AddChild(name);
    return *root;
}

void UIController::ShowError(const std::string& message) {
    // This root is never put in the registry, so neither ClearAllUI nor the release limit destroys
    // it.
    engine::Object& root = MakeStandIn("Error", message, false);
    auto* screen = root.GetComponent<UIControllerBasic>();
    if (!screen) screen = &root.AddComponent<UIControllerBasic>();
    screen->uiType = UIType::Standalone;  // off the stack: nothing closes it
    root.SetActive(true);
    root.SetAsLastSibling();
}

std::vector<UITAG> UIController::ShownSinceClear() const {
    std::vector<UITAG> shown;
    for (const ScreenRequest& r : requests_) {
        // Show A, ClearAll, Show B, Show C gives B and C. A tag shown twice appears twice.
        if (r.kind == ScreenRequest::Kind::ClearAll) shown.clear();
        else shown.push_back(r.tag);
    }
    return shown;
}

void UIController::ReleaseUnuesdUI(UITAG tag) {
    UIControllerBasic* screen = ScreenOf(tag);
    // Screens marked isCache never enter the list, so the limit cannot release them.
    if (!screen || screen->isCache) return;
    const std::size_t n = removeList.size();
    if (auto it = std::find(removeList.begin(), removeList.end(), tag); it != removeList.end()) {
        removeList.erase(it);
        removeList.push_back(tag);
        return;
    }
    removeList.push_back(tag);
    // n is the length before the push. With 30 tags listed, a new one makes 31 and the front one
    // goes, leaving 30. The front cannot be the tag just requested, which is at the back.
    if (n >= kReleaseLimit) {
        const UITAG oldest = removeList.front();
        if (auto it = UIComponent.find(oldest); it != UIComponent.end()) {
            // The stack holds plain pointers, so the screen has to leave it before being
            // destroyed.
            std::erase(UIStack, it->second->GetComponent<UIControllerBasic>());
            it->second->Destroy();
            UIComponent.erase(it);
        }
        removeList.erase(removeList.begin());
    }
}

void UIController::PushToUIStack(UIControllerBasic* UI) {
    if (UI) UIStack.push_back(UI);
}

void UIController::RemoveFromStack() {
    if (!UIStack.empty()) UIStack.pop_back();
}

void UIController::LeaveStackIfBelowTop(UIControllerBasic* screen) {
    if (UIStack.empty() || UIStack.back() == screen) return;
    std::erase(UIStack, screen);
}

void UIController::PopAllFromUIStack() {
    while (!UIStack.empty()) {
        UIControllerBasic* top = UIStack.back();
        UIStack.pop_back();
        top->gameObject().SetActive(false);
    }
}

// With true, reactivates the top screen, as when the one above it has closed. With false, makes
// room for a new stacked screen: a StackedNormal top is removed and hidden, while other types
// stay. Opening stacked B over N and stacked A thus leaves N and B, and closing B returns to N.
void UIController::ModifyPreviousUI(bool isShow) {
    if (UIStack.empty()) return;
    UIControllerBasic* top = UIStack.back();
    if (isShow) {
        top->gameObject().SetActive(true);
    } else if (top->uiType == UIType::StackedNormal) {
        UIStack.pop_back();
        top->gameObject().SetActive(false);
    }
    // Checked again because the pop above may have emptied the stack.
    if (!UIStack.empty()) UIStack.back()->UpdatePage();
}

bool UIController::StackContain(UITAG uITAG) const {
    return std::any_of(UIStack.begin(), UIStack.end(), [&](const UIControllerBasic* s) { return s->uiTag == uITAG; });
}

void UIController::UpdateCurrentUI() {
    if (UIControllerBasic* top = CheckCurrentUI()) top->UpdatePage();
}

void UIController::ResourcesUpdate() {
    if (UIControllerBasic* top = CheckCurrentUI()) top->SetResourceUpdateFlag();
}

void UIController::RegisterDelayShowUI(UITAG uitag) {
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine's frame and so outlive this call.
    auto delayed = [](UIController* self, UITAG tag) -> engine::Routine {
        co_await engine::EndOfFrame{};
        if (UIControllerBasic* screen = self->CreateUIController(tag)) screen->Show();
    };
    StartRoutine(delayed(this, uitag));
}

void UIController::ClearAllUI() {
    requests_.push_back({ScreenRequest::Kind::ClearAll, UITAG::None});
    for (auto& [tag, root] : UIComponent) root->Destroy();
    UIComponent.clear();
    // The stack and the release list would still name the destroyed screens: empty them too.
    UIStack.clear();
    removeList.clear();
}

void UIController::ResetData() {
    UIStack.clear();
    UIComponent.clear();
    removeList.clear();
    // Goes through the children rather than the registry, to reach unregistered screens such as
    // the one from ShowError. The request record is kept.
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->Destroy();
    _gameMode = game::GameMode::Normal;
}

void UIController::Update(float) {
    const engine::Engine* engine = engine::Engine::Current();
    if (!engine || !engine->input().GetKeyDown(engine::KeyCode::Escape)) return;
    UIControllerBasic* top = CheckCurrentUI();
    // A Normal or Standalone top ignores the key, so the base screen cannot be closed with it.
    if (top && (top->uiType == UIType::PopUp || top->uiType == UIType::StackedNormal)) top->OnPressBackButton();
}

void UIController::OnDestroy() {
    // Only forgets the pointers; no screen is destroyed from here.
    UIStack.clear();
    UIComponent.clear();
    removeList.clear();
}

}  // namespace game
