// Model texts between the editor and files. Files hold UTF-8 text with CR LF line ends; the
// editor holds lines. Nothing here shows a window.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orv {

// The editor's plain text as a model text: its lines joined by CR LF. Paragraph and line
// separators count as line ends too.
QString modelTextFromPlain(const QString& plainText);

// Removes the ordinary blank (U+0020) from both ends; tabs and line ends stay.
QString trimmedOfBlanks(const QString& text);

// The lines of a file's contents. A line ends at CR LF, at CR alone or at LF alone; a line break
// at the very end adds no empty line, so "a\r\nb\r\n" and "a\r\nb" both give a and b. Bytes that
// are not valid UTF-8 become replacement characters.
QStringList modelFileLines(const QByteArray& contents);

// What a save writes: the model text without blanks at either end, then one CR LF, as UTF-8.
QByteArray modelFileContents(const QString& modelText);

// Reads a whole file into `lines`; on failure returns the system's reason, or says that the file is
// larger than any model file can be, and leaves `lines` alone.
std::optional<QString> readModelFile(const QString& path, QStringList& lines);

// Writes `contents` to the file at once or not at all: an existing file keeps its old contents
// when anything fails. Returns the system's reason on failure.
std::optional<QString> writeModelFile(const QString& path, const QByteArray& contents);

}  // namespace orv
