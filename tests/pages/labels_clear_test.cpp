// No line runs through a text on any page: every page of every example, by every choice its kind
// offers, and of a few models drawn for their pictures, is drawn on the recording surface, and
// each text's box is checked against every line drawn over it. A line drawn before the text
// counts too, unless a filled box drawn between them knocks the text out of it (a digit on the
// white of a covering line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"
#include "pages/page_list.h"
#include "pages/page_source.h"
#include "../kinds/example_runs.h"
#include "recording_surface.h"

namespace orv {
namespace {

using test::everyChoice;
using test::modelFileText;
using test::RecordingSurface;

// Keeps the order of everything drawn, so that a line can be told to lie under a text or over it.
class OrderedSurface final : public ForwardingSurface {
public:
    explicit OrderedSurface(RecordingSurface& target) : ForwardingSurface(target) {}
    void clear() override {
        ForwardingSurface::clear();
        textOrder.clear();
        lineOrder.clear();
        polygonOrder.clear();
        next_ = 0;
    }
    void lineRelative(double dx, double dy) override {
        lineOrder.push_back(next_++);
        ForwardingSurface::lineRelative(dx, dy);
    }
    void line(double x1, double y1, double x2, double y2) override {
        lineOrder.push_back(next_++);
        ForwardingSurface::line(x1, y1, x2, y2);
    }
    void fillPolygon(const std::vector<PagePoint>& corners) override {
        polygonOrder.push_back(next_++);
        ForwardingSurface::fillPolygon(corners);
    }
    std::vector<int> textOrder, lineOrder, polygonOrder;

private:
    void noteText(const std::string&) override { textOrder.push_back(next_++); }
    int next_ = 0;
};

struct Box {
    double left, top, right, bottom;
};

// Whether the segment passes through the inside of the box (Liang-Barsky clipping).
bool crosses(const test::RecordedLine& l, const Box& b) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {l.x1 - b.left, b.right - l.x1, l.y1 - b.top, b.bottom - l.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] <= 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

bool covers(const test::RecordedPolygon& polygon, const Box& b) {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const PagePoint& p : polygon.corners) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return polygon.corners.size() == 4 && left <= b.left && right >= b.right && top <= b.top && bottom >= b.bottom;
}

// "page title: text" for each text that a line crosses.
std::vector<std::string> crossedTexts(const PageSource& source, const Page& page) {
    RecordingSurface recording;
    OrderedSurface surface(recording);
    drawPage(source, page, surface);
    std::vector<std::string> crossed;
    constexpr double kInset = 1.5;  // a rule that touches a text's box edge is no crossing
    for (std::size_t t = 0; t < recording.texts.size(); ++t) {
        const test::RecordedText& text = recording.texts[t];
        if (text.text.find_first_not_of(' ') == std::string::npos) continue;
        // Blanks at either end take no ink.
        const std::size_t first = text.text.find_first_not_of(' '), last = text.text.find_last_not_of(' ');
        const double left = text.x + recording.textWidth(text.text.substr(0, first));
        const double width = recording.textWidth(text.text.substr(first, last - first + 1));
        const Box box{left + kInset, text.y + kInset, left + width - kInset, text.y + RecordingSurface::kLineHeight - kInset};
        for (std::size_t l = 0; l < recording.lines.size(); ++l) {
            if (!crosses(recording.lines[l], box)) continue;
            // A stroke that stays on the text is a mark of it (the slash of a crossed-out Ø).
            const test::RecordedLine& line = recording.lines[l];
            constexpr double kMark = 8.0;
            const auto onText = [&](double x, double y) {
                return x >= box.left - kInset - kMark && x <= box.right + kInset + kMark && y >= box.top - kInset - kMark &&
                       y <= box.bottom + kInset + kMark;
            };
            if (onText(line.x1, line.y1) && onText(line.x2, line.y2)) continue;
            // A pale background grid is meant to be read through.
            if (line.color.red >= 220 && line.color.green >= 220 && line.color.blue >= 220) continue;
            bool knockedOut = false;
            if (surface.lineOrder[l] < surface.textOrder[t])
                for (std::size_t p = 0; p < recording.polygons.size() && !knockedOut; ++p)
                    knockedOut = surface.polygonOrder[p] > surface.lineOrder[l] &&
                                 surface.polygonOrder[p] < surface.textOrder[t] && covers(recording.polygons[p], box);
            if (!knockedOut) {
                crossed.push_back(recording.stateLabel + ": " + text.text);
                break;
            }
        }
    }
    return crossed;
}

std::vector<std::string> crossedTextsOfEveryRun(const std::string& text) {
    std::vector<std::string> crossed;
    const kinds::Kind& kind = kinds::kindOf(text);
    for (const kinds::SolveChoices& choices : everyChoice(kind, text)) {
        SilentMessageSink sink;
        kinds::SolveRequest request;
        request.choices = choices;
        const kinds::Solved solved = kinds::solveText(text, request, sink);
        if (solved.rejected()) continue;
        const PageSource source = pageSourceOf(solved.run, text);
        for (const Page& page : pagesOf(source))
            for (const std::string& c : crossedTexts(source, page)) crossed.push_back(c);
    }
    std::sort(crossed.begin(), crossed.end());
    crossed.erase(std::unique(crossed.begin(), crossed.end()), crossed.end());
    return crossed;
}

// An example's file name, or a model of its own with a name for the test's.
struct Model {
    const char* name;
    const char* text = nullptr;
};

class LabelsClear : public ::testing::TestWithParam<Model> {};

TEST_P(LabelsClear, noLineRunsThroughAText) {
    const Model model = GetParam();
    const std::string text = model.text ? model.text : modelFileText(std::string(ORVESSA_EXAMPLES_DIR "/") + model.name);
    ASSERT_FALSE(text.empty()) << model.name;
    const std::vector<std::string> crossed = crossedTextsOfEveryRun(text);
    EXPECT_TRUE(crossed.empty()) << model.name << ":\n" << test::joined(crossed, "\n");
}

const char* const kWideCosts = "min\r\n3.25 11.5 3.75 10 | 7\r\n1.5 9.25 2 8 | 4\r\n7.75 4 10.5 5 | 9\r\n3 6 5 6\r\n";
// Costs far wider than the amounts and check numbers: their boxes reach past the cells' middles.
const char* const kWiderCosts = "min\r\n1003.5 1001.5 1000.5 | 5\r\n1000.5 1002.5 1003.5 | 6\r\n3 4 4\r\n";

INSTANTIATE_TEST_SUITE_P(
    EveryPageKind, LabelsClear,
    ::testing::Values(Model{"production.lp"}, Model{"diet_min.lp"}, Model{"free_and_nonpositive.lp"}, Model{"assignment_2x2.lp"},
                      Model{"product_mix.lp"}, Model{"integer_branch.IP"}, Model{"integer_cuts.IP"}, Model{"mixed_min.IP"},
                      Model{"binary_choice.01"}, Model{"hungarian_5x5.asg"}, Model{"hungarian_max_3x4.asg"},
                      Model{"transport.tp"}, Model{"transport_profit.tp"}, Model{"goal_three_priorities.OP"},
                      Model{"project_cpm.cpm"}, Model{"project_pert.cpm"},
                      // A network typed as arcs, renumbered, with a long name and a fraction.
                      Model{"project_arcs", "cpm 20\r\n1 -> 3 Alpha 12.5\r\n3 -> 2 B 4\r\n3 -> 4 C 2\r\n4 -> 5 D 5\r\n2 -> 5 E 6\r\n2 -> 4 dummy\r\n"},
                      // A cut through a two-variable relaxation, labelled on the picture.
                      Model{"cut_picture", "max z = 3x1 + 2x2\r\nwhen\r\n2x1 + 3x2 <= 14\r\n2x1 - 2x2 <= 9\r\nint\r\nx1\r\nx2\r\n"},
                      // The textbook's branch-and-bound picture, whose optimum sits in the plot's corner
                      // among four branching lines: every place round a label there meets something.
                      Model{"crowded_corner", "max z = 7x1 + 9x2\r\nwhen\r\n-x1 + 3x2 <= 6\r\n7x1 + x2 <= 35\r\nint\r\nx1\r\nx2\r\n"},
                      // Costs as wide as fractions make them, whose boxes take most of a cell.
                      Model{"wide_costs", kWideCosts}, Model{"wider_costs", kWiderCosts},
                      // A goal model whose last step is a single point.
                      Model{"goal_point", "min z = P1d1- + P2d2+\r\nwhen\r\nx1 + x2 <= 10\r\nx1 + d1- - d1+ = 4\r\nx2 + d2- - d2+ = 6\r\n"}),
    [](const ::testing::TestParamInfo<Model>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

bool segmentsCross(const test::RecordedLine& a, const test::RecordedLine& b) {
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double d1 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d2 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double d3 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d4 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The closed loop (thick red) keeps clear of the small boxes its cells' costs stand in (black
// edges shorter than any grid line).
TEST(LabelsClear, theLoopKeepsClearOfTheCostBoxes) {
    for (const char* name : {"transport.tp", "transport_profit.tp"}) {
        for (const std::string& text :
             {modelFileText(std::string(ORVESSA_EXAMPLES_DIR "/") + name),
              std::string(kWideCosts), std::string(kWiderCosts)}) {
            const kinds::Kind& kind = kinds::kindOf(text);
            int loops = 0;
            for (const kinds::SolveChoices& choices : everyChoice(kind, text)) {
                SilentMessageSink sink;
                kinds::SolveRequest request;
                request.choices = choices;
                const kinds::Solved solved = kinds::solveText(text, request, sink);
                const PageSource source = pageSourceOf(solved.run, text);
                for (const Page& page : pagesOf(source)) {
                    RecordingSurface surface;
                    drawPage(source, page, surface);
                    for (const test::RecordedLine& loop : surface.lines) {
                        if (loop.width < 2 || loop.color == test::Rgb{}) continue;
                        ++loops;
                        for (const test::RecordedLine& edge : surface.lines) {
                            const double length = std::hypot(edge.x2 - edge.x1, edge.y2 - edge.y1);
                            if (edge.color == test::Rgb{} && length < 76) {
                                EXPECT_FALSE(segmentsCross(loop, edge)) << surface.stateLabel << " of " << text;
                            }
                        }
                    }
                }
            }
            EXPECT_GT(loops, 0);
        }
    }
}

}  // namespace
}  // namespace orv
