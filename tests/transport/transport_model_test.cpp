/*
 * Checks how text becomes a transportation model: what the parser accepts, which fault it reports
 * and where, how large a table may be, and how the detector tells a table from a linear model. A
 * parse result is read through its model when the text is good and through its fault otherwise.
 * The expected places are written out by hand, so a change in how lines or characters are counted
 * shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "transport/transport_model.h"

namespace {

using orv::transport::FaultId;
using orv::transport::isTransportText;
using orv::transport::parseTransport;

TEST(TransportModel, ReadsTheTableAsTyped) {
    // Loose typing on purpose: blank lines before and between, capitals and blanks round the
    // direction, a tab between cells, ".5" without a leading digit and a bar with no blank after
    // it.
    const auto parsed = parseTransport("\r\n MAX \r\n3 M 2.5 | 7\r\n-1\t9 .5 |4\r\n\r\n5 6 0\r\n");
    // The message is streamed only when the assertion fails, which is when a fault is there to be
    // read.
    ASSERT_TRUE(parsed.model) << parsed.fault->message;
    const auto& m = *parsed.model;
    EXPECT_TRUE(m.maximize);
    ASSERT_EQ(m.sources(), 2);
    ASSERT_EQ(m.destinations(), 3);
    EXPECT_EQ(m.costs[0][2], orv::exact::Rational(5, 2));
    // A route marked M is kept as a flag beside the costs, so an ordinary cost next to it has the
    // flag off.
    EXPECT_TRUE(m.forbidden[0][1]);
    EXPECT_FALSE(m.forbidden[0][0]);
    EXPECT_EQ(m.costs[1][0], -1);
    EXPECT_EQ(m.costs[1][2], orv::exact::Rational(1, 2));
    EXPECT_EQ(m.supply[1], 4);
    // A demand of 0 is accepted; the fault table below turns down negative ones.
    EXPECT_EQ(m.demand[2], 0);
}

// Each fault names the raw line (blank lines counted) and the character where the cursor goes.
TEST(TransportModel, FaultsNameTheirPlace) {
    struct Case {
        const char* name;
        std::string text;
        FaultId id;
        // Counted from 1, as is the column. A 0 means there is no such place: empty input has
        // neither, and too few lines names a line without a character.
        int line;
        int column;
        std::string message;
    };
    const Case cases[] = {
        {"nothing", "  \r\n ", FaultId::Empty, 0, 0, "没有数据呀！"},
        {"Chinese character", "min\r\n1 2 | 3\r\n1 ２", FaultId::IllegalCharacter, 3, 3, "第3行第3列含有非法字符！"},
        {"lone CR", "min\r1 | 2\r\n2", FaultId::IllegalCharacter, 1, 4, "第1行第4列含有非法字符！"},
        {"direction", "\r\nminimize\r\n1 | 2\r\n2", FaultId::Direction, 2, 1, "第2行应当只写min（求最小运费）或max（求最大利润）！"},
        {"too few lines", "min\r\n\r\n1 | 2\r\n", FaultId::TooFew, 3, 0, "数据太少呀！第3行之后没有数据了：至少要有min或max、一个产地行和销量行。"},
        {"no bar", "min\r\n1 2 3\r\n1 | 2\r\n2 1", FaultId::NoBar, 2, 6, "第2行没有“|”：产地行写各运价，再写“|”和产量！"},
        {"two bars", "min\r\n1 2 | 3 | 4\r\n1 1", FaultId::TwoBars, 2, 9, "第2行第9列：一行只能有一个“|”！"},
        {"no costs", "min\r\n  | 3\r\n1", FaultId::NoCosts, 2, 3, "第2行“|”前面没有运价！"},
        {"no supply", "min\r\n1 2 |  \r\n1 1", FaultId::NoSupply, 2, 8, "第2行“|”后面没有产量！"},
        {"two supplies", "min\r\n1 2 | 3 4\r\n1 1", FaultId::TwoSupplies, 2, 9, "第2行第9列：“|”后面只能有一个产量！"},
        {"bad cost", "min\r\n1 x2 | 3\r\n1 1", FaultId::BadNumber, 2, 3, "第2行第3列的“x2”不是数，也不是M！"},
        {"two points", "min\r\n1 2 | 3\r\n1 1.2.3", FaultId::BadNumber, 3, 3, "第3行第3列的“1.2.3”不是数！"},
        {"M supply", "min\r\n1 2 | M\r\n1 1", FaultId::MNotAllowed, 2, 7, "第2行第7列：产量不能是M，M只用来标出不能走的路线！"},
        {"negative demand", "min\r\n1 2 | 3\r\n-1 1", FaultId::Negative, 3, 1, "第3行第1列：销量不能是负数！"},
        {"rows differ", "min\r\n1 2 | 3\r\n\r\n1 2 3 | 3\r\n1 1", FaultId::RowLength, 4, 7,
         "第4行有3个运价，而第2行有2个，每个产地行的运价个数应当相同！"},
        {"bar in demands", "min\r\n1 2 | 3\r\n1 1 | 2", FaultId::BarInDemand, 3, 5, "第3行第5列：最后一行写各销地的销量，不能有“|”！"},
        {"too many demands", "min\r\n1 2 | 3\r\n1 1 1", FaultId::DemandCount, 3, 5, "第3行有3个销量，应当有2个，与每行的运价个数相同！"},
        {"too few demands", "min\r\n1 2 | 3\r\n1", FaultId::DemandCount, 3, 2, "第3行有1个销量，应当有2个，与每行的运价个数相同！"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseTransport(c.text);
        // Fatal because the lines below dereference the fault.
        ASSERT_TRUE(parsed.fault) << c.name;
        EXPECT_EQ(parsed.fault->id, c.id) << c.name;
        EXPECT_EQ(parsed.fault->line, c.line) << c.name;
        EXPECT_EQ(parsed.fault->column, c.column) << c.name;
        EXPECT_EQ(parsed.fault->message, c.message) << c.name;
    }
}

TEST(TransportModel, LimitsTheNumberOfLines) {
    using orv::transport::kMostLines;
    // Builds a table with 1 in each cell; table(1, 2) is "min", "1 1 | 1" and "1 1 ". Supply and
    // demand need not balance, since the parser takes such tables and the solver adds the dummy
    // line.
    const auto table = [](int sources, int destinations) {
        std::string text = "min\r\n";
        std::string costs;
        for (int j = 0; j < destinations; ++j) costs += "1 ";
        for (int i = 0; i < sources; ++i) text += costs + "| 1\r\n";
        for (int j = 0; j < destinations; ++j) text += "1 ";
        return text;
    };
    // One line over the limit in each direction in turn, so each bound is tested by itself.
    EXPECT_EQ(parseTransport(table(1, kMostLines + 1)).fault->id, FaultId::TooLarge);
    EXPECT_EQ(parseTransport(table(kMostLines + 1, 1)).fault->id, FaultId::TooLarge);
    EXPECT_EQ(parseTransport(table(kMostLines + 1, 1)).fault->message, "运输问题最多40个产地和40个销地！");
    // Exactly 40 by 40 must still be read: the limit itself is allowed.
    EXPECT_TRUE(parseTransport(table(kMostLines, kMostLines)).model);
}

TEST(TransportModel, DetectorTellsTablesFromLinearModels) {
    // A bar after the first line is needed but not enough: the fourth text has one and still
    // counts as a linear model.
    const struct {
        const char* text;
        bool table;
    } cases[] = {
        {"min\r\n3 11 | 7\r\n3 4", true},
        {"\r\nMax\r\n1|2\r\n2", true},
        {"minimize\r\n1 | 2\r\n2", true},  // a table with a fault in its first line
        {"max z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 <= 4 | 5", false},
        {"max z = 2x1 + 3x2\r\nwhen\r\nx1 <= 4", false},
        {"min | 3\r\n4", false},  // the only bar is on the first line
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isTransportText(c.text), c.table) << c.text;
}

}  // namespace
