/*
 * Changes one thing in a solved linear model and carries on from its final tableau instead of
 * solving afresh. The typed change is parsed against the model, the base model is solved exactly,
 * and the tableau of its final basis is rebuilt with the basis inverse. The change is applied to
 * that tableau, and the signs of the reduced costs and of b then decide between the primal and the
 * dual simplex method. Along the way the record collects the changed standard form, the tableaux
 * and the sentences explaining each step. Rows may be stored negated and variables negated or
 * split, so every user number is converted before it enters the tableau.
 */
#include "dual/what_if.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "dual/dual_model.h"
#include "exact/dual_simplex.h"
#include "exact/optimum_checks.h"

namespace orv::dual {

namespace {

constexpr ChangeForm kChangeForms[] = {
    {ChangeKind::RightSide, "改变约束的右端项", "b1=", "例如 b2=10：第2个约束的右端改为10。"},
    {ChangeKind::Cost, "改变变量的价值系数", "c1=", "例如 c1=3：x1的价值系数改为3。"},
    {ChangeKind::Row, "增加一个约束", "row: ", "例如 row: x1 + x2 <= 5，写法与模型中的约束行相同。"},
    {ChangeKind::Variable, "增加一个变量", "var: ", "例如 var: 4, 1, 2：新变量的价值系数4，然后是它在各约束中的系数。"},
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it.
std::span<const ChangeForm> changeForms() { return kChangeForms; }
namespace {

using exact::ExactTableau;
using exact::fractionText;
using ColumnKind = RunRecord::ColumnKind;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

std::string lowerWithoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' || c == '\t') continue;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which the bytes of Chinese text can be where char is signed.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// A plain decimal number: an optional sign, digits with at most one ".".
std::optional<Rational> plainNumber(const std::string& text) {
    // Only a leading sign is skipped. "-.5" and "3." pass, while "-", ".", "1/2" and "1e3" are
    // refused, the first two because no digit was seen.
    std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) digits = true;
        else if (text[i] == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return exact::decimalValue(text);
}

std::optional<int> plainIndex(const std::string& text) {
    // At most four digits are accepted, so std::stoi can neither throw nor overflow. Zero still
    // passes here; the caller checks the range.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(text);
}

std::string firstLine(const std::string& text) {
    for (const auto& line : splitKeepEmpty(text, "\r\n")) {
        if (!trimBlanks(line).empty()) return std::string(trimBlanks(line));
    }
    return {};
}

std::string vectorText(const std::vector<Rational>& values) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + fractionText(values[i]);
    return text + ")";
}

// Multiplies the inverse by a column. With rows (1, 0) and (-1, 1) and v = (10, 6) the result is
// (10, -4). Zero entries of v are skipped to spare exact arithmetic.
std::vector<Rational> times(const std::vector<std::vector<Rational>>& inverse, const std::vector<Rational>& v) {
    std::vector<Rational> out(inverse.size());
    for (std::size_t r = 0; r < inverse.size(); ++r) {
        for (std::size_t s = 0; s < v.size() && s < inverse[r].size(); ++s) {
            if (sgn(v[s]) != 0) out[r] += inverse[r][s] * v[s];
        }
    }
    return out;
}

// The standard form that hands a tableau to the primal simplex method.
exact::ExactStandardForm formOfTableau(const ExactTableau& t) {
    exact::ExactStandardForm form;
    form.a = t.a;
    form.b = t.b;
    form.c = t.c;
    form.kinds = t.kinds;
    form.partner = t.partner;
    form.partner.resize(t.c.size(), -1);
    form.startBasis = t.basis;
    // Setting the first artificial index to the column count declares that the tableau has no
    // artificial columns: its current basis is the starting basis. The map and flip are left
    // unset, so results have to be turned back into user variables with the caller's own map.
    form.firstArtificial = t.columns();
    return form;
}

bool atOptimum(Outcome outcome) { return outcome == Outcome::Optimal || outcome == Outcome::Multiple; }

// The user's variables of the changed model from a final basis and its b.
void fillSolution(RunRecord& record, const std::vector<exact::VariableMap>& map, const std::vector<Rational>& costs,
                  const std::vector<int>& basis, const std::vector<Rational>& b, int columns) {
    std::vector<Rational> x(at(columns), Rational(0));
    // Nonbasic columns keep the value 0 and each basic column takes the b of its row. The map and
    // the user's costs then turn these into the user's variables and z.
    for (std::size_t i = 0; i < basis.size(); ++i) x[at(basis[i])] = b[i];
    Rational z = 0;
    record.values = exact::userValueTexts(map, costs, x, &z);
    record.z = fractionText(z);
}

// At an optimum the changed model's last tableau calls unique: its optimal face decides.
void decideUniqueness(RunRecord& record, const ExactTableau& final, const std::vector<exact::VariableMap>& map,
                      const std::vector<Rational>& costs, const exact::ExactOptions& options) {
    if (record.outcome != Outcome::Optimal) return;
    int column = -1;
    // An empty answer means that the optimal face is a single point, so the outcome stays unique.
    // Otherwise the other point is recorded as a second optimum, with its column numbered from 1,
    // or 0 when there is no nonbasic column to name.
    const std::vector<Rational> other = exact::otherPointOfFace(exact::faceOfTableau(final), options, column);
    if (other.empty()) return;
    record.outcome = Outcome::Multiple;
    record.outcomeColumn = column >= 0 && !final.isBasic(column) ? column + 1 : 0;
    record.otherOptimum = exact::userValueTexts(map, costs, other);
}

void setColumns(RunRecord& record, const ExactTableau& t) {
    record.columns = t.columns();
    record.columnKinds = t.kinds;
    record.columnCosts.clear();
    for (const auto& c : t.c) record.columnCosts.push_back(fractionText(c));
}

std::string basisNames(const RunRecord& record, const ExactTableau& t) {
    std::string names;
    for (const int j : t.basis) names += (names.empty() ? "" : "、") + columnName(record, j + 1);
    return names;
}

// The changed model's standard form, as the record's first page shows it: the form's rows
// without the artificial columns, widened to the tableau's columns, and the change made.
void setStandardForm(RunRecord& r, const exact::ExactStandardForm& form, const ExactTableau& t, const Change& change) {
    // The tableau must already have its final width when this is called: the extra columns of an
    // added variable or of new slacks come from its column count.
    const std::size_t columns = at(t.columns());
    const std::size_t real = at(form.firstArtificial);
    std::vector<std::vector<Rational>> rows;
    std::vector<Rational> rhs = form.b;
    for (std::size_t i = 0; i < form.a.size(); ++i) {
        std::vector<Rational> row(form.a[i].begin(), form.a[i].begin() + static_cast<std::ptrdiff_t>(real));
        row.resize(columns, Rational(0));
        if (change.kind == ChangeKind::Variable && i < change.coefficients.size()) {
            // An added variable is the last column of the tableau. Its coefficient takes the sign
            // of the stored row: a typed 2 in a negated row is written as -2.
            row.back() = change.coefficients[i] * form.flip[i];
        }
        rows.push_back(std::move(row));
    }
    r.relations = form.relations;
    if (change.kind == ChangeKind::RightSide) rhs[at(change.index - 1)] = change.value * form.flip[at(change.index - 1)];
    if (change.kind == ChangeKind::Row) {
        std::vector<Rational> line(columns, Rational(0));
        for (std::size_t k = 0; k < form.map.size() && k < change.coefficients.size(); ++k) {
            // A negated variable enters with the opposite sign, and a split one occupies two
            // neighbouring columns with opposite coefficients: 3 times a free variable becomes 3
            // and -3.
            const Rational a = form.map[k].negated ? Rational(-change.coefficients[k]) : change.coefficients[k];
            line[at(form.map[k].column)] = a;
            if (form.map[k].split) line[at(form.map[k].column) + 1] = -a;
        }
        std::size_t slack = real;
        // New rows are all brought to "<=". x1 + x2 >= 5 becomes -x1 - x2 + s = -5, and an
        // equation becomes two rows with signs 1 and -1, each with its own slack. A negative right
        // side is allowed here.
        for (const int sign : change.relation == "=" ? std::vector<int>{1, -1} : std::vector<int>{change.relation == ">=" ? -1 : 1}) {
            std::vector<Rational> row = line;
            for (auto& value : row) value *= sign;
            // The slack is set after the row has been multiplied by the sign, so its coefficient
            // stays 1 for a ">=" line as well.
            row[slack++] = 1;
            rows.push_back(std::move(row));
            rhs.push_back(change.rhs * sign);
            r.relations.emplace_back("<=");
        }
    }
    r.matrix.clear();
    r.rhs.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> texts;
        for (const auto& value : rows[i]) texts.push_back(fractionText(value));
        r.matrix.push_back(std::move(texts));
        r.rhs.push_back(fractionText(rhs[i]));
    }
}

// The model's variables as they are written: "x1到x5", or "x11到x23" in a model that numbers them by
// row and column.
std::string variableRange(const std::string& modelText, int variables) {
    SilentMessageSink silent;
    Class_LP_Check checker(silent);
    checker.setString_in(modelText);
    checker.check();
    const int columns = checker.gridColumns();
    if (!checker.doubleIndex() || columns <= 0) return "x1到x" + integerText(variables);
    // Variables are counted row by row through the grid. With 6 variables and 3 columns, (6 - 1) /
    // 3 + 1 = 2 and (6 - 1) % 3 + 1 = 3, so the last name is x23.
    return "x11到x" + integerText((variables - 1) / columns + 1) + integerText((variables - 1) % columns + 1);
}

// What is wrong with an added line, in the words of the line itself: the checker reads it as line 3
// of a model of its own, whose numbers mean nothing to the user. `offset` is the characters of the
// change before the line.
std::string rowFaultWords(const std::optional<CheckFailure>& failure, int offset, const std::string& modelText, int variables) {
    if (!failure) return {};
    switch (failure->id) {
        case CheckMessage::E2:
        // The checker counts from the start of the line, the user from the start of the whole
        // change: with "row:" in front, which is 4 characters, column 3 is reported as character
        // 7.
        case CheckMessage::E17: return "（第" + integerText(offset + failure->column) + "个字符不能用在约束中）";
        case CheckMessage::E18: return "（应有一个<=、>=或=，两边都不能空）";
        case CheckMessage::E19: return "（每一项应是一个数乘一个变量，如3x1）";
        case CheckMessage::E20: return "（同一个变量写了两次）";
        case CheckMessage::E21: return "（变量只能是" + variableRange(modelText, variables) + "，右边只写一个数）";
        default: return {};
    }
}

}  // namespace

// Parses the model before the change, since the number of variables and of constraint lines bounds
// the indices and fixes how many numbers an added variable needs. A failure returns nothing and
// fills the error; modelRejected, when given, tells a bad model from a bad change.
std::optional<Change> parseChange(const std::string& text, const std::string& modelText, std::string& error,
                                  bool* modelRejected) {
    SilentMessageSink sink;
    const auto model = readModel(modelText, sink);
    if (modelRejected) *modelRejected = !model;
    if (!model) {
        error = "模型有错误，不能做参数变化分析";
        return std::nullopt;
    }
    const int variables = static_cast<int>(model->costs.size());
    const int lines = static_cast<int>(model->rows.size());
    Change change;
    change.text = text;
    const std::string plain = lowerWithoutBlanks(text);
    // Reads an index and a value from the text without blanks: "b2=10" gives 2 and 10. The callers
    // have checked the first letter, so an equals sign can't be at position 0. The change is
    // written only after both parts and the range have passed.
    const auto indexAndValue = [&](char letter, int count, const char* what) -> bool {
        const auto equals = plain.find('=');
        const auto index = equals == std::string::npos ? std::nullopt : plainIndex(plain.substr(1, equals - 1));
        const auto value = equals == std::string::npos ? std::nullopt : plainNumber(plain.substr(equals + 1));
        if (!index || !value) {
            error = std::string("写法应为") + letter + "序号=新值，例如" + letter + "2=10";
            return false;
        }
        if (*index < 1 || *index > count) {
            error = std::string(what) + "的序号应在1到" + integerText(count) + "之间";
            return false;
        }
        change.index = *index;
        change.value = *value;
        return true;
    };

    if (plain.rfind("row:", 0) == 0) {
        change.kind = ChangeKind::Row;
        // The prefix is recognised in the lowercased text, but the line is cut from the original
        // so that the checker's column still matches what the user typed, blanks included.
        const std::string line = text.substr(text.find(':') + 1);
        // The line is checked as a constraint line of the model itself.
        RecordingMessageSink messages;
        Class_LP_Check checker(messages);
        // The model's own objective line is put in front so that the new constraint is read
        // against the same variables. One faulty line can then be reported without involving the
        // model's other constraints.
        checker.setString_in(firstLine(modelText) + "\r\nwhen\r\n" + line + "\r\nbut\r\n");
        checker.check();
        if (checker.String_out().empty()) {
            const int offset = static_cast<int>(characterCount(std::string_view(text).substr(0, text.find(':') + 1)));
            error = "新约束写法有误" + rowFaultWords(checker.failure(), offset, modelText, variables);
            return std::nullopt;
        }
        const auto pieces = splitKeepEmpty(checker.String_out(), "/");
        // The fields hold one coefficient per variable, then the relation and the right side. With
        // two variables the relation is field 2 and the right side field 3. The coefficients
        // themselves come from the typed numbers instead.
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, 6), ",");
        const auto& typed = checker.typedCoefficients();
        for (int j = 0; j < variables; ++j) {
            change.coefficients.push_back(typed.size() > 1 && at(j) < typed[1].size() ? exact::coefficientValue(typed[1][at(j)])
                                                                                       : Rational(0));
        }
        change.relation = std::string(pieceOrEmpty(fields, at(variables)));
        change.rhs = exact::decimalValue(pieceOrEmpty(fields, at(variables) + 1));
        return change;
    }
    if (plain.rfind("var:", 0) == 0) {
        change.kind = ChangeKind::Variable;
        const auto pieces = splitKeepEmpty(plain.substr(4), ",");
        // One cost and one coefficient per constraint are required, zeros included: a model with
        // two constraints needs exactly three numbers, as in "var: 4, 1, 2".
        if (static_cast<int>(pieces.size()) != lines + 1) {
            error = "新变量应写出价值系数和每个约束中的系数，共" + integerText(lines + 1) + "个数，例如var: 4, 1, 2";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto value = plainNumber(std::string(pieces[i]));
            if (!value) {
                error = "新变量的第" + integerText(static_cast<long long>(i) + 1) + "个数写法有误";
                return std::nullopt;
            }
            if (i == 0) change.value = *value;
            else change.coefficients.push_back(*value);
        }
        return change;
    }
    if (!plain.empty() && plain[0] == 'b') {
        change.kind = ChangeKind::RightSide;
        if (!indexAndValue('b', lines, "约束")) return std::nullopt;
        return change;
    }
    if (!plain.empty() && plain[0] == 'c') {
        change.kind = ChangeKind::Cost;
        if (!indexAndValue('c', variables, "变量")) return std::nullopt;
        return change;
    }
    error = "参数变化的写法：b2=10（第2个约束的右端）、c1=3（x1的价值系数）、row: x1 + x2 <= 5（增加约束）、"
            "var: 4, 1, 2（增加变量：价值系数，然后是它在各约束中的系数）";
    return std::nullopt;
}

// Expects a change that parseChange accepted for the same model, since its indices are used
// unchecked. A base that cannot be continued returns with only the problem and the change set;
// otherwise the result holds a full record, which may still end without an optimum.
WhatIfResult reoptimise(const exact::ExactResult& base, const Change& change, const exact::ExactOptions& options) {
    WhatIfResult out;
    out.change = change;
    const RunRecord& start = base.record;
    if (base.rejected || !atOptimum(start.outcome)) {
        const std::string why = start.outcome == Outcome::Error && !start.error.empty() ? start.error : exact::outcomeWords(start);
        out.problem = "原问题没有得到最优解（" + why + "），不能从最终表做参数变化后的再优化";
        return out;
    }
    const exact::ExactStandardForm& form = base.form;
    // The tableau to be changed has no artificial columns, so a basis that still contains one
    // cannot be expressed in it.
    for (const int j : base.finalBasis) {
        if (j >= form.firstArtificial) {
            out.problem = "最终基中还有人工变量，不能从最终表做参数变化后的再优化；请用两阶段法求解后再试";
            return out;
        }
    }
    // Fewer final rows than form rows means that redundant equations were removed. A new right
    // side, row or column would also have to hold in a removed equation, which the tableau no
    // longer shows. A cost change doesn't touch the equations and may go on.
    const bool dropped = base.finalRows.size() != form.a.size();
    if (dropped && change.kind != ChangeKind::Cost) {
        out.problem = "模型中有多余的方程（第一阶段后已删去），最终表不能表示这一变化；请修改模型后重新求解";
        return out;
    }

    std::vector<std::vector<Rational>> inverse;
    ExactTableau t = exact::tableauOfBasis(form, base.finalRows, base.finalBasis, &inverse);
    RunRecord& r = out.record;
    r.change = change.text;
    r.bland = options.bland;
    r.checked = start.checked;
    r.userVariables = start.userVariables;
    r.signLines = start.signLines;
    r.constraintLines = start.constraintLines;
    r.objectiveSense = form.sense;
    setColumns(r, t);
    // The map and costs are copied because a new variable or a new cost changes them, while the
    // base result stays as it was.
    std::vector<exact::VariableMap> map = form.map;
    std::vector<Rational> costs = form.userCosts;
    auto& words = r.changeWords;
    const std::string finalBasis = "最终表的基" + basisNames(r, t);

    bool primal = false;  // a cost or a new column: the primal simplex method goes on
    switch (change.kind) {
        case ChangeKind::RightSide: {
            const auto i = at(change.index - 1);
            std::vector<Rational> b = form.b;
            const Rational before = b[i] * form.flip[i];
            // The flip is 1 or -1 and so undoes itself: in a negated row a typed -4 is stored as
            // 4, and the earlier value is turned back the same way for display.
            b[i] = change.value * form.flip[i];
            std::vector<Rational> rows;
            for (const int row : base.finalRows) rows.push_back(b[at(row)]);
            // The final rows are picked in the order the inverse expects. Costs and reduced costs
            // don't depend on b, so the tableau stays dual feasible whatever the new value is.
            t.b = times(inverse, rows);
            words.push_back("第" + integerText(change.index) + "个约束的右端由" + fractionText(before) + "改为" +
                            fractionText(change.value) + "。" + finalBasis + "不变，只有b列要重算：新的b = B⁻¹b = " +
                            vectorText(t.b) + "（B⁻¹是最终表中初始基变量所在的列），检验数不变。");
            break;
        }
        case ChangeKind::Cost: {
            const auto k = at(change.index - 1);
            const exact::VariableMap& v = map[k];
            // Tableau costs are for maximising: in a min model a typed 3 becomes -3, and a negated
            // variable turns it back to 3. The second column of a split variable takes the
            // opposite cost.
            Rational cost = change.value * form.sense;
            if (v.negated) cost = -cost;
            t.c[at(v.column)] = cost;
            if (v.split) t.c[at(v.column) + 1] = -cost;
            const Rational before = costs[k];
            costs[k] = change.value;
            // The new cost may belong to a basic variable, which alters the reduced costs of other
            // columns too, so the whole row is recomputed.
            exact::setReducedCosts(t);
            setColumns(r, t);
            const std::string name = columnName(r, v.column + 1);
            words.push_back("x" + integerText(change.index) + "的价值系数由" + fractionText(before) + "改为" +
                            fractionText(change.value) + "，最终表中" + name + "列的Cj变为" + fractionText(cost) +
                            (t.isBasic(v.column) ? "；" + name + "是基变量，它所在行的CB也随之改变" : "；" + name + "是非基变量") +
                            "。重新计算检验数Cj-Zj = Cj - ΣCB·aij，b列不变。");
            primal = true;
            break;
        }
        case ChangeKind::Row: {
            std::vector<Rational> coefficients(at(t.columns()), Rational(0));
            for (std::size_t k = 0; k < map.size() && k < change.coefficients.size(); ++k) {
                const Rational a = map[k].negated ? Rational(-change.coefficients[k]) : change.coefficients[k];
                coefficients[at(map[k].column)] = a;
                if (map[k].split) coefficients[at(map[k].column) + 1] = -a;
            }
            // The column count is taken before the row is added, so the loop below names just the
            // new slacks: one for an inequality, two for an equation.
            const int firstSlack = t.columns();
            exact::addConstraintRow(t, coefficients, change.relation, change.rhs);
            setColumns(r, t);
            // The count follows the user's constraints, so an equation adds one even though the
            // tableau gains two rows.
            r.constraintLines += 1;
            std::string slacks;
            for (int j = firstSlack; j < t.columns(); ++j) slacks += (slacks.empty() ? "" : "、") + columnName(r, j + 1);
            words.push_back(std::string("增加约束") + (change.relation == ">=" ? "（“>=”两边乘以-1化为“<=”）" : "") +
                            (change.relation == "=" ? "（等式写成“<=”和“>=”两个约束）" : "") + "，加松弛变量" + slacks +
                            "作为新行的基变量，把新行放入最终表；再用各基变量所在的行消去新行中基变量列的系数，"
                            "得到新行在当前基下的表示。");
            break;
        }
        case ChangeKind::Variable: {
            std::vector<Rational> p;
            // The typed coefficients are picked by the final rows and given each row's sign before
            // the inverse is applied. The result is the new column in the current basis, and b is
            // unaffected because the new variable starts nonbasic at 0.
            for (const int row : base.finalRows) {
                p.push_back(at(row) < change.coefficients.size() ? change.coefficients[at(row)] * form.flip[at(row)] : Rational(0));
            }
            const std::vector<Rational> column = times(inverse, p);
            for (int i = 0; i < t.rows(); ++i) t.a[at(i)].push_back(column[at(i)]);
            t.c.push_back(change.value * form.sense);
            t.kinds.push_back(ColumnKind::User);
            // The cost has already been appended, so the size less one is the number of old
            // columns. Padding to that length keeps the new entry in line with its own column.
            t.partner.resize(t.c.size() - 1, -1);
            t.partner.push_back(-1);
            exact::setReducedCosts(t);
            setColumns(r, t);
            exact::VariableMap added;
            added.column = t.columns() - 1;
            map.push_back(added);
            costs.push_back(change.value);
            r.userVariables += 1;
            const std::string name = columnName(r, t.columns());
            words.push_back("增加变量x" + integerText(static_cast<long long>(map.size())) + "（表中为" + name + "），价值系数" +
                            fractionText(change.value) + "，约束系数列P = " + vectorText(change.coefficients) +
                            "ᵀ。它在最终表中的列为B⁻¹P = " + vectorText(column) + "ᵀ，检验数 = Cj - ΣCB·aij = " +
                            fractionText(t.reduced.back()) + "。");
            primal = true;
            break;
        }
    }

    // The tableau is recorded before any pivot, so the first one shown is the changed tableau in
    // the old basis. This has to follow the switch, which settles its width and costs.
    setStandardForm(r, form, t, change);
    exact::recordTableau(t, r);
    // A new right side or row keeps dual feasibility, and a new cost or column keeps b
    // nonnegative, so at least one of the two methods can always start. A cost change that leaves
    // the tableau optimal takes the dual branch too and needs no pivot there.
    const bool optimal = exact::isDualFeasible(t);
    const bool feasible = std::all_of(t.b.begin(), t.b.end(), [](const Rational& v) { return sgn(v) >= 0; });
    std::vector<int> basis;
    std::vector<Rational> b;
    if (primal && !optimal) {
        words.push_back("检验数中有正数，当前基不再是最优基；b列不变，仍是可行基，用单纯形法继续迭代。");
        r.method = Method::TwoPhase;
        const exact::ExactStandardForm tableau = formOfTableau(t);
        const exact::ExactContinuation end = exact::continueExactSimplex(tableau, options, r);
        basis = end.basis;
        b = end.b;
        if (r.outcome == Outcome::Optimal) {
            // Each row of the handed-over form is kept, hence the row list 0, 1, 2 and so on. The
            // final tableau is rebuilt from the basis because the uniqueness test needs its
            // reduced costs.
            std::vector<int> rows(t.a.size());
            for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
            decideUniqueness(r, exact::tableauOfBasis(tableau, rows, basis), map, costs, options);
        }
    } else {
        if (feasible) {
            words.push_back("b列中没有负数，检验数都不大于0：最优基不变，当前表就是新的最优表。");
        } else {
            words.push_back("b列中出现负数，当前基不再可行；但检验数都不大于0（对偶可行），用对偶单纯形法继续迭代。");
        }
        r.method = Method::Dual;
        exact::DualSimplexOptions dual;
        dual.bland = options.bland;
        dual.pivotLimit = options.pivotLimit;
        dual.keptTextBytes = options.keptTextBytes;
        dual.progress = options.progress;
        // The starting tableau was recorded above; recording it again would show it twice.
        dual.recordStart = false;
        exact::continueDualSimplex(t, r, dual);
        basis = t.basis;
        b = t.b;
        decideUniqueness(r, t, map, costs, options);
    }
    // Zero pivots alone would not do: a run can also stop without a pivot because it has no
    // optimum.
    out.basisKept = r.pivots == 0 && atOptimum(r.outcome);
    // Without an optimum the values and z are left unset. The extended map and the changed costs
    // are used, so an added variable gets a value and z reflects a new cost.
    if (atOptimum(r.outcome)) fillSolution(r, map, costs, basis, b, r.columns);
    r.summary = exact::exactSummary(r);
    return out;
}

// Solves the model and continues with the change in one call. A faulty change is reported ahead of
// a base without an optimum, because the parsing error returns before reoptimise looks at the
// outcome.
WhatIfResult whatIf(const std::string& modelText, const std::string& changeText, const exact::ExactOptions& options) {
    SilentMessageSink sink;
    exact::ExactOptions solving = options;
    // The continuation needs an exact final basis, so the hundredths method is replaced by the
    // two-phase method for the base run.
    if (solving.method == Method::Hundredths) solving.method = Method::TwoPhase;
    exact::ExactResult base = exact::solveExact(modelText, sink, solving);
    const bool artificialLeft = std::any_of(base.finalBasis.begin(), base.finalBasis.end(),
                                            [&](int j) { return j >= base.form.firstArtificial; });
    // A dual simplex start that is refused has no final tableau to change, as any other run
    // without an optimum: the change is not made from a run that was never shown.
    if (!base.rejected && artificialLeft) {
        // An artificial variable left in the basis would make reoptimise refuse, so the model is
        // solved once more by the two-phase method. If one remains even then, the refusal stands.
        solving.method = Method::TwoPhase;
        base = exact::solveExact(modelText, sink, solving);
    }
    WhatIfResult out;
    std::string error;
    const auto change = parseChange(changeText, modelText, error);
    if (!change) {
        out.problem = error;
        out.change.text = changeText;
        return out;
    }
    return reoptimise(base, *change, options);
}

}  // namespace orv::dual
