// Every shipped example through every front end: the table of model kinds, the main window (its
// file type, its 解算 menu, Save As, Solve and the step viewer's pages), orvessa-cli and the web
// page. Each must take the example for the same kind, with the same ending, and the desktop and
// the web must list the same pages, with the same titles and words.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <regex>
#include <sstream>

#include "../exact/random_model.h"
#include "../kinds/faulty_text.h"
#include "cli/cli.h"
#include "kinds/model_kinds.h"
#include "model/lp_check.h"
#include "pages/page_words.h"
#include "ui/file_types.h"
#include "ui/folders.h"
#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"
#include "viewer/run_pages.h"
#include "viewer/viewer_art.h"
#include "web_kinds.h"
#include "web_pages.h"

using namespace orv;
using namespace orv::test;

namespace {

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

CliResult runCli(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The kind orvessa-cli takes the file for, in the words of its refusals: an option of the
// transportation tables alone is refused "not for an integer model", and taken for a table.
std::string cliKindPhrase(const std::string& path) {
    const CliResult r = runCli({"--start", "northwest", path});
    if (r.status != cli::kUsageOrFile) return std::string(kinds::kindNamed(kinds::KindId::Transport).phrase);
    std::smatch match;
    return std::regex_search(r.err, match, std::regex("not for (.*)\n")) ? match[1].str() : r.err;
}

std::string lf(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

}  // namespace

class KindSeamsTest : public QObject {
    Q_OBJECT
    TestSettingsScope settingsScope_;
private slots:
    void init() { settingsScope_.reset(); }

    // The window's title names the kind of the model in the editor, as the file type it is saved
    // as; the step viewer's banner names the kind and the methods the run went by.
    void titleAndBannerNameTheKind() {
        struct Case {
            const char* file;
            const char* title;
            const char* banner;
        };
        const Case cases[] = {
            {"production.lp", "Orvessa（线性规划）", "线性规划  两位小数单纯形法"},
            {"integer_branch.IP", "Orvessa（整数规划）", "整数规划  分支定界法·从父结点出发"},
            {"binary_choice.01", "Orvessa（0－1整数规划）", "0－1整数规划  分支定界法·从父结点出发"},
            {"hungarian_5x5.asg", "Orvessa（指派问题）", "指派问题  匈牙利法"},
            {"transport.tp", "Orvessa（运输问题）", "运输问题  伏格尔法·位势法"},
            {"goal_three_priorities.OP", "Orvessa（目标规划）", "目标规划  单纯形法"},
        };
        const QDir examples(examplesFolder());
        for (const Case& c : cases) {
            settingsScope_.reset();
            Workbench bench;
            const QString path = examples.filePath(QString::fromLatin1(c.file));
            bench.window.openExample(path);
            QCOMPARE(bench.window.windowTitle(), QString::fromUtf8(c.title) + path);
            bench.trigger("mnuCheck");
            QCOMPARE(QString::fromStdString(bench.state.Solved_Heading), QString::fromUtf8(c.banner));
            FrmDispTable viewer(bench.state);
            const QImage banner = viewer.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
            QVERIFY2(banner == viewerBanner(QString::fromUtf8(c.banner)).toImage(), c.file);
            QVERIFY2(banner != viewerBanner(QString()).toImage(), c.file);
        }
        // Typed, the text's kind reaches the title once typing stops; New goes back to the linear one.
        Workbench bench;
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 + 2x2 <= 3\nint\nx1"));
        QTRY_COMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（整数规划）"));
        bench.window.newModel();
        QCOMPARE(bench.window.windowTitle(), FrmText::kTitle);
        // Another method, another banner: the transportation table from the north-west corner.
        bench.type(QStringLiteral("min\n1 2 | 3\n3 1 | 2\n2 3"));
        bench.trigger("mnuStartNorthWest");
        bench.trigger("mnuCheckLoops");
        bench.trigger("mnuCheck");
        QCOMPARE(QString::fromStdString(bench.state.Solved_Heading), QStringLiteral("运输问题  西北角法·闭回路法"));
    }

    // Every heading a run can give the banner, of every kind by every combination of its methods,
    // is shown whole: a cut heading would hide the method the pages were made by.
    void everyBannerHeadingIsShownWhole() {
        for (const kinds::Kind& kind : kinds::modelKinds()) {
            std::vector<kinds::SolveChoices> combinations(1);
            for (const kinds::Choice* choice : kind.choices) {
                if (choice->shape == kinds::ChoiceShape::OnOff) continue;
                std::vector<kinds::SolveChoices> more;
                for (const kinds::SolveChoices& before : combinations) {
                    for (const kinds::ChoiceItem& item : choice->items) {
                        more.push_back(before);
                        more.back().set(choice->key, item.word);
                    }
                }
                combinations = std::move(more);
            }
            for (const kinds::FileType& type : kind.fileTypes) {
                for (const kinds::SolveChoices& choices : combinations) {
                    const QString heading =
                        QString::fromUtf8(std::string(type.name) + "  " + kinds::methodTitle(kind, choices));
                    QVERIFY2(bannerHolds(heading), qPrintable(heading));
                }
            }
        }
    }

    void everyExampleIsOneKindEverywhere() {
        const QDir examples(examplesFolder());
        const QStringList files = examples.entryList(modelFilePatterns(), QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 14);
        for (const QString& name : files) {
            const std::string path = examples.filePath(name).toStdString();
            // Each example from the methods' defaults, as orvessa-cli solves it.
            settingsScope_.reset();
            Workbench bench;
            bench.window.openExample(QString::fromStdString(path));
            const std::string text = bench.window.modelText().toStdString();
            const QByteArray named = name.toUtf8();
            const char* what = named.constData();

            // The table: the example's ending is the one its kind's text is saved with.
            const kinds::Kind& kind = kinds::kindOf(text);
            const int type = kinds::fileTypeForText(text, kinds::defaultFileType());
            QVERIFY2(kinds::fileTypeOfPath(path) == type, what);
            QVERIFY2(std::find_if(kind.fileTypes.begin(), kind.fileTypes.end(),
                                  [type](const kinds::FileType& t) { return t.number == type; }) != kind.fileTypes.end(),
                     what);

            // The window: its file type, Save As's proposal and its menu's methods.
            QCOMPARE(bench.state.FileType, type);
            bench.chooser.saveAnswers.push_back(std::nullopt);
            bench.trigger("mnuSaveAs");
            QCOMPARE(bench.chooser.saveCalls.back().filters, QStringList{fileTypeFilter(*kinds::fileTypeNumbered(type))});
            auto* menu = bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv"));
            emit menu->aboutToShow();
            QStringList shown;
            QStringList offered;
            for (const kinds::Choice* choice : kind.choices) {
                for (const kinds::ChoiceItem& item : choice->items) {
                    if (kinds::offers(item, text)) offered << QString::fromUtf8(item.name.data(), qsizetype(item.name.size()));
                }
            }
            for (const kinds::Choice* choice : kinds::allChoices()) {
                for (const kinds::ChoiceItem& item : choice->items) {
                    QAction* action = bench.action(std::string(item.name).c_str());
                    if (action->isVisible()) shown << action->objectName();
                }
            }
            shown.sort();
            offered.sort();
            QCOMPARE(shown, offered);

            // orvessa-cli: the same kind, and a summary as the window's.
            QCOMPARE(cliKindPhrase(path), std::string(kind.phrase));
            bench.trigger("mnuCheck");
            QVERIFY2(bench.processEnabled(), what);
            const CliResult cli = runCli({path});
            QVERIFY2(cli.status == cli::kOptimum || cli.status == cli::kRunError, what);
            QVERIFY2(cli.out.find(lf(bench.presenter.shown.back().text.toStdString())) != std::string::npos, what);

            // The web page: the same kind and type, and the tree methods ruled out for a network of
            // another problem, as the 解算 menu greys them out.
            const bool otherNetwork = kind.word == "network" && !text.starts_with("tree");
            QCOMPARE(web::textKindJson(text), "{\"kind\":\"" + std::string(kind.word) + "\",\"fileType\":" + std::to_string(type) +
                                                  ",\"idle\":[" + (otherNetwork ? "\"network-tree-method\"" : "") + "]}");
            QVERIFY2(web::kindsJson().find("\"ending\":\"" + std::string(kinds::fileTypeNumbered(type)->ending) + "\"") !=
                         std::string::npos,
                     what);
            // By each of the kind's methods, the desktop's pages, titles and words, and the web's.
            for (const kinds::ChoiceItem& method : kind.choices.front()->items) {
                if (!kinds::offers(method, text)) continue;
                bench.trigger(std::string(method.name).c_str());
                bench.trigger("mnuCheck");
                kinds::SolveChoices chosen;
                chosen.set(kind.choices.front()->key, method.word);
                samePagesOnTheWeb(bench, kind, text, chosen, what);
            }
        }
    }

    // A slip of the keyboard in a linear model: the window shows the linear checker's own message,
    // never another kind's checker's.
    void aFaultyLinearModelGetsTheLinearCheckersMessage() {
        std::mt19937 random(2024);
        Workbench bench;
        for (int faulty = 0; faulty < 2000;) {
            QString plain = QString::fromStdString(faultyCopy(random, randomModel(random).text()));
            plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            bench.type(plain);
            const std::string text = bench.window.modelText().toStdString();
            RecordingMessageSink sink;
            Class_LP_Check checker(sink);
            checker.setString_in(text);
            checker.check();
            if (!checker.String_out().empty()) continue;
            ++faulty;
            bench.presenter.shown.clear();
            bench.trigger("mnuCheck");
            QCOMPARE(bench.presenter.shown.size(), sink.messages.size());
            for (std::size_t m = 0; m < sink.messages.size(); ++m) {
                QCOMPARE(bench.presenter.shown[m].title.toStdString(), sink.messages[m].title);
                QCOMPARE(bench.presenter.shown[m].text.toStdString(), sink.messages[m].text);
            }
        }
    }

private:
    static void samePagesOnTheWeb(const Workbench& bench, const kinds::Kind& kind, const std::string& text,
                                  const kinds::SolveChoices& chosen, const char* what) {
        SilentMessageSink silent;
        kinds::SolveRequest request;
        request.choices = kinds::choicesFor(kind, text, chosen);
        const kinds::Solved solved = kinds::solveText(text, request, silent);
        const web::WebPages page(solved.run, text);
        QCOMPARE(bench.presenter.shown.back().text.toStdString(), kinds::summaryOf(solved.run));
        const std::vector<Page> pages = pagesOf(bench.state);
        QVERIFY2(pages == page.pages(), what);
        QVERIFY2(pageWords(pageSourceOf(bench.state), pages) == page.words(), what);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            QCOMPARE(pageTitle(pageSourceOf(bench.state), pages[p]), page.title(static_cast<int>(p)));
        }
    }
};

QTEST_MAIN(KindSeamsTest)
#include "kind_seams_test.moc"
