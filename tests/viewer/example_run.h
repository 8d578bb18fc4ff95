// A finished solve in the workbench state: maximise 2x1 + 3x2 over three "<=" rows, three
// iterations, the record as the simplex iteration writes it.
#pragma once

#include "workbench/workbench_state.h"

namespace orv::test {

inline WorkbenchState exampleRun() {
    WorkbenchState state;
    state.StepIndex = -1;
    state.StepCount = 3;
    state.Solved_Num_FangCheng = 3;
    state.Solved_Num_x_new = 5;
    state.Solved_String_BiaoZhun = "1/5/2,3,0,0,0,0,0/1,2,1,0,0,-1,8/4,0,0,1,0,-1,16/0,4,0,0,1,-1,12/1,1/2,2/";
    state.Solved_String_Tables = {
        "",
        "0,3,8,1,2,1,0,0,/0,4,16,4,0,0,1,0,/0,5,12,0,4,0,0,1,/0,0,0,2,3,0,0,0,/",
        "0,3,2,1,0,1,0,-0.5,/0,4,16,4,0,0,1,0,/3,2,3,0,1,0,0,0.25,/0,0,0,2,0,0,0,-0.75,/",
        "2,1,2,1,0,1,0,-0.5,/0,4,8,0,0,-4,1,2,/3,2,3,0,1,0,0,0.25,/0,0,0,0,0,-2,0,0.25,/",
        "2,1,4,1,0,0,0.25,0,/0,5,4,0,0,-2,0.5,1,/3,2,2,0,1,0.5,-0.13,0,/0,0,0,0,0,-1.5,-0.13,0,/",
    };
    state.Solved_kL = {"", "2,3", "1,1", "5,2"};
    return state;
}

}  // namespace orv::test
