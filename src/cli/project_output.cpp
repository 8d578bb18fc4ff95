/*
 * Renders a solved project network, or the message of a rejected text, as plain text, JSON or a
 * handout. writeProject chooses the format and takes the exit status from whether there is a run.
 * The text and the handout both walk the pages that projectPagesOf gives and share the grids built
 * here, so a changed column shows in both. The JSON is built from the run's fields, with exact
 * values as strings. Arcs, activities and events are separate index spaces: arc.activity leads
 * from an arc to its activity, network.numbers from an event's index to its number.
 */
#include "cli/project_output.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/exact_output.h"
#include "cli/handout_formats.h"
#include "cli/terminal_width.h"
#include "common/text.h"
#include "pages/project_pages.h"
#include "project/project_text.h"

namespace orv::cli {
namespace {

using namespace orv::project;
using Json = nlohmann::ordered_json;
using Grid = std::vector<std::vector<std::string>>;

// Turns an int index into a subscript without a sign warning. A negative index would become a huge
// one, so dummy arcs are skipped before arc.activity is used here.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A number rounded to four decimals, as JSON numbers: the double nearest the decimal the text
// shows. Past what fits in a whole number of ten-thousandths, as it is.
double fourDecimals(double value) {
    // At this bound the count of ten-thousandths is 1e18, which a long long still holds.
    constexpr double kLargest = 1e14;
    // The negated comparison also sends NaN back unchanged, which a plain >= test would let
    // through.
    if (!(std::abs(value) < kLargest)) return value;
    // Collecting the digits as one whole number and dividing once rounds only once: "-2.3457"
    // gives 23457, then -2.3457. Adding up decimal fractions would gather an error at each digit.
    const std::string text = fixedText(value, 4);
    long long tenThousandths = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') tenThousandths = tenThousandths * 10 + (c - '0');
    }
    return (text.front() == '-' ? -1.0 : 1.0) * static_cast<double>(tenThousandths) / 10000.0;
}

// For PERT runs only: the three estimates are dereferenced unchecked, so every activity must have
// them. Rows follow the model's activities, the order that run.variances shares.
Grid estimatesGrid(const ProjectRun& run) {
    Grid grid{{"工作", "紧前工作", "a", "m", "b", "te", "σ²"}};
    for (std::size_t a = 0; a < run.model.activities.size(); ++a) {
        const Activity& activity = run.model.activities[a];
        grid.push_back({activity.name, predecessorsText(run, static_cast<int>(a)), numberText(activity.estimate->a),
                        numberText(activity.estimate->m), numberText(activity.estimate->b), numberText(activity.duration),
                        numberText(run.variances[a])});
    }
    return grid;
}

// Every arc of the network with what it stands for.
Grid arcsGrid(const ProjectRun& run) {
    Grid grid{{"箭线", "工作", run.pert() ? "te" : "t"}};
    for (std::size_t k = 0; k < run.network.arcs.size(); ++k) {
        const Arc& arc = run.network.arcs[k];
        grid.push_back({arcEvents(run.network, static_cast<int>(k)), arc.dummy() ? "虚工作" : arcName(run, static_cast<int>(k)),
                        numberText(arcDuration(run, static_cast<int>(k)))});
    }
    return grid;
}

// Each event's times and the arcs that gave them.
Grid eventsGrid(const ProjectRun& run) {
    // Several arcs can give an event the same time, and all their names are listed. An event whose
    // time comes from no arc shows "-" so that the column is not blank.
    const auto names = [&](const std::vector<int>& arcs) {
        std::string out;
        for (const int arc : arcs) out += (out.empty() ? "" : ", ") + arcName(run, arc);
        return out.empty() ? std::string("-") : out;
    };
    Grid grid{{"事件", "tE", "由", "tL", "由"}};
    for (int e = 0; e < run.network.events(); ++e) {
        const EventTime& time = run.events[at(e)];
        grid.push_back({eventText(run.network, e), numberText(time.early), names(time.earlyArcs), numberText(time.late),
                        names(time.lateArcs)});
    }
    return grid;
}

std::vector<std::string> probabilityLines(const ProjectRun& run) {
    std::vector<std::string> lines;
    for (auto line : splitKeepEmpty(probabilityWords(run), "\n")) lines.push_back(line);
    return lines;
}

// The arc at k must not be a dummy, which runJson sees to. Times, variances and predecessors are
// looked up by arc.activity, not by k, since dummies shift the arcs' positions.
Json activityJson(const ProjectRun& run, std::size_t k) {
    const Arc& arc = run.network.arcs[k];
    const Activity& activity = run.model.activities[at(arc.activity)];
    const ActivityTime& t = run.times[at(arc.activity)];
    Json json;
    json["name"] = activity.name;
    json["from"] = run.network.numbers[at(arc.tail)];
    json["to"] = run.network.numbers[at(arc.head)];
    Json predecessors = Json::array();
    for (const int p : run.network.predecessors[at(arc.activity)]) predecessors.push_back(run.model.activities[at(p)].name);
    json["predecessors"] = predecessors;
    json["duration_exact"] = numberText(activity.duration);
    json["es"] = numberText(t.es);
    json["ef"] = numberText(t.ef);
    json["ls"] = numberText(t.ls);
    json["lf"] = numberText(t.lf);
    json["total_float"] = numberText(t.totalFloat);
    json["free_float"] = numberText(t.freeFloat);
    json["critical"] = t.critical;
    // The estimates exist only for PERT, so a CPM activity lacks these keys altogether. The mean
    // repeats duration_exact, because the duration of a PERT activity is its te.
    if (run.pert()) {
        json["a"] = numberText(activity.estimate->a);
        json["m"] = numberText(activity.estimate->m);
        json["b"] = numberText(activity.estimate->b);
        json["mean"] = numberText(activity.duration);
        json["variance"] = numberText(run.variances[at(arc.activity)]);
    }
    return json;
}

// A path holds activity indices, not arcs, so a dummy on the route does not appear in it.
Json pathJson(const ProjectRun& run, const std::vector<int>& path) {
    Json names = Json::array();
    for (const int a : path) names.push_back(run.model.activities[at(a)].name);
    return names;
}

// Exact values go out as strings, so that a reader loses nothing to floating point; sigma, z and p
// are numbers rounded to four decimals. The outcome is fixed because a run is passed only for a
// solved network.
Json runJson(const ProjectRun& run, bool explain) {
    Json json;
    json["problem"] = run.pert() ? "pert" : "cpm";
    json["outcome"] = "optimal";
    json["date"] = run.model.date ? Json(numberText(*run.model.date)) : Json(nullptr);
    json["duration_exact"] = numberText(run.duration);
    Json events = Json::array();
    for (int e = 0; e < run.network.events(); ++e) {
        events.push_back({{"id", run.network.numbers[at(e)]},
                          {"te", numberText(run.events[at(e)].early)},
                          {"tl", numberText(run.events[at(e)].late)}});
    }
    json["events"] = events;
    Json activities = Json::array();
    Json dummies = Json::array();
    for (std::size_t k = 0; k < run.network.arcs.size(); ++k) {
        const Arc& arc = run.network.arcs[k];
        if (arc.dummy()) dummies.push_back(Json::array({run.network.numbers[at(arc.tail)], run.network.numbers[at(arc.head)]}));
        else activities.push_back(activityJson(run, k));
    }
    json["activities"] = activities;
    json["dummies"] = dummies;
    Json paths = Json::array();
    for (const auto& path : run.criticalPaths) paths.push_back(pathJson(run, path));
    json["critical_paths"] = paths;
    // Counted exactly; past what a JSON number holds for sure, as its decimal text.
    constexpr std::size_t kExactDoubleBits = 53;
    // In base 2 the size is the exact bit count. 9007199254740991 has 53 bits and is written as a
    // number; one more has 54 and is written as a string, so readers must accept both types.
    if (mpz_sizeinbase(run.criticalPathCount.get_mpz_t(), 2) <= kExactDoubleBits) {
        json["critical_path_count"] = static_cast<std::uint64_t>(run.criticalPathCount.get_d());
    } else {
        json["critical_path_count"] = run.criticalPathCount.get_str();
    }
    if (run.pert()) {
        json["variance_exact"] = numberText(run.variance);
        json["sigma"] = fourDecimals(run.sigma);
        json["variance_path"] = pathJson(run, run.variancePath);
        // A PERT run without a probability has an explicit null here, while a CPM run has no such
        // key.
        if (run.probability) {
            const Probability& p = *run.probability;
            json["probability"] = {{"t", numberText(p.date)},
                                   {"z", p.z ? Json(fourDecimals(*p.z)) : Json(nullptr)},
                                   {"p", fourDecimals(p.p)}};
        } else {
            json["probability"] = nullptr;
        }
    }
    if (explain) {
        Json words = Json::array();
        for (const ProjectPage page : projectPagesOf(run)) {
            words.push_back({{"page", projectPageTitle(page)}, {"words", projectPageWords(run, page)}});
        }
        json["explain"] = words;
    }
    return json;
}

// The 横道图 for a terminal: a row of characters an activity, the work from ES to EF ("#" for a
// critical activity, "=" for another), its total float "-" up to LF; a time scale above.
std::string ganttText(const ProjectRun& run) {
    // Column 60 is a valid position, so each row below has 61 characters.
    constexpr int kColumns = 60;
    // The scale starts at 0 unless a late start is negative, which moves it to the left. It ends
    // at the latest of the duration, the end's late time and every LF, so that floats stay on the
    // chart.
    double earliest = 0, latest = std::max(run.duration.get_d(), run.endLate.get_d());
    for (const ActivityTime& t : run.times) earliest = std::min(earliest, t.ls.get_d()), latest = std::max(latest, t.lf.get_d());
    // A network whose times are all 0 would otherwise divide by zero here and in the logarithm
    // below.
    const double span = std::max(latest - earliest, 1.0);
    const auto column = [&](const Rational& t) {
        return static_cast<std::size_t>(std::lround((t.get_d() - earliest) / span * kColumns));
    };
    std::size_t nameWidth = 0;
    for (const Activity& a : run.model.activities) nameWidth = std::max(nameWidth, a.name.size());
    // The eight extra characters leave room for a label that starts at or near the last column.
    std::string scale(nameWidth + 1 + kColumns + 8, ' ');
    // Round numbers along the scale, 1, 2 or 5 times a power of ten apart, as many as fit with a
    // blank between them.
    constexpr double kLabels = 12;
    // For a span of 20, 20 / 12 is about 1.67 and the power is 1. The loop tries 5, 2 and 1 in
    // falling order and keeps the last that is large enough: 2, so the labels stand 6 columns
    // apart.
    const double power = std::pow(10.0, std::floor(std::log10(span / kLabels)));
    double step = 10 * power;
    for (const double m : {5.0, 2.0, 1.0}) {
        if (m * power >= std::max(1.0, span / kLabels)) step = m * power;
    }
    std::size_t free = 0;
    // Adding the step repeatedly gathers rounding error; the small allowance keeps a last label
    // that falls exactly on the end.
    for (double t = std::ceil(earliest / step) * step; t <= latest + step / 1e9; t += step) {
        const std::string label = fixedText(t, 0);
        // In this loop `at` is a column of the scale and hides the index helper of the same name.
        const std::size_t at = nameWidth + 1 + static_cast<std::size_t>(std::lround((t - earliest) / span * kColumns));
        // A label that would touch the one before it or run past the scale is left out whole,
        // since a shortened number would mislead.
        if (at < free || at + label.size() > scale.size()) continue;
        scale.replace(at, label.size(), label);
        free = at + label.size() + 1;
    }
    std::string out = scale.substr(0, scale.find_last_not_of(' ') + 1) + '\n';
    for (std::size_t a = 0; a < run.times.size(); ++a) {
        const ActivityTime& t = run.times[a];
        std::string row(kColumns + 1, ' ');
        // Work that takes time gets at least one character, even when ES and EF round to the same
        // column. An activity of zero duration gets none.
        const std::size_t start = column(t.es), finish = std::max(column(t.ef), start + (sgn(t.ef - t.es) > 0 ? 1 : 0));
        for (std::size_t c = start; c < finish && c < row.size(); ++c) row[c] = t.critical ? '#' : '=';
        // The float starts where the work ends, so an LF at or before that column draws nothing.
        // The row's size bounds both loops.
        for (std::size_t c = finish; c < column(t.lf) && c < row.size(); ++c) row[c] = '-';
        const std::string& name = run.model.activities[a].name;
        std::string line = name + std::string(nameWidth + 1 - name.size(), ' ') + row;
        out += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return out + "（#：关键工作，=：非关键工作，-：总时差）\n";
}

// The pages come in the order of projectPagesOf, each as a title, its table, formulas or chart,
// and then its words when explanations are wanted.
void writeText(const ProjectRun& run, bool explain, std::ostream& out) {
    out << crlfToLf(projectSummary(run));
    for (const ProjectPage page : projectPagesOf(run)) {
        out << '\n' << projectPageTitle(page) << '\n';
        switch (page) {
            case ProjectPage::Estimates: out << alignedColumns(estimatesGrid(run), true, false); break;
            case ProjectPage::Network: out << alignedColumns(arcsGrid(run), true, false); break;
            case ProjectPage::Forward:
                for (int e = 0; e < run.network.events(); ++e) out << earlyFormula(run, e) << '\n';
                break;
            case ProjectPage::Backward:
                // Late times are worked out from the end event back to the start, so the formulas
                // are listed in that order, the reverse of the forward page.
                for (int e = run.network.end(); e >= 0; --e) out << lateFormula(run, e) << '\n';
                break;
            case ProjectPage::Table: out << alignedColumns(projectActivityGrid(run), true, true); break;
            case ProjectPage::Critical:
                out << alignedColumns(eventsGrid(run), true, true);
                for (const std::string& line : criticalPathLines(run)) out << line << '\n';
                break;
            case ProjectPage::Gantt: out << ganttText(run); break;
            case ProjectPage::Probability:
                for (const std::string& line : probabilityLines(run)) out << line << '\n';
                break;
        }
        // The probability page already consists of its words, which explanations would only
        // repeat.
        if (explain && page != ProjectPage::Probability) out << explanationText(projectPageWords(run, page));
    }
}

const char* const kHeading = "网络计划（关键路线法与PERT）解题步骤";

constexpr LatexText kProseText{.symbols = true};
// Table cells hold numbers, so their minus signs are set as such. Prose leaves this off, because a
// hyphen there may belong to a word or a name.
constexpr LatexText kValueText{.symbols = true, .minusSigns = true};

HandoutTable handoutTable(const Grid& grid) { return ruledTable(grid, kValueText); }

HandoutLines proseLines(std::vector<std::string> lines, HandoutLines::Markdown markdown = HandoutLines::Markdown::List) {
    return HandoutLines{.lines = std::move(lines), .text = kProseText, .markdown = markdown, .blockWhenEmpty = true};
}

// Builds the whole handout in memory: the model's text, then the message if there is one, then the
// pages and the result. Without a run it ends after the message.
Handout handoutOf(const ProjectCliOptions& options, const std::string& text, const ProjectRun* run,
                  const std::optional<std::string>& message) {
    Handout handout;
    handout.heading = kHeading;
    handout.title = options.title;
    handout.headingText = {};
    // The Latin font has none of these; the Chinese one draws them.
    handout.chineseFontCharacters = {U'→', U'≈', U'²', U'√', U'Φ', U'×', U'□', U'△'};
    addSection(handout, "模型").blocks.emplace_back(HandoutLines{.lines = handoutLinesOf(text), .typewriter = true,
                                                                .markdown = HandoutLines::Markdown::Code,
                                                                .blockWhenEmpty = true, .codeInfo = "text",
                                                                .guardedCode = true});
    if (message) addSection(handout, "消息").blocks.emplace_back(proseLines({std::string(kFaultTitle) + "：" + *message}));
    if (!run) return handout;
    for (const ProjectPage page : projectPagesOf(*run)) {
        HandoutSection& section = addSection(handout, projectPageTitle(page), 3);
        switch (page) {
            case ProjectPage::Estimates: section.blocks.emplace_back(handoutTable(estimatesGrid(*run))); break;
            case ProjectPage::Network: section.blocks.emplace_back(handoutTable(arcsGrid(*run))); break;
            case ProjectPage::Table: section.blocks.emplace_back(handoutTable(projectActivityGrid(*run))); break;
            case ProjectPage::Critical: section.blocks.emplace_back(handoutTable(eventsGrid(*run))); break;
            // The remaining pages have no table in the handout; the words added below are their
            // whole content.
            default: break;
        }
        section.blocks.emplace_back(proseLines(handoutLinesOf(projectPageWords(*run, page)), HandoutLines::Markdown::LineBreaks));
    }
    addSection(handout, "结果").blocks.emplace_back(proseLines(handoutLinesOf(projectSummary(*run))));
    return handout;
}

}  // namespace

// Rows follow network.arcs with the dummies left out, the same order as the JSON's activities. A
// row's position is therefore not an arc index. A non-critical activity has an empty last cell,
// not a "no".
Grid projectActivityGrid(const ProjectRun& run) {
    Grid grid{{"工作", "紧前工作", "(i,j)", run.pert() ? "te" : "t", "ES", "EF", "LS", "LF", "R", "r", "关键工作"}};
    for (std::size_t k = 0; k < run.network.arcs.size(); ++k) {
        const Arc& arc = run.network.arcs[k];
        if (arc.dummy()) continue;
        const ActivityTime& t = run.times[at(arc.activity)];
        grid.push_back({arcName(run, static_cast<int>(k)), predecessorsText(run, arc.activity), arcEvents(run.network, static_cast<int>(k)),
                        numberText(run.model.activities[at(arc.activity)].duration), numberText(t.es), numberText(t.ef),
                        numberText(t.ls), numberText(t.lf), numberText(t.totalFloat), numberText(t.freeFloat),
                        t.critical ? "是" : ""});
    }
    return grid;
}

int writeProject(const ProjectCliOptions& options, const std::string& text, const ProjectRun* run,
                 const std::vector<RecordedMessage>& messages, const kinds::FaultPlace& fault, std::ostream& out) {
    std::optional<std::string> message;
    // Messages are ignored when there is a run, and only the first is shown when there is none.
    if (!run && !messages.empty()) message = messages.front().text;
    if (options.format == "json") {
        Json json;
        json["kind"] = "project";
        json["messages"] = Json::array();
        if (message) {
            json["messages"].push_back(
                {{"title", kFaultTitle}, {"text", *message}, {"icon", "error"}, {"line", fault.line}, {"column", fault.column}});
        }
        // update() adds the run's keys after kind and messages. A rejected text still gets an
        // outcome key, set to null, so readers can test one key in both cases.
        if (run) json.update(runJson(*run, options.explain));
        else json["outcome"] = nullptr;
        out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    } else if (options.format == "latex" || options.format == "markdown") {
        const Handout handout = handoutOf(options, text, run, message);
        out << (options.format == "latex" ? latexHandout(handout) : markdownHandout(handout));
    } else if (run) {
        // Every format other than the three above ends up as plain text, including a name that is
        // not known.
        writeText(*run, options.explain, out);
    } else if (message) {
        out << kFaultTitle << "：" << *message << '\n';
    }
    return run ? kOptimum : kRejected;
}

}  // namespace orv::cli
