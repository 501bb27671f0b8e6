// Frame time of a conversation: a chat room of 50 and of 2,000 text messages on the real
// templates, every older page loaded (all of them made as bubbles), scrolled from the bottom to
// the top over 300 frames and back, drawn by the software renderer at 540 x 960. The counters
// split the frame into update, layout and render in milliseconds; build_ms is the time to open
// the room and load every page.
#include "common/SoftwareFrame.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/screens/ScreenTypes.h"
#include "game/screens/chat/UIMessage.h"
#include "game/story/MessageData.h"
#include "game/tables/TableController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using bench::Clock;
constexpr int kScrollFrames = 300;

struct ChatSession {
    std::unique_ptr<game::GameSession> session =
        std::make_unique<game::GameSession>(game::GameSessionConfig{.resourceRoot = VELMORA_RESOURCES});
};

struct Conversation : ChatSession, bench::SoftwareFrame {
    explicit Conversation(int messages) : SoftwareFrame(session->engine(), {255, 255, 255, 255}) {
        game::RegisterScreenTypes(ui->templates());
        engine::ui::Canvas& canvas = ui->CreateCanvas(engine->scene(), "Canvas");
        auto& screens = canvas.gameObject().AddComponent<game::UIController>();
        screens.SetScreenLoader(game::TemplateScreenLoader(ui->templates()));
        session->LoadTables();
        auto& player = session->player();
        player.gameData = std::make_unique<game::GameData>();
        player.gameData->Init(10);
        // Dask and the player in turn, every entry read.
        auto room = std::make_shared<game::MessageData>();
        room->ChatRoomID = 2001005;
        room->CurrentNode = std::make_shared<game::MessageNode>(game::NodeType::Text, 40101, 40101002, 50101002, 2001005, "None",
                                                                std::vector<std::int32_t>{}, 2001005, -1);
        room->CurrentNode->NodeStatus = game::NodeStatus::Normal;
        for (int i = 0; i < messages; ++i)
            room->AddToHistory(game::NodeType::Text, i % 3 == 2 ? 2001001 : 2001005, 50101002, std::string("None"), {});
        room->SetRead();
        player.gameData->MessageList.push_back(room);

        const auto t0 = Clock::now();
        talk = screens.GetController<game::UIMessage>(game::UITAG::Message);
        talk->Show();
        talk->SetTalk(room);
        for (int i = 0; i < 60; ++i) engine->RunFrame(1.0f / 90);  // slid in, at the bottom
        while (talk->firstShownIndex() > 0) {
            talk->SetBeforeMessage();
            engine->RunFrame(1.0f / 90);
        }
        build = Clock::now() - t0;
    }
    // The session's scene, with the textures of its labels, goes before the frame's renderer.
    ~Conversation() { session.reset(); }
    game::UIMessage* talk = nullptr;
    Clock::duration build{};
    engine::ui::ScrollRect& scroll() const {
        return *talk->gameObject().Find("Body/MessageScrollview")->GetComponent<engine::ui::ScrollRect>();
    }
};

void BM_ConversationScroll(benchmark::State& state) {
    engine::Log::SetConsole(false);
    Conversation c(static_cast<int>(state.range(0)));
    for (int i = 0; i < 5; ++i) c.engine->RunFrame(1.0f / 90);
    c.layout = c.render = {};
    std::int64_t n = 0;
    Clock::duration total{};
    for (auto _ : state) {
        // bottom to top, then back to the bottom
        const int step = static_cast<int>(n % (2 * kScrollFrames));
        const float t = static_cast<float>(step < kScrollFrames ? step : 2 * kScrollFrames - step) / kScrollFrames;
        c.scroll().StopMovement();
        c.scroll().SetVerticalNormalizedPosition(t);
        const auto t0 = Clock::now();
        c.engine->RunFrame(1.0f / 90);
        total += Clock::now() - t0;
        ++n;
    }
    auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n); };
    state.counters["frame_ms"] = ms(total);
    state.counters["layout_ms"] = ms(c.layout);
    state.counters["render_ms"] = ms(c.render);
    state.counters["update_ms"] = ms(total - c.layout - c.render);
    state.counters["build_ms"] = std::chrono::duration<double, std::milli>(c.build).count();
    state.counters["bubbles"] = static_cast<double>(c.talk->bubbles().size());
}

}  // namespace

BENCHMARK(BM_ConversationScroll)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(3.0);
