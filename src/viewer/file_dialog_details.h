// The toolkit's own file dialog with its details in Chinese: sizes in 字节/KB/MB, dates as
// 2026-12-26 14:05, folders as 文件夹, whatever the desktop's language, and a type column wide
// enough for its text. The dialog's words come from the toolkit's translation; these columns are
// written from the system's locale, which is not the program's.
#pragma once

class QFileDialog;

namespace orv {

// Makes `dialog` the toolkit's own (not the desktop's) and gives it the Chinese details. Call
// before the dialog is shown.
void useChineseDetails(QFileDialog& dialog);

}  // namespace orv
