// The step viewer's own pictures, drawn at run time so that the program ships no image files.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace orv {

inline constexpr QSize kBannerSize{183, 20};

// A small tableau grid with a bracketed red pivot.
QIcon viewerIcon();

// The strip's banner: the program's name and "单纯形法" on a blue band.
QPixmap viewerBanner();

}  // namespace orv
