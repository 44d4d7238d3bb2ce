// Everything the recognizer computes for the real handwritten digits of the
// shared development set (skipped when the set is absent), folded into one
// hash: the replies, and per slot the rasteriser's output, the raw and
// dilated grids, the thirteen feature lists, the result, and what the tests
// for 5 and 4 leave in mV32 and mV69, plus every diagnostic message. The
// expected value was taken before the bay scans and the loop finder were
// made faster; any change of behaviour, however small, changes the hash.
// When a rule is changed on purpose, print the new value with
// MATHGAME_GOLDEN_PRINT set and update kExpected.
#include "recognizer/RealDigits.h"

#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kExpected = 0x967c8ebae012d071;

// FNV-1a, one 32-bit word at a time.
class TraceHash {
public:
    void add(std::uint32_t word)
    {
        h_ ^= word;
        h_ *= 0x100000001b3ull;
    }
    void add(int v) { add(static_cast<std::uint32_t>(v)); }
    void add(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        add(static_cast<std::uint32_t>(bits));
        add(static_cast<std::uint32_t>(bits >> 32));
    }
    void add(const std::string& s)
    {
        add(static_cast<int>(s.size()));
        for (char c : s)
            add(static_cast<int>(static_cast<unsigned char>(c)));
    }
    void add(const RecognitionGrid& g)
    {
        for (const auto& column : g)
            for (int cell : column)
                add(cell);
    }
    void add(const TrapList& list)
    {
        add(static_cast<int>(list.size()));
        for (const TrapRecord& r : list)
            for (int field : r.f)
                add(field);
    }
    void add(const RecognitionReply& r)
    {
        for (int e : r.elements)
            add(e);
    }
    void add(const RecognitionSlot& s)
    {
        add(s.strokeCount);
        add(s.ink);
        add(s.curvature);
        add(s.box.x0), add(s.box.x1), add(s.box.y0), add(s.box.y1);
        add(s.box.xt), add(s.box.xb0), add(s.box.xb1);
        add(s.result);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// The worker's per-slot steps (load, rasterise, then per occupied slot the
// eight bay scans, the loop finder and the classifier), hashing the state
// between the steps.
void traceSlots(Vecl& v, const std::vector<AreaRecord>& areas, TraceHash& h)
{
    v.mf();
    for (std::size_t k = 0; k < areas.size(); ++k)
        v.load(static_cast<int>(k + 1), areas[k]);
    v.mc();
    for (int k = 1; k <= 3; ++k) {
        h.add(*v.slot(k));
        h.add(*v.grid(k));
    }
    for (int k = 1; k <= 3; ++k) {
        RecognitionSlot& s = *v.slot(k);
        if (s.strokeCount <= 0)
            continue;
        v.cd(k, v.mGrL, true);
        v.cc(k, v.mGrR, true);
        v.cb(k, v.mGrT, true);
        v.ca(k, v.mGrB, true);
        v.ch(k, v.mGrLT, true);
        v.ce(k, v.mGrRB, true);
        v.cf(k, v.mGrRT, true);
        v.cg(k, v.mGrLB, true);
        v.cm(k);
        for (const TrapList* list : {&v.mGrL, &v.mGrR, &v.mGrT, &v.mGrB, &v.mGrLT, &v.mGrRB, &v.mGrRT, &v.mGrLB,
                                     &v.mV68, &v.mV67, &v.mV66, &v.mV65, &v.mV64})
            h.add(*list);
        h.add(v.mV31), h.add(v.mV32), h.add(v.mV33);
        s.result = v.ma(s.strokeCount, k);
        h.add(s.result);
        h.add(v.mV32);
        h.add(v.mV69);
    }
}

} // namespace

TEST(GoldenTrace, EveryRealDigitGivesTheRecordedFeaturesAndReplies)
{
    const std::vector<RealDigit> all = loadRealDigits();
    if (all.empty())
        GTEST_SKIP() << realDigitsPath() << " not found";
    TraceHash h;
    RecognizerLog::setSink([&h](const std::string& message) { h.add(message); });
    auto v = std::make_unique<Vecl>();
    for (const double height : {150.0, 250.0}) {
        // Every digit alone, step by step in slot 1.
        for (const RealDigit& d : all)
            traceSlots(*v, {d.place(height, 100, 100)}, h);
        // Three digits at a time through all three slots, and answers of one
        // to six digits side by side as requests.
        for (std::size_t i = 0; i + 3 <= all.size(); i += 3)
            traceSlots(*v,
                       {all[i].place(height, 100, 100), all[i + 1].place(height, 100, 100),
                        all[i + 2].place(height, 100, 100)},
                       h);
        std::size_t next = 0;
        for (std::size_t length = 1; length <= 6; ++length) {
            for (std::size_t row = 0; row < 40; ++row) {
                std::vector<const RealDigit*> digits;
                for (std::size_t i = 0; i < length; ++i)
                    digits.push_back(&all[(next++ * 37) % all.size()]);
                h.add(v->mg(realDigitRow(digits, height, 40)));
            }
        }
    }
    RecognizerLog::setSink({});
    if (std::getenv("MATHGAME_GOLDEN_PRINT"))
        std::printf("golden trace hash: 0x%016llx\n", static_cast<unsigned long long>(h.value()));
    EXPECT_EQ(h.value(), kExpected) << std::hex << "got 0x" << h.value();
}
