/*
 * Builds a dialog that turns the model text into practice variants and writes them in the formats
 * ticked. The constructor makes one check box per row of kOutputs, and generate() later walks
 * boxes and rows by the same index, so their orders must agree. generate() checks the folder, has
 * kinds::makeVariants make the variants once, then writes the chosen files from that one set, so
 * questions and answers match. Its returned paths decide whether the dialog closes; problems go to
 * the user through the presenter.
 */
#include "ui/frm_exercises.h"

#include <sstream>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

#include "cli/exercises_output.h"
#include "kinds/variants.h"
#include "ui/message_presenter.h"
#include "viewer/exercise_export.h"

namespace orv {
namespace {

// One file the dialog can write: its check box, the ending of its name, and how it is made.
struct Output {
    const char* name;     // the check box's object name
    const char* caption;  // what the box says
    const char* ending;   // after the model's name: "-练习题.pdf"
    const char* format;   // orvessa-cli's --format, or "pdf"
    // Chooses the answers over the questions where one format serves for both, as with pdf, latex
    // and markdown.
    bool key;
    bool checked;         // chosen when the dialog opens
};

// The endings differ from row to row, so files made from one base name cannot overwrite each
// other.
constexpr Output kOutputs[] = {
    {"chkWorksheetPdf", "练习题（PDF）", "-练习题.pdf", "pdf", false, true},
    {"chkKeyPdf", "答案（PDF，含完整解题过程）", "-答案.pdf", "pdf", true, true},
    {"chkCsv", "答案表（CSV）", "-答案.csv", "csv", false, true},
    {"chkMoodle", "Moodle 题库（XML，完形填空题）", "-moodle.xml", "moodle", false, false},
    {"chkJson", "变式与答案（JSON）", "-练习题.json", "json", false, false},
    {"chkLatexWorksheet", "练习题（LaTeX）", "-练习题.tex", "latex", false, false},
    {"chkLatexKey", "答案（LaTeX）", "-答案.tex", "latex", true, false},
    {"chkMarkdownWorksheet", "练习题（Markdown）", "-练习题.md", "markdown", false, false},
    {"chkMarkdownKey", "答案（Markdown）", "-答案.md", "markdown", true, false},
};

// Has to lie between 1 and kinds::kMostVariants, or the spin box would clamp it.
constexpr int kDefaultCount = 30;

// Returns the reason for a failure, or nothing on success. QSaveFile writes to a temporary file
// and puts it in place at commit, so a failed write leaves an earlier file of that name as it was.
std::optional<QString> writeText(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        // Copied first, because cancelWriting() sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // Errors can still surface here, when the data is flushed and the file renamed.
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

// The range must be set before the value: a new QSpinBox ends at 99 and would cut a larger start
// value down to that.
QSpinBox* spinBox(const char* name, int low, int high, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

}  // namespace

// The presenter is kept by reference and must outlive the dialog; the text and the choices are the
// dialog's own, so later edits in the editor do not reach it.
FrmExercises::FrmExercises(std::string text, kinds::SolveChoices choices, QString name, QString folder,
                           MessagePresenter& presenter, QWidget* parent)
    : QDialog(parent), text_(std::move(text)), choices_(std::move(choices)), name_(std::move(name)), presenter_(presenter) {
    setObjectName(QStringLiteral("FrmExercises"));
    setWindowTitle(QStringLiteral("生成练习题"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);
    count_ = spinBox("spnCount", 1, kinds::kMostVariants, kDefaultCount, this);
    seed_ = spinBox("spnSeed", 1, 999'999'999, 1, this);
    // A default-made NiceBounds supplies the starting values of both bound boxes.
    const exercises::NiceBounds bounds;
    denominator_ = spinBox("spnDenominator", 1, 1'000'000, bounds.denominator, this);
    numerator_ = spinBox("spnNumerator", 1, 1'000'000'000, bounds.numerator, this);
    form->addRow(QStringLiteral("题数："), count_);
    form->addRow(QStringLiteral("种子（同一种子得到同样的题）："), seed_);
    form->addRow(QStringLiteral("分母不超过："), denominator_);
    form->addRow(QStringLiteral("分子绝对值不超过："), numerator_);
    for (const Output& output : kOutputs) {
        auto* box = new QCheckBox(QString::fromUtf8(output.caption), this);
        box->setObjectName(QString::fromLatin1(output.name));
        box->setChecked(output.checked);
        column->addWidget(box);
        // Position n here stands for kOutputs[n] in generate().
        outputs_.push_back(box);
    }
    auto* folderRow = new QHBoxLayout;
    folder_ = new QLineEdit(folder, this);
    folder_->setObjectName(QStringLiteral("txtFolder"));
    auto* browse = new QPushButton(QStringLiteral("浏览…"), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    connect(browse, &QPushButton::clicked, this, &FrmExercises::chooseFolder);
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);
    form->addRow(QStringLiteral("保存到文件夹："), folderRow);
    auto* buttons = new QDialogButtonBox(this);
    auto* make = buttons->addButton(QStringLiteral("生成"), QDialogButtonBox::AcceptRole);
    make->setObjectName(QStringLiteral("btnGenerate"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    // An empty result keeps the dialog open with its entries, so the user can correct them and try
    // again.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!generate().isEmpty()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

void FrmExercises::chooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("保存到文件夹"), folder_->text());
    // The file dialog returns an empty string on cancel, and the folder typed before then stays.
    if (!chosen.isEmpty()) folder_->setText(chosen);
}

// Returns the paths written, in table order. With no box ticked the variants are still made, the
// report counts 0 files and the list is empty.
QStringList FrmExercises::generate() {
    const QString title = QStringLiteral("生成练习题");
    const QDir folder(folder_->text());
    // The empty text needs its own test, since QDir takes an empty path as the current directory,
    // which exists.
    if (folder_->text().trimmed().isEmpty() || !folder.exists()) {
        presenter_.showMessage(title, QStringLiteral("请选择一个已有的文件夹。"), MessageIcon::Error);
        return {};
    }
    kinds::VariantRequest request;
    request.count = count_->value();
    request.seed = static_cast<std::uint64_t>(seed_->value());
    // Denominator first, then numerator.
    request.bounds = {denominator_->value(), numerator_->value()};
    request.choices = choices_;
    const kinds::Variants variants = kinds::makeVariants(text_, request);
    if (variants.variants.empty()) {
        presenter_.showMessage(title, QStringLiteral("没有生成练习题：") + QString::fromStdString(variants.failure), MessageIcon::Error);
        return {};
    }
    // Used for file names only: a model named "production" gives "production-答案.csv", one without
    // a name "练习-答案.csv".
    const QString base = name_.isEmpty() ? QStringLiteral("练习") : name_;
    QStringList written;
    for (std::size_t n = 0; n < outputs_.size(); ++n) {
        if (!outputs_[n]->isChecked()) continue;
        const Output& output = kOutputs[n];
        const QString path = folder.filePath(base + QString::fromUtf8(output.ending));
        std::optional<QString> failed;
        // Made a std::string so that the characters are compared, not two pointers.
        if (std::string(output.format) == "pdf") {
            failed = output.key ? writeKeyPdf(variants, QStringLiteral("练习题答案"), path)
                                : writeWorksheetPdf(variants, QStringLiteral("练习题"), path);
        } else {
            // The sheet gets the model's own name, which stays empty where the file name falls
            // back to "练习".
            const cli::ExerciseSheet sheet{output.format, output.key, name_.toStdString(), request.seed};
            failed = writeText(path, cli::exercisesText(variants, sheet));
        }
        if (failed) {
            // The two-argument arg() fills both places in one pass, so a "%2" inside the path is
            // not taken for a place to fill.
            presenter_.showMessage(title, QStringLiteral("无法写入文件“%1”：%2").arg(QDir::toNativeSeparators(path), *failed),
                                   MessageIcon::Error);
            // The first failure ends the run; files finished before it stay on disk and are
            // returned.
            return written;
        }
        written << path;
    }
    QString report = QStringLiteral("已生成%1道题，写入了%2个文件。").arg(variants.variants.size()).arg(written.size());
    // A failure text can come along with variants that were made, and is then added below the
    // counts.
    if (!variants.failure.empty()) report += QStringLiteral("\n") + QString::fromStdString(variants.failure);
    presenter_.showMessage(title, report, MessageIcon::None);
    return written;
}

}  // namespace orv
