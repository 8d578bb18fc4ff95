#include <iostream>

#include "cli/cli.h"
#ifdef ORVESSA_GRAPH_SVG
#include "viewer/graph_svg.h"
#endif

int main(int argc, char** argv) {
    // Nothing here mixes C and C++ streams, and the unsynchronised streams write a large result
    // in big blocks instead of through the C library's buffer.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef ORVESSA_GRAPH_SVG
    return orv::cli::run(args, std::cin, std::cout, std::cerr, orv::writeGraphSvg);
#else
    return orv::cli::run(args, std::cin, std::cout, std::cerr);
#endif
}
