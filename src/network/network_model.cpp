/*
 * Reads the text of a network problem into a NetworkModel, or stops at the first fault with its
 * line, column and message. One pass rules out illegal characters; then the first non-blank line
 * sets the problem, and each later one adds an edge or keeps a vertex's place for later. The ends
 * and places are matched to vertices after the last line, since only edges create vertices, and
 * the flow checks come last because they need those ends or the whole arc list. A separate test
 * tells from the first word alone whether a text is of this kind, forgiving small slips.
 */
#include "network/network_model.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "common/text.h"
#include "network/negative_cycle.h"

namespace orv::network {
namespace {

using RawLine = NumberedLine;

bool blank(char c) { return c == ' ' || c == '\t'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An empty line counts as blank too, since all_of holds for an empty range.
bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), blank);
}

// Only ASCII letters change. Keywords and vertex names are compared in this form, so "MaxFlow" is
// a known problem and "V1" is the same vertex as "v1".
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A word of a line and its character position (from 1); the line is ASCII, a byte a character.
struct Word {
    std::string_view text;
    int column = 0;
};

// A signed decimal: [+-] digits [. digits] or [+-] . digits.
bool isNumber(std::string_view word) {
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    // At least one digit must be seen on either side of the point, so a lone "-", "+" or "." is
    // not a number.
    bool digits = false;
    while (i < word.size() && isDigit(word[i])) ++i, digits = true;
    if (i < word.size() && word[i] == '.') {
        ++i;
        while (i < word.size() && isDigit(word[i])) ++i, digits = true;
    }
    return digits && i == word.size();
}

bool isName(std::string_view word) {
    // The empty test has to come first, as front() on an empty view is undefined.
    return !word.empty() && isLetter(word.front()) &&
           std::all_of(word.begin(), word.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// The words are in lower case because the input is lowered before it is compared. They have to
// stay whole string literals, since problemWord hands out their data() as a C string.
constexpr std::array<std::pair<std::string_view, Problem>, 5> kProblems{{{"shortest", Problem::Shortest},
                                                                         {"allpairs", Problem::AllPairs},
                                                                         {"tree", Problem::Tree},
                                                                         {"maxflow", Problem::MaxFlow},
                                                                         {"mincost", Problem::MinCost}}};

std::string lineText(int line) { return "第" + std::to_string(line) + "行"; }
std::string placeText(int line, int column) { return lineText(line) + "第" + std::to_string(column) + "列"; }

// Reads one line from left to right, a word at a time, and remembers where it stands.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    void skipBlanks() {
        while (at_ < text_.size() && blank(text_[at_])) ++at_;
    }
    // Skips blanks as it looks, so after a false answer column() is the place of the next word
    // rather than of the gap before it.
    bool atEnd() {
        skipBlanks();
        return at_ >= text_.size();
    }
    int column() const { return static_cast<int>(at_) + 1; }
    // One past the last character, where something missing is reported: for "v1 - v2" this is
    // column 8.
    int endColumn() const { return static_cast<int>(text_.size()) + 1; }

    // The next word up to a blank or, where `stopAtMark`, a "-" after its first character (a
    // name written against its mark, "v1->v2").
    Word word(bool stopAtMark) {
        skipBlanks();
        const std::size_t begin = at_;
        while (at_ < text_.size() && !blank(text_[at_]) && !(stopAtMark && at_ > begin && text_[at_] == '-')) ++at_;
        // At the end of the line the text is empty and the column is one past the end. For
        // "v1->v2" with stopAtMark the word is "v1" at column 1; mark() then takes columns 3 and
        // 4, and the next word starts at 5.
        return {text_.substr(begin, at_ - begin), static_cast<int>(begin) + 1};
    }

    // "->" or "-" next: the mark of an arc or of an edge; nothing read otherwise.
    std::optional<bool> mark() {
        skipBlanks();
        // The longer mark is tried first; otherwise "->" would be read as "-" and leave ">" in
        // front of the next name.
        if (text_.substr(at_, 2) == "->") {
            at_ += 2;
            return true;
        }
        if (text_.substr(at_, 1) == "-") {
            ++at_;
            return false;
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The parse in progress: the vertices met so far and the first fault.
class Parser {
public:
    NetworkParse run(const std::string& text);

private:
    // The line number is kept beside the word because the name is looked up only after all lines
    // are read, when its line is no longer at hand.
    struct Named {
        Word word;
        int line = 0;
    };
    struct PlacementLine {
        Named vertex;
        Rational x, y;
    };

    void fail(FaultId id, int line, int column, std::string message) {
        // Only the first fault is kept, and later calls change nothing, so the message names the
        // earliest trouble met.
        if (!fault_) fault_ = NetworkFault{id, line, column, std::move(message)};
    }
    bool failed() const { return fault_.has_value(); }
    void readProblem(const RawLine& line);
    void readEdge(const RawLine& line);
    void readPlacement(const RawLine& line);
    // The vertex's number, a new one where the name is new; -1 after a fault.
    int vertexOf(const Word& name, int line);
    std::optional<int> knownVertex(const Named& named, const char* where);
    void resolveProblemVertices();
    void resolvePlacements();
    void checkFlowConservation();
    void checkNegativeCycle();
    std::optional<Rational> numberAt(const Word& word, int line);
    // As the course writes them: "[v1,v2]" for an edge, "(v1,v2)" for an arc.
    std::string edgeName(const Edge& edge) const {
        const std::string inside = model_.vertices[static_cast<std::size_t>(edge.from)] + "," + model_.vertices[static_cast<std::size_t>(edge.to)];
        return edge.directed ? "(" + inside + ")" : "[" + inside + "]";
    }
    const char* lengthWord() const { return model_.flowProblem() ? "容量" : "长度"; }

    NetworkModel model_;
    std::optional<NetworkFault> fault_;
    std::map<std::string, int> numbers_;  // a lowered name -> its vertex
    std::map<std::pair<int, int>, int> taken_;  // (from, to) -> the line of the edge or arc that goes so
    // The ends as written, first the source and then the target where there is one, waiting for
    // the edges to give them numbers.
    std::vector<Named> problemVertices_;
    std::optional<Word> flowValue_;
    int problemLine_ = 0;
    std::vector<PlacementLine> placements_;
};

NetworkParse Parser::run(const std::string& text) {
    // The words kept in problemVertices_ and placements_ are views of text, not copies, so the
    // lines have to live until both resolve steps are done.
    const std::vector<RawLine> lines = numberedLines(text);
    // Every character first, so that a stray character anywhere is named before the structure.
    for (const RawLine& line : lines) {
        int column = 0;
        for (const char byte : line.text) {
            const auto c = static_cast<unsigned char>(byte);
            if ((c & 0xC0) != 0x80) ++column;  // a UTF-8 character counts once
            // A tab is let through, while DEL and everything beyond ASCII is refused. After this
            // pass a byte is a character, which lets LineReader use byte offsets as columns.
            if ((c < 0x20 && c != '\t') || c >= 0x7F) {
                fail(FaultId::IllegalCharacter, line.number, column, placeText(line.number, column) + "含有非法字符！");
                return {std::nullopt, fault_};
            }
        }
    }
    bool first = true;
    for (const RawLine& line : lines) {
        if (isBlankLine(line.text)) continue;
        if (first) {
            readProblem(line);
            first = false;
        } else {
            LineReader reader(line.text);
            const Word lead = reader.word(false);
            const Word next = reader.word(false);
            // A vertex may itself be called "at": in "at - v1 2" the second word starts with no
            // letter, so the line is an edge, while "at v1 0 0" gives a place.
            if (lowered(lead.text) == "at" && !next.text.empty() && isLetter(next.text.front())) readPlacement(line);
            else readEdge(line);
        }
        if (failed()) return {std::nullopt, fault_};
    }
    // Still true only when every line was blank, so there is no place to point to and line and
    // column are 0.
    if (first) fail(FaultId::Empty, 0, 0, "没有数据呀！");
    else if (model_.edges.empty()) {
        fail(FaultId::NoEdges, problemLine_, 1, "没有边：第一行之后每行写一条边，如“v1 - v2 2”或“v1 -> v2 2”！");
    }
    // The order matters: the conservation check leaves out the source and the target, so they must
    // be resolved before it. Each step runs only if none before it failed, so it can rely on what
    // they established.
    if (!failed()) resolveProblemVertices();
    if (!failed()) resolvePlacements();
    if (!failed() && model_.problem == Problem::MaxFlow) checkFlowConservation();
    if (!failed() && model_.problem == Problem::MinCost) checkNegativeCycle();
    if (failed()) return {std::nullopt, fault_};
    // The model is moved out, which leaves this parser spent; each text needs a new one.
    return {std::move(model_), std::nullopt};
}

void Parser::readProblem(const RawLine& line) {
    problemLine_ = line.number;
    LineReader reader(line.text);
    const Word head = reader.word(false);
    const std::string word = lowered(head.text);
    const auto found = std::find_if(kProblems.begin(), kProblems.end(), [&](const auto& p) { return p.first == word; });
    if (found == kProblems.end()) {
        fail(FaultId::UnknownProblem, line.number, head.column,
             placeText(line.number, head.column) + "的“" + std::string(head.text) +
                 "”不是网络问题的名称：第一行应以shortest、allpairs、tree、maxflow或mincost开头！");
        return;
    }
    model_.problem = found->second;
    std::vector<Word> rest;
    while (!reader.atEnd()) rest.push_back(reader.word(false));
    // The fewest and the most words allowed after the problem's name. Both stay 0 for allpairs and
    // tree, which take none.
    std::size_t names = 0;
    std::size_t most = 0;
    std::string usage;
    switch (model_.problem) {
        case Problem::Shortest:
            names = 1, most = 2, usage = "shortest后面写起点，或起点和终点，如“shortest v1 v7”";
            break;
        case Problem::AllPairs: usage = "allpairs后面不写别的"; break;
        case Problem::Tree: usage = "tree后面不写别的"; break;
        case Problem::MaxFlow: names = most = 2, usage = "maxflow后面写发点和收点，如“maxflow vs vt”"; break;
        case Problem::MinCost:
            names = 2, most = 3, usage = "mincost后面写发点和收点，还可以写流量，如“mincost vs vt 10”";
            break;
    }
    if (rest.size() < names || rest.size() > most) {
        // Too many words point at the first one over, too few at the end of the line: "maxflow vs
        // vt 3" gives column 15, "maxflow vs" gives column 11.
        const int column = rest.size() > most ? rest[most].column : reader.endColumn();
        fail(FaultId::ProblemArguments, line.number, column, placeText(line.number, column) + "：" + usage + "！");
        return;
    }
    // Of the up to three words after mincost only the first two are vertices; the third is the
    // wanted flow and is read as a number.
    const std::size_t vertexWords = model_.problem == Problem::MinCost ? std::min<std::size_t>(rest.size(), 2) : rest.size();
    for (std::size_t k = 0; k < rest.size(); ++k) {
        if (k < vertexWords) {
            if (!isName(rest[k].text)) {
                fail(FaultId::BadName, line.number, rest[k].column,
                     placeText(line.number, rest[k].column) + "的“" + std::string(rest[k].text) +
                         "”不是顶点的名字：顶点名以字母开头，后面是字母或数字！");
                return;
            }
            problemVertices_.push_back({rest[k], line.number});
        } else {
            const auto value = numberAt(rest[k], line.number);
            if (!value) return;
            if (sgn(*value) < 0) {
                fail(FaultId::NegativeValue, line.number, rest[k].column,
                     placeText(line.number, rest[k].column) + "：流量不能是负数！");
                return;
            }
            // A flow of 0 is accepted, and differs from leaving it out: without a value
            // minimumCostFlow goes on to the maximum flow.
            model_.flowValue = *value;
        }
    }
}

std::optional<Rational> Parser::numberAt(const Word& word, int line) {
    // An empty result comes with its fault already recorded, so callers simply return.
    if (!isNumber(word.text)) {
        fail(FaultId::BadNumber, line, word.column, placeText(line, word.column) + "的“" + std::string(word.text) + "”不是数！");
        return std::nullopt;
    }
    return exact::decimalValue(word.text);
}

int Parser::vertexOf(const Word& name, int line) {
    if (!isName(name.text)) {
        fail(FaultId::BadName, line, name.column,
             name.text.empty() ? placeText(line, name.column) + "：这里应写顶点的名字（字母开头，后面是字母或数字）！"
                               : placeText(line, name.column) + "的“" + std::string(name.text) +
                                     "”不是顶点的名字：顶点名以字母开头，后面是字母或数字！");
        return -1;
    }
    const std::string key = lowered(name.text);
    // Known names are found before the limit is tested, so a network that is already full can
    // still have edges between its vertices.
    if (const auto found = numbers_.find(key); found != numbers_.end()) return found->second;
    if (model_.vertexCount() == kMostVertices) {
        fail(FaultId::TooManyVertices, line, name.column,
             placeText(line, name.column) + "：顶点最多" + std::to_string(kMostVertices) + "个，“" + std::string(name.text) +
                 "”是第" + std::to_string(kMostVertices + 1) + "个！");
        return -1;
    }
    // The new number is the index the name gets in model_.vertices, so the map and the vector must
    // grow together. The model keeps the spelling met first.
    const int number = model_.vertexCount();
    numbers_.emplace(key, number);
    model_.vertices.emplace_back(name.text);
    return number;
}

void Parser::readEdge(const RawLine& line) {
    LineReader reader(line.text);
    // Stops at the mark, so that names written against it, as in "v1->v2 2", come apart.
    const Word fromWord = reader.word(true);
    const int from = vertexOf(fromWord, line.number);
    if (from < 0) return;
    // Taken before mark() moves the reader, since the faults about a missing or unsuitable mark
    // all point here.
    const int markColumn = reader.atEnd() ? reader.endColumn() : reader.column();
    const std::optional<bool> directed = reader.mark();
    if (!directed) {
        fail(FaultId::NoMark, line.number, markColumn,
             placeText(line.number, markColumn) + "：两个顶点之间应写“-”（边）或“->”（弧），如“v1 - v2 2”！");
        return;
    }
    if (*directed && model_.problem == Problem::Tree) {
        fail(FaultId::ArcInTree, line.number, markColumn,
             placeText(line.number, markColumn) + "：最小生成树的图只有边（如“v1 - v2 2”），不能有弧“->”！");
        return;
    }
    if (!*directed && model_.flowProblem()) {
        fail(FaultId::EdgeInFlow, line.number, markColumn,
             placeText(line.number, markColumn) + "：网络流沿弧的方向流，请写成弧（如“vs -> v1 8”），不能写边“-”！");
        return;
    }
    // This word ends only at a blank, so in "v1 - v2-3" it is "v2-3", which is refused as a name.
    const Word toWord = reader.word(false);
    if (toWord.text.empty()) {
        fail(FaultId::BadName, line.number, toWord.column,
             placeText(line.number, toWord.column) + "：“" + (*directed ? "->" : "-") + "”后面应写另一个顶点的名字！");
        return;
    }
    // Compared in lower case, so "v1 - V1" is a loop as well.
    if (isName(toWord.text) && lowered(toWord.text) == lowered(fromWord.text)) {
        fail(FaultId::SelfLoop, line.number, toWord.column,
             placeText(line.number, toWord.column) + "：边的两端都是" + std::string(fromWord.text) + "，不能有自己到自己的边！");
        return;
    }
    const int to = vertexOf(toWord, line.number);
    if (to < 0) return;
    // Built before its numbers are read, because the messages below name it through edgeName,
    // which needs only the ends and the direction. The second number stays 0 unless one is read.
    Edge edge{from, to, *directed, 0, 0, line.number};
    if (reader.atEnd()) {
        fail(FaultId::MissingNumber, line.number, reader.endColumn(),
             placeText(line.number, reader.endColumn()) + "：" + (*directed ? "弧" : "边") + edgeName(edge) + "后面缺少" +
                 lengthWord() + "！");
        return;
    }
    const Word lengthWordAt = reader.word(false);
    const auto length = numberAt(lengthWordAt, line.number);
    if (!length) return;
    edge.length = *length;
    // Only shortest refuses a negative length here; allpairs and tree let it pass, and the flow
    // problems have their own test below.
    if (sgn(edge.length) < 0 && model_.problem == Problem::Shortest) {
        fail(FaultId::NegativeLength, line.number, lengthWordAt.column,
             placeText(line.number, lengthWordAt.column) + "：Dijkstra标号法要求每条边的长度都不小于0，这里是" +
                 exact::fractionText(edge.length) + "；有负长度的弧时，请用allpairs（Floyd算法可以有负长度的弧）！");
        return;
    }
    if (sgn(edge.length) < 0 && model_.flowProblem()) {
        fail(FaultId::NegativeCapacity, line.number, lengthWordAt.column,
             placeText(line.number, lengthWordAt.column) + "：弧" + edgeName(edge) + "的容量不能是负数！");
        return;
    }
    const bool takesSecond = model_.flowProblem();
    // After "vs -> v1 8" a maxflow arc simply starts with flow 0, but a mincost arc is a fault, as
    // its cost is required. For the other problems a word after the length is left unread and
    // caught as an extra one.
    if (!reader.atEnd() && takesSecond) {
        const Word secondWord = reader.word(false);
        const auto second = numberAt(secondWord, line.number);
        if (!second) return;
        edge.second = *second;
        // This holds for maxflow alone: in mincost the second number is a cost and may be
        // negative, subject to checkNegativeCycle.
        if (model_.problem == Problem::MaxFlow && sgn(edge.second) < 0) {
            fail(FaultId::NegativeFlow, line.number, secondWord.column,
                 placeText(line.number, secondWord.column) + "：弧" + edgeName(edge) + "的初始流量不能是负数！");
            return;
        }
        // Together with the test above this gives 0 ≤ flow ≤ capacity on each arc, which the
        // labelling method starts from. A full arc is allowed.
        if (model_.problem == Problem::MaxFlow && edge.second > edge.length) {
            fail(FaultId::FlowAboveCapacity, line.number, secondWord.column,
                 placeText(line.number, secondWord.column) + "：弧" + edgeName(edge) + "的初始流量" +
                     exact::fractionText(edge.second) + "大于它的容量" + exact::fractionText(edge.length) + "！");
            return;
        }
    } else if (model_.problem == Problem::MinCost) {
        fail(FaultId::MissingCost, line.number, reader.endColumn(),
             placeText(line.number, reader.endColumn()) + "：弧" + edgeName(edge) + "的容量后面缺少单位费用，如“vs -> v1 8 2”！");
        return;
    }
    if (!reader.atEnd()) {
        const Word extra = reader.word(false);
        const std::string shape = model_.problem == Problem::MaxFlow   ? "弧只写两个顶点、容量和初始流量"
                                  : model_.problem == Problem::MinCost ? "弧只写两个顶点、容量和单位费用"
                                                                       : "边只写两个顶点和长度";
        fail(FaultId::ExtraWord, line.number, extra.column,
             placeText(line.number, extra.column) + "：多了“" + std::string(extra.text) + "”，" + shape + "！");
        return;
    }
    const auto claim = [&](int a, int b) {
        if (const auto found = taken_.find({a, b}); found != taken_.end()) {
            const bool both = !edge.directed;
            fail(FaultId::RepeatedEdge, line.number, fromWord.column,
                 lineText(line.number) + "的" + (both ? "边" : "弧") + edgeName(edge) + "与第" + std::to_string(found->second) +
                     "行的重复了：两个顶点之间只能有一条边（或每个方向一条弧）！");
            return false;
        }
        return true;
    };
    // An arc needs only its own direction free, so v1 -> v2 and v2 -> v1 can stand together, while
    // an edge needs both. The arc matrix in flows.cpp relies on this, having one place for each
    // ordered pair.
    if (!claim(from, to) || (!edge.directed && !claim(to, from))) return;
    // Tested before the edge is added, so exactly kMostEdges of them are accepted and the next is
    // the fault.
    if (static_cast<int>(model_.edges.size()) == kMostEdges) {
        fail(FaultId::TooManyEdges, line.number, fromWord.column,
             placeText(line.number, fromWord.column) + "：边最多" + std::to_string(kMostEdges) + "条，这是第" +
                 std::to_string(kMostEdges + 1) + "条！");
        return;
    }
    // Recorded only once the whole line has passed. An edge fills both directions, so a later arc
    // either way between its ends counts as a repeat.
    taken_[{from, to}] = line.number;
    if (!edge.directed) taken_[{to, from}] = line.number;
    model_.edges.push_back(std::move(edge));
}

void Parser::readPlacement(const RawLine& line) {
    LineReader reader(line.text);
    reader.word(false);  // at
    const Word name = reader.word(false);
    if (!isName(name.text)) {
        // Called only for the message it records: the name is already known to be bad, so no
        // vertex is added.
        vertexOf(name, line.number);
        return;
    }
    std::array<Rational, 2> xy;
    for (Rational& value : xy) {
        if (reader.atEnd()) {
            fail(FaultId::MissingNumber, line.number, reader.endColumn(),
                 placeText(line.number, reader.endColumn()) + "：at后面写顶点和它的两个坐标，如“at v1 0 0”！");
            return;
        }
        const auto number = numberAt(reader.word(false), line.number);
        if (!number) return;
        value = *number;
    }
    if (!reader.atEnd()) {
        const Word extra = reader.word(false);
        fail(FaultId::ExtraWord, line.number, extra.column,
             placeText(line.number, extra.column) + "：多了“" + std::string(extra.text) + "”，at后面只写顶点和它的两个坐标！");
        return;
    }
    // The place is only stored here, because the edge that brings in this vertex may stand on a
    // later line.
    placements_.push_back({{name, line.number}, xy[0], xy[1]});
}

std::optional<int> Parser::knownVertex(const Named& named, const char* where) {
    // Unlike vertexOf, this never adds a vertex: a name that no edge uses is a fault.
    const auto found = numbers_.find(lowered(named.word.text));
    if (found != numbers_.end()) return found->second;
    fail(FaultId::UnknownVertex, named.line, named.word.column,
         placeText(named.line, named.word.column) + "：" + where + "顶点" + std::string(named.word.text) + "不在任何一条边上！");
    return std::nullopt;
}

void Parser::resolveProblemVertices() {
    std::vector<int> ends;
    for (const Named& named : problemVertices_) {
        const auto vertex = knownVertex(named, "");
        if (!vertex) return;
        ends.push_back(*vertex);
    }
    // Numbers are compared, not spellings, so "maxflow vs VS" is caught too.
    if (ends.size() == 2 && ends[0] == ends[1]) {
        const bool flow = model_.flowProblem();
        fail(FaultId::SameEnds, problemLine_, problemVertices_[1].word.column,
             placeText(problemLine_, problemVertices_[1].word.column) + "：" + (flow ? "发点和收点" : "起点和终点") +
                 "不能是同一个顶点！");
        return;
    }
    // allpairs and tree name no ends, and shortest may name just one; what is not named keeps the
    // model's initial value.
    if (!ends.empty()) model_.source = ends[0];
    if (ends.size() > 1) model_.target = ends[1];
}

void Parser::resolvePlacements() {
    // Places are all or nothing: without any at line the model's list stays empty, and with one
    // every vertex must have its own.
    if (placements_.empty()) return;
    std::vector<std::optional<Placement>> placed(model_.vertices.size());
    std::vector<int> lineOf(model_.vertices.size(), 0);
    for (const PlacementLine& p : placements_) {
        const auto vertex = knownVertex(p.vertex, "at行的");
        if (!vertex) return;
        const auto v = static_cast<std::size_t>(*vertex);
        if (placed[v]) {
            fail(FaultId::RepeatedPlacement, p.vertex.line, p.vertex.word.column,
                 placeText(p.vertex.line, p.vertex.word.column) + "：顶点" + model_.vertices[v] + "的位置在第" +
                     std::to_string(lineOf[v]) + "行已经给出了！");
            return;
        }
        for (std::size_t other = 0; other < placed.size(); ++other) {
            // The values are exact, so 1 and 1.0 are the same place. Both coordinates must agree;
            // sharing one is allowed.
            if (placed[other] && placed[other]->x == p.x && placed[other]->y == p.y) {
                fail(FaultId::SamePlace, p.vertex.line, p.vertex.word.column,
                     placeText(p.vertex.line, p.vertex.word.column) + "：顶点" + model_.vertices[v] + "与" +
                         model_.vertices[other] + "的位置相同（第" + std::to_string(lineOf[other]) + "行）！");
                return;
            }
        }
        placed[v] = Placement{p.x, p.y};
        lineOf[v] = p.vertex.line;
    }
    for (std::size_t v = 0; v < placed.size(); ++v) {
        if (!placed[v]) {
            const Named& first = placements_.front().vertex;
            fail(FaultId::MissingPlacement, first.line, 1,
                 lineText(first.line) + "起用at给出了顶点的位置，顶点" + model_.vertices[v] +
                     "也要给出位置（要么每个顶点都写at行，要么都不写）！");
            return;
        }
        // Added in vertex order whatever the order of the at lines, so placements[v] belongs to
        // vertices[v].
        model_.placements.push_back(*placed[v]);
    }
}

void Parser::checkFlowConservation() {
    std::vector<Rational> in(model_.vertices.size()), out(model_.vertices.size());
    // Zero stands for "not met yet"; the first edge that touches a vertex sets its line, where a
    // fault at that vertex will point.
    std::vector<int> firstLine(model_.vertices.size(), 0);
    for (const Edge& e : model_.edges) {
        out[static_cast<std::size_t>(e.from)] += e.second;
        in[static_cast<std::size_t>(e.to)] += e.second;
        for (const int v : {e.from, e.to}) {
            if (firstLine[static_cast<std::size_t>(v)] == 0) firstLine[static_cast<std::size_t>(v)] = e.line;
        }
    }
    for (std::size_t v = 0; v < in.size(); ++v) {
        // With 5 flowing in and 3 out at an inner vertex the text is refused. Sending flow along a
        // path keeps these sums balanced but cannot mend them, so they must agree from the start.
        if (static_cast<int>(v) == model_.source || static_cast<int>(v) == model_.target || in[v] == out[v]) continue;
        fail(FaultId::Conservation, firstLine[v], 1,
             lineText(firstLine[v]) + "起：初始流量在顶点" + model_.vertices[v] + "不守恒，流入" + exact::fractionText(in[v]) +
                 "，流出" + exact::fractionText(out[v]) + "；除发点和收点外，每个顶点流入的总量应等于流出的总量！");
        return;
    }
}

void Parser::checkNegativeCycle() {
    const std::vector<int> cycle = negativeCostCycle(model_);
    if (cycle.empty()) return;
    // The cycle starts with its lowest-numbered arc, so the fault points at the arc of the cycle
    // that was written first.
    const Edge& first = model_.edges[static_cast<std::size_t>(cycle.front())];
    std::string names;
    // Each arc gives its starting vertex, and the first one is repeated to close the cycle: arcs
    // v1 -> v2 at cost 2 and v2 -> v1 at cost -5 read v1→v2→v1, with the sum -3.
    for (const int e : cycle) names += model_.vertices[static_cast<std::size_t>(model_.edges[static_cast<std::size_t>(e)].from)] + "→";
    names += model_.vertices[static_cast<std::size_t>(first.from)];
    Rational cost;
    for (const int e : cycle) cost += model_.edges[static_cast<std::size_t>(e)].second;
    fail(FaultId::NegativeCycle, first.line, 1,
         lineText(first.line) + "起：圈" + names + "的费用之和是" + exact::fractionText(cost) +
             "，网络中有负费用的圈时，逐次求最便宜路的方法不适用；费用可以是负数，但不能构成负费用圈！");
}

// One slip of the keyboard: a character put in, taken out, changed, or two neighbours swapped.
bool oneSlipApart(std::string_view a, std::string_view b) {
    // From here on a is the shorter, so a character put in and one taken out become the same case.
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (a.size() == b.size()) {
        // Equal words are no slip; the caller tests for an exact match itself.
        if (i == a.size()) return false;
        if (a.substr(i + 1) == b.substr(i + 1)) return true;
        // For "mxaflow" and "maxflow" the first difference is at index 1; "xa" and "ax" are
        // crosswise equal and "flow" follows in both, so this is a swap.
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
    }
    // Here b has one character more and is compared with it left out: "maxflw" and "maxflow" part
    // at index 5, and "w" is left in both.
    return a.substr(i) == b.substr(i + 1);
}

}  // namespace

NetworkParse parseNetwork(const std::string& text) { return Parser().run(text); }

// More forgiving than the parser, which wants the exact word: a text starting with "maxflw" is
// accepted here, and parseNetwork then reports the unknown name with its place.
bool isNetworkText(const std::string& text) {
    for (const RawLine& line : numberedLines(text)) {
        if (isBlankLine(line.text)) continue;
        std::size_t i = 0;
        while (i < line.text.size() && blank(line.text[i])) ++i;
        std::size_t end = i;
        while (end < line.text.size() && isLetter(line.text[end])) ++end;
        const std::string word = lowered(line.text.substr(i, end - i));
        // The word stands alone: "tree" but not "trees", "maxflow" but not "maxflow2".
        if (end < line.text.size() && (isDigit(line.text[end]) || isLetter(line.text[end]))) return false;
        for (const auto& [name, problem] : kProblems) {
            if (word == name) return true;
            // The short word is too near other words to take a slip of it as this kind's.
            if (name.size() >= 7 && oneSlipApart(word, name)) return true;
        }
        // Only the first non-blank line decides; the lines after it are not looked at.
        return false;
    }
    return false;
}

const char* problemWord(Problem problem) {
    for (const auto& [name, p] : kProblems) {
        // The view covers a whole string literal, so data() ends in a null character and lives as
        // long as the program.
        if (p == problem) return name.data();
    }
    return "";
}

}  // namespace orv::network
