// orvessa-cli's reading of a model: the file (or standard input) read with a bound on its size, and
// its bytes made into the model text the desktop program's Open would put in the editor.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace orv::cli {

// Reads the file at `path` ("-": `in`, which is the process's standard input when it is std::cin)
// into `bytes`, never more than one byte past the largest model file, so that an endless or huge
// input costs bounded memory; false with the system's reason (or the size's) in `reason`.
bool readAll(const std::string& path, std::istream& in, std::string& bytes, std::string& reason);

// The model text the desktop program's Open would put in the editor: a line ends at CR LF, CR or
// LF, and every line, the last one included, is followed by CR LF.
std::string modelTextFromFile(std::string_view bytes);

}  // namespace orv::cli
