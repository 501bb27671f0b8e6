#pragma once
// The template types of the screen helpers (docs/screen-templates.md lists their properties):
// ClickEvent, DragFallbackReciever, UIPageView, UIPageViewDot, NotchAdjustment, UIButtonSound,
// TMPTextAdjustment, LanguageText and the message box UITextPopUp.
#include "engine/ui/TemplateFactory.h"

namespace game {

void RegisterWidgetTypes(engine::ui::TemplateFactory& factory);

}  // namespace game
