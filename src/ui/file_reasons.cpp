#include "ui/file_reasons.h"

#include <array>
#include <cerrno>

#include <QFileInfo>

namespace orv {

namespace {

const char16_t kIsAFolder[] = u"这是一个文件夹，不是文件";

struct KnownReason {
    int systemError;
    const char16_t* text;
};

// The toolkit words each of these errors as the system does, so its text tells them apart.
const std::array<KnownReason, 8> kKnownReasons{{
    {ENOENT, u"找不到文件"},
    {EACCES, u"没有访问权限"},
    {EPERM, u"没有访问权限"},
    {EROFS, u"只读文件系统"},
    {ENOSPC, u"磁盘已满"},
    {EDQUOT, u"磁盘已满"},
    {EISDIR, kIsAFolder},
    {EFBIG, u"文件太大"},
}};

}  // namespace

QString reasonForUser(const QString& path, const QString& systemReason) {
    for (const KnownReason& known : kKnownReasons)
        if (systemReason == qt_error_string(known.systemError)) return QString::fromUtf16(known.text);
    // A folder is refused in words of the toolkit's own, which differ between reading and writing.
    if (QFileInfo(path).isDir()) return QString::fromUtf16(kIsAFolder);
    return systemReason;
}

}  // namespace orv
