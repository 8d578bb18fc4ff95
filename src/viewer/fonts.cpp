/*
 * Looks up an installed family with Simplified Chinese glyphs and sets it on the application,
 * which must already exist because the font database needs it.
 */
#include "viewer/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace orv {

QString chineseFontFamily() {
    static const QStringList preferred = {
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Source Han Sans SC"),  QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Microsoft YaHei"),     QStringLiteral("SimSun"),
    };
    const QStringList available = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    // The list's order decides: with both Microsoft YaHei and SimSun installed, Microsoft YaHei is
    // returned.
    for (const QString& family : preferred)
        if (available.contains(family)) return family;
    return available.isEmpty() ? QString() : available.constFirst();
}

void useChineseApplicationFont() {
    const QString family = chineseFontFamily();
    if (family.isEmpty()) return;
    QFont font = QApplication::font();
    font.setFamilies({family});
    QApplication::setFont(font);
}

}  // namespace orv
