#include "kinds/model_kinds.h"

#include <algorithm>
#include <cctype>

#include "assignment/assignment_model.h"
#include "dp/dp_model.h"
#include "goal/goal_model.h"
#include "integer/integer_model.h"
#include "kinds/kind_entries.h"
#include "model/lp_check.h"
#include "network/network_model.h"
#include "project/project_model.h"
#include "transport/transport_model.h"

namespace orv::kinds {
namespace {

using std::chrono::seconds;

constexpr std::string_view kPivots = "已换基 %1 次";
// A run of an integer model still going after this long ends with the outcome limit in the
// window; a textbook model needs a fraction of a second.
constexpr seconds kLongestIntegerRun{60};

const Choice kLinearMethod{
    .key = "method",
    .id = "method",
    .shape = ChoiceShape::OneOf,
    .items = {{.word = "hundredths", .text = "两位小数单纯形法", .title = "两位小数单纯形法", .name = "mnuMethodHundredths"},
              {.word = "bigm", .text = "大M法（精确分数）", .title = "大M法", .name = "mnuMethodBigM", .progress = kPivots},
              {.word = "twophase", .text = "两阶段法（精确分数）", .title = "两阶段法", .name = "mnuMethodTwoPhase", .progress = kPivots},
              {.word = "dual", .text = "对偶单纯形法（精确分数）", .title = "对偶单纯形法", .name = "mnuMethodDual", .progress = kPivots}},
    .defaultWord = "hundredths",
    .settingsKey = "solve/method",
    .separator = "mnuLinearMethods",
    .cliOption = "--method"};

// Bland's rule is a rule of the exact methods; the two-decimal method has its own tie rule.
const Choice kBland{
    .key = "bland",
    .id = "bland",
    .shape = ChoiceShape::OnOff,
    .items = {{.word = SolveChoices::kOn, .text = "Bland规则（防止循环）", .name = "mnuBland"}},
    .settingsKey = "solve/bland",
    .cliOption = "--bland",
    .appliesWhile = Condition{.key = "method",
                              .word = "hundredths",
                              .equal = false,
                              .refusal = "--bland is for the exact methods: add --method bigm, twophase or dual"}};

const Choice kIntegerMethod{
    .key = "method",
    .id = "integer-choice",
    .shape = ChoiceShape::OneOf,
    .items = {{.word = "branchbound", .text = "分支定界法", .name = "mnuMethodBranchBound", .progress = "已解结点 %1 个",
               .windowLimit = kLongestIntegerRun},
              {.word = "gomory", .text = "割平面法", .name = "mnuMethodGomory", .progress = "已加割平面 %1 个",
               .windowLimit = kLongestIntegerRun},
              // Implicit enumeration is for a model whose variables are all 0-1.
              {.word = "enumeration", .text = "隐枚举法", .name = "mnuMethodEnumeration", .fileType = 3,
               .progress = "已检验 %1 个点", .windowLimit = kLongestIntegerRun}},
    .defaultWord = "branchbound",
    .settingsKey = "solve/integer_method",
    .separator = "mnuIntegerMethods",
    .cliOption = "--method"};

const Choice kBestBound{.key = "bestBound",
                        .id = "best-bound",
                        .shape = ChoiceShape::OnOff,
                        .items = {{.word = SolveChoices::kOn, .text = "最好界优先（分支定界法）", .name = "mnuBestBound"}},
                        .settingsKey = "solve/integer_best_bound",
                        .cliOption = "--best-bound",
                        .appliesWhile = Condition{.key = "method", .word = "branchbound"}};

// Where a node's relaxation starts; the default is the parent's optimal tableau.
const Choice kNodeStart{.key = "nodeStart",
                        .id = "node-start",
                        .shape = ChoiceShape::OneOf,
                        .items = {{.word = "parent",
                                   .text = "子结点从父结点的最优表出发（对偶单纯形法）",
                                   .title = "从父结点出发",
                                   .name = "mnuNodeStartParent"},
                                  {.word = "fresh", .text = "每个结点重新求解松弛问题", .title = "结点重新求解", .name = "mnuNodeStartFresh"}},
                        .defaultWord = "parent",
                        .settingsKey = "solve/integer_node_start",
                        .separator = "mnuNodeStarts",
                        .cliOption = "--node-start",
                        .appliesWhile = Condition{.key = "method", .word = "branchbound"}};

// Implicit enumeration solves no relaxation.
const Choice kRelaxation{.key = "relaxation",
                         .id = "relaxation",
                         .shape = ChoiceShape::OnOff,
                         .items = {{.word = "bigm", .text = "松弛问题用大M法", .name = "mnuRelaxationBigM"}},
                         .defaultWord = "twophase",
                         .settingsKey = "solve/integer_bigm",
                         .cliOption = "--relaxation",
                         .appliesWhile = Condition{.key = "method", .word = "enumeration", .equal = false}};

const Choice kGoalMethod{.key = "method",
                         .id = "goal-method",
                         .shape = ChoiceShape::Only,
                         .items = {{.word = "goal", .text = "目标规划单纯形法（精确分数）", .title = "单纯形法", .name = "mnuMethodGoal"}},
                         .defaultWord = "goal",
                         .separator = "mnuGoalMethods"};

const Choice kStart{.key = "start",
                    .id = "transport-start",
                    .shape = ChoiceShape::OneOf,
                    .items = {{.word = "northwest", .text = "初始方案：西北角法", .title = "西北角法", .name = "mnuStartNorthWest"},
                              {.word = "leastcost", .text = "初始方案：最小元素法", .title = "最小元素法", .name = "mnuStartLeastCost"},
                              {.word = "vogel", .text = "初始方案：伏格尔法", .title = "伏格尔法", .name = "mnuStartVogel"}},
                    .defaultWord = "vogel",
                    .settingsKey = "transport/start",
                    .separator = "mnuTransportStarts",
                    .cliOption = "--start"};

const Choice kCheck{.key = "check",
                    .id = "transport-check",
                    .shape = ChoiceShape::OneOf,
                    .items = {{.word = "potentials", .text = "检验数：位势法", .title = "位势法", .name = "mnuCheckPotentials"},
                              {.word = "loops", .text = "检验数：闭回路法", .title = "闭回路法", .name = "mnuCheckLoops"}},
                    .defaultWord = "potentials",
                    .settingsKey = "transport/check",
                    .separator = "mnuTransportChecks",
                    .cliOption = "--check"};

const Choice kHungarian{.key = "method",
                        .id = "assignment-method",
                        .shape = ChoiceShape::Only,
                        .items = {{.word = "hungarian", .text = "匈牙利法（指派问题）", .title = "匈牙利法", .name = "mnuMethodHungarian"}},
                        .defaultWord = "hungarian",
                        .separator = "mnuAssignmentMethods"};

// The activity network's one method: its line 1 says CPM or PERT.
const Choice kProjectMethod{.key = "method",
                            .id = "project-method",
                            .shape = ChoiceShape::Only,
                            .items = {{.word = "project", .text = "网络计划（关键路线法、PERT）", .title = "关键路线法·PERT", .name = "mnuMethodProject"}},
                            .defaultWord = "project",
                            .separator = "mnuProjectMethods"};
const Choice kBackward{.key = "method",
                       .id = "dp-method",
                       .shape = ChoiceShape::Only,
                       .items = {{.word = "backward", .text = "逆序解法（动态规划）", .title = "逆序解法", .name = "mnuMethodDp"}},
                       .defaultWord = "backward",
                       .separator = "mnuDpMethods"};

// The tree methods; a network of another problem has one method of its own and reads no choice.
const Choice kTreeMethod{.key = "method",
                         .id = "network-tree-method",
                         .shape = ChoiceShape::OneOf,
                         .items = {{.word = "kruskal", .text = "最小生成树：避圈法（Kruskal）", .name = "mnuTreeKruskal"},
                                   {.word = "breakcycle", .text = "最小生成树：破圈法", .name = "mnuTreeBreakCycle"},
                                   {.word = "prim", .text = "最小生成树：Prim法", .name = "mnuTreePrim"}},
                         .defaultWord = "kruskal",
                         .settingsKey = "network/tree_method",
                         .separator = "mnuNetworkMethods",
                         .cliOption = "--method",
                         .appliesToText = networkTakesTreeMethod};

// The options every kind takes.
constexpr std::string_view kEveryKindOptions[] = {"--format", "--json", "--verbatim", "--explain"};

constexpr std::string_view kDualInstead = "--dual prints the dual model instead of solving";
constexpr std::string_view kGradingInstead = "--check-pivots grades the pivots instead of solving";

// What a linear model's run cannot honour together: the modes that replace the solve (the dual
// model, grading) with the options of a solve, the picture with a changed model, and a time limit
// with the two-decimal method, which stops at 51 pivots by itself.
const std::vector<OptionClash> kLinearClashes{
    {.option = "--dual", .other = "--method", .why = kDualInstead},
    {.option = "--dual", .other = "--bland", .why = kDualInstead},
    {.option = "--dual", .other = "--explain", .why = kDualInstead},
    {.option = "--dual", .other = "--time-limit", .why = kDualInstead},
    {.option = "--dual", .other = "--check-pivots", .why = kDualInstead},
    {.option = "--dual", .other = "--what-if", .why = kDualInstead},
    {.option = "--dual", .other = "--graph", .why = kDualInstead},
    {.option = "--check-pivots", .other = "--what-if", .why = kGradingInstead},
    {.option = "--check-pivots", .other = "--explain", .why = kGradingInstead},
    {.option = "--graph", .other = "--what-if", .why = "the picture shows the model's own run, not the changed model"},
    {.option = "--time-limit",
     .other = "--method",
     .otherWord = "hundredths",
     .unless = "--check-pivots",
     .why = "the two-decimal method (the default) stops at 51 pivots by itself; the limit is for the exact methods "
            "and --check-pivots"}};

// What an integer model's run cannot honour together: implicit enumeration solves no relaxation
// and keeps no waiting nodes, Gomory's cuts none either, only Gomory's method adds cuts (branch and
// bound is every --method word but gomory and enumeration), and a relaxation method named twice.
const std::vector<OptionClash> kIntegerClashes{
    {.option = "--best-bound", .other = "--method", .otherWord = "enumeration",
     .why = "implicit enumeration has no waiting nodes to order"},
    {.option = "--best-bound", .other = "--method", .otherWord = "gomory", .why = "Gomory's cuts have no nodes to order"},
    {.option = "--node-start", .other = "--method", .otherWord = "enumeration", .why = "implicit enumeration solves no nodes"},
    {.option = "--node-start", .other = "--method", .otherWord = "gomory", .why = "Gomory's cuts solve no nodes"},
    {.option = "--node-limit", .other = "--method", .otherWord = "enumeration", .why = "implicit enumeration solves no nodes"},
    {.option = "--node-limit", .other = "--method", .otherWord = "gomory", .why = "Gomory's cuts solve no nodes"},
    {.option = "--cut-limit", .other = "--method", .otherWord = "gomory", .onlyWith = true,
     .why = "only the cutting-plane method adds cuts"},
    {.option = "--relaxation", .other = "--method", .otherWord = "enumeration",
     .why = "implicit enumeration solves no relaxation"},
    {.option = "--bland", .other = "--method", .otherWord = "enumeration", .why = "implicit enumeration makes no pivots"},
    {.option = "--relaxation", .word = "twophase", .other = "--method", .otherWord = "bigm",
     .why = "--method bigm solves every relaxation by Big-M"},
    {.option = "--relaxation", .word = "bigm", .other = "--method", .otherWord = "twophase",
     .why = "--method twophase solves every relaxation by two-phase"}};

}  // namespace

const std::string& SolveChoices::word(std::string_view key) const {
    static const std::string none;
    const auto found = words_.find(key);
    return found == words_.end() ? none : found->second;
}

// The table. Its order is the order in which the kinds are asked for a text; each place says why.
const std::vector<Kind>& modelKinds() {
    static const std::vector<Kind> kinds{
        // First: a first word route, allocate, knapsack or production starts no text of another
        // language, whatever the lines under it hold. Before the project kind, which takes a lone
        // word over a line like an activity ("production" over "demand 2 3") for a misspelt cpm.
        {.id = KindId::Dp,
         .name = "动态规划",
         .word = "dp",
         .phrase = "a dynamic-programming problem",
         .fileTypes = {{.number = 8, .name = "动态规划", .ending = ".dp"}},
         .claims = dp::isDpText,
         .choices = {&kBackward},
         .check = checkDp,
         .solve = solveDp,
         .variants = kDpVariants},
        // Then: a first line that names a network problem (shortest, allpairs, tree, maxflow,
        // mincost) is no other language's first line, whatever the lines under it hold; before
        // the project kind, which takes a lone word over a line like an arc for a misspelt cpm.
        {.id = KindId::Network,
         .name = "图与网络",
         .word = "network",
         .phrase = "a network",
         .fileTypes = {{.number = 9, .name = "图与网络", .ending = ".nw"}},
         .claims = network::isNetworkText,
         .certain = true,
         .choices = {&kTreeMethod},
         .cliOptions = {"--method"},
         .methodWords = {"kruskal", "breakcycle", "prim"},
         .methodMisfit = "does not apply to a network: use kruskal, breakcycle or prim (the methods of a tree problem)",
         .textRefusal = networkOptionRefusal,
         .ownMethodTitle = networkMethodTitle,
         .check = checkNetwork,
         .solve = solveNetwork,
         .variants = kNetworkVariants},
        // Then: line 1 starting with cpm or pert is this language's alone, whatever lines
        // follow (an activity may be named int or bin).
        {.id = KindId::Project,
         .name = "网络计划",
         .word = "project",
         .phrase = "a project network",
         .fileTypes = {{.number = 7, .name = "网络计划", .ending = ".cpm"}},
         .claims = project::isProjectText,
         .certain = true,
         .choices = {&kProjectMethod},
         .check = checkProject,
         .solve = solveProject,
         .variants = kProjectVariants},
        // Then: an int or bin section follows a model of the linear language (or even of the
        // goal language), whatever else its first line says; the section alone decides.
        {.id = KindId::Integer,
         .name = "整数规划",
         .word = "integer",
         .phrase = "an integer model",
         .fileTypes = {{.number = 3, .name = "0－1整数规划", .ending = ".01", .fits = integer::isBinaryOnlyText},
                       {.number = 2, .name = "整数规划", .ending = ".IP"}},
         .claims = integer::isIntegerText,
         .certain = true,
         .choices = {&kIntegerMethod, &kBestBound, &kRelaxation, &kNodeStart},
         .cliOptions = {"--method", "--bland", "--time-limit", "--best-bound", "--relaxation", "--node-start", "--node-limit",
                        "--cut-limit"},
         // bigm or twophase names how an integer model's relaxations are solved.
         .methodWords = {"branchbound", "gomory", "enumeration", "bigm", "twophase"},
         .methodMisfit =
             "does not apply to an integer model: use branchbound, gomory or enumeration (bigm or twophase for its relaxations)",
         .clashes = kIntegerClashes,
         .check = checkInteger,
         .solve = solveInteger,
         .variants = kIntegerVariants},
        // Before the linear kind, whose checker would call its P an illegal character: a first
        // line "min z =" of priority factors applied to deviation variables.
        {.id = KindId::Goal,
         .name = "目标规划",
         .word = "goal",
         .phrase = "a goal model",
         .fileTypes = {{.number = 5, .name = "目标规划", .ending = ".OP"}},
         .claims = goal::isGoalText,
         .picture = Picture::Steps,
         .choices = {&kGoalMethod, &kBland},
         .cliOptions = {"--bland", "--graph"},
         .check = checkGoal,
         .solve = solveGoal,
         .variants = kGoalVariants},
        // A first line without "=" over rows with a "|" before the supply: a transportation table.
        // Before the assignment kind, whose rows look the same up to the "|".
        {.id = KindId::Transport,
         .name = "运输问题",
         .word = "transportation",
         .phrase = "a transportation table",
         .fileTypes = {{.number = 6, .name = "运输问题", .ending = ".tp"}},
         .claims = transport::isTransportText,
         .choices = {&kStart, &kCheck},
         .cliOptions = {"--start", "--check"},
         .check = checkTransport,
         .solve = solveTransport,
         .variants = kTransportVariants},
        // A lone min or max over rows of numbers.
        {.id = KindId::Assignment,
         .name = "指派问题",
         .word = "assignment",
         .phrase = "an assignment model",
         .fileTypes = {{.number = 4, .name = "指派问题", .ending = ".asg"}},
         .claims = assignment::isAssignmentText,
         .choices = {&kHungarian},
         .check = checkAssignment,
         .solve = solveAssignment,
         .variants = kAssignmentVariants},
        // Last, claiming every text the others leave, so that the linear checker speaks for any
        // text that is no other kind's: its messages are the ones a faulty linear model gets.
        {.id = KindId::Linear,
         .name = "线性规划",
         .word = "linear",
         .phrase = "a linear model",
         .fileTypes = {{.number = 1, .name = "线性规划", .ending = ".lp"}},
         .claims = [](const std::string&) { return true; },
         .dual = true,
         .picture = Picture::Region,
         .choices = {&kLinearMethod, &kBland},
         .cliOptions = {"--method", "--bland", "--time-limit", "--check-pivots", "--graph", "--dual", "--what-if"},
         .methodWords = {"hundredths", "bigm", "twophase", "dual"},
         .methodMisfit = "needs an integer model (an int or bin section after the constraints)",
         .clashes = kLinearClashes,
         .check = checkLinear,
         .solve = solveLinear,
         .variants = kLinearVariants},
    };
    return kinds;
}

const Kind& kindNamed(KindId id) {
    const auto& kinds = modelKinds();
    return *std::find_if(kinds.begin(), kinds.end(), [id](const Kind& k) { return k.id == id; });
}

const Kind& kindOf(const std::string& text) {
    std::string storage;
    const std::string& read = asReadByEveryKind(text, storage);
    for (const Kind& kind : modelKinds()) {
        if (kind.claims(read)) return kind;
    }
    return modelKinds().back();
}

namespace {

// A character that no model language takes, of one byte as the line end it stands for.
constexpr char kLoneLineEnd = '\x1a';

}  // namespace

const std::string& asReadByEveryKind(const std::string& text, std::string& storage) {
    const auto lone = [&text](std::size_t i) {
        return (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ||
               (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'));
    };
    std::size_t first = 0;
    while (first < text.size() && !lone(first)) ++first;
    if (first == text.size()) return text;
    storage = text;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (lone(i)) storage[i] = kLoneLineEnd;
    }
    return storage;
}

std::optional<FaultPlace> tooLargeText(const std::string& text, MessageSink& sink) {
    const std::optional<int> line = beyondTextBounds(text);
    if (!line) return std::nullopt;
    showTooLarge(sink);
    return FaultPlace{*line, 0};
}

SolveChoices choicesFor(const Kind& kind, const std::string& text, const SolveChoices& chosen) {
    SolveChoices choices;
    for (const Choice* choice : kind.choices) {
        std::string word = chosen.word(choice->key);
        const auto item = std::find_if(choice->items.begin(), choice->items.end(),
                                       [&word](const ChoiceItem& i) { return i.word == word; });
        switch (choice->shape) {
            case ChoiceShape::OneOf:
                if (item == choice->items.end() || !offers(*item, text)) word = choice->defaultWord;
                break;
            case ChoiceShape::OnOff:
                if (item == choice->items.end()) word = choice->defaultWord;
                break;
            case ChoiceShape::Only:
                word = choice->items.front().word;
                break;
        }
        choices.set(choice->key, word);
    }
    return choices;
}

const ChoiceItem* longRunItem(const Kind& kind, const SolveChoices& choices) {
    for (const Choice* choice : kind.choices) {
        for (const ChoiceItem& item : choice->items) {
            if (!item.progress.empty() && choices.word(choice->key) == item.word) return &item;
        }
    }
    return nullptr;
}

bool applies(const Choice& choice, const SolveChoices& choices) {
    if (!choice.appliesWhile) return true;
    return (choices.word(choice.appliesWhile->key) == choice.appliesWhile->word) == choice.appliesWhile->equal;
}

bool applies(const Choice& choice, const SolveChoices& choices, const std::string& text) {
    return applies(choice, choices) && (!choice.appliesToText || choice.appliesToText(text));
}

Solved solveText(const std::string& text, const SolveRequest& request, MessageSink& sink) {
    Solved solved;
    solved.kind = &kindOf(text);
    solved.checked = solved.kind->check(text, sink);
    solved.run = solved.kind->solve(text, solved.checked, request);
    return solved;
}

// --- File types ------------------------------------------------------------------------------

std::vector<FileType> fileTypes() {
    std::vector<FileType> types;
    for (const Kind& kind : modelKinds()) types.insert(types.end(), kind.fileTypes.begin(), kind.fileTypes.end());
    std::sort(types.begin(), types.end(), [](const FileType& a, const FileType& b) { return a.number < b.number; });
    return types;
}

int defaultFileType() { return modelKinds().back().fileTypes.front().number; }

std::optional<FileType> fileTypeNumbered(int number) {
    for (const FileType& type : fileTypes()) {
        if (type.number == number) return type;
    }
    return std::nullopt;
}

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const Kind& fallbackKind() { return modelKinds().back(); }

int typeOfKind(const Kind& kind, const std::string& text) {
    for (const FileType& type : kind.fileTypes) {
        if (!type.fits || type.fits(text)) return type.number;
    }
    return kind.fileTypes.back().number;
}

}  // namespace

std::string_view kindNameOf(const std::string& text) {
    const Kind& kind = kindOf(text);
    const int number = typeOfKind(kind, text);
    for (const FileType& type : kind.fileTypes) {
        if (type.number == number) return type.name;
    }
    return kind.name;
}

std::string methodTitle(const Kind& kind, const SolveChoices& choices) {
    std::string title;
    for (const Choice* choice : kind.choices) {
        if (choice->shape == ChoiceShape::OnOff || !applies(*choice, choices)) continue;
        const std::string word = choice->shape == ChoiceShape::Only ? std::string(choice->items.front().word) : choices.word(choice->key);
        for (const ChoiceItem& item : choice->items) {
            if (item.word != word) continue;
            title += (title.empty() ? "" : "·") + std::string(item.title.empty() ? item.text : item.title);
        }
    }
    return title;
}

std::string methodTitle(const Kind& kind, const std::string& text, const SolveChoices& choices) {
    if (kind.ownMethodTitle) {
        std::string own = kind.ownMethodTitle(text);
        if (!own.empty()) return own;
    }
    return methodTitle(kind, choices);
}

bool offers(const ChoiceItem& item, const std::string& text) {
    return item.fileType == 0 || typeOfKind(kindOf(text), text) == item.fileType;
}

int fileTypeOfPath(std::string_view path) {
    const std::string name = lowered(path.substr(path.find_last_of("/\\") + 1));
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        for (const FileType& type : fileTypes()) {
            if (name.substr(dot) == lowered(type.ending)) return type.number;
        }
    }
    return fallbackKind().fileTypes.front().number;
}

int fileTypeForText(const std::string& text, int current) {
    const Kind& kind = kindOf(text);
    if (&kind != &fallbackKind()) return typeOfKind(kind, text);
    for (const Kind& other : modelKinds()) {
        if (!other.certain) continue;
        for (const FileType& type : other.fileTypes) {
            if (type.number == current) return typeOfKind(kind, text);
        }
    }
    return current;
}

// --- orvessa-cli's options -------------------------------------------------------------------

namespace {

bool takes(const Kind& kind, std::string_view option) {
    return std::find(std::begin(kEveryKindOptions), std::end(kEveryKindOptions), option) != std::end(kEveryKindOptions) ||
           std::find(kind.cliOptions.begin(), kind.cliOptions.end(), option) != kind.cliOptions.end();
}

// The kinds that take the option, in the order of their ids.
std::vector<const Kind*> kindsTaking(std::string_view option) {
    std::vector<const Kind*> taking;
    for (const Kind& kind : modelKinds()) {
        if (takes(kind, option)) taking.push_back(&kind);
    }
    std::sort(taking.begin(), taking.end(), [](const Kind* a, const Kind* b) { return a->id < b->id; });
    return taking;
}

bool everyKind(const std::vector<const Kind*>& kinds) { return kinds.size() == modelKinds().size(); }

std::string kindList(const std::vector<const Kind*>& kinds) {
    if (everyKind(kinds)) return "every kind";
    std::string out;
    for (const Kind* kind : kinds) {
        if (!out.empty()) out += ", ";
        out += kind->word;
    }
    return out;
}

// "linear, integer and goal": the kinds as a message names them.
std::string kindWords(const std::vector<const Kind*>& kinds) {
    std::string list = kindList(kinds);
    const auto last = list.rfind(", ");
    if (last != std::string::npos) list.replace(last, 2, " and ");
    return list;
}

}  // namespace

std::string kindsNote(std::string_view option) {
    const std::vector<const Kind*> kinds = kindsTaking(option);
    // An option no kind lists is one of every kind's.
    return "[kinds: " + (everyKind(kinds) || kinds.empty() ? std::string("all") : kindList(kinds)) + "]";
}

std::optional<std::string> refusedOption(const Kind& kind, const std::vector<std::string>& given,
                                         const SolveChoices& chosen, const std::string& text) {
    // The kind's own choices: the command line's word where it sets one, else the choice's own.
    SolveChoices own;
    for (const Choice* choice : kind.choices) {
        own.set(choice->key, choice->cliOption.empty() ? choice->items.front().word : std::string_view(chosen.word(choice->key)));
    }
    for (const auto& option : given) {
        const std::vector<const Kind*> kinds = kindsTaking(option);
        if (!takes(kind, option) && !kinds.empty()) {
            return option + " is for " + kindWords(kinds) + " models, not for " + std::string(kind.phrase);
        }
        for (const Choice* choice : kind.choices) {
            if (choice->cliOption == option && choice->appliesWhile && !choice->appliesWhile->refusal.empty() &&
                !applies(*choice, own)) {
                return std::string(choice->appliesWhile->refusal);
            }
        }
        if (option == "--method") {
            const std::string& method = chosen.word("method");
            if (std::find(kind.methodWords.begin(), kind.methodWords.end(), method) == kind.methodWords.end()) {
                return "--method " + method + " " + std::string(kind.methodMisfit);
            }
        }
    }
    const auto isGiven = [&given](std::string_view option) { return std::find(given.begin(), given.end(), option) != given.end(); };
    // The word of the choice an option sets.
    const auto wordOf = [&chosen](std::string_view option) -> std::string {
        for (const Choice* choice : allChoices()) {
            if (choice->cliOption == option) return chosen.word(choice->key);
        }
        return {};
    };
    const auto named = [](std::string_view option, std::string_view word) {
        return std::string(option) + (word.empty() ? "" : " " + std::string(word));
    };
    for (const OptionClash& clash : kind.clashes) {
        if (!isGiven(clash.option) || (!clash.word.empty() && wordOf(clash.option) != clash.word)) continue;
        if (clash.onlyWith) {
            if (wordOf(clash.other) == clash.otherWord) continue;
            return named(clash.option, clash.word) + " is for " + named(clash.other, clash.otherWord) + " alone: " +
                   std::string(clash.why);
        }
        if (clash.otherWord.empty() ? !isGiven(clash.other) : wordOf(clash.other) != clash.otherWord) continue;
        if (!clash.unless.empty() && isGiven(clash.unless)) continue;
        return named(clash.option, clash.word) + " does not go with " + named(clash.other, clash.otherWord) + ": " +
               std::string(clash.why);
    }
    if (kind.textRefusal) return kind.textRefusal(text, given, chosen);
    return std::nullopt;
}

std::vector<std::string> methodWords() {
    std::vector<const Kind*> kinds;
    for (const Kind& kind : modelKinds()) kinds.push_back(&kind);
    std::sort(kinds.begin(), kinds.end(), [](const Kind* a, const Kind* b) { return a->id < b->id; });
    std::vector<std::string> words;
    for (const Kind* kind : kinds) {
        for (const auto word : kind->methodWords) {
            if (std::find(words.begin(), words.end(), word) == words.end()) words.emplace_back(word);
        }
    }
    return words;
}

std::vector<const Choice*> allChoices() {
    std::vector<const Choice*> choices;
    for (const Kind& kind : modelKinds()) {
        for (const Choice* choice : kind.choices) {
            if (std::find(choices.begin(), choices.end(), choice) == choices.end()) choices.push_back(choice);
        }
    }
    return choices;
}

}  // namespace orv::kinds
