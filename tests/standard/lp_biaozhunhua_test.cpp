/*
 * Feeds checked-model strings to the standardizer and compares the resulting standard form and its
 * four counts. The first table holds well-formed models covering objective sense, free and
 * non-positive variables, relation signs and number format; the second holds damaged strings, for
 * which only the output text is compared. Another test checks the state before the first
 * conversion and that converting twice gives the same result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/text.h"
#include "standard/lp_biaozhunhua.h"

namespace {

struct StandardCase {
    const char* name;
    // Slash-separated: sense, numbering marker, variable count, constraint count, sign-row count,
    // objective, then the constraint rows and the sign rows.
    const char* checked;
    // Slash-separated: 1 for max or -1 for min, column count, objective, constraint rows, then one
    // map entry per original variable. A row ends with its relation code (-1 for <=, 0 for =, 1
    // for >=) and the right-hand side; the objective has two zeros in those places.
    const char* standard;
    std::int16_t variables;      // Num_x_Old
    std::int16_t columns;        // Num_x_new
    std::int16_t constraints;    // Num_FangCheng
    // Counts sign rows, not variables: two rows for the same variable give 2.
    std::int16_t signRows;       // Num_x_ZiYou
};

// In the second case x2 is free and takes columns 2 and 3 with opposite signs, x3 is non-positive
// and takes column 4 negated, and the >= row gets -1 in column 5. The min objective 2, -1, 0.5 is
// negated to -2, 1, -0.5, and x3's sign change turns the last into .5. The map then reads 1,1, 2,3
// and -4,-4: the columns of each variable, with a minus for a negated one.
const StandardCase kCases[] = {
    {"all <= rows get slacks, blanks before the right-hand side vanish",
     "max/1/2/3/0/3,5,,/1,0,<=, 4/0,2,<=, 12/3,2,<=, 18/",
     "1/5/3,5,0,0,0,0,0/1,0,1,0,0,-1,4/0,2,0,1,0,-1,12/3,2,0,0,1,-1,18/1,1/2,2/", 2, 5, 3, 0},
    {"min with a free and a non-positive variable, = row without a column",
     "min/1/3/2/2/2,-1,0.5,,/1,1,1,=, 10/-1,2,0,>=, 2/2,,/3,<=,0/",
     "-1/5/-2,1,-1,.5,0,0,0/1,1,-1,-1,0,0,10/-1,2,-2,0,-1,1,2/1,1/2,3/-4,-4/", 3, 5, 2, 2},
    {">= row with a negative right-hand side turns into a <= row",
     "min/1/3/3/2/2,-3,1,,/1,1,1,<=,10/1,-1,0,>=,-2/1,0,2,=,6/2,,/3,<=,0/",
     "-1/6/-2,3,-3,1,0,0,0,0/1,1,-1,-1,1,0,-1,10/-1,1,-1,0,0,1,-1,2/1,0,0,-2,0,0,0,6/"
     "1,1/2,3/-4,-4/", 3, 6, 3, 2},
    {"two free variables shift the slack by two",
     "max/1/3/1/2/1,1,1,,/1,1,1,<=,5/1,,/3,,/",
     "1/6/1,-1,1,1,-1,0,0,0/1,-1,1,1,-1,1,-1,5/1,2/3,3/4,5/", 3, 6, 1, 2},
    {"non-positive variable after a free one is marked with its shifted column",
     "max/1/2/1/2/1,1,,/1,1,<=,5/1,,/2,<=,0/",
     "1/4/1,-1,-1,0,0,0/1,-1,-1,1,-1,5/1,2/-3,-3/", 2, 4, 1, 2},
    {"values below one are written without the leading zero",
     "max/1/2/2/0/0.5,1,,/1,1,<=,0.25/1,-1,>=,1/",
     "1/4/.5,1,0,0,0,0/1,1,1,0,-1,.25/1,-1,0,-1,1,1/1,1/2,2/", 2, 4, 2, 0},
    {"double-index numbering is standardized like single-index",
     "max/11/4/2/0/4,2,1,3,,/1,1,0,0,<=, 1/0,0,1,1,<=, 1/",
     "1/6/4,2,1,3,0,0,0,0/1,1,0,0,1,0,-1,1/0,0,1,1,0,1,-1,1/1,1/2,2/3,3/4,4/", 4, 6, 2, 0},
    {"only = rows add no column",
     "max/1/2/2/0/1,2,,/1,1,=, 3/1,-1,=,1/",
     "1/2/1,2,0,0/1,1,0,3/1,-1,0,1/1,1/2,2/", 2, 2, 2, 0},
    {"= row with a negative right-hand side is negated and keeps code 0",
     "max/1/2/1/0/1,1,,/1,-2,=,-4/",
     "1/2/1,1,0,0/-1,2,0,4/1,1/2,2/", 2, 2, 1, 0},
    {"<= row with right-hand side 0 keeps its slack and is not negated",
     "max/1/2/1/0/1,-1,,/-1,1,<=,0/",
     "1/3/1,-1,0,0,0/-1,1,1,-1,0/1,1/2,2/", 2, 3, 1, 0},
    {"<= row with a negative right-hand side gets a surplus",
     "max/1/2/1/0/1,1,,/1,-1,<=,-2/",
     "1/3/1,1,0,0,0/-1,1,-1,1,2/1,1/2,2/", 2, 3, 1, 0},
    {"min: zeros of slack columns and of the tail stay 0, never -0",
     "min/1/2/1/0/0,-1,,/1,1,<=,2/",
     "-1/3/0,1,0,0,0/1,1,1,-1,2/1,1/2,2/", 2, 3, 1, 0},
    {"min with a free variable negates the already negated objective",
     "min/1/2/1/1/3,-2,,/1,1,<=,4/1,,/",
     "-1/4/-3,3,2,0,0,0/1,-1,1,1,-1,4/1,2/3,3/", 2, 4, 1, 1},
    {"no constraint line: the objective row is followed by the map",
     "max/1/2/0/1/1,2,,/2,,/",
     "1/3/1,2,-2,0,0/1,1/2,3/", 2, 3, 0, 1},
    {"later sign row of a variable wins",
     "max/1/2/1/2/1,1,,/1,1,<=,5/2,,/2,<=,0/",
     "1/3/1,-1,0,0,0/1,-1,1,-1,5/1,1/-2,-2/", 2, 3, 1, 2},
    {"a lone < marks a non-positive variable",
     "max/1/2/1/1/1,1,,/1,1,<=,5/1,<,/",
     "1/3/-1,1,0,0,0/-1,1,1,-1,5/-1,-1/2,2/", 2, 3, 1, 1},
    {"numbering marker has no effect",
     "max/11/2/3/0/3,5,,/1,0,<=, 4/0,2,<=, 12/3,2,<=, 18/",
     "1/5/3,5,0,0,0,0,0/1,0,1,0,0,-1,4/0,2,0,1,0,-1,12/3,2,0,0,1,-1,18/1,1/2,2/", 2, 5, 3, 0},
    {"large values use exponent form",
     "max/1/1/1/0/12345678,,/1,<=,10000000/",
     "1/2/1.234568E+07,0,0,0/1,1,-1,1E+07/1,1/", 1, 2, 1, 0},
};

TEST(Standardizer, ConvertsCheckedModels) {
    for (const auto& c : kCases) {
        orv::Class_LP_BiaoZhunHua standardizer;
        standardizer.setString_in(c.checked);
        standardizer.Standard();
        EXPECT_EQ(standardizer.String_out(), c.standard) << c.name;
        EXPECT_EQ(standardizer.Num_x_Old(), c.variables) << c.name;
        EXPECT_EQ(standardizer.Num_x_new(), c.columns) << c.name;
        EXPECT_EQ(standardizer.Num_FangCheng(), c.constraints) << c.name;
        EXPECT_EQ(standardizer.Num_x_ZiYou(), c.signRows) << c.name;
        // M + n + 4 pieces, the last one empty.
        const auto pieces = orv::splitKeepEmpty(standardizer.String_out(), "/");
        // The 4 are the sense, the column count, the objective and the empty piece after the last
        // slash. The second case gives 2 + 3 + 4 = 9.
        EXPECT_EQ(pieces.size(), static_cast<std::size_t>(c.constraints + c.variables + 4)) << c.name;
        EXPECT_TRUE(pieces.back().empty()) << c.name;
    }
}

TEST(Standardizer, EmptyBeforeStandardAndRepeatable) {
    orv::Class_LP_BiaoZhunHua standardizer;
    EXPECT_EQ(standardizer.String_out(), "");
    EXPECT_EQ(standardizer.Num_x_new(), 0);
    // Index 1 is the min model with a free and a non-positive variable, where a second run that
    // reused converted data would flip signs or add columns again. Reordering kCases changes which
    // model is used here.
    standardizer.setString_in(kCases[1].checked);
    standardizer.Standard();
    // Held as a separate string, so the second Standard() cannot alter what it is compared with.
    const std::string first = standardizer.String_out();
    standardizer.Standard();
    EXPECT_EQ(standardizer.String_out(), first);
    EXPECT_EQ(standardizer.Num_x_new(), kCases[1].columns);
    EXPECT_EQ(standardizer.Num_x_ZiYou(), kCases[1].signRows);
}

// Strings the checker never produces: the conversion must stay inside the text it was given and
// still produce a string of the standard-form shape.
struct MalformedCase {
    const char* name;
    const char* checked;
    const char* standard;
};

// Counts are cut to what the text holds. With 9 rows claimed, two pieces follow the objective, the
// real row and the empty one after the last slash, so the output has that row and one of zeros.
// With 30000 variables claimed, the widest row has four fields, so the map stops at 4,4.
const MalformedCase kMalformed[] = {
    {"empty text", "", "1/0/0,0/"},
    {"header only: n is cut to the one (empty) field present", "max/1/2", "1/1/0,0,0/1,1/"},
    {"too few fields: each is read by its position, missing ones as empty",
     "max/1/3/1/0/1/2,<=/", "1/2/1,0,0,0/2,-1,0,0/1,1/2,2/"},
    {"more rows claimed than present",
     "max/1/2/9/0/1,1,,/1,1,<=,3/", "1/3/1,1,0,0,0/1,1,1,-1,3/0,0,0,0,0/1,1/2,2/"},
    {"sign rows outside 1..n are ignored",
     "max/1/2/0/4/1,1,,/0,,/3,,/-1,<=,0/x,,/", "1/2/1,1,0,0/1,1/2,2/"},
    {"negative counts mean nothing to read", "max/1/-3/-2/-1/1,1,,/", "1/0/1,1/"},
    {"a huge variable count is cut to the widest row",
     "max/1/30000/1/0/1,2,,/1,1,<=,4/", "1/4/1,2,0,0,0,0/1,1,-1,4,0,0/1,1/2,2/3,3/4,4/"},
    {"huge row and sign-row counts are cut to the pieces present",
     "max/1/1/32767/99999/1,,/1,<=,1/", "1/2/1,0,0,0/1,1,-1,1/0,0,0,0/1,1/"},
};

// Reaching the comparison shows that the conversion ended normally; the exact text also pins how
// missing fields are filled, so a change in that handling shows up here.
TEST(Standardizer, MalformedStringsDoNotCrash) {
    for (const auto& c : kMalformed) {
        orv::Class_LP_BiaoZhunHua standardizer;
        standardizer.setString_in(c.checked);
        standardizer.Standard();
        EXPECT_EQ(standardizer.String_out(), c.standard) << c.name;
    }
}

}  // namespace
