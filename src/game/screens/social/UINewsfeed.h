#pragma once
// The social feed (screen tag Newsfeed): a vertical list of post cards, newest or unread first,
// ten at a time, with a read-more button below the last card that adds five more; pulling the
// list past its bottom adds five too. Every post that gets a card is marked read.
//
// The back key quits as phones do: the first press shows a "press again to quit" hint, a second
// press while it shows quits.
//
// Parts: Scroll (the scroll view), Scroll/Content (the cards' parent, a vertical layout),
// Scroll/Content/ReadMore (the read-more button) and QuitHint (the hint, with its label). Template: "PostPrefab" (the card template),
// "isForwardSorting".
#include "game/framework/UIControllerBasic.h"
#include "game/screens/social/UINewsfeed_Post.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {
class Button;
class Label;
class PropertyReader;
class RecycledList;
class ScrollRect;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class PostData;
class ScreenParts;

class UINewsfeed : public UIControllerBasic {
public:
    static constexpr int kFirstPage = 10;
    static constexpr int kPageStep = 5;
    static constexpr int kFoldAbove = 3;  // lists of more posts fold long texts
    static constexpr int kSlideFrames = 15;
    static constexpr float kQuitHintSeconds = 2;      // a second back press within this quits
    static constexpr std::int32_t kQuitHintTextId = 10071;

    // How many posts have a place in the list, and the cards made now (those near the view),
    // top to bottom. Cards are recycled: a card that scrolls away shows another post next.
    std::size_t postsShown() const { return PostList.size(); }
    std::vector<UINewsfeed_Post*> cards() const;
    // Shows the first `count` posts at once (the read-more button adds five at a time).
    void ShowFirst(int count) {
        ShowPostCount = count;
        UpdatePost();
    }

    using UIControllerBasic::Show;
    void Show() override;
    void Close() override { UIControllerBasic::Close(); }
    // The feed is the phone's bottom app: a first press shows the quit hint, a second one while
    // the hint shows quits the application.
    void OnPressBackButton() override;
    void UpdatePage() override { UpdateCertainPost(); }

    void UpdateCertainPost();
    void UpdateCertainPost(std::int32_t id);
    void UpdatePost();
    void UpdateUI() { UpdatePost(); }
    void UpdateReadMoreButton(bool visible);
    void OnClickReadMorePost();
    void SetResize() { ResizeFlag = true; }
    void CurrentClickID(std::int32_t id) { clickedPostID = id; }
    void ResetScroll(bool isSamePage);

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

protected:
    void OnUpdate(float dt) override;

private:
    std::string PostPrefab = "NewsfeedPost";
    engine::Object* PostRoots = nullptr;
    engine::ui::ScrollRect* MainScrollView = nullptr;
    engine::ui::Button* ReadMoreButton = nullptr;
    // One place per post shown, in display order: the post and what its card holds.
    struct CardPlace {
        std::shared_ptr<PostData> post;
        UINewsfeed_Post::FillState fill;
        bool folded = false;  // its last fill folded the text
    };
    std::vector<CardPlace> PostList;
    std::int32_t clickedPostID = 0;
    bool ResizeFlag = false;
    bool isForwardSorting = false;
    bool IsScrollButtom = false;
    int ShowPostCount = kFirstPage;

    engine::Routine SlideToTop();
    engine::Routine WaitResize();
    void ShowQuitHint(bool visible);
    // The list's side: a new card, a place drawn on a card, a card given back.
    engine::Object* MakeCard(engine::Object& parent);
    void DrawPlace(engine::Object& card, std::size_t index);
    void KeepPlace(engine::Object& card, std::size_t index);
    // The places' state as their cards hold it now.
    void KeepMadeCards();
    std::string HeightKey(const CardPlace& place) const;
    engine::ui::UiSystem* system_ = nullptr;
    engine::ui::RecycledList* list_ = nullptr;
    struct Measured {
        float height = 0;
        bool folded = false;
    };
    std::unordered_map<std::string, Measured> heights_;  // cards measured, by HeightKey
    engine::Object* quitHint_ = nullptr;
    engine::ui::Label* quitHintText_ = nullptr;
    float quitHintLeft_ = 0;  // seconds the hint still shows
};

}  // namespace game
