/*
 * Finds the numbers in an exercise's text that may be redrawn, draws others of the same written
 * size, and puts them back in place. The finder for each language records offsets into the
 * original text, with the groups that must rise and the sums whose order must hold. drawNumbers
 * turns that record into new texts, or gives nothing when a draw breaks one of those conditions.
 * textWith then splices the texts in, so it needs the same text and the same list, in text order,
 * that the finder worked on.
 */
#include "exercises/data_numbers.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "common/text.h"

namespace orv::exercises {
namespace {

// The cast matters because the character functions are undefined for negative values, which a
// plain char can hold for bytes above 127.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The lines of a text with the offset each starts at; lines end at CR LF or LF.
struct Line {
    std::size_t at = 0;
    std::string_view text;
};
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The <= yields a last empty line after a final line feed, and one empty line for an empty
    // text; the callers skip blank lines.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        // The view points into `text`, so the lines must not outlive it.
        lines.push_back({start, std::string_view(text).substr(start, stop - start)});
        start = end + 1;
    }
    return lines;
}

std::string lowered(std::string_view text) {
    std::string out(trimBlanksView(text));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Digits and at most one point; an exponent after it makes the number one that stays.
bool plainNumber(std::string_view text) {
    // Both "5." and ".5" pass; a lone point, a sign or an empty word does not.
    return !text.empty() && std::count(text.begin(), text.end(), '.') <= 1 &&
           std::any_of(text.begin(), text.end(), isDigit) &&
           std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.'; });
}

// An empty text also counts as zero, so callers test plainNumber first.
bool isZeroNumber(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; });
}

// The data numbers of one line of the linear language from `from` on: each number that is no
// variable's index and, in a goal model, none before a deviation variable, a priority factor or
// a bracket of them.
void scanTerms(const Line& line, std::size_t from, bool goal, std::vector<DataNumber>& out) {
    const std::string_view s = line.text;
    std::size_t i = from;
    while (i < s.size()) {
        // Skipping the digits right behind a letter keeps the 1 of "3x1" out of the list, while
        // the 3 has already been read.
        if (isLetter(s[i])) {
            ++i;
            while (i < s.size() && isDigit(s[i])) ++i;  // an index
            continue;
        }
        if (!isDigit(s[i]) && s[i] != '.') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < s.size() && (isDigit(s[i]) || s[i] == '.')) ++i;
        const std::string_view number = s.substr(start, i - start);
        std::size_t next = i;
        while (next < s.size() && s[next] == ' ') ++next;
        const char after = next < s.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(s[next]))) : '\0';
        // In "2e3" the 2 is dropped here, and the next turn skips "e3" as if it were a letter with
        // its index, so the whole number stays as written.
        if (after == 'e' || (after == 'd' && !goal)) continue;  // an exponent: the number stays
        if (goal && (after == 'd' || after == 'p' || after == '(')) continue;
        if (!plainNumber(number) || isZeroNumber(number)) continue;
        // The last field marks a coefficient directly before x, blanks apart; textWith uses it to
        // leave out a drawn 1.
        out.push_back({line.at + start, number.size(), std::string(number), after == 'x'});
    }
}

}  // namespace

// Both ends are included, and an empty or reversed range gives `low`.
long long NumberDraw::between(long long low, long long high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    // Rejection keeps every value equally likely whatever the span.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    // If the largest value were 9 and the span 4, the limit would be 8: 8 and 9 are drawn again,
    // and each remainder from 0 to 3 comes from exactly two values.
    std::uint64_t value = engine_();
    while (value >= limit) value = engine_();
    return low + static_cast<long long>(value % span);
}

DataNumbers linearLanguageNumbers(const std::string& text, bool goal) {
    DataNumbers found;
    int nonEmpty = 0;
    for (const Line& line : linesOf(text)) {
        if (trimBlanksView(line.text).empty()) continue;
        ++nonEmpty;
        if (nonEmpty == 2) continue;  // when
        const std::string word = lowered(line.text);
        // The closing words count only from the third line that is not blank, and what follows
        // them is never scanned.
        if (nonEmpty > 2 && (word == "but" || word == "int" || word == "bin")) break;
        if (nonEmpty == 1) {
            if (goal) continue;  // priority factors and deviation variables only
            const std::size_t equals = line.text.find('=');
            // A first line without an equals sign gives no numbers; otherwise the scan starts
            // behind the sign, so nothing in the objective's name is taken.
            if (equals == std::string_view::npos) continue;
            scanTerms(line, equals + 1, goal, found.numbers);
            continue;
        }
        scanTerms(line, 0, goal, found.numbers);
    }
    return found;
}

DataNumbers tableNumbers(const std::string& text, bool supplies) {
    DataNumbers found;
    std::vector<Line> lines;
    for (const Line& line : linesOf(text)) {
        if (!trimBlanksView(line.text).empty()) lines.push_back(line);
    }
    SumOrder sums;
    // The first line that is not blank is a heading and is skipped, so a text with fewer than two
    // such lines gives no numbers.
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::string_view s = lines[l].text;
        // When the table has supplies, its last line holds the demands and goes to the right sum;
        // numbers after a bar on the other lines go to the left.
        const bool demands = supplies && l + 1 == lines.size();
        bool afterBar = false;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '|') afterBar = true;
            if (s[i] == ' ' || s[i] == ',' || s[i] == '\t' || s[i] == '|') {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < s.size() && s[i] != ' ' && s[i] != ',' && s[i] != '\t' && s[i] != '|') ++i;
            std::string_view word = s.substr(start, i - start);
            std::size_t offset = start;
            // The sign stays in the text and only the digits are replaced: "-3" is recorded as
            // "3", one character further on.
            if (!word.empty() && (word[0] == '-' || word[0] == '+')) {
                word.remove_prefix(1);
                ++offset;
            }
            if (!plainNumber(word)) continue;
            const bool summed = supplies && (afterBar || demands);
            // A zero cell stays out of the list, but a zero supply or demand is listed because it
            // belongs to a sum.
            if (isZeroNumber(word) && !summed) continue;
            // The index is noted before the number is added, so the list's present size is the
            // place it will take.
            if (summed) (demands ? sums.right : sums.left).push_back(found.numbers.size());
            found.numbers.push_back({lines[l].at + offset, word.size(), std::string(word)});
        }
    }
    if (supplies) found.sums = std::move(sums);
    return found;
}

DataNumbers projectNumbers(const std::string& text) {
    DataNumbers found;
    bool first = true;
    for (const Line& line : linesOf(text)) {
        if (trimBlanksView(line.text).empty()) continue;
        if (first) {
            first = false;
            continue;
        }
        const std::string_view s = line.text;
        std::size_t i = 0;
        bool named = false;
        std::vector<std::size_t> estimates;
        while (i < s.size()) {
            if (s[i] == ' ' || s[i] == ',' || s[i] == '\t') {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < s.size() && s[i] != ' ' && s[i] != ',' && s[i] != '\t') ++i;
            const std::string_view word = s.substr(start, i - start);
            if (!named) {
                // Words up to and including the first that begins with a letter are passed over,
                // so event numbers before the name are never taken as estimates.
                named = isLetter(word.front());  // the activity's name; before it, the arc form's events
                continue;
            }
            if (!plainNumber(word)) break;  // the predecessors
            if (isZeroNumber(word)) continue;
            estimates.push_back(found.numbers.size());
            found.numbers.push_back({line.at + start, word.size(), std::string(word)});
        }
        // "A 2 4 6" gives a group of three indexes that must rise; a single duration has no order
        // to keep.
        if (estimates.size() > 1) found.ascending.push_back(estimates);
    }
    return found;
}

namespace {

// A word of a line and where it starts; words stand between blanks, tabs and commas.
struct Word {
    std::size_t at = 0;
    std::string_view text;
};

std::vector<Word> wordsOf(std::string_view s) {
    std::vector<Word> words;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ' ' || s[i] == '\t' || s[i] == ',') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != ',') ++i;
        words.push_back({start, s.substr(start, i - start)});
    }
    return words;
}

// Takes the word as a data number when it is an unsigned number other than zero.
bool takeWord(const Line& line, const Word& word, DataNumbers& found) {
    // The result tells the caller whether an index was added, which the allocate case needs to
    // build its rising group.
    if (!plainNumber(word.text) || isZeroNumber(word.text)) return false;
    found.numbers.push_back({line.at + word.at, word.text.size(), std::string(word.text)});
    return true;
}

// Calls `each` with the problem's word (line 1's first word, lowered) and every later line that
// is not blank, with its words: the languages that name their problem on line 1.
template <typename Each>
void forEachDataLine(const std::string& text, Each each) {
    std::string problem;
    for (const Line& line : linesOf(text)) {
        if (trimBlanksView(line.text).empty()) continue;
        const std::vector<Word> words = wordsOf(line.text);
        if (problem.empty()) {
            problem = lowered(words.front().text);
        } else {
            each(problem, line, words);
        }
    }
}

}  // namespace

DataNumbers dpNumbers(const std::string& text) {
    DataNumbers found;
    forEachDataLine(text, [&](const std::string& problem, const Line& line, const std::vector<Word>& words) {
        const std::string_view s = line.text;
        const auto take = [&](std::size_t w) { return takeWord(line, words[w], found); };
        if (problem == "route" && words.size() >= 2 && s.find("->") != std::string_view::npos) {
            // Only the last word of an arc line is tried, so numbers used as vertex names are left
            // alone.
            take(words.size() - 1);
        } else if (problem == "allocate" && words.size() > 1) {
            // The first word is the row's label; the numbers after it form a group that must stay
            // in rising order, and zeros are left out of it.
            std::vector<std::size_t> rising;
            for (std::size_t w = 1; w < words.size(); ++w) {
                if (take(w)) rising.push_back(found.numbers.size() - 1);
            }
            if (rising.size() > 1) found.ascending.push_back(rising);
        } else if (problem == "knapsack" && words.size() >= 2) {
            take(1);
        } else if (problem == "production") {
            const std::string key = lowered(words.front().text);
            if (key == "setup" || key == "unit" || key == "holding") {
                for (std::size_t w = 1; w < words.size(); ++w) take(w);
            }
        }
    });
    return found;
}

DataNumbers networkNumbers(const std::string& text) {
    DataNumbers found;
    forEachDataLine(text, [&](const std::string& problem, const Line& line, const std::vector<Word>& words) {
        if (lowered(words.front().text) == "at") return;
        // The numbers after the edge's second vertex: "v1 - v2 3", "v1->v2 3", "a -> b 8 2".
        std::size_t w = 0;
        while (w < words.size() && !plainNumber(words[w].text)) ++w;
        const std::size_t first = w;
        for (; w < words.size(); ++w) {
            // A flow problem's second number on an arc is its initial flow (held by the
            // conservation at every vertex) in maxflow, but its unit cost in mincost.
            if (w > first && problem == "maxflow") break;
            takeWord(line, words[w], found);
        }
    });
    return found;
}

namespace {

// A number as whole units of its last decimal: "3.5" is 35 with one decimal.
struct Scaled {
    long long units = 0;
    int decimals = 0;
    int digits = 0;  // of `units`
};

// The text must be a plain number. "0.50" gives units 50, two decimals and two digits, since
// leading zeros do not count; zero gives no digits at all.
Scaled scaledOf(const std::string& text) {
    Scaled s;
    const std::size_t point = text.find('.');
    std::string digits = text;
    if (point != std::string::npos) {
        s.decimals = static_cast<int>(text.size() - point - 1);
        digits.erase(point, 1);
    }
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string() : digits.substr(first);
    // Beyond 18 digits the number is no classroom datum; it is drawn as one of 18.
    if (digits.size() > 18) digits.resize(18);
    s.digits = static_cast<int>(digits.size());
    // At most 18 digits remain, which always fit in a long long.
    s.units = digits.empty() ? 0 : std::stoll(digits);
    return s;
}

long long powerOfTen(int n) {
    long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

std::string writtenScaled(long long units, int decimals) {
    std::string digits = std::to_string(units);
    if (decimals == 0) return digits;
    // Zeros in front leave at least one digit before the point: 5 with two decimals becomes "005",
    // then "0.05".
    if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return digits;
}

// The range for a digit count starts at 1, so a draw never gives zero: one digit means 1 to 9,
// three mean 100 to 999.
long long lowestOf(int digits) { return digits <= 1 ? 1 : powerOfTen(digits - 1); }
long long highestOf(int digits) { return digits <= 1 ? 9 : powerOfTen(digits) - 1; }

}  // namespace

std::string drawnLike(const std::string& text, NumberDraw& draw) {
    const Scaled s = scaledOf(text);
    // A zero stays exactly as written. "3.5" has two digits and one decimal, so its draw runs from
    // "1.0" to "9.9".
    if (s.units == 0) return text;
    return writtenScaled(draw.between(lowestOf(s.digits), highestOf(s.digits)), s.decimals);
}

std::optional<std::vector<std::string>> drawNumbers(const DataNumbers& numbers, NumberDraw& draw) {
    std::vector<std::string> texts;
    texts.reserve(numbers.numbers.size());
    for (const DataNumber& number : numbers.numbers) texts.push_back(drawnLike(number.text, draw));
    // Rather than drawing until a group happens to rise, its draws are sorted and dealt out again
    // in the group's order; equal values may stand side by side.
    for (const auto& group : numbers.ascending) {
        std::vector<Scaled> values;
        for (const std::size_t n : group) values.push_back(scaledOf(texts[n]));
        std::sort(values.begin(), values.end(), [](const Scaled& a, const Scaled& b) {
            // Comparing across decimals in integers: 1.5 against 2 is 15 * 1 against 2 * 10.
            return a.units * powerOfTen(b.decimals) < b.units * powerOfTen(a.decimals);
        });
        for (std::size_t k = 0; k < group.size(); ++k) {
            const Scaled own = scaledOf(numbers.numbers[group[k]].text);
            // Sorting may move a value to a place written differently. For "4 7.5", draws of 9 and
            // 2.5 would put 2.5 where a whole number stood, so the draw is refused.
            if (values[k].decimals != own.decimals || values[k].digits != own.digits) return std::nullopt;
            texts[group[k]] = writtenScaled(values[k].units, values[k].decimals);
        }
    }
    if (!numbers.sums) return texts;
    const SumOrder& sums = *numbers.sums;
    // The sums in units of the finest decimal among them.
    int decimals = 0;
    for (const auto side : {&sums.left, &sums.right})
        for (const std::size_t n : *side) decimals = std::max(decimals, scaledOf(numbers.numbers[n].text).decimals);
    // Drawn numbers keep the decimals of those they replace, so the exponent is never negative:
    // with one decimal as the finest, 10 counts as 100 units.
    const auto units = [&](const std::string& t) {
        const Scaled s = scaledOf(t);
        return s.units * powerOfTen(decimals - s.decimals);
    };
    const auto sumOf = [&](const std::vector<std::size_t>& side, const auto& textOf) {
        long long sum = 0;
        for (const std::size_t n : side) sum += units(textOf(n));
        return sum;
    };
    const auto templateText = [&](std::size_t n) { return numbers.numbers[n].text; };
    const auto drawnText = [&](std::size_t n) { return texts[n]; };
    const long long templateOrder = sumOf(sums.left, templateText) - sumOf(sums.right, templateText);
    const long long left = sumOf(sums.left, drawnText);
    const long long right = sumOf(sums.right, drawnText);
    // An unbalanced template only needs its order kept: with supply above demand, a draw of 20
    // against 40 is refused. An empty or zero right side also comes here, which keeps `right` from
    // dividing by zero below.
    if (templateOrder != 0 || sums.right.empty() || right == 0) {
        const long long order = left - right;
        if ((order > 0) != (templateOrder > 0) || (order < 0) != (templateOrder < 0)) return std::nullopt;
        return texts;
    }
    // Balanced: the right side's drawn numbers scaled to the left side's sum, the remainder of the
    // rounding given to the largest, each still of its magnitude.
    std::vector<long long> scaled;
    long long given = 0;
    for (const std::size_t n : sums.right) {
        // The division rounds down. Demands 20, 30 and 25 against a supply of 50 become 13, 20 and
        // 16, which is 49; the missing 1 makes the 20 a 21.
        scaled.push_back(units(texts[n]) * left / right);
        given += scaled.back();
    }
    const auto largest = std::max_element(scaled.begin(), scaled.end()) - scaled.begin();
    scaled[static_cast<std::size_t>(largest)] += left - given;
    for (std::size_t k = 0; k < sums.right.size(); ++k) {
        const std::size_t n = sums.right[k];
        const Scaled own = scaledOf(numbers.numbers[n].text);
        const long long step = powerOfTen(decimals - own.decimals);
        // A share may need more decimals than its number had: in tenths, 125 is 12.5 and cannot
        // replace a whole number, while 120 can.
        if (scaled[k] % step != 0) return std::nullopt;
        const long long value = scaled[k] / step;
        // Scaling can also change the digit count, as when a two-digit demand shrinks to 9; the
        // draw is then refused.
        if (value < lowestOf(own.digits) || value > highestOf(own.digits)) return std::nullopt;
        texts[n] = writtenScaled(value, own.decimals);
    }
    return texts;
}

// The gaps between the numbers are copied unchanged, so `texts` needs one entry for each number,
// in the same order.
std::string textWith(const std::string& text, const DataNumbers& numbers, const std::vector<std::string>& texts) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t from = 0;
    for (std::size_t n = 0; n < numbers.numbers.size(); ++n) {
        const DataNumber& number = numbers.numbers[n];
        out.append(text, from, number.at - from);
        // With draws 1 and 5, "3x1 + 2x2" becomes "x1 + 5x2"; "1.0" is still written out.
        if (!(number.coefficient && texts[n] == "1")) out += texts[n];
        // Moves on by the old number's length, since `from` counts in the original text.
        from = number.at + number.length;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace orv::exercises
