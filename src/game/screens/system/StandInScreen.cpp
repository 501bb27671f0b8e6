/*
 * Builds a whole message screen from engine objects, with no template involved. Make lays out the
 * root, the card, the text and the optional button through the two local helpers, then attaches
 * the component whose Close the button calls. Maker wraps Make in a callable for the screen
 * registry.
 */
#include "game/screens/system/StandInScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

engine::Object& Child(engine::Object& parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                      engine::Vec2 position, engine::Vec2 size) {
    engine::Object& o = parent.AddChild(name);
    o.rect().anchorMin = anchorMin;
    o.rect().anchorMax = anchorMax;
    o.rect().anchoredPosition = position;
    o.rect().sizeDelta = size;
    return o;
}

engine::ui::Label& Text(engine::Object& o, const std::string& text, float size, engine::ui::Color color) {
    auto& label = o.AddComponent<engine::ui::Label>();
    // The message is shown literally, so angle brackets in an error text are not read as markup.
    label.richText = false;
    label.fontSize = size;
    label.color = color;
    label.horizontalAlign = engine::ui::HorizontalAlign::Center;
    label.verticalAlign = engine::ui::VerticalAlign::Middle;
    label.SetText(text);
    return label;
}

}  // namespace

engine::Object& StandInScreen::Make(engine::Object& parent, const std::string& name, const std::string& message, bool closable) {
    engine::Object& root = Child(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // the backdrop takes the taps meant for what lies below
    root.AddComponent<engine::ui::Image>().color = {0, 0, 0, 0.6f};
    engine::Object& card = Child(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, closable ? 640.0f : 560.0f});
    auto& cardImage = card.AddComponent<engine::ui::Image>();
    cardImage.color = {1, 1, 1, 1};
    cardImage.cornerRadius = 32;
    // The size is relative to the card here, because the anchors span it. On a closable card of
    // 900 by 640 the text gets 804 by 424 and is moved up by 60, which leaves 48 above it and 168
    // below, clear of the button whose top is at 96 + 56 = 152.
    engine::Object& text = Child(card, "Message", {0, 0}, {1, 1}, {0, closable ? 60.0f : 0.0f}, {-96, closable ? -216.0f : -96.0f});
    Text(text, message, 36, {0.15f, 0.15f, 0.18f, 1}).enableWordWrapping = true;
    auto& screen = root.AddComponent<StandInScreen>();
    screen.message_ = message;
    if (closable) {
        engine::Object& close = Child(card, "Close", {0.5f, 0}, {0.5f, 0}, {0, 96}, {360, 112});
        auto& closeImage = close.AddComponent<engine::ui::Image>();
        closeImage.color = {0.36f, 0.64f, 0.78f, 1};
        closeImage.cornerRadius = 56;
        // The listener holds a reference to the component on the root, so the button must not
        // outlive it; it is a descendant of that same root.
        close.AddComponent<engine::ui::Button>().onClick.AddListener([&screen] { screen.Close(); });
        engine::Object& label = Child(close, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Text(label, "Close", 40, {1, 1, 1, 1}).bold = true;
    }
    root.SetActive(false);
    return root;
}

UIController::StandInMaker StandInScreen::Maker() {
    return [](engine::Object& parent, const std::string& name, const std::string& message, bool closable) {
        return &Make(parent, name, message, closable);
    };
}

}  // namespace game
