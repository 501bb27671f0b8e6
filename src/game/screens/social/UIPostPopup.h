#pragma once
// One post in the preview form of the player's posts (screen tag PostPopup).
// Parts: Component (a UIPlayerPostComponent), Close and Background (close controls).
#include "game/framework/UIControllerBasic.h"

namespace game {

class PostData;
class ScreenParts;
class UIPlayerPostComponent;

class UIPostPopup : public UIControllerBasic {
public:

    using UIControllerBasic::Show;
    void Show(const PostData& data);
    void Bind(const ScreenParts& parts);

private:
    UIPlayerPostComponent* Component = nullptr;
};

}  // namespace game
