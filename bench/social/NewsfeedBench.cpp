// Frame time of the newsfeed: 50 and 500 posts of the shipped tables (the feed posts of weeks 1 and 2 in
// turn, with their pictures, polls and comments) on the real templates, drawn by the software
// renderer at 540 x 960.
//
// BM_NewsfeedScroll: every post shown at once, scrolled from the top to the bottom over 300
// frames and back to the top. The counters split the frame into update (components and
// routines), layout and render, in milliseconds; build_ms is the time to fill the cards once.
//
// BM_NewsfeedDownAndBack: the feed opened on its first ten posts and scrolled down at 200 canvas
// units a frame, the read-more button at the bottom adding five posts each time until all are
// shown, then back to the top; the small feed goes down and up again until 2,000 frames have run. Counters:
// frame time p50, p95 and max (ms), resident memory (MiB) at the start, at the bottom and at the end.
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
#include "game/widgets/AudioManager.h"
#include "game/screens/ScreenTypes.h"
#include "game/screens/social/UINewsfeed.h"
#include "game/tables/TableController.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using bench::Clock;
constexpr int kScrollFrames = 300;

// Each run of the benchmark makes a game session again, with its managers; it outlives the frame.
struct FeedSession {
    std::unique_ptr<game::GameSession> session =
        std::make_unique<game::GameSession>(game::GameSessionConfig{.resourceRoot = VELMORA_RESOURCES});
};

struct Feed : FeedSession, bench::SoftwareFrame {
    // `all`: every post shown at once, rather than the first ten of an opening.
    explicit Feed(int count, bool all = true) : SoftwareFrame(session->engine(), {238, 241, 245, 255}) {
        game::RegisterScreenTypes(ui->templates());
        engine::ui::Canvas& canvas = ui->CreateCanvas(engine->scene(), "Canvas");
        auto& screens = canvas.gameObject().AddComponent<game::UIController>();
        screens.SetScreenLoader(game::TemplateScreenLoader(ui->templates()));

        session->LoadTables();
        auto* player = &session->player();
        player->gameData = std::make_unique<game::GameData>();
        player->gameData->Init(10);
        const int feedPosts[] = {3010100, 3010200, 3010300, 3010400, 3010500, 3020100, 3020200, 3020300, 3020400};
        const auto& posts = game::TableController::Instance()->_PostTable;
        for (int i = 0; i < count; ++i)
            player->gameData->PostList.push_back(std::make_shared<game::PostData>(*posts.Find(feedPosts[i % std::size(feedPosts)])));
        feed = screens.GetController<game::UINewsfeed>(game::UITAG::Newsfeed);
        feed->Show();
        const auto t0 = Clock::now();
        if (all) feed->ShowFirst(count);
        build = Clock::now() - t0;
    }
    // The session's scene, with the textures of its labels, goes before the frame's renderer.
    ~Feed() { session.reset(); }
    game::UINewsfeed* feed = nullptr;
    Clock::duration build{};
    engine::ui::ScrollRect& scroll() const { return *feed->gameObject().Find("Scroll")->GetComponent<engine::ui::ScrollRect>(); }
};

void BM_NewsfeedScroll(benchmark::State& state) {
    engine::Log::SetConsole(false);
    Feed f(static_cast<int>(state.range(0)));
    for (int i = 0; i < 5; ++i) f.engine->RunFrame(1.0f / 90);  // fonts, pictures and texts warm
    f.layout = f.render = {};
    std::int64_t n = 0;
    Clock::duration total{};
    for (auto _ : state) {
        // top to bottom, then back to the top
        const int step = static_cast<int>(n % (2 * kScrollFrames));
        const float t = static_cast<float>(step < kScrollFrames ? step : 2 * kScrollFrames - step) / kScrollFrames;
        f.scroll().StopMovement();
        f.scroll().SetVerticalNormalizedPosition(1 - t);
        const auto t0 = Clock::now();
        f.engine->RunFrame(1.0f / 90);
        total += Clock::now() - t0;
        ++n;
    }
    auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n); };
    state.counters["frame_ms"] = ms(total);
    state.counters["layout_ms"] = ms(f.layout);
    state.counters["render_ms"] = ms(f.render);
    state.counters["update_ms"] = ms(total - f.layout - f.render);
    state.counters["build_ms"] = std::chrono::duration<double, std::milli>(f.build).count();
    state.counters["cards"] = static_cast<double>(f.feed->cards().size());
    state.counters["posts"] = static_cast<double>(f.feed->postsShown());
}

void BM_NewsfeedDownAndBack(benchmark::State& state) {
    engine::Log::SetConsole(false);
    Feed f(static_cast<int>(state.range(0)), /*all=*/false);
    for (int i = 0; i < 5; ++i) f.engine->RunFrame(1.0f / 90);
    engine::Object& content = *f.feed->gameObject().Find("Scroll/Content");
    engine::Object& readMore = *content.Find("ReadMore");
    constexpr float kScrollSpeed = 200;  // canvas units a frame
    bench::FrameSeries frames;
    double rssStart = 0, rssBottom = 0, rssEnd = 0;
    for (auto _ : state) {
        rssStart = bench::ResidentMiB();
        auto scrolledDown = [&] { return content.rect().anchoredPosition.y; };
        auto bottom = [&] { return engine::ui::RectSize(content).y - engine::ui::RectSize(f.scroll().gameObject()).y; };
        int trips = 0, taps = 0;
        while (trips == 0 || frames.ms.size() < 2000) {
            // down, five more posts at each bottom
            while (scrolledDown() < bottom() || readMore.activeSelf()) {
                f.scroll().StopMovement();
                if (scrolledDown() >= bottom()) {
                    // at the bottom: "see more posts" adds five
                    if (++taps > static_cast<int>(state.range(0))) {
                        state.SkipWithError("the read-more button added no posts");
                        return;
                    }
                    // (the tap counts with the frame it comes in)
                    frames.Time([&] {
                        f.feed->OnClickReadMorePost();
                        f.engine->RunFrame(1.0f / 90);
                    });
                    continue;
                } else {
                    bench::ScrollToward(content, bottom(), kScrollSpeed);
                }
                frames.Time([&] { f.engine->RunFrame(1.0f / 90); });
            }
            if (trips == 0) rssBottom = bench::ResidentMiB();
            while (scrolledDown() > 0) {
                f.scroll().StopMovement();
                bench::ScrollToward(content, 0, kScrollSpeed);
                frames.Time([&] { f.engine->RunFrame(1.0f / 90); });
            }
            ++trips;
        }
        rssEnd = bench::ResidentMiB();
    }
    frames.Report(state);
    state.counters["rss_start_MiB"] = rssStart;
    state.counters["rss_bottom_MiB"] = rssBottom;
    state.counters["rss_end_MiB"] = rssEnd;
    state.counters["posts"] = static_cast<double>(f.feed->postsShown());
}

}  // namespace

BENCHMARK(BM_NewsfeedDownAndBack)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewsfeedScroll)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(3.0);
