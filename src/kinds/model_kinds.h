// The table of model kinds: for each kind its name, its file types, the detector that claims a
// text, the choices its solve takes (the 解算 menu's items, the web page's controls, orvessa-cli's
// options) and how a text becomes a run. The main window, orvessa-cli and the web page ask this
// table, never which kind a text is by themselves; a new kind of model is one entry here (see
// model_kinds.cpp), with its folder in the core, its pages and its writers.
#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_sink.h"
#include "exercises/data_numbers.h"
#include "exercises/exercise.h"
#include "exercises/nice_bounds.h"
#include "kinds/run.h"

namespace orv::kinds {

// The kinds, in the order orvessa-cli's help and messages list them (the table itself is in
// detection order).
enum class KindId { Linear, Integer, Assignment, Transport, Goal, Project, Dp, Network };

// What the graphical method (图解法) draws for a two-variable model of the kind.
enum class Picture {
    None,    // the kind has no graphical method
    Region,  // the feasible region, the objective's level lines and the point of each tableau
    Steps,   // the region of the hard lines, then what each priority in turn leaves of it
};

// A file type: FileType's number in the main window and its stored settings, the name and the
// ending that the file dialogs show ("线性规划 (*.lp)"). `fits`, where set, tells the texts of the
// kind that are saved as this type rather than the kind's next one (a 0-1 model as *.01).
struct FileType {
    int number = 0;
    std::string_view name{};
    std::string_view ending{};
    bool (*fits)(const std::string& text) = nullptr;
};

// One item of a choice: a method, an option, a plan.
struct ChoiceItem {
    std::string_view word{};  // its value among the solve's choices (orvessa-cli's word for it)
    std::string_view text{};  // what the 解算 menu and the web page call it
    std::string_view title{};  // its short name, which the step viewer's banner shows ("大M法"); empty: `text`
    std::string_view name{};  // the object name of the main window's menu item
    int fileType = 0;         // offered for texts of this file type only; 0: for every text of the kind
    // What a run of this method counts as it goes ("已解结点 %1 个"); empty for a method that is
    // done at once, which the window runs on its own thread.
    std::string_view progress{};
    // The main window ends a run still going after this long with the outcome limit; 0: the run
    // goes on until the user cancels it.
    std::chrono::seconds windowLimit{0};
};

enum class ChoiceShape {
    OneOf,  // one item of several (a group of checkable menu items, a list)
    OnOff,  // one item, on or off (a checkable menu item, a check box)
    Only,   // the kind's one method, shown as chosen
};

// A choice applies while the choice `key` of the same kind is `word` (or, with `equal` false, is
// not). Where it does not, the window greys it out and the web page hides it; orvessa-cli refuses
// it with `refusal` where one is given.
struct Condition {
    std::string_view key{};
    std::string_view word{};
    bool equal = true;
    std::string_view refusal{};
};

struct Choice {
    std::string_view key{};          // where its word goes among the solve's choices
    std::string_view id{};           // the web page's control (and where it keeps the choice)
    ChoiceShape shape = ChoiceShape::OneOf;
    std::vector<ChoiceItem> items{};  // OnOff: the one item, its word the word when on
    std::string_view defaultWord{};  // the word before the user chooses; OnOff: the word when off
    std::string_view settingsKey{};  // where the window keeps the user's choice between runs
    std::string_view separator{};    // the object name of the separator before it in the 解算 menu; empty: none
    std::string_view cliOption{};    // orvessa-cli's option that sets it ("--start"); empty: none
    std::optional<Condition> appliesWhile{};
    // Where set, the choice applies only to a text for which this holds (the tree methods to a
    // network whose problem is a spanning tree); elsewhere it is greyed out as under appliesWhile.
    bool (*appliesToText)(const std::string& text) = nullptr;
};

// The words of a solve's choices by key ("method" -> "bigm", "bland" -> "on"); a key not given
// reads as empty.
class SolveChoices {
public:
    void set(std::string_view key, std::string_view word) { words_[std::string(key)] = std::string(word); }
    const std::string& word(std::string_view key) const;
    bool on(std::string_view key) const { return word(key) == kOn; }
    static constexpr std::string_view kOn = "on";

private:
    std::map<std::string, std::string, std::less<>> words_;
};

struct SolveRequest {
    SolveChoices choices{};
    // Called as a long run goes on with the pivots, nodes, cuts or points made so far; false stops
    // the run.
    std::function<bool(int made)> progress{};
    std::optional<std::chrono::steady_clock::time_point> deadline{};
    // The bytes of tableau texts an exact run keeps as it goes (see exact::ExactOptions); none:
    // the method's own default.
    std::optional<std::size_t> keptTextBytes{};
    // Where the solve's own messages go (an accepted model too large for an exact run, which the
    // solve then refuses); none: they are dropped.
    MessageSink* sink = nullptr;
};

// Where a check found a text's fault: its raw line and column, from 1 (0: none).
struct FaultPlace {
    int line = 0;
    int column = 0;
};

// A text checked by its kind: the model its solve goes on from, or nothing and, where the check
// knows it, the fault's place. The check's messages have gone to its sink.
struct Checked {
    std::any model{};
    std::optional<FaultPlace> fault{};
    bool rejected() const { return !model.has_value(); }
};

// Two of orvessa-cli's options that a run of the kind cannot both honour: it would drop one. The
// first is an option given (with `word`, given with that word); the other an option given, or
// with `otherWord` the choice it sets having that word, its default included (with `onlyWith`,
// having any other word: the first option is for that word alone). `unless` names an option that,
// given too, lets the run honour both.
struct OptionClash {
    std::string_view option{};
    std::string_view word{};
    std::string_view other{};
    std::string_view otherWord{};
    bool onlyWith = false;
    std::string_view unless{};
    std::string_view why{};
};

// How a kind makes the variants of an exercise (kinds/variants.h searches them): which numbers
// of the template a variant draws anew, what its run must share with the template's, which of its
// numbers a student writes, its compact answer and the blank tables of its worksheet.
struct VariantMaker {
    exercises::DataNumbers (*numbers)(const std::string& text) = nullptr;
    // The first way the variant's run is not like the template's, in words; nothing when alike.
    std::optional<std::string> (*unlike)(const Run& model, const Run& variant) = nullptr;
    // Why a number the student writes is beyond the bounds; nothing when every one is within.
    std::optional<std::string> (*beyond)(const Run& run, const exercises::NiceBounds& bounds) = nullptr;
    // The run's compact answer; `text` is the model text it solved.
    exercises::CompactAnswer (*answer)(const Run& run, const std::string& text) = nullptr;
    exercises::BlankFrames (*blanks)(const Run& run) = nullptr;
};

struct Kind {
    KindId id{};
    std::string_view name{};    // "线性规划"
    std::string_view word{};    // "linear": the kind in orvessa-cli's help and messages
    std::string_view phrase{};  // "a linear model": the same in a sentence
    std::vector<FileType> fileTypes{};
    // True when the text is of this kind in its own language (or nearly so, where its checker is
    // the one to name the fault); the table asks the kinds in order, the first that claims a text
    // has it.
    bool (*claims)(const std::string& text) = nullptr;
    // True when a text it does not claim is certainly not of its kind (an integer model without
    // its section): a file of its type turned into such a text is saved as the fallback kind's.
    bool certain = false;
    // True when 写出对偶问题 applies: the model has a dual in the linear language.
    bool dual = false;
    Picture picture = Picture::None;
    std::vector<const Choice*> choices{};  // in the order the menu and the page show them
    // orvessa-cli's options for this kind, beside those of every kind; the --method words it
    // takes, and why another word does not fit.
    std::vector<std::string_view> cliOptions{};
    std::vector<std::string_view> methodWords{};
    std::string_view methodMisfit{};
    // The pairs of its options that are refused together, before anything is solved.
    std::vector<OptionClash> clashes{};
    // An option it takes that this text's problem would drop (a method chosen for a problem that
    // has one of its own): the refusal, or nothing. Null when every text honours every option.
    std::optional<std::string> (*textRefusal)(const std::string& text, const std::vector<std::string>& given,
                                              const SolveChoices& chosen) = nullptr;
    // The method a text's own problem has, where its line 1 rather than a choice decides it (a
    // network's shortest path is found by Dijkstra's labels whatever tree method is chosen): its
    // banner title, or "" to take the choices' titles. Null when the choices alone decide.
    std::string (*ownMethodTitle)(const std::string& text) = nullptr;
    // Reads the text; a fault goes to the sink (and its place into the result). Quick: callers
    // run it on their own thread.
    Checked (*check)(const std::string& text, MessageSink& sink) = nullptr;
    // Solves the checked text; for a rejected one, the run that names the kind and what the
    // rejection left. May be long (see ChoiceItem::progress); shows its own messages, if any, to
    // the request's sink.
    Run (*solve)(const std::string& text, const Checked& checked, const SolveRequest& request) = nullptr;
    // Its variants for exercises.
    VariantMaker variants{};
};

// Every kind in detection order.
const std::vector<Kind>& modelKinds();
const Kind& kindNamed(KindId id);

// The kind that claims the text: the first in detection order; the linear kind, last, claims
// every text.
const Kind& kindOf(const std::string& text);

// The kind's choices with the words that hold for `text`: each choice's word from `chosen`, or
// its default where `chosen` has none or names an item that is not offered for the text's file
// type (a 0-1 model's method kept from before, for an integer model).
SolveChoices choicesFor(const Kind& kind, const std::string& text, const SolveChoices& chosen);

// The name a text's kind is shown by in a window's title: the name of its kind's file type that the
// text is saved as ("0－1整数规划" for a 0-1 model, "线性规划" for every text the linear kind claims).
std::string_view kindNameOf(const std::string& text);

// The methods a solve of the kind runs by `choices`, as the step viewer's banner names them: the
// titles of the chosen items of its one-of choices and its only method, in the kind's order,
// joined by "·" ("伏格尔法·位势法"). On-off choices (Bland's rule, best-bound order) are left
// out: they change how the method goes, not which it is.
std::string methodTitle(const Kind& kind, const SolveChoices& choices);
// The same for the text that is solved: its problem's own method where it has one.
std::string methodTitle(const Kind& kind, const std::string& text, const SolveChoices& choices);

// Whether a choice's condition holds among `choices`.
bool applies(const Choice& choice, const SolveChoices& choices);
// The same for the editor's text, which a choice may also ask about (Choice::appliesToText).
bool applies(const Choice& choice, const SolveChoices& choices, const std::string& text);

// True when the item is offered for the text (its file type, where it names one).
bool offers(const ChoiceItem& item, const std::string& text);

// The chosen item whose run may take long (one with a progress text), which a window runs away
// from its own thread; null for a solve that is done at once.
const ChoiceItem* longRunItem(const Kind& kind, const SolveChoices& choices);

// A text checked by its kind (the messages to `sink`) and solved.
struct Solved {
    const Kind* kind = nullptr;
    Checked checked{};
    Run run{};
    // True when the check rejected the text or the solve refused it.
    bool rejected() const { return checked.rejected() || refused(run); }
};
Solved solveText(const std::string& text, const SolveRequest& request, MessageSink& sink);

// --- File types ------------------------------------------------------------------------------

// Every file type, by number.
std::vector<FileType> fileTypes();
// The type a new text starts as: the fallback kind's first, the linear model's 1.
int defaultFileType();
std::optional<FileType> fileTypeNumbered(int number);
// The type whose ending the path has, in any case ("model.ip" is 2); 1 for any other ending.
int fileTypeOfPath(std::string_view path);
// The type a text is saved as: its kind's (the first of its types that fits the text). A text the
// fallback kind claims keeps `current`, unless `current` is the type of a kind whose detector is
// certain: then the fallback's own.
int fileTypeForText(const std::string& text, int current);

// --- orvessa-cli's options -------------------------------------------------------------------

// "[kinds: linear, integer]" or "[kinds: all]": the end of the option's help line.
std::string kindsNote(std::string_view option);

// The message for the first given option (names as "--method") that does not apply to `kind`, or
// for a --method word that does not fit it or a choice whose condition `chosen` breaks, or for a
// pair of options that its run cannot both honour (Kind::clashes), or for an option that the
// problem of `text` would drop (Kind::textRefusal); nothing when every option applies.
std::optional<std::string> refusedOption(const Kind& kind, const std::vector<std::string>& given,
                                         const SolveChoices& chosen, const std::string& text);

// Every --method word of every kind, each once, in the order of the kinds.
std::vector<std::string> methodWords();

// Every choice of every kind, each once.
std::vector<const Choice*> allChoices();

}  // namespace orv::kinds
