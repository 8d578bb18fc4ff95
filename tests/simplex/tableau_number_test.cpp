/*
 * Checks that the tableau's number writer gives the same characters as the general number text.
 * One test sweeps hundredths of both signs, the other takes values off that grid, such as thirds,
 * large magnitudes, negative zero, infinity and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/numbers.h"
#include "simplex/tableau_number.h"

namespace {

std::string written(float value) {
    std::string text = "x";  // appends, never replaces
    orv::appendTableauNumber(text, value);
    return text.substr(1);
}

// The fast path must never disagree with the general number text.
TEST(TableauNumber, SameTextAsNumberTextForHundredths) {
    constexpr long long kDenseRange = 200'000;      // every hundredth up to 2000
    constexpr long long kLimit = 10'000'000;        // hundredths of the fast path's whole range
    constexpr long long kStride = 997;
    // ASSERT ends the sweep at the first mismatch instead of reporting thousands.
    for (long long k = -kDenseRange; k <= kDenseRange; ++k) {
        const float v = orv::toSingle(static_cast<double>(k) / 100.0);
        ASSERT_EQ(written(v), orv::numberText(v)) << k << " hundredths";
    }
    // 997 shares no factor with 100, so the sampled values run through all hundredths endings. The
    // last k is 10000510, or 100005.1, just past the fast path's range.
    for (long long k = kDenseRange; k <= kLimit + 1000; k += kStride) {
        for (const long long signedK : {k, -k}) {
            const float v = orv::toSingle(static_cast<double>(signedK) / 100.0);
            ASSERT_EQ(written(v), orv::numberText(v)) << signedK << " hundredths";
        }
    }
}

TEST(TableauNumber, SameTextAsNumberTextElsewhere) {
    // The neighbours of 0.29f print like a hundredth or close to it, yet are not the single
    // nearest to 0.29.
    const float values[] = {-0.0f, 1.0f / 3.0f, -2.0f / 3.0f, 0.125f, 0.0001f, 0.00001f, 99999.99f,
                            100000.0f, 100000.5f, 9999999.0f, 10000000.0f, 12345678.0f,
                            -12345678.0f, 3.4e38f, std::numeric_limits<float>::infinity(),
                            std::nextafter(0.29f, 1.0f), std::nextafter(0.29f, 0.0f)};
    for (const float v : values) EXPECT_EQ(written(v), orv::numberText(v)) << v;
    EXPECT_EQ(written(std::numeric_limits<float>::quiet_NaN()), "nan");
}

}  // namespace
