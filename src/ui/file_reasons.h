// Why a model file could not be read or written, in words a student reads: the common reasons
// in Chinese, any other in the system's own words.
#pragma once

#include <QString>

namespace orv {

// `systemReason` is what the file functions reported for `path` (the system's English text);
// the result is the Chinese reason for not found, no permission, read-only file system, disk
// full, a folder in place of a file and a file too large, and `systemReason` unchanged otherwise.
QString reasonForUser(const QString& path, const QString& systemReason);

}  // namespace orv
