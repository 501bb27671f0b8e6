/*
 * Shows a list of reply options and reports the id of the one picked. ReadProperties and Bind
 * supply the template system, the line template and the parent object that Init needs. Each Show
 * refits the lines to the new options and replaces the callback, and a pick runs that callback and
 * then closes the popup.
 */
#include "game/screens/social/UICommentPopup.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/UICommentPopupComponent.h"

namespace game {

void UICommentPopup::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    prefab = props.String("prefab", prefab);
}

void UICommentPopup::Bind(const ScreenParts& parts) {
    parent = &parts.Object("Panel/Options");
    parts.Get<engine::ui::Button>("Panel/Close").onClick.AddListener([this] { OnClickClose(); });
    parts.Get<engine::ui::Button>("Background").onClick.AddListener([this] { OnClickClose(); });
}

void UICommentPopup::Show(const std::vector<const PostContextTableData*>& options, std::function<void(std::int32_t)> selectCallback) {
    UIControllerBasic::Show();
    Init(options);
    // Init lays out each line by itself; the routine lays out their parent at the end of the
    // frame, when all lines are in place.
    if (gameObject().activeInHierarchy()) StartRoutine(LayOutAtEndOfFrame());
    callback = std::move(selectCallback);
}

void UICommentPopup::Init(const std::vector<const PostContextTableData*>& options) {
    // Lines are reused between showings: going from five options to three destroys the last two,
    // and going back to five makes two new ones.
    while (OptionObjectList.size() > options.size()) {
        OptionObjectList.back()->gameObject().SetActive(false);
        OptionObjectList.back()->gameObject().Destroy();
        OptionObjectList.pop_back();
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i >= OptionObjectList.size()) {
            auto made = system_ ? system_->templates().Instantiate(prefab, *parent) : engine::ui::InstantiateResult{};
            auto* line = made ? made.object->GetComponent<UICommentPopupComponent>() : nullptr;
            if (!line) {
                engine::Log::Error("The reply popup's line template " + prefab + " gives no UICommentPopupComponent");
                // The object made from an unsuitable template is not in the list, so later calls
                // could not remove it.
                if (made) made.object->Destroy();
                return;
            }
            OptionObjectList.push_back(line);
        }
        // Reused lines get new data as well. The option pointers must not be null, as they are
        // dereferenced here.
        OptionObjectList[i]->SetData(*options[i], [this](std::int32_t id) { OnSeletctOption(id); });
        engine::ui::ForceLayout(OptionObjectList[i]->gameObject());
    }
}

engine::Routine UICommentPopup::LayOutAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    engine::ui::ForceLayout(*parent);
}

void UICommentPopup::OnSeletctOption(std::int32_t id) {
    if (callback) callback(id);
    Close();
}

}  // namespace game
