// The entry that orvessa-cli finds by name when it loads the graph module for --graph.
#include "viewer/graph_svg.h"

extern "C" __attribute__((visibility("default"))) bool orvessaWriteGraphSvg(const std::string& modelText,
                                                                             const orv::RunRecord& record,
                                                                             const std::string& path, std::string& error) {
    return orv::writeGraphSvg(modelText, record, path, error);
}
