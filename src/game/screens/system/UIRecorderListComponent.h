#pragma once
// One line of the save-record list: the player's avatar and name ("[AutoSave] " before the name
// of an autosave), the record's save time and week, and its delete and read buttons. A record
// that does not decode is shown as unreadable: it can be deleted, not read.
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class UIRecorderListComponent : public engine::Component {
public:
    using Callback = std::function<void(std::int32_t)>;
    static inline const std::string AutoSavePrefix = "[AutoSave] ";

    // The record the line shows.
    std::int32_t index() const { return Index; }

    // `playername` and `avatarid` are not used: the line shows the player's own account.
    void SetRecord(std::int32_t index, const std::string& playername, std::int32_t avatarid, const std::string& timestamp,
                   Callback removeCallback, Callback readRecordCallback);
    // The line of a record that does not decode: `reason` in place of the time, no read button.
    void SetUnreadable(std::int32_t index, const std::string& reason, Callback removeCallback);
    void OnClickRemove();
    void OnClickRead();

    // Parts: Avatar, AccountName, Time, Remove, Read.
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Image* Avatar = nullptr;
    engine::ui::Label* AccountName = nullptr;
    engine::ui::Label* Time = nullptr;
    engine::ui::Button* ReadButton = nullptr;
    Callback RemoveCallback;
    Callback ReadRecordCallback;
    std::int32_t Index = 0;
};

}  // namespace game
