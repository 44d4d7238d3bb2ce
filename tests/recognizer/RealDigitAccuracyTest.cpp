// The whole recognizer on the real handwritten digits of the shared
// development set (skipped when the set is absent). Only a conservative
// floor is checked here, on every fourth digit to keep the sanitised test
// build quick; the figures themselves come from the benchmark
// bench_recognizer_RealDigitAccuracy, which reads every digit.
#include "recognizer/RealDigits.h"

#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

TEST(RealDigitAccuracy, ReadsMostDigitsAndMisreadsFew)
{
    const std::vector<RealDigit> all = loadRealDigits();
    if (all.empty())
        GTEST_SKIP() << realDigitsPath() << " not found";
    RecognizerLog::setSink([](const std::string&) {});
    auto v = std::make_unique<Vecl>();
    std::array<int, 10> samples{}, read{}, misread{};
    for (std::size_t i = 0; i < all.size(); i += 4) {
        const RealDigit& d = all[i];
        const int r = v->mg(RecognitionRequest{d.place(150, 100, 100)})[RecognitionReply::FIRST_DIGIT];
        ++samples[d.label];
        if (r == d.label)
            ++read[d.label];
        else if (r >= 0 && r <= 9)
            ++misread[d.label];
    }
    RecognizerLog::setSink({});
    int total = 0, totalRead = 0, totalMisread = 0;
    for (int digit = 0; digit < 10; ++digit) {
        ASSERT_GT(samples[digit], 0) << digit;
        EXPECT_GE(read[digit], samples[digit] / 2) << "digit " << digit << " is read too rarely";
        EXPECT_LE(misread[digit] * 5, samples[digit]) << "digit " << digit << " is misread too often";
        total += samples[digit], totalRead += read[digit], totalMisread += misread[digit];
    }
    EXPECT_GE(totalRead * 4, total * 3) << "fewer than 75 % read";
    EXPECT_LE(totalMisread * 20, total) << "more than 5 % misread";
}
