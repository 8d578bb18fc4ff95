/*
 * Renders the dual of a handout's model as one section, in LaTeX or in Markdown. Both renderers
 * take the same path: contentOf decides whether there is a section and builds the page, then the
 * two models, the correspondence table and the closing groups are written in that order. The
 * helpers keep no state, so the two formats can differ only in markup and escaping.
 */
#include "cli/dual_handout.h"

#include <optional>
#include <utility>
#include <vector>

#include "dual/dual_page.h"

namespace orv::cli {
namespace {

const std::string kHeading = "对偶问题";

// Both renderers turn nullopt into an empty string, so a condition added here drops the section
// from both formats at once.
std::optional<dual::DualPageContent> contentOf(const Handout& handout) {
    const RunRecord& record = handout.record;
    if (!handout.accepted || !handout.parts.empty() || handout.model.empty()) return std::nullopt;
    if (record.method == Method::Hundredths || !record.change.empty()) return std::nullopt;
    dual::DualPageContent page = dual::dualPageContent(handout.model, &record);
    if (!page.valid) return std::nullopt;
    return page;
}

// The groups under the correspondence table, as the page writes them: a heading line and its lines.
struct Group {
    std::string heading;
    std::vector<std::string> lines;
};

std::vector<Group> solutionGroups(const dual::DualPageContent& page) {
    // A page with a note gets that note as a lone heading with no lines, in place of the dual
    // values and the slackness products.
    if (!page.note.empty()) return {{page.note, {}}};
    Group values{"对偶问题的最优解（从原问题的最终单纯形表读出，即各约束的影子价格）：", page.solution};
    values.lines.push_back(page.objective);
    Group slackness{"互补松弛性（每一对的乘积都为0）：", {}};
    for (const auto& line : page.slackness) slackness.lines.push_back(line.words);
    return {values, slackness};
}

// Escaped, with the two signs of the page that the handout's Latin font has no glyph for set as
// LaTeX draws them.
std::string latexText(const std::string& text) {
    std::string out = latexEscaped(text);
    // The signs are replaced after escaping, because the backslashes, braces and dollars inserted
    // here are markup and must reach LaTeX unescaped.
    for (const auto& [sign, latex] : {std::pair<std::string, std::string>{"ᵀ", "\\textsuperscript{T}"}, {"≠", "$\\neq$"}}) {
        // The search resumes behind the inserted text, so a replacement is not scanned again.
        for (auto at = out.find(sign); at != std::string::npos; at = out.find(sign, at + latex.size())) out.replace(at, sign.size(), latex);
    }
    return out;
}

std::string latexBlock(const std::vector<std::string>& lines, bool typewriter) {
    std::string out = "\\begin{flushleft}\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = latexText(lines[i]);
        out += typewriter ? "\\texttt{" + text + "}" : text;
        // The break goes between lines only: three lines get two breaks, and the last one ends
        // with a bare newline.
        out += i + 1 < lines.size() ? " \\\\\n" : "\n";
    }
    return out + "\\end{flushleft}\n";
}

}  // namespace

std::string latexDualSection(const Handout& handout) {
    const auto page = contentOf(handout);
    if (!page) return {};
    std::string out = "\n\\subsection*{" + kHeading + "}\n";
    out += "原问题：\n" + latexBlock(page->primal, true);
    out += "对偶问题：\n" + latexBlock(page->dual, true);
    out += "原问题与对偶问题的对应关系：\n\n\\begin{tabular}{|l|l|}\n\\hline\n原问题 & 对偶问题 \\\\\n\\hline\n";
    // Each cell is escaped on its own, so the separator and the row end added here stay table
    // markup.
    for (const auto& row : page->table) out += latexText(row.primal) + " & " + latexText(row.dual) + " \\\\\n";
    out += "\\hline\n\\end{tabular}\n\n";
    for (const Group& group : solutionGroups(*page)) {
        out += latexText(group.heading) + "\n";
        if (!group.lines.empty()) out += latexBlock(group.lines, false);
        out += "\n";
    }
    return out;
}

std::string markdownDualSection(const Handout& handout) {
    const auto page = contentOf(handout);
    if (!page) return {};
    std::string out = "\n## " + kHeading + "\n\n原问题：\n\n```text\n";
    // Inside the text fence Markdown shows characters literally, so the model lines go in
    // unescaped, unlike the table cells and list items below.
    for (const auto& line : page->primal) out += line + '\n';
    out += "```\n\n对偶问题：\n\n```text\n";
    for (const auto& line : page->dual) out += line + '\n';
    out += "```\n\n原问题与对偶问题的对应关系：\n\n| 原问题 | 对偶问题 |\n| :-- | :-- |\n";
    for (const auto& row : page->table) out += "| " + markdownEscaped(row.primal) + " | " + markdownEscaped(row.dual) + " |\n";
    for (const Group& group : solutionGroups(*page)) {
        out += '\n' + markdownEscaped(group.heading) + "\n\n";
        for (const auto& line : group.lines) out += "- " + markdownEscaped(line) + '\n';
    }
    return out;
}

}  // namespace orv::cli
