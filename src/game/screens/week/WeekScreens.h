#pragma once
// The screens of the week change: the next-day popup, the weekly planning, the dating app and the
// full-screen cover, with their chips, slots, options and cards.
namespace engine::ui {
class TemplateFactory;
}

namespace game {

void RegisterWeekScreens(engine::ui::TemplateFactory& factory);

}  // namespace game
