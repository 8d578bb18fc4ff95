// Prints every drawing call of every page, and of the graph, for the runs of a model by each
// method, as one line a call. Built natively and for wasm, the two outputs must be the same: the
// pages lay themselves out identically in the browser as on the desktop.
//   page_calls MODEL.lp...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "pages/drawing_surface.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/summary.h"
#include "assignment/assignment_model.h"
#include "goal/goal_model.h"
#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "integer/implicit_enumeration.h"
#include "integer/integer_model.h"
#include "transport/transport_model.h"
#include "web_pages.h"

namespace {

// To a millionth of a pixel: the C libraries' sine and cosine, which the tables' arrow heads use,
// may differ in the last bit.
std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    // A tiny negative such as -0.0000001 rounds to "-0.000000". One build may produce it where the
    // other gives a plain zero, so the sign is dropped to keep the outputs equal.
    return std::string(buffer) == "-0.000000" ? "0.000000" : buffer;
}

// Writes each call; text widths are a fixed function of the text, the same in every build.
class PrintingSurface final : public orv::DrawingSurface {
public:
    explicit PrintingSurface(std::ostream& out) : out_(out) {}
    // Only the current point goes back to the origin. Nothing is printed for colour or line style,
    // so a reader of the output sees those change only where a page sets them.
    void clear() override {
        x_ = y_ = 0.0;
        out_ << "clear\n";
    }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    double textWidth(const std::string& text) const override {
        double width = 0.0;
        // The bytes are read as unsigned because plain char may be signed, and a byte from 0x80 up
        // would then count as below 0x80. UTF-8 continuation bytes, 0x80 to 0xBF, add nothing, so
        // "基b" measures 13 + 7 = 20.
        for (const unsigned char c : text) {
            if (c < 0x80) width += 7.0;
            else if (c >= 0xC0) width += 13.0;  // the first byte of a wider character
        }
        return width;
    }
    void print(const std::string& text) override {
        out_ << "text " << number(x_) << ' ' << number(y_) << ' ' << text << '\n';
        x_ += textWidth(text);
    }
    void printWithLineEnd(const std::string& text) override {
        out_ << "text " << number(x_) << ' ' << number(y_) << ' ' << text << '\n';
        // The next text starts at x = 0, not below the start of this one, so a page that indents
        // its lines must set x again.
        x_ = 0.0;
        y_ += kLineHeight;
    }
    // line() leaves the current point at the far end, so successive relative lines join into a
    // path.
    void lineRelative(double dx, double dy) override { line(x_, y_, x_ + dx, y_ + dy); }
    void line(double x1, double y1, double x2, double y2) override {
        out_ << "line " << number(x1) << ' ' << number(y1) << ' ' << number(x2) << ' ' << number(y2) << '\n';
        x_ = x2;
        y_ = y2;
    }
    void setLineStyle(orv::LineStyle style, double width) override {
        out_ << "style " << (style == orv::LineStyle::Dashed ? "dashed " : "solid ") << number(width) << '\n';
    }
    void fillPolygon(const std::vector<orv::PagePoint>& corners) override {
        out_ << "polygon";
        for (const orv::PagePoint& p : corners) out_ << ' ' << number(p.x) << ',' << number(p.y);
        out_ << '\n';
    }
    void setDrawingColor(int red, int green, int blue) override {
        out_ << "color " << red << ' ' << green << ' ' << blue << '\n';
    }
    void setStateLabel(const std::string& text) override { out_ << "label " << text << '\n'; }

private:
    static constexpr double kLineHeight = 17.0;
    std::ostream& out_;
    double x_ = 0.0;
    double y_ = 0.0;
};

// One surface serves all pages and graphs of a run, so the current point carries over from one
// drawing to the next unless the drawing clears or sets it. The words are fetched once and looked
// up by page number, which needs at least one entry for each page.
void printRun(const orv::web::WebPages& run, std::ostream& out) {
    PrintingSurface surface(out);
    const std::vector<std::string> words = run.words();
    for (std::size_t page = 0; page < run.pages().size(); ++page) {
        out << "== page " << page << '\n';
        run.draw(static_cast<int>(page), surface);
        out << "words " << words[page] << '\n';
    }
    if (run.hasGraph()) {
        // The count starts at -1, so a run of 3 tableaux gives four graphs, -1 to 2. The cast
        // matters: compared with the unsigned size, -1 would turn into a huge number and the loop
        // would not run at all.
        for (int tableau = -1; tableau < static_cast<int>(run.record()->tableaux.size()); ++tableau) {
            out << "== graph " << tableau << '\n';
            const std::string caption = run.drawGraph(tableau, surface);
            out << "caption " << caption << '\n';
        }
    }
}

}  // namespace

// The files are handled in the order given, each under a "# " line with its name. The kind of
// model picks the methods, and each run gets its own "## " line, so a difference between two
// outputs can be traced to a file, a method and a page. A text of one of the special kinds that
// does not parse leaves just its "# " line.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // Line ends as the desktop's Open gives them: CR LF after every line.
        std::string text;
        // Dropping each CR and putting one before each LF gives the same text for either style of
        // line end: "a\nb\r\n" becomes "a\r\nb\r\n". The file is opened in binary so that no
        // platform changes the bytes first.
        for (const char c : bytes.str()) {
            if (c == '\r') continue;
            if (c == '\n') text += '\r';
            text += c;
        }
        std::cout << "# " << argv[i] << '\n';
        const std::string kind = orv::web::modelKind(text);
        if (kind == "transport") {
            const orv::transport::TransportParse parsed = orv::transport::parseTransport(text);
            if (!parsed.model) continue;
            // Three starts by two optimality checks make six runs of the same table, since each
            // pair may lead to different pages.
            for (const auto start : {orv::transport::StartMethod::NorthWest, orv::transport::StartMethod::LeastCost,
                                     orv::transport::StartMethod::Vogel}) {
                for (const auto check : {orv::transport::CheckMethod::Potentials, orv::transport::CheckMethod::Loops}) {
                    orv::transport::TransportOptions options;
                    options.start = start;
                    options.check = check;
                    std::cout << "## table " << static_cast<int>(start) << ' ' << static_cast<int>(check) << '\n';
                    printRun(orv::web::WebPages::ofTransport(orv::transport::solveTransport(*parsed.model, options)), std::cout);
                }
            }
            continue;
        }
        if (kind == "goal") {
            const orv::goal::GoalParse parsed = orv::goal::parseGoalModel(text);
            if (parsed.model) {
                for (const bool bland : {false, true}) {
                    orv::goal::GoalOptions options;
                    options.bland = bland;
                    std::cout << (bland ? "## goal bland\n" : "## goal\n");
                    printRun(orv::web::WebPages::ofGoal(orv::goal::solveGoal(*parsed.model, options)), std::cout);
                }
            }
            continue;
        }
        if (kind == "integer") {
            // The sink keeps the checker's messages out of the output, which holds drawing calls,
            // words and headings only.
            orv::SilentMessageSink sink;
            const orv::integer::IntegerCheck checked = orv::integer::checkIntegerModel(text, sink);
            if (!checked.model) continue;
            for (const bool bestBound : {false, true}) {
                orv::integer::BranchBoundOptions options;
                options.bestBound = bestBound;
                std::cout << (bestBound ? "## branchbound best\n" : "## branchbound\n");
                printRun(orv::web::WebPages::ofInteger(orv::integer::branchAndBound(*checked.model, options)), std::cout);
            }
            std::cout << "## gomory\n";
            printRun(orv::web::WebPages::ofInteger(orv::integer::gomoryCuts(*checked.model, {})), std::cout);
            // Implicit enumeration works on 0-1 variables, so a model with other integer variables
            // skips it.
            if (checked.model->binaryOnly()) {
                std::cout << "## enumeration\n";
                printRun(orv::web::WebPages::ofInteger(orv::integer::implicitEnumerationRun(*checked.model)), std::cout);
            }
            continue;
        }
        if (kind == "assignment") {
            orv::assignment::AssignmentFault fault;
            if (const auto model = orv::assignment::parseAssignment(text, fault)) {
                std::cout << "## hungarian\n";
                printRun(orv::web::WebPages::ofAssignment(orv::assignment::solveAssignment(*model)), std::cout);
            }
            continue;
        }
        orv::SilentMessageSink sink;
        {
            orv::Class_LP_DanChunXingBiao pipeline(sink);
            // The text must be set before Solve(), and the pages are built from the solved
            // pipeline. An empty summary means there is no run to draw, so only the heading
            // remains.
            pipeline.setString_in(text);
            pipeline.Solve();
            std::cout << "## hundredths\n";
            if (orv::solveSummary(pipeline)) printRun(orv::web::WebPages::ofHundredths(pipeline, text), std::cout);
        }
        for (const orv::Method method : {orv::Method::BigM, orv::Method::TwoPhase}) {
            orv::exact::ExactOptions options;
            options.method = method;
            const orv::exact::ExactResult result = orv::exact::solveExact(text, sink, options);
            std::cout << (method == orv::Method::BigM ? "## bigm\n" : "## twophase\n");
            // A rejected model still has its method heading above, so both builds must agree on
            // the rejection too.
            if (!result.rejected) printRun(orv::web::WebPages::ofExact(result.record, text), std::cout);
        }
    }
    // A failed write to standard output, seen by this point, gives exit code 1, so that a cut-off
    // listing is not taken for a complete one.
    return std::cout.good() ? 0 : 1;
}
