// The worked example as the two-decimal run writes it: maximise 2x1 + 3x2 over three "<=" rows,
// three iterations; the page tests draw it, and the window tests put it in the workbench. And the
// two-decimal record of any model text.
#pragma once

#include <string>
#include <vector>

#include "common/message_sink.h"
#include "pages/page_source.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"

namespace orv::test {

struct TwoDecimalRun {
    int variables = 5;
    int rows = 3;
    int iterations = 3;
    std::string standardForm = "1/5/2,3,0,0,0,0,0/1,2,1,0,0,-1,8/4,0,0,1,0,-1,16/0,4,0,0,1,-1,12/1,1/2,2/";
    std::vector<std::string> tableaux = {
        "",
        "0,3,8,1,2,1,0,0,/0,4,16,4,0,0,1,0,/0,5,12,0,4,0,0,1,/0,0,0,2,3,0,0,0,/",
        "0,3,2,1,0,1,0,-0.5,/0,4,16,4,0,0,1,0,/3,2,3,0,1,0,0,0.25,/0,0,0,2,0,0,0,-0.75,/",
        "2,1,2,1,0,1,0,-0.5,/0,4,8,0,0,-4,1,2,/3,2,3,0,1,0,0,0.25,/0,0,0,0,0,-2,0,0.25,/",
        "2,1,4,1,0,0,0.25,0,/0,5,4,0,0,-2,0.5,1,/3,2,2,0,1,0.5,-0.13,0,/0,0,0,0,0,-1.5,-0.13,0,/",
    };
    std::vector<std::string> pivots = {"", "2,3", "1,1", "5,2"};

    // The pages' view of the run, valid while the run is unchanged.
    PageSource source(int equationSpacing = 50, int tableauSpacing = 50) const {
        PageSource source;
        source.standardForm = standardForm;
        source.variables = variables;
        source.rows = rows;
        source.iterations = iterations;
        source.tableaux = tableaux;
        source.pivots = pivots;
        source.equationSpacing = equationSpacing;
        source.tableauSpacing = tableauSpacing;
        return source;
    }
};

// The record of the two-decimal run on a model text, as the main window's solve makes it.
inline RunRecord twoDecimalRecordOf(const std::string& text) {
    SilentMessageSink sink;
    Class_LP_DanChunXingBiao pipeline(sink);
    pipeline.setString_in(text);
    pipeline.Solve();
    return recordOfPipeline(pipeline);
}

}  // namespace orv::test
