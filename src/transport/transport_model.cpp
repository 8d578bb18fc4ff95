/*
 * Turns the typed text of a transportation table into a TransportModel, or into a single fault
 * with the place for the cursor. parseTransport splits the text into numbered lines, scans the
 * characters, drops blank lines and then reads the direction, the source lines and the demand
 * line, returning at the first fault. Later steps lean on earlier ones: the scan makes byte
 * offsets usable as columns, and the first source line fixes how many costs and demands are
 * expected. isTransportText shares the line splitting but judges no numbers.
 */
#include "transport/transport_model.h"

#include <string_view>

#include "common/text.h"

namespace orv::transport {
namespace {

// A view into the text being parsed, valid only while that text lives. The number survives the
// dropping of blank lines, so messages still point at the line the user sees.
struct RawLine {
    int number = 0;          // raw line number, from 1
    std::string_view text;   // without its line end
};

// The piece after the last line end is kept even when empty, so "a\n" gives two lines and an empty
// text gives one.
std::vector<RawLine> rawLines(const std::string& text) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    int number = 1;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        // A carriage return is dropped only as part of a CR LF pair. One that ends the text
        // without a line feed stays, and the character scan then reports it.
        if (!line.empty() && line.back() == '\r' && end != std::string::npos) line.remove_suffix(1);
        lines.push_back({number++, line});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

bool isBlankLine(std::string_view line) {
    for (const char c : line) {
        if (!blank(c)) return false;
    }
    return true;
}

using Word = LineWord;

bool isM(std::string_view word) { return word == "M" || word == "m"; }

std::string lineText(int line) { return "第" + std::to_string(line) + "行"; }
std::string placeText(int line, int column) { return lineText(line) + "第" + std::to_string(column) + "列"; }

// Leaves model empty; the successful return leaves fault empty, so a parse result carries exactly
// one of the two.
TransportParse failed(FaultId id, int line, int column, std::string message) {
    TransportParse result;
    result.fault = TransportFault{id, line, column, std::move(message)};
    return result;
}

// Changes ASCII letters only, independent of the locale; other bytes pass through untouched.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A supply or demand: a non-negative number; the fault if it is not one.
std::optional<TransportParse> amountFault(const Word& word, int line, const char* what) {
    // M is tested first because it is not a number either, and would otherwise get the general
    // message instead of the one explaining what M is for.
    if (isM(word.text)) {
        return failed(FaultId::MNotAllowed, line, word.column,
                      placeText(line, word.column) + "：" + what + "不能是M，M只用来标出不能走的路线！");
    }
    if (!isDecimalNumber(word.text)) {
        return failed(FaultId::BadNumber, line, word.column,
                      placeText(line, word.column) + "的“" + std::string(word.text) + "”不是数！");
    }
    // The value is computed only once the word has passed isDecimalNumber. Zero is accepted.
    if (exact::decimalValue(word.text) < 0) {
        return failed(FaultId::Negative, line, word.column, placeText(line, word.column) + "：" + what + "不能是负数！");
    }
    return std::nullopt;
}

}  // namespace

TransportParse parseTransport(const std::string& text) {
    const std::vector<RawLine> lines = rawLines(text);
    // Every character first, so that a stray character anywhere is named before the structure.
    for (const RawLine& line : lines) {
        int column = 0;
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const auto c = static_cast<unsigned char>(line.text[i]);
            // Continuation bytes do not advance the column. Because the scan returns at the first
            // byte outside ASCII, a text that passes has one byte per character, which lets the
            // code below use a byte offset plus 1 as the column.
            if ((c & 0xC0) != 0x80) ++column;  // a UTF-8 character counts once
            if ((c < 0x20 && c != '\t') || c >= 0x7F) {
                return failed(FaultId::IllegalCharacter, line.number, column, placeText(line.number, column) + "含有非法字符！");
            }
        }
    }
    std::vector<RawLine> filled;
    for (const RawLine& line : lines) {
        if (!isBlankLine(line.text)) filled.push_back(line);
    }
    if (filled.empty()) return failed(FaultId::Empty, 0, 0, "没有数据呀！");

    TransportModel model;
    const RawLine& first = filled.front();
    const std::string direction = lowered(trimmed(first.text));
    // Checked before the number of lines, so a lone line with a wrong direction is reported as a
    // direction fault and not as too little data.
    if (direction != "min" && direction != "max") {
        const int column = static_cast<int>(first.text.find_first_not_of(" \t")) + 1;
        return failed(FaultId::Direction, first.number, column,
                      lineText(first.number) + "应当只写min（求最小运费）或max（求最大利润）！");
    }
    model.maximize = direction == "max";
    // From here on there is at least one source line between the direction and the demands, which
    // the later calls of model.costs.front() need.
    if (filled.size() < 3) {
        const int last = filled.back().number;
        return failed(FaultId::TooFew, last, 0, "数据太少呀！" + lineText(last) + "之后没有数据了：至少要有min或max、一个产地行和销量行。");
    }
    if (filled.size() - 2 > static_cast<std::size_t>(kMostLines)) {
        // Index 0 is the direction and sources start at index 1, so with a limit of 40 this is
        // filled[41], the first source line too many.
        return failed(FaultId::TooLarge, filled[kMostLines + 1].number, 1,
                      "运输问题最多" + std::to_string(kMostLines) + "个产地和" + std::to_string(kMostLines) + "个销地！");
    }

    int firstSourceLine = 0;
    // Runs over all lines but the first and the last, so s equals the source's number counted from
    // 1.
    for (std::size_t s = 1; s + 1 < filled.size(); ++s) {
        const RawLine& line = filled[s];
        const std::size_t bar = line.text.find('|');
        if (bar == std::string_view::npos) {
            return failed(FaultId::NoBar, line.number, static_cast<int>(line.text.size()) + 1,
                          lineText(line.number) + "没有“|”：产地行写各运价，再写“|”和产量！");
        }
        const std::size_t second = line.text.find('|', bar + 1);
        if (second != std::string_view::npos) {
            return failed(FaultId::TwoBars, line.number, static_cast<int>(second) + 1,
                          placeText(line.number, static_cast<int>(second) + 1) + "：一行只能有一个“|”！");
        }
        const auto costWords = lineWords(line.text, 0, bar);
        const auto supplyWords = lineWords(line.text, bar + 1, line.text.size());
        if (costWords.empty()) {
            return failed(FaultId::NoCosts, line.number, static_cast<int>(bar) + 1, lineText(line.number) + "“|”前面没有运价！");
        }
        std::vector<Rational> costs;
        std::vector<bool> forbidden;
        for (const Word& word : costWords) {
            if (isM(word.text)) {
                // The 0 is a placeholder that keeps costs and forbidden the same length; the flag,
                // not the value, marks the route.
                costs.emplace_back(0);
                forbidden.push_back(true);
            } else if (isDecimalNumber(word.text)) {
                costs.push_back(exact::decimalValue(word.text));
                forbidden.push_back(false);
            } else {
                return failed(FaultId::BadNumber, line.number, word.column,
                              placeText(line.number, word.column) + "的“" + std::string(word.text) + "”不是数，也不是M！");
            }
        }
        if (supplyWords.empty()) {
            return failed(FaultId::NoSupply, line.number, static_cast<int>(line.text.size()) + 1,
                          lineText(line.number) + "“|”后面没有产量！");
        }
        // The first supply is judged before the surplus words, so "| x 5" is reported as a bad
        // number and not as two supplies.
        if (const auto fault = amountFault(supplyWords[0], line.number, "产量")) return *fault;
        if (supplyWords.size() > 1) {
            return failed(FaultId::TwoSupplies, line.number, supplyWords[1].column,
                          placeText(line.number, supplyWords[1].column) + "：“|”后面只能有一个产量！");
        }
        // The first source line sets the width of the table. Only here is the width held against
        // the limit, since later lines must match it.
        if (s == 1) {
            if (costs.size() > static_cast<std::size_t>(kMostLines)) {
                return failed(FaultId::TooLarge, line.number, costWords[kMostLines].column,
                              "运输问题最多" + std::to_string(kMostLines) + "个产地和" + std::to_string(kMostLines) + "个销地！");
            }
            firstSourceLine = line.number;
        } else if (costs.size() != model.costs.front().size()) {
            return failed(FaultId::RowLength, line.number, static_cast<int>(bar) + 1,
                          lineText(line.number) + "有" + std::to_string(costs.size()) + "个运价，而第" +
                              std::to_string(firstSourceLine) + "行有" + std::to_string(model.costs.front().size()) +
                              "个，每个产地行的运价个数应当相同！");
        }
        // The three pushes come after all checks of the line, so costs, forbidden and supply stay
        // equally long.
        model.costs.push_back(std::move(costs));
        model.forbidden.push_back(std::move(forbidden));
        model.supply.push_back(exact::decimalValue(supplyWords[0].text));
    }

    const RawLine& last = filled.back();
    if (const std::size_t bar = last.text.find('|'); bar != std::string_view::npos) {
        return failed(FaultId::BarInDemand, last.number, static_cast<int>(bar) + 1,
                      placeText(last.number, static_cast<int>(bar) + 1) + "：最后一行写各销地的销量，不能有“|”！");
    }
    const auto demandWords = lineWords(last.text, 0, last.text.size());
    const std::size_t wanted = model.costs.front().size();
    // Reads no further than the expected count, so a bad word among the expected ones is named
    // before a wrong count. With three costs per row, "5 x" faults at x as a bad number, while "5
    // 6 7 x" is one demand too many and x is not judged.
    for (std::size_t j = 0; j < demandWords.size() && j < wanted; ++j) {
        if (const auto fault = amountFault(demandWords[j], last.number, "销量")) return *fault;
        model.demand.push_back(exact::decimalValue(demandWords[j].text));
    }
    if (demandWords.size() != wanted) {
        // With too many demands the cursor goes to the first surplus word; with too few it goes
        // just past the end of the line, where the next one belongs.
        const int column = demandWords.size() > wanted ? demandWords[wanted].column : static_cast<int>(last.text.size()) + 1;
        return failed(FaultId::DemandCount, last.number, column,
                      lineText(last.number) + "有" + std::to_string(demandWords.size()) + "个销量，应当有" +
                          std::to_string(wanted) + "个，与每行的运价个数相同！");
    }
    TransportParse result;
    result.model = std::move(model);
    return result;
}

// The first filled line is tested for "=" only, so a "|" there does not count. A found "|" is
// remembered rather than returned at once, because a later line holding just "when" still turns
// the answer to false.
bool isTransportText(const std::string& text) {
    bool seenFirst = false;
    bool bar = false;
    for (const RawLine& line : rawLines(text)) {
        if (isBlankLine(line.text)) continue;
        if (!seenFirst) {
            if (line.text.find('=') != std::string_view::npos) return false;
            seenFirst = true;
            continue;
        }
        // The word when on a line of its own belongs to a linear model, whatever "|" it holds.
        if (lowered(trimmed(line.text)) == "when") return false;
        bar = bar || line.text.find('|') != std::string_view::npos;
    }
    return bar;
}

}  // namespace orv::transport
