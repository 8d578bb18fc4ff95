#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return orv::cli::run(args, std::cin, std::cout, std::cerr);
}
