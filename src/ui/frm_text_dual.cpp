// 写出对偶问题: the main window's command that puts the dual of the editor's model in the editor.
#include "ui/frm_text.h"
#include "kinds/model_kinds.h"

#include <QAction>
#include <QPlainTextEdit>

#include "dual/dual_model.h"
#include "ui/message_presenter.h"

namespace orv {

void FrmText::writeDual() {
    const QString text = modelText();
    if (text.trimmed().isEmpty()) {
        presenter().showMessage(QStringLiteral("错误"), QStringLiteral("没有数据！"), MessageIcon::Error);
        return;
    }
    const std::string plainText = text.toStdString();
    if (!kinds::kindOf(plainText).dual) {
        presenter().showMessage(QStringLiteral("写出对偶问题"),
                                QStringLiteral("写出对偶问题只用于线性规划模型，不用于指派问题、运输表或目标规划。"),
                                MessageIcon::Error);
        return;
    }
    PresenterSink sink(presenter());
    std::optional<CheckFailure> failure;
    const auto model = dual::readModel(plainText, sink, &failure);
    if (!model) {
        if (failure) placeCursorOnFault({failure->line, failure->column});
        return;
    }
    if (const std::string problem = dual::dualTextProblem(*model); !problem.empty()) {
        presenter().showMessage(QStringLiteral("写出对偶问题"), QString::fromStdString(problem), MessageIcon::Error);
        return;
    }
    // The primal is given up only when it is kept elsewhere or the user says so: unsaved changes
    // go through the usual question, a saved model is replaced only after asking.
    if (TxtString->document()->isModified()) {
        if (!mayDiscardText()) return;
    } else {
        const QString where = state_.CurrentFile.empty()
                                  ? QString()
                                  : QStringLiteral("原模型仍保存在“%1”中。").arg(QString::fromStdString(state_.CurrentFile));
        if (!presenter().askReplace(QStringLiteral("写出对偶问题"),
                                    QStringLiteral("编辑器中的模型将换成它的对偶问题。") + where + QStringLiteral("\n要替换吗？"))) {
            return;
        }
    }
    QString plain = QString::fromStdString(dual::modelText(dual::dualOf(*model)));
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (plain.endsWith(u'\n')) plain.chop(1);
    // The dual is a new model of its own: Save asks for a name instead of writing over the
    // primal's file, and closing asks about keeping it.
    state_.CurrentFile.clear();
    titlePath_.clear();
    putTextInEditor(plain);
    showKindInTitle();
    TxtString->document()->setModified(true);
    dropResults();
    MnuGuoCheng->setEnabled(false);
    MnuTuJie->setEnabled(false);
}

}  // namespace orv
