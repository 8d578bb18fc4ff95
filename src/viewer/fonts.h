// The interface is all Chinese: pick a font that has the glyphs instead of trusting the default.
#pragma once

#include <QString>

namespace orv {

// A font family with Simplified Chinese glyphs, preferring the usual desktop ones; empty when
// the system has none.
QString chineseFontFamily();

// Makes that family the application's font, keeping the default size. Does nothing without one.
void useChineseApplicationFont();

}  // namespace orv
