// A drawing surface for tests: fixed text metrics and a record of every text and line with its
// coordinates and colour, so that a page can be checked to the pixel without a font. The pages'
// UTF-8 texts and points are kept as Qt's types, which the checks compare with.
#pragma once

#include <string>
#include <vector>

#include <QPointF>
#include <QString>
#include <QStringList>

#include "pages/drawing_surface.h"

namespace orv::test {

// Stands in for a real page surface: drawing calls move a pen position and append records instead
// of painting. A text, line or polygon takes the colour current at the call, and a line also the
// style and width, so these must be set before drawing. Text widths come from two constants, which
// makes positions computable by hand. Tests read the record lists directly or through the string
// helpers.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct RecordedText {
    QString text;
    double x = 0.0, y = 0.0;
    Rgb color;
};

// Both ends are absolute page coordinates, for a line drawn with lineRelative too.
struct RecordedLine {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    Rgb color;
    LineStyle style = LineStyle::Solid;
    double width = 1.0;
};

struct RecordedPolygon {
    std::vector<QPointF> corners;
    Rgb color;
};

class RecordingSurface final : public DrawingSurface {
public:
    static constexpr double kAsciiWidth = 8.0;
    static constexpr double kOtherWidth = 16.0;
    static constexpr double kLineHeight = 16.0;

    // Empties the records and puts pen and line style back to their defaults; the colour and the
    // state label carry over.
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
    // Converts first, so that characters are measured and not UTF-8 bytes: "－" is three bytes but
    // one 16 px character.
    double textWidth(const std::string& text) const override { return textWidth(QString::fromStdString(text)); }
    double textWidth(const QString& text) const {
        double width = 0.0;
        // "3X1" gives 3 * 8 = 24. A character outside the basic plane is two QChars and counts 32.
        for (QChar c : text) width += c.unicode() < 0x80 ? kAsciiWidth : kOtherWidth;
        return width;
    }
    void print(const std::string& text) override {
        const QString shown = QString::fromStdString(text);
        texts.push_back({shown, x_, y_, color_});
        // The pen ends at the right edge of the text, so a following print without a new position
        // adjoins it.
        x_ += textWidth(shown);
    }
    void printWithLineEnd(const std::string& text) override {
        print(text);
        // Back to the page's left edge, not to the x where the text began.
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
    // Unlike line and print, leaves the pen where it was.
    void fillPolygon(const std::vector<PagePoint>& corners) override {
        RecordedPolygon polygon{{}, color_};
        for (const PagePoint& c : corners) polygon.corners.emplace_back(c.x, c.y);
        polygons.push_back(std::move(polygon));
    }
    void setDrawingColor(int red, int green, int blue) override { color_ = {red, green, blue}; }
    void setStateLabel(const std::string& text) override { stateLabel = QString::fromStdString(text); }

    // "text@x,y" for each text, in drawing order; red texts end in "!red".
    QString textsAsString() const {
        QStringList out;
        for (const RecordedText& t : texts) out << placed(t);
        return out.join(QStringLiteral(" | "));
    }

    // The texts of the row at y as "text@centre", centre = x + half the width.
    QString rowByCentre(double y) const {
        QStringList out;
        for (const RecordedText& t : texts) {
            // Exact comparison: y must be the very value the text was drawn at.
            if (t.y != y) continue;
            // A centre stays put when a centred text changes length: "[4]" at x = 188 is 24 wide
            // and gives "[4]@200".
            QString item = t.text + QLatin1Char('@') + QString::number(t.x + textWidth(t.text) / 2);
            if (t.color == kRed) item += QStringLiteral("!red");
            out << item;
        }
        return out.join(QLatin1Char(' '));
    }

    QString linesAsString() const {
        QStringList out;
        for (const RecordedLine& l : lines)
            out << QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
        return out.join(QLatin1Char(' '));
    }

    // Only this exact value earns the "!red" mark; a near red does not.
    static constexpr Rgb kRed{255, 0, 0};

    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<RecordedPolygon> polygons;
    QString stateLabel;

private:
    static QString placed(const RecordedText& t) {
        QString item = QStringLiteral("%1@%2,%3").arg(t.text).arg(t.x).arg(t.y);
        if (t.color == kRed) item += QStringLiteral("!red");
        return item;
    }

    double x_ = 0.0, y_ = 0.0;
    Rgb color_;
    LineStyle style_ = LineStyle::Solid;
    double width_ = 1.0;
};

}  // namespace orv::test
