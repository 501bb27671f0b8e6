#pragma once
// One choice of an emoji panel, named by its emoji picture ("EM10"). It tells its panel's owner
// when the pointer enters or leaves it and when it is tapped; its animator (if any) plays "Enter"
// and "Exit" as the owner asks.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace game {

class EmojiChoice : public engine::Component,
                    public engine::ui::PointerEnterHandler,
                    public engine::ui::PointerExitHandler,
                    public engine::ui::PointerClickHandler {
public:
    std::function<void(EmojiChoice&)> onEnter;
    std::function<void(EmojiChoice&)> onExit;
    std::function<void(EmojiChoice&)> onClick;

    void OnPointerEnter(engine::ui::PointerEventData&) override {
        if (onEnter) onEnter(*this);
    }
    void OnPointerExit(engine::ui::PointerEventData&) override {
        if (onExit) onExit(*this);
    }
    void OnPointerClick(engine::ui::PointerEventData&) override {
        if (onClick) onClick(*this);
    }
};

}  // namespace game
