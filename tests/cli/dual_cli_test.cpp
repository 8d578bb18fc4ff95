/*
 * Runs the CLI on small linear models and checks the dual simplex method, the printing of a
 * model's dual and the re-optimization after one change to a solved model. Two shared models feed
 * most cases: one whose start the dual method refuses and one it can solve. Each test passes a
 * model and options through runOn, then compares the exit status with the JSON or text output. A
 * what-if change needs a finished optimal run to start from, so the cases separate changes refused
 * beforehand from those that fail after solving.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "common/text.h"
#include "run_on_stdin.h"

namespace {

using orv::test::runOn;

const std::string kProduction = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";
const std::string kTextbook = "min z = 2x1 + 3x2 + 4x3\r\nwhen\r\nx1 + 2x2 + x3 >= 3\r\n2x1 - x2 + 3x3 >= 4\r\n";

TEST(CliDualMethod, JsonHasTheThetaRows) {
    const auto r = runOn(kTextbook, {"--json", "--method", "dual"});
    EXPECT_EQ(r.status, orv::cli::kOptimum);
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["method"], "dual");
    EXPECT_EQ(json["z_exact"], "28/5");
    EXPECT_EQ(json["tableaux"][0]["dual_row"], 2);
    // With both rows negated, row 2 has the most negative right side, -4, and leaves. Its ratios
    // are -2 / -2 = 1 for x1 and -4 / -3 = 4/3 for x3; columns without a negative entry in that
    // row get a dash. The smallest ratio, 1, brings in x1.
    EXPECT_EQ(json["tableaux"][0]["dual_theta"], (nlohmann::json{"1", "—", "4/3", "—", "—"}));
    // The third tableau is the optimum, where no row leaves and so there are no ratios.
    EXPECT_EQ(json["tableaux"][2]["dual_theta"], nlohmann::json::array());
    // A start that is not dual feasible is a run error with its reason.
    const auto refused = runOn(kProduction, {"--json", "--method", "dual"});
    EXPECT_EQ(refused.status, orv::cli::kRunError);
    EXPECT_NE(nlohmann::json::parse(refused.out)["error"].get<std::string>().find("不是对偶可行的基"), std::string::npos);
    EXPECT_EQ(runOn(kTextbook, {"--method", "dual", "--check-pivots", "1,2"}).status, orv::cli::kUsageOrFile);
}

TEST(CliDual, PrintsTheDualModelText) {
    // The production dual reads the primal by columns: x1 has coefficients 1, 4, 0 and cost 2,
    // which gives x1 + 4x2 >= 2. Plain text ends its lines with "\n", while the JSON string keeps
    // "\r\n".
    const struct {
        const char* name;
        std::string model;
        std::vector<std::string> options;
        int status;
        std::string out;
    } cases[] = {
        {"text", kProduction, {"--dual"}, orv::cli::kOptimum, "min z = 8x1 + 16x2 + 12x3\nwhen\nx1 + 4x2 >= 2\n2x1 + 4x3 >= 3\n"},
        {"json", kProduction, {"--dual", "--json"}, orv::cli::kOptimum,
         "{\n  \"messages\": [],\n  \"dual\": \"min z = 8x1 + 16x2 + 12x3\\r\\nwhen\\r\\nx1 + 4x2 >= 2\\r\\n2x1 + 4x3 >= 3\\r\\n\",\n"
         "  \"problem\": \"\"\n}\n"},
        {"one line", "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 4\r\nbut\r\nx2\r\n", {"--dual"}, orv::cli::kRunError,
         "原问题只有1个约束条件，对偶问题只有1个变量；模型写法要求目标函数中至少有2个变量，对偶问题无法写成模型文本\n"},
        {"rejected", "max z = x1\r\nwhen\r\nx1 <= 4\r\nx1 >= 1\r\n", {"--dual"}, orv::cli::kRejected, "KAVEL：目标函数表达式错误！\n"},
    };
    for (const auto& c : cases) {
        const auto r = runOn(c.model, c.options);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
    }
}

TEST(CliWhatIf, EachKindOfChange) {
    // The production model's optimum (4, 2), z = 14, changed one way at a time.
    const struct {
        const char* change;
        // Whether the old optimal basis stays optimal. The basis is x1, x2 and the third slack:
        // b2=10 gives them 5/2, 11/4 and 1, all nonnegative, so it is kept; b3=4 makes the slack 4
        // - 8 = -4, so it is not.
        bool kept;
        const char* outcome;
        // Null when the change leaves no optimum; the loop then expects kRunError and a JSON null.
        const char* z;
        const char* method;
        // Counts the starting tableau, so 1 means no pivot was made. That happens when the basis
        // is kept, but also for x1 + x2 >= 7, which is found infeasible at once because x1 + x2
        // cannot exceed 6.
        std::size_t tableaux;
    } cases[] = {
        {"b2=10", true, "optimal", "53/4", "dual", 1},
        {"b3 = 4", false, "optimal", "11", "dual", 2},
        {"C1=3", true, "optimal", "18", "dual", 1},
        {"c2=8", false, "optimal", "28", "primal", 2},
        {"row: x1 + x2 <= 5", false, "optimal", "13", "dual", 2},
        {"row: x1 + x2 >= 7", false, "infeasible", nullptr, "dual", 1},
        {"var: 4, 1, 2, 1", false, "optimal", "32", "primal", 2},
    };
    for (const auto& c : cases) {
        const auto r = runOn(kProduction, {"--json", "--method", "twophase", "--what-if", c.change});
        EXPECT_EQ(r.status, c.z ? orv::cli::kOptimum : orv::cli::kRunError) << c.change;
        const auto w = nlohmann::json::parse(r.out)["what_if"];
        EXPECT_EQ(w["change"], c.change);
        EXPECT_EQ(w["basis_kept"], c.kept) << c.change;
        EXPECT_EQ(w["outcome"], c.outcome) << c.change;
        // Both branches build a json value, so a null pointer is never read as a string.
        EXPECT_EQ(w["z_exact"], c.z ? nlohmann::json(c.z) : nlohmann::json(nullptr)) << c.change;
        EXPECT_EQ(w["method"], c.method) << c.change;
        EXPECT_EQ(w["tableaux"].size(), c.tableaux) << c.change;
    }
    const auto values = nlohmann::json::parse(runOn(kProduction, {"--json", "--method", "bigm", "--what-if", "var: 4, 1, 2, 1"}).out);
    // The new variable has cost 4 and column 1, 2, 1. At the old optimum it is worth 4 - (3/2 +
    // 2/8) = 9/4 per unit, so it enters, and at 8 it uses up the first two rows and drives x1 and
    // x2 to zero.
    EXPECT_EQ(values["what_if"]["values_exact"], (nlohmann::json{"0", "0", "8"}));
    // The dual simplex method cannot start on this model: there is no final tableau to change,
    // and the run ends as it does without the change.
    const auto refused = runOn(kProduction, {"--json", "--method", "dual", "--what-if", "b3=4"});
    EXPECT_EQ(refused.status, orv::cli::kRunError);
    const auto dual = nlohmann::json::parse(refused.out);
    EXPECT_EQ(dual["outcome"], "error");
    EXPECT_EQ(dual["what_if"]["outcome"], "error");
    EXPECT_EQ(dual["what_if"]["problem"],
              "原问题没有得到最优解（初始单纯形表中X1、X2的检验数大于0，不是对偶可行的基，不能用对偶单纯形法求解；"
              "请改用大M法（精确分数）或两阶段法（精确分数）求解），不能从最终表做参数变化后的再优化");
}

// A change that is no change of the model is refused before anything is solved; one that the
// final tableau cannot take is told after the run.
TEST(CliWhatIf, ChangesThatCannotBeMade) {
    // The ranges follow from the production model's 3 constraints and 2 variables; a new variable
    // therefore needs 1 + 3 = 4 numbers. Each reason is a fragment searched for in the message.
    // The position 12 reported for y2 counts from the start of the whole change text, "row:" and
    // both spaces included.
    const struct {
        const char* change;
        const char* reason;
    } malformed[] = {
        {"b4=1", "约束的序号应在1到3之间"},
        {"c0=1", "变量的序号应在1到2之间"},
        {"b2=ten", "写法应为b序号=新值，例如b2=10"},
        {"b2=1e5", "写法应为b序号=新值，例如b2=10"},
        {"x=1", "参数变化的写法：b2=10"},
        {"", "参数变化的写法：b2=10"},
        {"b2=\xff", "写法应为b序号=新值"},
        {"var: 4, 1", "新变量应写出价值系数和每个约束中的系数，共4个数，例如var: 4, 1, 2"},
        {"row: x1 + x5 <= 3", "新约束写法有误（变量只能是x1到x2，右边只写一个数）"},
        {"row: x1 + x2 < 3", "新约束写法有误（应有一个<=、>=或=，两边都不能空）"},
        {"row:  x1 + y2 <= 3", "新约束写法有误（第12个字符不能用在约束中）"},
        {"row: x1 + x1 <= 3", "新约束写法有误（同一个变量写了两次）"},
    };
    for (const auto& c : malformed) {
        const auto r = runOn(kProduction, {"--json", "--method", "twophase", "--what-if", c.change});
        EXPECT_EQ(r.status, orv::cli::kUsageOrFile) << c.change;
        EXPECT_EQ(r.out, "") << c.change;
        EXPECT_NE(r.err.find("is no change of this model: " + std::string(c.reason)), std::string::npos) << r.err;
        // The byte "\xff" cannot occur in UTF-8, so that case checks that a bad argument does not
        // leave invalid text in the message.
        EXPECT_EQ(orv::validUtf8(r.err), r.err) << c.change;
    }
    // x2 can grow without limit here, so the well-formed change b1=2 gets past the argument check
    // and fails only once the run has ended without an optimum.
    const auto r = runOn("max z = x1 + x2\r\nwhen\r\nx1 - x2 <= 1\r\nx1 <= 3\r\n", {"--json", "--method", "twophase", "--what-if", "b1=2"});
    EXPECT_EQ(r.status, orv::cli::kRunError);
    const auto w = nlohmann::json::parse(r.out)["what_if"];
    EXPECT_EQ(w["outcome"], "error");
    EXPECT_EQ(w["problem"], "原问题没有得到最优解（无界解），不能从最终表做参数变化后的再优化");
    EXPECT_EQ(runOn(kProduction, {"--what-if", "b1=3"}).status, orv::cli::kUsageOrFile);
}

TEST(CliWhatIf, TextShowsEveryTableauAndTheNewOptimum) {
    const auto r = runOn(kProduction, {"--method", "twophase", "--what-if", "b3=4"});
    const auto from = r.out.find("参数变化：b3=4\n");
    // Must stop the test on failure, because substr would throw if given npos.
    ASSERT_NE(from, std::string::npos);
    const std::string part = r.out.substr(from);
    EXPECT_NE(part.find("b列中出现负数，当前基不再可行；但检验数都不大于0（对偶可行），用对偶单纯形法继续迭代。"), std::string::npos);
    EXPECT_NE(part.find("再优化单纯形表：1"), std::string::npos);
    // The third slack's row reads -2 under x3 and 1/2 under x4, with right side -4. Only x3 has a
    // negative entry, so the one ratio is (-3/2) / (-2) = 3/4, and the pivot leads to x = (4, 1).
    EXPECT_NE(part.find("        θ     |  —   —   3/4     —   —\n"), std::string::npos);
    EXPECT_NE(part.find("变量值：  4,1,\n目标函数值：11\n"), std::string::npos);
}

}  // namespace
