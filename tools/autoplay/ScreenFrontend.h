#pragma once
// autoplay --ui: the chats played through the real screens (the home screen's messages button,
// the chat list, the conversation's answer buttons), tapped by play-script steps on the headless
// renderer. The rest of a playthrough (posts, the week changes) goes through the managers, since
// the screens of the week changes are not all there yet.
#include "Playthrough.h"

#include <memory>

namespace autoplay {

class ScreenFrontend : public Frontend {
public:
    ScreenFrontend();
    ~ScreenFrontend() override;

    void Attach(game::GameSession& session) override;
    void Detach() override;
    std::optional<std::string> ConfirmLoading(game::GameSession& session) override;
    std::optional<std::string> Answer(game::GameSession& session, std::size_t room, std::size_t option) override;

private:
    struct Screens;
    std::optional<std::string> RunScript(game::GameSession& session, const std::string& steps);
    // Runs frames until the object at the script path is active; false after `seconds` of game time.
    bool WaitActive(game::GameSession& session, const std::string& path, float seconds);
    // Closes screens with the back key until the home screen is on top.
    void BackToHome(game::GameSession& session);

    std::unique_ptr<Screens> screens_;
};

}  // namespace autoplay
