// Frame time of a conversation on the real templates, drawn by the software renderer at 540 x 960.
//
// BM_ConversationScroll: a room of 50 and of 2,000 text messages, every older page loaded,
// scrolled from the bottom to the top over 300 frames and back. The counters split the frame into
// update, layout and render in milliseconds; build_ms is the time to open the room and load every
// page.
//
// BM_ConversationToTheTopAndBack: a room of 50 and of 10,000 messages (the shipped chat lines in
// turn, Dask and the player), opened at the bottom and scrolled at 200 canvas units a frame to
// the top, the older pages loading as the player's pulls past the top load them, then back to
// the bottom; the small room goes up and down again until 2,000 frames have run. Counters: frame
// time p50, p95 and max (ms), resident memory (MiB) at the start, at the top and at the end.
#include "common/FrameSeries.h"
#include "common/SoftwareFrame.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMath.h"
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
#include <vector>

namespace {

using bench::Clock;
constexpr int kScrollFrames = 300;
constexpr float kScrollSpeed = 200;  // canvas units a frame

// The chat lines of the shipped tables, by text id.
std::vector<std::int32_t> ChatLines() {
    std::vector<std::int32_t> ids;
    for (const auto& [id, row] : game::TableController::Instance()->_LocalizationTable) {
        if (id >= 50100000 && id < 51000000) ids.push_back(id);
    }
    if (ids.empty()) ids.push_back(50101002);
    return ids;
}

struct ChatSession {
    std::unique_ptr<game::GameSession> session =
        std::make_unique<game::GameSession>(game::GameSessionConfig{.resourceRoot = VELMORA_RESOURCES});
};

struct Conversation : ChatSession, bench::SoftwareFrame {
    // `allPages`: every older page loaded before the benchmark; `varied`: the shipped lines in
    // turn rather than one line again and again.
    explicit Conversation(int messages, bool allPages = true, bool varied = false)
        : SoftwareFrame(session->engine(), {255, 255, 255, 255}) {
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
        const std::vector<std::int32_t> lines = varied ? ChatLines() : std::vector<std::int32_t>{50101002};
        for (int i = 0; i < messages; ++i)
            room->AddToHistory(game::NodeType::Text, i % 3 == 2 ? 2001001 : 2001005, lines[static_cast<std::size_t>(i) % lines.size()],
                               std::string("None"), {});
        room->SetRead();
        player.gameData->MessageList.push_back(room);

        const auto t0 = Clock::now();
        talk = screens.GetController<game::UIMessage>(game::UITAG::Message);
        talk->Show();
        talk->SetTalk(room);
        for (int i = 0; i < 60; ++i) engine->RunFrame(1.0f / 90);  // slid in, at the bottom
        while (allPages && talk->firstShownIndex() > 0) {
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

void BM_ConversationToTheTopAndBack(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const int messages = static_cast<int>(state.range(0));
    Conversation c(messages, /*allPages=*/false, /*varied=*/true);
    for (int i = 0; i < 5; ++i) c.engine->RunFrame(1.0f / 90);
    engine::Object& content = *c.talk->gameObject().Find("Body/MessageScrollview/MessageContent");
    bench::FrameSeries frames;
    double rssStart = 0, rssTop = 0, rssEnd = 0;
    for (auto _ : state) {
        rssStart = bench::ResidentMiB();
        // The content's y is how far it is scrolled down from its top: 0 shows the oldest lines.
        auto scrolledDown = [&] { return content.rect().anchoredPosition.y; };
        auto bottom = [&] { return engine::ui::RectSize(content).y - engine::ui::RectSize(c.scroll().gameObject()).y; };
        int trips = 0, pulls = 0;
        while (trips == 0 || frames.ms.size() < 2000) {
            // up: at the top, a pull past it loads the page above (the screen keeps the view)
            while (scrolledDown() > 0 || c.talk->firstShownIndex() > 0) {
                c.scroll().StopMovement();
                if (scrolledDown() <= 0 && !c.talk->adjustingAfterExpand()) {
                    if (++pulls > messages) {
                        state.SkipWithError("a pull past the top loaded no older page");
                        return;
                    }
                    c.scroll().SetVerticalNormalizedPosition(1.01f);
                    c.talk->OnDragEnd(0);
                } else {
                    bench::ScrollToward(content, 0, kScrollSpeed);
                }
                frames.Time([&] { c.engine->RunFrame(1.0f / 90); });
            }
            if (trips == 0) rssTop = bench::ResidentMiB();
            while (scrolledDown() < bottom()) {
                c.scroll().StopMovement();
                bench::ScrollToward(content, bottom(), kScrollSpeed);
                frames.Time([&] { c.engine->RunFrame(1.0f / 90); });
            }
            ++trips;
        }
        rssEnd = bench::ResidentMiB();
    }
    frames.Report(state);
    state.counters["rss_start_MiB"] = rssStart;
    state.counters["rss_top_MiB"] = rssTop;
    state.counters["rss_end_MiB"] = rssEnd;
    state.counters["bubbles"] = static_cast<double>(c.talk->bubbles().size());
}

}  // namespace

BENCHMARK(BM_ConversationToTheTopAndBack)->Arg(50)->Arg(2000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversationScroll)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(3.0);
