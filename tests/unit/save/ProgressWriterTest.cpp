// The fast writer against the generated messages: random progresses, built field by field from
// the schema itself (so a field added to the schema is covered without a change here), must give
// the same bytes both ways, and every field with a value must come back.
#include "game/save/ProgressWriter.h"

#include "game/save/GameDataMapping.h"
#include "game/save/SaveFormat.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

namespace pb = velmora::save;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

class RandomProgress {
public:
    explicit RandomProgress(std::uint32_t seed) : random_(seed) {}

    void Fill(Message& m, int depth = 0) {
        const auto* d = m.GetDescriptor();
        const auto* r = m.GetReflection();
        if (d == pb::DateTime::descriptor()) {
            // Date-times are stored in one form only: the writer's.
            const std::int64_t ticks = Pick<std::int64_t>({0, 1, game::DateTime::MaxTicks, game::DateTime::UnixEpochTicks,
                                             static_cast<std::int64_t>(random_() % game::DateTime::MaxTicks)});
            game::SaveMapping::ToMessage(game::DateTime::FromTicks(ticks), static_cast<pb::DateTime&>(m));
            return;
        }
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            const bool deep = f->message_type() == pb::MessageNode::descriptor() && depth >= 3;
            if (f->is_repeated()) {
                const int n = deep ? 0 : static_cast<int>(random_() % (f->name() == "HistoryMessage" ? 12 : 4));
                for (int k = 0; k < n; ++k) Add(m, r, f, depth);
            } else if (!deep && random_() % 3 != 0) {
                Set(m, r, f, depth);
            }
        }
    }

private:
    template <class T>
    T Pick(std::initializer_list<T> values) {
        return values.begin()[random_() % values.size()];
    }
    std::int32_t Int32() {
        return Pick<std::int32_t>({0, 1, -1, 127, 128, 300, 2001001, std::numeric_limits<std::int32_t>::max(),
                                   std::numeric_limits<std::int32_t>::min(), static_cast<std::int32_t>(random_())});
    }
    std::string Text() {
        const std::size_t n = Pick<std::size_t>({0, 1, 5, 130, 300});
        std::string s(n, 'x');
        for (char& c : s) c = static_cast<char>('a' + random_() % 26);
        return s;
    }
    void Set(Message& m, const google::protobuf::Reflection* r, const FieldDescriptor* f, int depth) {
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, Int32()); break;
            case FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&m, f, random_() % 2 == 0); break;
            case FieldDescriptor::CPPTYPE_STRING: r->SetString(&m, f, Text()); break;
            case FieldDescriptor::CPPTYPE_MESSAGE: Fill(*r->MutableMessage(&m, f), depth + 1); break;
            default: FAIL() << "a field of a type the test does not fill: " << f->full_name();
        }
    }
    void Add(Message& m, const google::protobuf::Reflection* r, const FieldDescriptor* f, int depth) {
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: r->AddInt32(&m, f, Int32()); break;
            case FieldDescriptor::CPPTYPE_STRING: r->AddString(&m, f, Text()); break;
            case FieldDescriptor::CPPTYPE_MESSAGE: Fill(*r->AddMessage(&m, f), depth + 1); break;
            default: FAIL() << "a list of a type the test does not fill: " << f->full_name();
        }
    }

    std::mt19937 random_;
};

// What the writer makes of a message: 0 and false left out, the constructor's story week when
// none was stored, the smallest date-time when none was stored, entries with key and value.
void Normalize(Message& m) {
    const auto* d = m.GetDescriptor();
    const auto* r = m.GetReflection();
    const bool entry = d->field_count() == 2 && d->field(0)->name() == "key";
    if (auto* g = dynamic_cast<pb::GameData*>(&m)) {
        if (!g->has_stroyday()) g->set_stroyday(1);
        if (!g->has_savetime()) game::SaveMapping::ToMessage(game::DateTime::MinValue(), *g->mutable_savetime());
    }
    if (auto* t = dynamic_cast<pb::InteractionTrigger*>(&m); t && !t->has_path()) t->set_path("");
    if (auto* s = dynamic_cast<pb::StorySaveData*>(&m)) {
        // the triggers are a map by (kind, id)
        auto& triggers = *s->mutable_interactiontriggerdict();
        std::stable_sort(triggers.begin(), triggers.end(), [](const auto& a, const auto& b) {
            return std::pair(a.kind(), a.id()) < std::pair(b.kind(), b.id());
        });
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(m, f); ++k) Normalize(*r->MutableRepeatedMessage(&m, f, k));
            } else if (r->HasField(m, f)) {
                Normalize(*r->MutableMessage(&m, f));
            }
            continue;
        }
        if (f->is_repeated()) continue;
        if (entry) {
            // Always written, except an absent string value.
            if (!r->HasField(m, f) && (f->name() == "key" || f->cpp_type() != FieldDescriptor::CPPTYPE_STRING)) {
                if (f->cpp_type() == FieldDescriptor::CPPTYPE_INT32) r->SetInt32(&m, f, 0);
                if (f->cpp_type() == FieldDescriptor::CPPTYPE_BOOL) r->SetBool(&m, f, false);
                if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) r->SetString(&m, f, "");
            }
            continue;
        }
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_INT32 && r->HasField(m, f) && r->GetInt32(m, f) == 0) r->ClearField(&m, f);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_BOOL && r->HasField(m, f) && !r->GetBool(m, f)) r->ClearField(&m, f);
    }
}

TEST(ProgressWriterTest, RandomProgressesGiveTheSameBytesAsTheGeneratedMessages) {
    int compared = 0;
    for (std::uint32_t seed = 1; compared < 300; ++seed) {
        RandomProgress random(seed);
        pb::GameData original;
        random.Fill(original);
        // a week out of range is no progress (SaveFormatTest): keep the random one in range
        if (original.has_stroyday())
            original.set_stroyday(static_cast<std::int32_t>(static_cast<std::uint32_t>(original.stroyday()) % 10000));
        auto read = game::SaveFormat::ReadBytes(original.SerializeAsString());
        if (!read.data) {
            ASSERT_NE(read.error.find("twice"), std::string::npos) << "seed " << seed << ": " << read.error;
            continue;  // a map with a key twice is no progress
        }
        const std::string fast = game::SaveFormat::WriteBytes(*read.data);
        ASSERT_EQ(fast, game::SaveFormat::WriteBytesThroughMessages(*read.data)) << "seed " << seed;
        Normalize(original);
        pb::GameData written;
        ASSERT_TRUE(written.ParseFromString(fast));
        std::string difference;
        google::protobuf::util::MessageDifferencer differ;
        differ.ReportDifferencesToString(&difference);
        EXPECT_TRUE(differ.Compare(original, written)) << "seed " << seed << ": " << difference;
        ASSERT_EQ(fast, original.SerializeAsString()) << "seed " << seed << ": a field was lost on the way";
        ++compared;
    }
}

}  // namespace
