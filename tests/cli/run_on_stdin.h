// Runs orvessa-cli's entry point on a model given through standard input, as the CLI tests do.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace orv::test {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the command on `bytes` given through standard input ("-" is added to the options).
inline RunResult runOn(const std::string& bytes, std::vector<std::string> options) {
    std::istringstream in(bytes);
    std::ostringstream out;
    std::ostringstream err;
    options.push_back("-");
    const int status = orv::cli::run(options, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace orv::test
