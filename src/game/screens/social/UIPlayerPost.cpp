/*
 * Offers the player's candidate posts as pages and carries out the choice between publishing one
 * and publishing none. Show rebuilds the pages from the candidate list on every opening, and
 * OnClickPost later uses the pager's current page as an index into that same list. Both choices
 * clear the candidates and leave through Finish, while the optional back button only closes the
 * screen and leaves the candidates alone.
 */
#include "game/screens/social/UIPlayerPost.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/ScreenParts.h"
#include "game/widgets/UIPageView.h"
#include "game/screens/social/PressRelay.h"
#include "game/screens/social/UIPlayerPostComponent.h"

namespace game {

void UIPlayerPost::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    PlayerPostComponent = props.String("PlayerPostComponent", PlayerPostComponent);
}

void UIPlayerPost::Bind(const ScreenParts& parts) {
    PostPageView = &parts.Get<UIPageView>("Pager");
    // the pager's press and release snap it to a page
    auto& relay = parts.Get<PressRelay>("Pager");
    relay.onDown = [this] { PostPageView->ClickDown(); };
    relay.onUp = [this] { PostPageView->ClickUp(); };
    PostButton = &parts.Object("PostButton");
    SkipButton = &parts.Object("SkipButton");
    NoPostHint = &parts.Object("NoPostHint");
    PageDot = &parts.Object("PageDot");
    parts.Get<engine::ui::Button>("PostButton").onClick.AddListener([this] { OnClickPost(); });
    parts.Get<engine::ui::Button>("SkipButton").onClick.AddListener([this] { OnClickSkip(); });
    if (auto* back = parts.Find<engine::ui::Button>("Header/Back")) back->onClick.AddListener([this] { Close(); });
}

void UIPlayerPost::Show() {
    // The pages of an earlier opening go first, so they are gone even when there is no player data
    // or no candidate and the method returns early.
    PostPageView->Clean();
    UIControllerBasic::Show();
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    const auto& candidates = player->gameData->PlayerPost;
    const bool any = !candidates.empty();
    PostButton->SetActive(any);
    SkipButton->SetActive(any);
    PageDot->SetActive(any);
    NoPostHint->SetActive(!any);
    if (!any) return;
    PostPageView->SetMaxPage(static_cast<int>(candidates.size()));
    for (std::size_t p = 0; p < candidates.size(); ++p) {
        auto made = system_ ? system_->templates().Instantiate(PlayerPostComponent, gameObject()) : engine::ui::InstantiateResult{};
        auto* page = made ? made.object->GetComponent<UIPlayerPostComponent>() : nullptr;
        if (!page) {
            engine::Log::Error("The player-post page template " + PlayerPostComponent + " gives no UIPlayerPostComponent");
            if (made) made.object->Destroy();
            continue;
        }
        // The page number is the candidate's own index, not a count of pages made, because
        // OnClickPost turns the page number back into a candidate. A page whose template fails
        // therefore does not shift the ones after it.
        PostPageView->AddItem(static_cast<int>(p), page->gameObject());
        page->SetPost(*candidates[p]);
    }
    PostPageView->MoveToPage(0);
}

void UIPlayerPost::Clear() { PostPageView->Clean(); }

void UIPlayerPost::Finish() {
    PostPageView->Clean();
    Close();
    if (UIController* ui = UIController::Instance()) ui->ShowUI(UITAG::Newsfeed);
}

void UIPlayerPost::OnClickPost() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData || player->gameData->PlayerPost.empty()) return;
    const auto& candidates = player->gameData->PlayerPost;
    // The clamp keeps the index inside the list: with 3 candidates, page 5 becomes 2 and page -1
    // becomes 0. It relies on the empty check above, since an empty list would give an upper bound
    // of -1, below the lower one.
    const int page = std::clamp(PostPageView->_currentPage, 0, static_cast<int>(candidates.size()) - 1);
    const auto chosen = candidates[static_cast<std::size_t>(page)];
    player->InsertPlayerPost(chosen);
    engine::Analytics::Log("Post", {{"Select", std::to_string(chosen->ID)}});
    // Must stay below the last use of the candidates, which are read for the insert and the log
    // entry.
    player->ClearPlayerPostData();
    player->isPostDataDirty = true;
    Finish();
}

void UIPlayerPost::OnClickSkip() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    // On story day 12 this fires special id 10000031.
    player->InvokeSpecial(player->gameData->StroyDay + kSkipSpecialBase);
    player->ClearPlayerPostData();
    Finish();
}

}  // namespace game
