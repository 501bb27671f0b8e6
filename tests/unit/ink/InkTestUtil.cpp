/*
 * Loads ink stories from JSON fixtures and plays them into a plain text transcript. Load fills a
 * Played with the JSON and a story, PlayAll runs to the next choices or the end, and PlayThrough
 * repeats that, choosing as it goes. With roundTrip set, the story is saved and rebuilt before
 * each step, so state lost in saving can show up in the transcript.
 */
#include "InkTestUtil.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace inktest {

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(INK_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

static std::unique_ptr<ink::Story> makeStory(Played& p) {
    auto s = std::make_unique<ink::Story>(p.json);
    s->SetAllowExternalFunctionFallbacks(true);
    // The handler refers to p, so p must neither move nor be destroyed while the story can still
    // report; Load keeps it on the heap.
    s->onError([&p](const std::string& m, ink::ErrorType t) { (t == ink::ErrorType::Warning ? p.warnings : p.errors).push_back(m); });
    return s;
}

void Played::RoundTrip() {
    std::string state = story->state().ToJson();
    auto fresh = makeStory(*this);
    fresh->state().LoadJson(state);
    story = std::move(fresh);
}

std::unique_ptr<Played> Load(const std::string& fixture) {
    auto p = std::make_unique<Played>();
    p->json = ReadFixture(fixture);
    p->story = makeStory(*p);
    return p;
}

std::string PlayAll(Played& p, bool roundTrip) {
    std::string out;
    for (;;) {
        if (roundTrip) p.RoundTrip();
        if (!p.story->canContinue()) break;
        std::string text = p.story->Continue();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        out += "L " + text + "\n";
        for (auto& t : p.story->currentTags()) out += "# " + t + "\n";
    }
    for (auto& c : p.story->currentChoices()) {
        out += "C " + std::to_string(c.index) + " " + c.text + "\n";
        for (auto& t : c.tags) out += "CT " + t + "\n";
    }
    return out;
}

std::string PlayThrough(Played& p, int pick, bool roundTrip) {
    std::string out;
    for (int guard = 0; guard < 1000; ++guard) {
        out += PlayAll(p, roundTrip);
        const auto& choices = p.story->currentChoices();
        if (choices.empty()) break;
        // Wraps a pick beyond the last choice: pick 5 with 3 choices takes index 2.
        int i = pick % static_cast<int>(choices.size());
        out += "> " + std::to_string(i) + "\n";
        p.story->ChooseChoiceIndex(i);
    }
    return out;
}

} // namespace inktest
