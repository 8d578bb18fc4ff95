// Prints the table of model kinds as the web page reads it, then, for the runs of each model by
// every choice its kind offers (through the table, as the web page solves), every drawing call of
// every page and of the graph, as one line a call. Built natively and for wasm, the two outputs
// must be the same: the pages lay themselves out identically in the browser as on the desktop.
//   page_calls MODEL.lp...
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"
#include "pages/drawing_surface.h"
#include "web_kinds.h"
#include "web_pages.h"
#include "../kinds/example_runs.h"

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

int main(int argc, char** argv) {
    std::cout << "# the table " << orv::web::kindsJson() << '\n';
    for (int i = 1; i < argc; ++i) {
        // Line ends as the desktop's Open gives them: CR LF after every line.
        const std::string text = orv::test::modelFileText(argv[i]);
        std::cout << "# " << argv[i] << ' ' << orv::web::textKindJson(text) << '\n';
        const orv::kinds::Kind& kind = orv::kinds::kindOf(text);
        for (const orv::kinds::SolveChoices& choices : orv::test::everyChoice(kind, text)) {
            std::cout << "##";
            for (const orv::kinds::Choice* choice : kind.choices) std::cout << ' ' << choices.word(choice->key);
            std::cout << '\n';
            orv::SilentMessageSink sink;
            orv::kinds::SolveRequest request;
            request.choices = choices;
            const orv::kinds::Solved solved = orv::kinds::solveText(text, request, sink);
            if (!solved.checked.rejected()) printRun(orv::web::WebPages(solved.run, text), std::cout);
        }
    }
    return std::cout.good() ? 0 : 1;
}
