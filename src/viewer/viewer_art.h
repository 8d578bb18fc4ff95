// The step viewer's own pictures, drawn at run time so that the program ships no image files.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace orv {

inline constexpr QSize kBannerSize{183, 20};

// A small tableau grid with a bracketed red pivot.
QIcon viewerIcon();

// The strip's banner: `heading` (the kind and method of the run shown, "整数规划  分支定界法"), or
// the program's name when it is empty, on a blue band; a long heading is set smaller to fit.
QPixmap viewerBanner(const QString& heading);

// True when the banner shows the whole heading, at its smallest size if need be: a heading that
// does not fit is cut at the band's end.
bool bannerHolds(const QString& heading);

}  // namespace orv
