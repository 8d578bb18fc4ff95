#include "ui/model_file.h"

#include <cerrno>

#include <QFile>
#include <QSaveFile>

#include "model/lp_check.h"

namespace orv {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

QString modelTextFromPlain(const QString& plainText) {
    QString text;
    text.reserve(plainText.size() + plainText.size() / 16);
    for (const QChar c : plainText) {
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text += kCrLf;
        else
            text += c;
    }
    return text;
}

QString trimmedOfBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ') ++first;
    while (last > first && text.at(last - 1) == u' ') --last;
    return text.sliced(first, last - first);
}

QStringList modelFileLines(const QByteArray& contents) {
    const QString text = QString::fromUtf8(contents);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.sliced(start));
    return lines;
}

QByteArray modelFileContents(const QString& modelText) {
    return (trimmedOfBlanks(modelText) + kCrLf).toUtf8();
}

std::optional<QString> readModelFile(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    // No model can come from a larger file, so it is refused before it is read, and a device or
    // pipe that reports no size is read no further than one byte past the limit.
    const QString tooLarge = QStringLiteral("文件太大：模型文件最多 %1 字节。").arg(kLargestModelFile);
    if (file.size() > static_cast<qint64>(kLargestModelFile)) return tooLarge;
    const QByteArray contents = file.read(static_cast<qint64>(kLargestModelFile) + 1);
    if (file.error() != QFileDevice::NoError) return file.errorString();
    if (contents.size() > static_cast<qsizetype>(kLargestModelFile)) return tooLarge;
    lines = modelFileLines(contents);
    return std::nullopt;
}

std::optional<QString> writeModelFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(contents) != contents.size()) {
        // A write cut short by a full disk leaves the device without an error of its own; the
        // system still says why.
        const int systemError = errno;
        const QString reason = file.error() == QFileDevice::NoError ? qt_error_string(systemError) : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace orv
