#pragma once
// Keeps a label's text to a number of lines: a longer text is cut at the start of the line after
// the last one kept and ends in an ellipsis (the push banner, the notification lines).
namespace engine::ui {
class Label;
}

namespace game::social {

void LimitLines(engine::ui::Label& label, int maxLines);

}  // namespace game::social
