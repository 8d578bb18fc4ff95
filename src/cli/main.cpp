#include <iostream>

#include "cli/cli.h"

#ifdef ORVESSA_GRAPH_MODULE
#include <dlfcn.h>

#include <filesystem>

namespace {

using GraphEntry = bool (*)(const std::string&, const orv::RunRecord&, const std::string&, std::string&);

// The graph module beside the command (the build folder), else in the installed library folder.
// Loaded only for --graph, so that a run without it never maps the drawing libraries.
bool writeGraph(const std::string& modelText, const orv::RunRecord& record, const std::string& path,
                std::string& error) {
    std::string dlError;
    std::error_code ignored;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ignored);
    for (const std::filesystem::path& folder : {self.parent_path(), std::filesystem::path(ORVESSA_GRAPH_MODULE_DIR)}) {
        if (folder.empty()) continue;
        void* module = dlopen((folder / ORVESSA_GRAPH_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            dlError = dlerror();
            continue;
        }
        const auto entry = reinterpret_cast<GraphEntry>(dlsym(module, "orvessaWriteGraphSvg"));
        if (!entry) {
            error = "the graph module has no entry";
            return false;
        }
        return entry(modelText, record, path, error);  // the module stays loaded until the end
    }
    error = "the graph module " ORVESSA_GRAPH_MODULE " cannot be loaded: " + dlError;
    return false;
}

}  // namespace
#endif

int main(int argc, char** argv) {
    // Nothing here mixes C and C++ streams, and the unsynchronised streams write a large result
    // in big blocks instead of through the C library's buffer.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef ORVESSA_GRAPH_MODULE
    return orv::cli::run(args, std::cin, std::cout, std::cerr, writeGraph);
#else
    return orv::cli::run(args, std::cin, std::cout, std::cerr);
#endif
}
