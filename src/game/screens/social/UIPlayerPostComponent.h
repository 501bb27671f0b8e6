#pragma once
// The preview of one of the player's post candidates: avatar, name, picture and text.
// Parts: Avatar, PlayerName, PostImage, ContentText.
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PostData;
class ScreenParts;

class UIPlayerPostComponent : public engine::Component {
public:

    void SetPost(const PostData& data);
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Image* Avatar = nullptr;
    engine::ui::Label* PlayerName = nullptr;
    engine::ui::Image* PostImage = nullptr;
    engine::ui::Label* ContentText = nullptr;
};

}  // namespace game
