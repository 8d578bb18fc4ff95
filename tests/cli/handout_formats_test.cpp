// The handout writers of orvessa-cli: the Markdown of the worked example to the character, the
// LaTeX's escaping and pivot boxes, records whose values are not decimal numbers, and --format.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "run_on_stdin.h"
#include "cli/handout_formats.h"
#include "common/text.h"

namespace {

using orv::cli::Handout;
using orv::cli::HandoutLines;
using orv::cli::HandoutTable;

using orv::test::RunResult;
using orv::test::runOn;

// Matches do not overlap, because the search resumes behind the whole match: "aaa" holds "aa"
// once. The part must not be empty, since an empty one is found again at the same place and the
// loop would not end.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The optimum is x1 = 4, x2 = 2 with z = 8 + 6 = 14, reached in three iterations, so four tableaux
// are written.
const std::string kProduction = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

// A record in the form an exact method writes: fractions and multiples of M as cell texts, an
// artificial column A3.
Handout exactRecord() {
    Handout handout;
    handout.model = "max z = x1 + x2\r\n";
    handout.accepted = true;
    // A reference, so that filling the record fills the handout that is returned.
    orv::RunRecord& record = handout.record;
    record.columns = 3;
    record.columnKinds = {orv::RunRecord::ColumnKind::User, orv::RunRecord::ColumnKind::User,
                          orv::RunRecord::ColumnKind::Artificial};
    record.columnCosts = {"-M", "1", "0"};
    record.matrix = {{"1", "3", "1"}};
    record.rhs = {"2"};
    orv::RunTableau first;
    // A row holds the basic variable's cost, its index, b and then the three coefficients: 0, 3, 2
    // reads as cost 0, column 3 (written A3, being artificial) and b = 2. The last row holds Cj-Zj
    // and is not counted in rows, which is why rows is 1 for two lines of cells.
    first.writtenCells = {{"0", "3", "2", "47/20", "3", "1"}, {"0", "0", "0", "3-2M", "-M", "0"}};
    first.rows = 1;
    first.columns = 3;
    first.costs = record.columnCosts;
    first.phase = 1;
    // A pivot is written as column, row, both counted from 1. Here it is the cell 47/20, so X1
    // enters and A3 leaves.
    first.pivot = "1,1";
    // The copy keeps the sizes and costs. Its first row is the old one divided by the pivot 47/20:
    // 2 becomes 40/47, 3 becomes 60/47 and 1 becomes 20/47, and the basis index changes from 3 to
    // 1.
    orv::RunTableau second = first;
    second.writtenCells = {{"1", "1", "40/47", "1", "60/47", "20/47"}, {"0", "0", "0", "0", "1/2", "-M"}};
    second.phase = 2;
    // The last tableau has no pivot, so the writers must box nothing in it.
    second.pivot.clear();
    record.tableaux = {first, second};
    record.summary = "目标函数值：40/47\r\n";
    return handout;
}

TEST(HandoutMarkdown, WorkedExampleToTheCharacter) {
    const auto result = runOn(kProduction, {"--format", "markdown"});
    EXPECT_EQ(result.status, orv::cli::kOptimum);
    // The run can be followed by hand. X2 has the largest Cj-Zj, 3, and the ratios 8/2 = 4 and
    // 12/4 = 3 make X5 leave. Then X1 enters at ratio 2/1 against 16/4, and X5 comes back at 8/2
    // against 3/0.25. Cells are rounded to two decimals in the last tableau: -0.125 is written as
    // -0.13. Comparing the whole text also pins the blank lines and the trailing spaces a search
    // for fragments would miss.
    EXPECT_EQ(result.out,
        "# 单纯形法解题步骤\n"
        "\n"
        "## 模型\n"
        "\n"
        "```text\n"
        "max z = 2x1 + 3x2\n"
        "when\n"
        "x1 + 2x2 <= 8\n"
        "4x1 <= 16\n"
        "4x2 <= 12\n"
        "```\n"
        "\n"
        "## 标准化方程\n"
        "\n"
        "```text\n"
        "Max Z = 2X1 + 3X2\n"
        "X1 + 2X2 + X3 = 8\n"
        "4X1 + X4 = 16\n"
        "4X2 + X5 = 12\n"
        "```\n"
        "\n"
        "### 单纯形表：0\n"
        "\n"
        "| CB | 基 | b | X1 | X2 | X3 | X4 | X5 |\n"
        "| :-: | :-: | :-: | :-: | :-: | :-: | :-: | :-: |\n"
        "|  | Cj-> |  | 2 | 3 | 0 | 0 | 0 |\n"
        "| 0 | X3 | 8 | 1 | 2 | 1 | 0 | 0 |\n"
        "| 0 | X4 | 16 | 4 | 0 | 0 | 1 | 0 |\n"
        "| 0 | X5 | 12 | 0 | **[4]** | 0 | 0 | 1 |\n"
        "|  | Cj-Zj |  | 2 | 3 | 0 | 0 | 0 |\n"
        "\n"
        "主元 **[4]**：X2 进基，X5 出基。\n"
        "\n"
        "### 单纯形表：1\n"
        "\n"
        "| CB | 基 | b | X1 | X2 | X3 | X4 | X5 |\n"
        "| :-: | :-: | :-: | :-: | :-: | :-: | :-: | :-: |\n"
        "|  | Cj-> |  | 2 | 3 | 0 | 0 | 0 |\n"
        "| 0 | X3 | 2 | **[1]** | 0 | 1 | 0 | -0.5 |\n"
        "| 0 | X4 | 16 | 4 | 0 | 0 | 1 | 0 |\n"
        "| 3 | X2 | 3 | 0 | 1 | 0 | 0 | 0.25 |\n"
        "|  | Cj-Zj |  | 2 | 0 | 0 | 0 | -0.75 |\n"
        "\n"
        "主元 **[1]**：X1 进基，X3 出基。\n"
        "\n"
        "### 单纯形表：2\n"
        "\n"
        "| CB | 基 | b | X1 | X2 | X3 | X4 | X5 |\n"
        "| :-: | :-: | :-: | :-: | :-: | :-: | :-: | :-: |\n"
        "|  | Cj-> |  | 2 | 3 | 0 | 0 | 0 |\n"
        "| 2 | X1 | 2 | 1 | 0 | 1 | 0 | -0.5 |\n"
        "| 0 | X4 | 8 | 0 | 0 | -4 | 1 | **[2]** |\n"
        "| 3 | X2 | 3 | 0 | 1 | 0 | 0 | 0.25 |\n"
        "|  | Cj-Zj |  | 0 | 0 | -2 | 0 | 0.25 |\n"
        "\n"
        "主元 **[2]**：X5 进基，X4 出基。\n"
        "\n"
        "### 单纯形表：3\n"
        "\n"
        "| CB | 基 | b | X1 | X2 | X3 | X4 | X5 |\n"
        "| :-: | :-: | :-: | :-: | :-: | :-: | :-: | :-: |\n"
        "|  | Cj-> |  | 2 | 3 | 0 | 0 | 0 |\n"
        "| 2 | X1 | 4 | 1 | 0 | 0 | 0.25 | 0 |\n"
        "| 0 | X5 | 4 | 0 | 0 | -2 | 0.5 | 1 |\n"
        "| 3 | X2 | 2 | 0 | 1 | 0.5 | -0.13 | 0 |\n"
        "|  | Cj-Zj |  | 0 | 0 | -1.5 | -0.13 | 0 |\n"
        "\n"
        "## 结果\n"
        "\n"
        "- 问题性质：max\n"
        "- 变量个数：2\n"
        "- 无约束变量个数：0\n"
        "- 约束方程个数：3\n"
        "- 迭代次数： 3\n"
        "- 变量值：  4,2,\n"
        "- 目标函数值：14\n");
}

TEST(HandoutMarkdown, RejectedModelShowsTheModelAndItsMessageOnly) {
    const auto result = runOn("max z = x1 + x2\r\nwhen\r\nx1 <= 4\r\n```\r\n", {"--format", "markdown", "--verbatim"});
    EXPECT_EQ(result.status, orv::cli::kRejected);
    // The model holds a fence of three backticks: the block must use a longer one.
    EXPECT_NE(result.out.find("````text\nmax z = x1 + x2\nwhen\nx1 <= 4\n```\n````\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("## 消息\n\n- KAVEL："), std::string::npos) << result.out;
    // Neither the standard form nor a tableau exists for a model that was not accepted, so their
    // headings must be missing altogether instead of standing over nothing.
    EXPECT_EQ(result.out.find("标准化方程"), std::string::npos);
    EXPECT_EQ(result.out.find("单纯形表"), std::string::npos);
}

// A rejected model in another encoding (GBK bytes, a lone byte above 127) is quoted as valid UTF-8
// by every writer: each byte that is no UTF-8 becomes one replacement character (LaTeX: "?").
TEST(HandoutWriters, BytesThatAreNoUtf8AreReplaced) {
    // The two bytes after the 4 are one character in GBK but no UTF-8 sequence, so they must
    // become two replacement characters; the lone \xff on its own line becomes one.
    const std::string model = "max z = x1 + x2\r\nwhen\r\nx1 <= 4 \xd6\xd0\r\n\xff\r\n";
    const auto markdown = runOn(model, {"--format", "markdown", "--verbatim"});
    const auto latex = runOn(model, {"--format", "latex", "--verbatim"});
    for (const auto* result : {&markdown, &latex}) {
        EXPECT_EQ(result->status, orv::cli::kRejected);
        // Decoding yields kInvalidCodePoint for a malformed sequence, so finding none shows that
        // the output as a whole is valid UTF-8, not just the quoted line.
        EXPECT_EQ(orv::decodeUtf8(result->out).find(orv::kInvalidCodePoint), std::u32string::npos);
    }
    EXPECT_NE(markdown.out.find("x1 <= 4 \xef\xbf\xbd\xef\xbf\xbd\n\xef\xbf\xbd\n"), std::string::npos) << markdown.out;
    // The literal is split before the 1 because a hex escape takes in as many hex digits as
    // follow: \xac1 would be read as a single escape. The valid character in front stays as it is
    // while the bar is escaped and the lone byte replaced.
    EXPECT_EQ(orv::cli::markdownEscaped("\xe7\xac\xac" "1|\x80"), "\xe7\xac\xac" "1\\|\xef\xbf\xbd");
}

TEST(HandoutLatex, EveryPivotBoxedInItsCell) {
    const auto result = runOn(kProduction, {"--format", "latex"});
    EXPECT_EQ(result.status, orv::cli::kOptimum);
    const std::string& tex = result.out;
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a test of the prefix.
    EXPECT_EQ(tex.rfind("\\documentclass", 0), 0u);
    EXPECT_NE(tex.find("\\usepackage{xeCJK}"), std::string::npos);
    EXPECT_NE(tex.find("WenQuanYi Micro Hei"), std::string::npos);
    // Three columns for cost, basis and b stand left of the bar and five for X1 to X5 right of it,
    // once for each of the four tableaux.
    EXPECT_EQ(count(tex, "\\begin{tabular}{ccc|ccccc}"), 4u);
    // Pivots 2,3 / 1,1 / 5,2: the cell and the sentence under the table; the last tableau none.
    EXPECT_NE(tex.find("0 & $X_{5}$ & 12 & 0 & \\fbox{4} & 0 & 0 & 1 \\\\"), std::string::npos);
    EXPECT_NE(tex.find("0 & $X_{3}$ & 2 & \\fbox{1} & 0 & 1 & 0 & $-$0.5 \\\\"), std::string::npos);
    EXPECT_NE(tex.find("0 & $X_{4}$ & 8 & 0 & 0 & $-$4 & 1 & \\fbox{2} \\\\"), std::string::npos);
    EXPECT_NE(tex.find("主元 \\fbox{4}：$X_{2}$ 进基，$X_{5}$ 出基。"), std::string::npos);
    // Three pivots, each boxed twice, make six. A seventh would mean a box in the last tableau.
    EXPECT_EQ(count(tex, "\\fbox"), 6u);
    EXPECT_NE(tex.find("$X_{1}$ $+$ 2$X_{2}$ $+$ $X_{3}$ = 8"), std::string::npos);
    EXPECT_NE(tex.find("目标函数值：14"), std::string::npos);
    // The model comes in with CR LF line ends, and none of its carriage returns may reach the
    // LaTeX source.
    EXPECT_EQ(tex.find('\r'), std::string::npos);
    EXPECT_TRUE(tex.ends_with("\\end{document}\n"));
}

TEST(HandoutLatex, SpecialCharactersPrintAsThemselves) {
    // A replacement must not be escaped again: the backslash turns into \textbackslash{} with its
    // own braces left alone, while the braces of the text around document are escaped. The empty
    // group in a-{}-b keeps TeX from joining two hyphens into a dash. A tab becomes a space, and a
    // control character or a malformed byte becomes a question mark; full-width characters pass
    // unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"plain x1 + 2", "plain x1 + 2"},
        {"\\end{document}", "\\textbackslash{}end\\{document\\}"},
        {"$&#%_^~", "\\$\\&\\#\\%\\_\\textasciicircum{}\\textasciitilde{}"},
        {"a--b", "a-{}-b"},
        {"x1 <= 4 >", "x1 \\textless{}= 4 \\textgreater{}"},
        {"`q'", "\\textasciigrave{}q\\textquotesingle{}"},
        {"tab\there", "tab here"},
        {"bell\x07", "bell?"},
        {"bad \xff byte", "bad ? byte"},
        {"基 ＋ 全角", "基 ＋ 全角"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(orv::cli::latexEscaped(text), escaped) << text;
}

TEST(HandoutMarkdown, MarkupCharactersAreEscaped) {
    EXPECT_EQ(orv::cli::markdownEscaped("a|b*c_d`e[f]g<h#i\\j"), "a\\|b\\*c\\_d\\`e\\[f\\]g\\<h\\#i\\\\j");
    // Hyphens, slashes and the closing angle bracket stay as they are, so the row label Cj-> and
    // values such as 3-2M remain readable in the source.
    EXPECT_EQ(orv::cli::markdownEscaped("Cj-> 3-2M 47/20"), "Cj-> 3-2M 47/20");
}

// Values are written as the texts they are: a fraction or "3-2M" is boxed like a decimal, a cost
// "-M" is not mistaken for zero, an artificial column is named A3, and each tableau its phase.
TEST(HandoutWriters, RecordOfFractionsAndBigM) {
    const Handout handout = exactRecord();
    const std::string tex = orv::cli::latexHandout(handout);
    EXPECT_NE(tex.find("0 & $A_{3}$ & 2 & \\fbox{47/20} & 3 & 1 \\\\"), std::string::npos) << tex;
    EXPECT_NE(tex.find(" & Cj-\\textgreater{} &  & $-$M & 1 & 0 \\\\"), std::string::npos) << tex;
    EXPECT_NE(tex.find("& 3$-$2M & $-$M & 0 \\\\"), std::string::npos) << tex;
    // The cost 1 is written as no figure before its variable, and the cost 0 drops A3 from the
    // objective, although A3 still appears in the equation below.
    EXPECT_NE(tex.find("Max Z = $-$M$X_{1}$ $+$ $X_{2}$"), std::string::npos) << tex;
    EXPECT_NE(tex.find("$X_{1}$ $+$ 3$X_{2}$ $+$ $A_{3}$ = 2"), std::string::npos) << tex;
    EXPECT_NE(tex.find("主元 \\fbox{47/20}：$X_{1}$ 进基，$A_{3}$ 出基。"), std::string::npos) << tex;
    EXPECT_NE(tex.find("\\subsection*{单纯形表：0（第一阶段）}"), std::string::npos) << tex;
    EXPECT_NE(tex.find("\\subsection*{单纯形表：1（第二阶段）}"), std::string::npos) << tex;
    // The first tableau's pivot gives one box in its cell and one in the sentence below; the
    // second tableau, whose pivot is empty, adds none.
    EXPECT_EQ(count(tex, "\\fbox"), 2u);

    const std::string md = orv::cli::markdownHandout(handout);
    EXPECT_NE(md.find("| 0 | A3 | 2 | **[47/20]** | 3 | 1 |\n"), std::string::npos) << md;
    EXPECT_NE(md.find("|  | Cj-Zj |  | 0 | 1/2 | -M |\n"), std::string::npos) << md;
    EXPECT_NE(md.find("Max Z = -MX1 + X2\nX1 + 3X2 + A3 = 2\n（A3 为人工变量）\n"), std::string::npos) << md;
    EXPECT_NE(md.find("### 单纯形表：1（第二阶段）\n"), std::string::npos) << md;

    // A coefficient of two parts is bracketed before its variable.
    Handout compound = exactRecord();
    // Both costs contain a sign after their first character, but only 1/2-M is a sum. The plus in
    // 1E+07 belongs to the exponent, so a check that merely looked for a sign would bracket it
    // wrongly.
    compound.record.columnCosts = {"1/2-M", "1E+07", "0"};
    EXPECT_NE(orv::cli::markdownHandout(compound).find("Max Z = (1/2-M)X1 + 1E+07X2\n"), std::string::npos);
}

// A pivot outside the tableau (a damaged record) boxes nothing instead of reading past it, and
// a short record leaves cells empty.
TEST(HandoutWriters, DamagedRecordsWriteWhatTheyHold) {
    // The tableau has three columns and one row. Column 4 and row 2 lie beyond it, row 2 being the
    // Cj-Zj line, which has cells but can hold no pivot. Zero and -1 lie before the first index,
    // and x is no pair of numbers.
    for (const char* pivot : {"4,1", "1,2", "0,1", "1,-1", "x"}) {
        Handout handout = exactRecord();
        handout.record.tableaux[0].pivot = pivot;
        EXPECT_EQ(count(orv::cli::latexHandout(handout), "\\fbox"), 0u) << pivot;
        EXPECT_EQ(count(orv::cli::markdownHandout(handout), "**["), 0u) << pivot;
    }
    Handout handout = exactRecord();
    // The sizes still say one row and three columns, so the writer must produce 3 + 3 = 6 empty
    // cells instead of reading cell texts that are gone.
    handout.record.tableaux[1].writtenCells.clear();
    EXPECT_NE(orv::cli::markdownHandout(handout).find("|  |  |  |  |  |  |\n"), std::string::npos);
}

// The exact methods' runs go through the same writers.
TEST(HandoutFormatOption, ExactMethodsWriteHandoutsToo) {
    const std::string model = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";
    const auto bigM = runOn(model, {"--method", "bigm", "--format", "markdown"});
    EXPECT_EQ(bigM.status, orv::cli::kOptimum);
    // Two variables, two surplus columns and two artificial ones make six, so the second line's
    // artificial variable is A6. Its row wins the ratio test for X2, 6/3 = 2 against 4/1 = 4,
    // which puts the box on the 3. The minimum is solved as a maximum, hence the cost -M.
    EXPECT_NE(bigM.out.find("| -M | A6 | 6 | 1 | **[3]** | 0 | -1 | 0 | 1 |\n"), std::string::npos) << bigM.out;
    const auto twoPhase = runOn(model, {"--method", "twophase", "--format", "latex"});
    EXPECT_EQ(twoPhase.status, orv::cli::kOptimum);
    EXPECT_NE(twoPhase.out.find("（第二阶段）"), std::string::npos);
    // The JSON has two spellings on the command line, and the choice of an exact method must not
    // make them differ.
    EXPECT_EQ(runOn(model, {"--method", "bigm", "--format", "json"}).out, runOn(model, {"--method", "bigm", "--json"}).out);
}

TEST(HandoutFormatOption, ExactRunsCarryTheDualProblem) {
    const std::string diet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";
    const std::string integer = kProduction + "int\r\nx1\r\nx2\r\n";
    struct Case {
        std::string model;
        std::vector<std::string> options;
        std::vector<std::string> parts;  // in this order; none: no 对偶问题 section at all
    };
    // The dual values can be checked by hand. For the production model y = (3/2, 1/8, 0) gives w =
    // 12 + 2 + 0 = 14, the optimum of the original; for the diet model y = (3/2, 1/2) gives 6 + 3
    // = 9, as x = (3, 1) does. In the fourth model x2 can grow without bound, so its dual has no
    // feasible point. The last two runs name no exact method and must have no such section.
    const std::vector<Case> cases{
        {kProduction, {"--method", "twophase", "--format", "markdown"},
         {"## 对偶问题", "min w = 8y1 + 16y2 + 12y3", "| 约束系数矩阵 A | 约束系数矩阵 Aᵀ（A的转置） |", "- y1 = 3/2",
          "强对偶定理", "互补松弛性", "## 结果"}},
        {kProduction, {"--method", "bigm", "--format", "latex"},
         {"\\subsection*{对偶问题}", "\\begin{tabular}{|l|l|}", "y2 = 1/8", "\\subsection*{结果}"}},
        {diet, {"--method", "dual", "--format", "markdown"}, {"## 对偶问题", "max w = 4y1 + 6y2", "- y2 = 1/2"}},
        {"max z = x1 + x2\r\nwhen\r\nx1 - x2 <= 1\r\nx1 <= 3\r\n", {"--method", "twophase", "--format", "markdown"},
         {"## 对偶问题", "对偶问题也没有最优解"}},
        {kProduction, {"--format", "markdown"}, {}},
        {integer, {"--format", "markdown"}, {}},
    };
    for (const Case& c : cases) {
        const std::string out = runOn(c.model, c.options).out;
        // The position is carried from one part to the next, so a part that occurs only before its
        // predecessor is not found. The assertion must stop the test there, as a failed search
        // leaves no position to go on from.
        std::size_t at = 0;
        for (const auto& part : c.parts) {
            at = out.find(part, at);
            ASSERT_NE(at, std::string::npos) << part << "\n" << out;
        }
        if (c.parts.empty()) {
            EXPECT_EQ(out.find("对偶问题"), std::string::npos) << out;
        }
    }
}

TEST(HandoutFormatOption, JsonIsASynonymAndBadChoicesAreUsageErrors) {
    EXPECT_EQ(runOn(kProduction, {"--json"}).out, runOn(kProduction, {"--format", "json"}).out);
    EXPECT_EQ(runOn(kProduction, {"--format", "text"}).out, runOn(kProduction, {}).out);
    EXPECT_EQ(runOn(kProduction, {"--format=latex"}).out, runOn(kProduction, {"--format", "latex"}).out);
    // An unknown format, a missing value and two formats that contradict each other. In the last
    // case neither option may silently win.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--format", "pdf"}, {"--format"}, {"--json", "--format", "latex"}}) {
        const auto result = runOn(kProduction, options);
        EXPECT_EQ(result.status, orv::cli::kUsageOrFile) << options.back();
        // A caller that redirects standard output to a file must not get half a document after a
        // usage error.
        EXPECT_TRUE(result.out.empty()) << options.back();
        EXPECT_NE(result.err.find("orvessa-cli: "), std::string::npos) << options.back();
    }
}

}  // namespace

// A handout of its own sections, as the goal, transportation and assignment handouts are: a short
// table row is filled with empty cells, a marked cell is boxed, the Markdown table starts with the
// row that heads it, and a flush-left block with no line is written only when asked for.
TEST(HandoutSections, TablesAndLinesInBothFormats) {
    Handout handout;
    handout.heading = "表";
    HandoutTable table;
    // The last row has two cells for three columns, so the writers must fill up the third. The
    // second value of a cell, true for the 3, marks it for the box.
    table.rows = {{{"Cj"}, {"1"}, {"-2"}}, {{"基"}, {"x1"}, {"x2"}}, {{"s1"}, {"3", true}}};
    table.text.minusSigns = true;
    // Rows are counted from 0 here: rules follow the basis row and the s1 row. The rule above the
    // table comes without being listed.
    table.rulesAfter = {1, 2};
    // Markdown needs a heading row first, so row 1 moves above row 0 there, while LaTeX keeps the
    // order given.
    table.markdownHeading = 1;
    orv::cli::addSection(handout, "一").blocks.emplace_back(table);
    // The 3 is the heading's level and shows in Markdown as ###; LaTeX writes the same
    // \subsection* for both levels. The flag asks for the flush-left block although it has no
    // lines, which section 三 leaves out.
    orv::cli::addSection(handout, "二", 3).blocks.emplace_back(HandoutLines{.blockWhenEmpty = true});
    orv::cli::addSection(handout, "三").blocks.emplace_back(HandoutLines{});

    const std::string latex = orv::cli::latexHandout(handout);
    EXPECT_NE(latex.find("\\begin{tabular}{c|cc}\n\\hline\nCj & 1 & $-$2 \\\\\n基 & x1 & x2 \\\\\n\\hline\n"
                         "s1 & \\fbox{3} &  \\\\\n\\hline\n\\end{tabular}"),
              std::string::npos)
        << latex;
    EXPECT_NE(latex.find("\\subsection*{二}\n\\begin{flushleft}\n\\end{flushleft}\n\n\\subsection*{三}\n\n\\end{document}"),
              std::string::npos)
        << latex;
    // The minus sign stays a plain hyphen here, unlike in LaTeX. The requested empty block leaves
    // one extra blank line before section 三, and the unrequested one leaves nothing.
    EXPECT_EQ(orv::cli::markdownHandout(handout),
              "# 表\n\n## 一\n\n| 基 | x1 | x2 |\n| :-: | :-: | :-: |\n| Cj | 1 | -2 |\n| s1 | **[3]** |  |\n"
              "\n### 二\n\n\n## 三\n\n");
}
