#include "cli/model_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "model/lp_check.h"

namespace orv::cli {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;

std::string tooLargeReason() {
    return "larger than " + std::to_string(kLargestModelFile) + " bytes, more than any model text can be";
}

// Reads a descriptor to its end, but never more than one byte past the largest model file, so
// that an endless or huge input costs bounded memory. A failed read is an error with its reason.
bool readDescriptor(int fd, std::string& bytes, std::string& reason) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = std::strerror(EISDIR);
        return false;
    }
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > kLargestModelFile) {
        reason = tooLargeReason();
        return false;
    }
    bytes.clear();
    if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[kReadChunk];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            return false;
        }
        if (got == 0) return true;
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > kLargestModelFile) {
            reason = tooLargeReason();
            return false;
        }
    }
}

// A stream other than the process's standard input (a test's), read with the same bound.
bool readStream(std::istream& in, std::string& bytes, std::string& reason) {
    bytes.clear();
    char chunk[kReadChunk];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kLargestModelFile) {
            reason = tooLargeReason();
            return false;
        }
    }
    if (in.bad()) {
        reason = "read error";
        return false;
    }
    return true;
}

}  // namespace

// Standard input itself is read through its descriptor, so that a closed one or a folder given
// as standard input is reported with the system's reason instead of reading as no data.
bool readAll(const std::string& path, std::istream& in, std::string& bytes, std::string& reason) {
    if (path == "-") return &in == &std::cin ? readDescriptor(STDIN_FILENO, bytes, reason) : readStream(in, bytes, reason);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const bool ok = readDescriptor(fd, bytes, reason);
    ::close(fd);
    return ok;
}

std::string modelTextFromFile(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16 + 2);
    std::size_t i = 0;
    std::size_t lineStart = 0;
    while (i < bytes.size()) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text.append(bytes.substr(lineStart, i - lineStart));
            text += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            ++i;
            lineStart = i;
        } else {
            ++i;
        }
    }
    if (lineStart < bytes.size()) {
        text.append(bytes.substr(lineStart));
        text += "\r\n";
    }
    return text;
}

}  // namespace orv::cli
