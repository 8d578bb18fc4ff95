// A drawing surface for tests: fixed text metrics and a record of every text and line with its
// coordinates and colour, so that a page can be checked to the pixel without a font. Qt-free, so
// that the page tests run in every build; the window tests read the same record.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "pages/drawing_surface.h"

namespace orv::test {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct RecordedText {
    std::string text;
    double x = 0.0, y = 0.0;
    Rgb color;
};

struct RecordedLine {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    Rgb color;
    LineStyle style = LineStyle::Solid;
    double width = 1.0;
};

struct RecordedPolygon {
    std::vector<PagePoint> corners;
    Rgb color;
};

// A coordinate as the expected texts write it: at most six significant digits, no trailing zeros.
inline std::string coordinate(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The texts joined, `separator` between two of them.
inline std::string joined(const std::vector<std::string>& texts, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? separator : "") + texts[i];
    return out;
}

class RecordingSurface final : public DrawingSurface {
public:
    // An ASCII character is 8 px wide, any other 16 px for each UTF-16 unit it takes (a
    // character beyond the BMP takes two, as the window's font metrics count it).
    static constexpr double kAsciiWidth = 8.0;
    static constexpr double kOtherWidth = 16.0;
    static constexpr double kLineHeight = 16.0;

    void clear() override {
        texts.clear();
        lines.clear();
        polygons.clear();
        x_ = y_ = 0.0;
        style_ = LineStyle::Solid;
        width_ = 1.0;
    }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    double textWidth(const std::string& text) const override {
        double width = 0.0;
        for (const char32_t c : decodeUtf8(text)) width += c < 0x80 ? kAsciiWidth : c < 0x10000 ? kOtherWidth : 2 * kOtherWidth;
        return width;
    }
    void print(const std::string& text) override {
        texts.push_back({text, x_, y_, color_});
        x_ += textWidth(text);
    }
    void printWithLineEnd(const std::string& text) override {
        print(text);
        x_ = 0.0;
        y_ += kLineHeight;
    }
    void lineRelative(double dx, double dy) override { line(x_, y_, x_ + dx, y_ + dy); }
    void line(double x1, double y1, double x2, double y2) override {
        lines.push_back({x1, y1, x2, y2, color_, style_, width_});
        x_ = x2;
        y_ = y2;
    }
    void setLineStyle(LineStyle style, double width) override {
        style_ = style;
        width_ = width;
    }
    void fillPolygon(const std::vector<PagePoint>& corners) override { polygons.push_back({corners, color_}); }
    void setDrawingColor(int red, int green, int blue) override { color_ = {red, green, blue}; }
    void setStateLabel(const std::string& text) override { stateLabel = text; }

    // "text@x,y" for each text, in drawing order; red texts end in "!red".
    std::string textsAsString() const {
        std::vector<std::string> out;
        for (const RecordedText& t : texts) out.push_back(t.text + "@" + coordinate(t.x) + "," + coordinate(t.y) + redMark(t));
        return joined(out, " | ");
    }

    // The texts of the row at y as "text@centre", centre = x + half the width.
    std::string rowByCentre(double y) const {
        std::vector<std::string> out;
        for (const RecordedText& t : texts) {
            if (t.y == y) out.push_back(t.text + "@" + coordinate(t.x + textWidth(t.text) / 2) + redMark(t));
        }
        return joined(out, " ");
    }

    std::string linesAsString() const {
        std::vector<std::string> out;
        for (const RecordedLine& l : lines) {
            out.push_back("(" + coordinate(l.x1) + "," + coordinate(l.y1) + ")-(" + coordinate(l.x2) + "," + coordinate(l.y2) + ")");
        }
        return joined(out, " ");
    }

    static constexpr Rgb kRed{255, 0, 0};

    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<RecordedPolygon> polygons;
    std::string stateLabel;

private:
    static std::string redMark(const RecordedText& t) { return t.color == kRed ? "!red" : ""; }

    double x_ = 0.0, y_ = 0.0;
    Rgb color_;
    LineStyle style_ = LineStyle::Solid;
    double width_ = 1.0;
};

}  // namespace orv::test
