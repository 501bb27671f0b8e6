#pragma once
// The screen registry and the screen stack. Each screen tag has at most one screen, created from
// its template (inactive) on first request and handed out on every later one; the stack holds the
// screens shown, in the order they were opened, and its top receives the back key. Every screen is
// a child of the object that carries the UIController, so sibling order is draw order.
#include "engine/core/Object.h"
#include "game/base/Singleton.h"
#include "game/framework/UIControllerBasic.h"
#include "game/framework/UITAG.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UIController : public Singleton<UIController> {
public:
    static inline const std::string UIComponentPath = "UIComponent/";
    // Length of the release list at which the least recently requested screen is released.
    static constexpr std::size_t kReleaseLimit = 30;

    // Makes a screen's objects from the template at `path` under `parent` and returns the root (or
    // null when the template is missing or broken, with the reason logged). The game installs the
    // template loader of the UI toolkit; tests install their own.
    using ScreenLoader = std::function<engine::Object*(const std::string& path, engine::Object& parent)>;
    void SetScreenLoader(ScreenLoader loader) { screenLoader_ = std::move(loader); }
    // Makes a stand-in screen under `parent`: a short message and, when `closable`, a close
    // control (UI toolkit objects, so the game installs it; without one the stand-in is empty).
    using StandInMaker = std::function<engine::Object*(engine::Object& parent, const std::string& name,
                                                       const std::string& message, bool closable)>;
    void SetStandInMaker(StandInMaker maker) { standInMaker_ = std::move(maker); }

    UIControllerBasic* CreateUIController(UITAG tag);
    UIControllerBasic* GetController(UITAG tag) { return CreateUIController(tag); }
    template <class T> T* GetController(UITAG tag) { return dynamic_cast<T*>(CreateUIController(tag)); }
    // Gets the screen of `tag` (creating it on first request) and shows it.
    void ShowUI(UITAG tag);
    // Shows an error that stops the game on a screen of its own, above everything, with no way
    // out but quitting: the message and where the log is.
    void ShowError(const std::string& message);

    void PushToUIStack(UIControllerBasic* UI);
    void RemoveFromStack();
    // Takes a screen that is shown again while lower on the stack off its old place, so that it
    // enters the stack once, on top (a stack never holds a screen twice).
    void LeaveStackIfBelowTop(UIControllerBasic* screen);
    void PopAllFromUIStack();
    void ModifyPreviousUI(bool isShow);
    UIControllerBasic* CheckCurrentUI() const { return UIStack.empty() ? nullptr : UIStack.back(); }
    bool StackContain(UITAG uITAG) const;
    void UpdateCurrentUI();
    void ResourcesUpdate();
    void RegisterDelayShowUI(UITAG uitag);
    void ClearAllUI();
    void ResetData();
    void InitScene() { _gameMode = game::GameMode::Normal; }
    void SwitchGameMode(game::GameMode mode) {
        if (_gameMode != mode) _gameMode = mode;
    }
    game::GameMode GameMode() const { return _gameMode; }

    // Screen fitting: below this height/width ratio the canvas blends matching the reference
    // width (0) and height (1) at 0.7.
    static constexpr float kTallRatio = 1.6f;
    static constexpr float kShortDisplayMatch = 0.7f;
    // The canvas's width/height match for a display, or nothing to keep the template's value.
    static std::optional<float> CanvasMatchFor(int displayWidth, int displayHeight);

    // What the game asked of the registry, oldest first: ShowUI and ClearAllUI calls. Read by
    // tests and the debug tools.
    struct ScreenRequest {
        enum class Kind { Show, ClearAll };
        Kind kind = Kind::Show;
        UITAG tag = UITAG::None;  // None for ClearAll
        bool operator==(const ScreenRequest&) const = default;
    };
    const std::vector<ScreenRequest>& Requests() const { return requests_; }
    // The tags of the ShowUI requests since the last ClearAllUI, in order.
    std::vector<UITAG> ShownSinceClear() const;

    const std::vector<UIControllerBasic*>& stack() const { return UIStack; }
    const std::vector<UITAG>& releaseList() const { return removeList; }
    bool IsRegistered(UITAG tag) const { return UIComponent.count(tag) > 0; }

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void ReleaseUnuesdUI(UITAG tag);
    UIControllerBasic* ScreenOf(UITAG tag) const;

    game::GameMode _gameMode = game::GameMode::None;
    std::vector<UIControllerBasic*> UIStack;       // back() is the top
    std::map<UITAG, engine::Object*> UIComponent;  // the registry
    std::vector<UITAG> removeList;                 // least recently requested first
    ScreenLoader screenLoader_;
    StandInMaker standInMaker_;
    engine::Object& MakeStandIn(const std::string& name, const std::string& message, bool closable);
    std::vector<ScreenRequest> requests_;
};

}  // namespace game
