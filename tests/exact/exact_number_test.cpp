#include <gtest/gtest.h>

#include <string>

#include "exact/exact_number.h"

namespace {

using orv::exact::MValue;
using orv::exact::Rational;

TEST(DecimalValue, ReadsWhatWasTypedWithoutRounding) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"0.1", "1/10"},      {"2.35", "47/20"},   {" 1 2.5", "25/2"}, {"-.5", "-1/2"},
        {"+3", "3"},          {"1e3", "1000"},     {"2.5D-1", "1/4"},  {"1.5E+2", "150"},
        {"3x", "3"},          {"1e", "1"},         {"", "0"},          {"abc", "0"},
        {"0.0000001", "1/10000000"},  {"1234567.8", "6172839/5"},  // beyond single precision's digits
        {"5e-2000", "0"},     {"0e999999999", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orv::exact::decimalValue(c.text), Rational(c.value)) << c.text;
    }
}

TEST(CoefficientValue, AVariableWithoutDigitsHasCoefficientOne) {
    EXPECT_EQ(orv::exact::coefficientValue(""), 1);
    EXPECT_EQ(orv::exact::coefficientValue("+"), 1);
    EXPECT_EQ(orv::exact::coefficientValue("-"), -1);
    EXPECT_EQ(orv::exact::coefficientValue("-0.25"), Rational(-1, 4));
}

TEST(FractionText, LowestTermsAcrossMachineWordSizes) {
    // Around 2^63, 10^19, 2^64, 10^38 and 2^128: where the writer changes how it makes digits.
    const char* const texts[] = {
        "0", "-3", "47/20", "9223372036854775807", "-9223372036854775808", "9223372036854775809",
        "9999999999999999999", "10000000000000000000", "-10000000000000000001/3", "18446744073709551616",
        "1/18446744073709551617", "100000000000000000000000000000000000007/10000000000000000000000000000000000000",
        "-340282366920938463463374607431768211455/2", "340282366920938463463374607431768211456",
        "1/340282366920938463463374607431768211457", "12345678901234567890100000000000000000001/7",
    };
    for (const char* text : texts) {
        Rational value(text);
        value.canonicalize();
        EXPECT_EQ(orv::exact::fractionText(value), text);
    }
}

TEST(MValueText, PlainPartFirstThenMInLowestTerms) {
    const struct {
        Rational a, b;
        const char* text;
    } cases[] = {
        {3, -2, "3-2M"},  {0, 1, "M"},   {0, -1, "-M"}, {Rational(1, 2), Rational(-3, 2), "1/2-3M/2"},
        {0, Rational(1, 3), "M/3"}, {5, 0, "5"}, {0, 0, "0"}, {-1, 2, "-1+2M"}, {Rational(2, 3), 0, "2/3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orv::exact::mValueText(MValue(c.a, c.b)), c.text);
        EXPECT_EQ(orv::exact::mValueOf(c.text), MValue(c.a, c.b)) << c.text;  // read back exactly
    }
    EXPECT_FALSE(orv::exact::mValueOf("0.5").has_value());
    EXPECT_FALSE(orv::exact::fractionOf("1/0").has_value());
}

TEST(MValue, ComparesTheMPartFirst) {
    EXPECT_TRUE(MValue(-1000, 1) > MValue(1000, 0));
    EXPECT_TRUE(MValue(1, 0) > MValue(0, 0));
    EXPECT_TRUE(MValue(2, 1) > MValue(1, 1));
    EXPECT_EQ(MValue(-5, 1).sign(), 1);
    EXPECT_EQ(MValue(5, -1).sign(), -1);
}

}  // namespace
