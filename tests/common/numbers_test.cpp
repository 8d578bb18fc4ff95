/*
 * Checks how numbers are turned into text, read back from text and rounded. Tables of value and
 * expected result cover the single and double precision forms, fixed places, the reader's
 * tolerance of odd input, and the 16-bit limits. Two tests go beyond tables: one compares the
 * writer with digits built by integer arithmetic over a long run of hundredths, the other sends
 * written text back through the reader. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/numbers.h"

namespace {

// The two texts differ only in the zero before the point, which the compact form drops: 0.5 gives
// "0.5" and ".5", while 1E-05 is the same in both.
struct FloatCase {
    float value;
    const char* text;
    const char* compact;
};

TEST(NumberText, SinglePrecisionForms) {
    // Seven significant digits are kept, so the floats next to 0.29 still print as 0.29. Plain
    // digits end at 9999999 and at 0.0001; beyond them the exponent form takes over, and negative
    // zero loses its sign.
    const FloatCase cases[] = {
        {3.0f, "3", "3"},
        {-1.0f, "-1", "-1"},
        {0.0f, "0", "0"},
        {-0.0f, "0", "0"},
        {0.5f, "0.5", ".5"},
        {-0.25f, "-0.25", "-.25"},
        {-0.13f, "-0.13", "-.13"},
        {1.0f / 3.0f, "0.3333333", ".3333333"},
        {2.5f, "2.5", "2.5"},
        {0.29f, "0.29", ".29"},
        {9999999.0f, "9999999", "9999999"},
        {10000000.0f, "1E+07", "1E+07"},
        {12345678.0f, "1.234568E+07", "1.234568E+07"},
        {-12345678.0f, "-1.234568E+07", "-1.234568E+07"},
        {3.4e38f, "3.4E+38", "3.4E+38"},
        {0.0001f, "0.0001", ".0001"},
        {0.00001f, "1E-05", "1E-05"},
        {-0.000025f, "-2.5E-05", "-2.5E-05"},
        {1e-30f, "1E-30", "1E-30"},
        {123.456f, "123.456", "123.456"},
        {99999.99f, "99999.99", "99999.99"},
        {100000.5f, "100000.5", "100000.5"},
        {0.125f, "0.125", ".125"},
        {std::nextafter(0.29f, 1.0f), "0.29", ".29"},
        {std::nextafter(0.29f, 0.0f), "0.29", ".29"},
        {std::numeric_limits<float>::infinity(), "inf", "inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orv::numberText(c.value), c.text) << "value " << c.value;
        EXPECT_EQ(orv::compactNumberText(c.value), c.compact) << "value " << c.value;
        std::string appended = "1,";
        orv::appendCompactNumberText(appended, c.value);
        EXPECT_EQ(appended, std::string("1,") + c.compact) << "value " << c.value;
    }
}

// Tableau values are whole numbers of hundredths and are written by a shortcut; its text must be
// the number of hundredths itself, for every hundredth where that has at most 7 digits.
TEST(NumberText, WholeHundredthsAreWrittenAsTheirDigits) {
    // Works in integers, so no rounding can creep in: -1205 gives "-", 12, then 0 and 5, hence
    // "-12.05", and 1250 gives "12.5". The sign is added by hand because -13 / 100 is 0 and would
    // lose it.
    const auto expected = [](long long hundredths) {
        const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
        std::string text = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
        const long long fraction = magnitude % 100;
        if (fraction != 0) {
            text += '.';
            text += static_cast<char>('0' + fraction / 10);
            if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
        }
        return text;
    };
    constexpr long long kDenseRange = 200'000;  // every hundredth up to 2000
    constexpr long long kLimit = 10'000'000;    // up to 100 000
    // 997 has no factor in common with 100, so the samples pass through every pair of final digits
    // instead of repeating a few. They stay below kLimit because 99999.99 is the last hundredth
    // with 7 digits.
    constexpr long long kStride = 997;
    const auto check = [&](long long k) {
        const float v = orv::toSingle(static_cast<double>(k) / 100.0);
        std::string appended = "x";  // appends, never replaces
        orv::appendNumberText(appended, v);
        // A failed ASSERT leaves only this lambda, so the loops go on to the next k.
        ASSERT_EQ(orv::numberText(v), expected(k)) << k << " hundredths";
        ASSERT_EQ(appended, "x" + expected(k)) << k << " hundredths";
    };
    for (long long k = -kDenseRange; k <= kDenseRange; ++k) check(k);
    for (long long k = kDenseRange; k < kLimit; k += kStride) {
        check(k);
        check(-k);
    }
}

TEST(NumberText, DoublePrecisionForms) {
    // Doubles keep 15 significant digits: 1e14 is still written out and 1e15 turns to an exponent.
    // Widened singles show their error, as 1.0f / 3.0f does after its seventh 3.
    const std::pair<double, const char*> cases[] = {
        {3.0 * static_cast<double>(0.33f), "0.990000039339066"},
        {14.0, "14"},
        {-4.0, "-4"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {10000000.0, "10000000"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {static_cast<double>(1.0f / 3.0f), "0.333333343267441"},
        {0.00001, "1E-05"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(orv::numberText(value), text) << value;
}

TEST(NumberText, EveryFormParsesBack) {
    const float values[] = {0.3333333f, -0.13f, 1e-5f, -2.5e-5f, 1.234568e7f, 3.4e38f, 0.0001f};
    for (float v : values) {
        // The text is compared with its own value as a float, not with v, since seven digits need
        // not give back the same float.
        const float rounded = std::stof(orv::numberText(v));
        EXPECT_EQ(static_cast<float>(orv::leadingNumber(orv::numberText(v))), rounded) << v;
        EXPECT_EQ(static_cast<float>(orv::leadingNumber(orv::compactNumberText(v))), rounded) << v;
    }
}

TEST(LeadingNumber, ReadsTheLeadingNumber) {
    // Blanks inside a number are skipped ("6 0" is 60), D works as an exponent letter, an
    // unfinished exponent is ignored ("1e+" is 1), and text without a leading number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {" 4", 4.0},
        {"6 0", 60.0},
        {"6\t0\n0", 600.0},
        {"60px", 60.0},
        {"-.25", -0.25},
        {"+3", 3.0},
        {"+-3", 0.0},
        {"1.2.3", 1.2},
        {"1E+07", 1e7},
        {"1.234568E+07", 12345680.0},
        {"2.5D-1", 0.25},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"3x1", 3.0},
        {"5 = 6", 5.0},
        {"00012", 12.0},
        {"0.000", 0.0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(orv::leadingNumber(text), value) << '"' << text << '"';
    EXPECT_TRUE(std::isinf(orv::leadingNumber("1e999")));
    EXPECT_LT(orv::leadingNumber("-1e999"), 0.0);
    EXPECT_EQ(orv::leadingNumber("1e-999"), 0.0);
    EXPECT_TRUE(std::isinf(orv::leadingNumber("9" + std::string(400, '9'))));
}

TEST(Rounding, TiesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {30.5, 30}, {31.5, 32}, {99.5, 100}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {1.5, 2}};
    for (const auto& [in, out] : cases) EXPECT_EQ(orv::roundHalfEven(in), out) << in;
}

TEST(Rounding, SixteenBitCountsClampAndReportRange) {
    EXPECT_EQ(orv::toInt16(32767.4), 32767);
    EXPECT_EQ(orv::toInt16(40000), 32767);
    EXPECT_EQ(orv::toInt16(-40000), -32768);
    EXPECT_EQ(orv::toInt16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(orv::toInt16(2.5), 2);
    // The range is judged after rounding: 32767.4 is above the largest 16-bit value but rounds
    // down to it.
    EXPECT_TRUE(orv::fitsInt16(32767.4));
    EXPECT_FALSE(orv::fitsInt16(32767.5 + 1));
    EXPECT_FALSE(orv::fitsInt16(std::numeric_limits<double>::infinity()));
}

}  // namespace

namespace {

TEST(FixedText, RoundsToThePlacesWithoutExponentOrNegativeZero) {
    // A value that rounds to zero loses its minus sign, and with 0 places there is no decimal
    // point either.
    const struct {
        double value;
        int places;
        const char* text;
    } cases[] = {{0.5, 4, "0.5000"}, {1.23456, 4, "1.2346"}, {-1.25, 2, "-1.25"}, {12.0, 4, "12.0000"},
                 {-0.00001, 4, "0.0000"}, {123456789.0, 1, "123456789.0"}, {0.25, 0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(orv::fixedText(c.value, c.places), c.text) << c.value;
}

}  // namespace
