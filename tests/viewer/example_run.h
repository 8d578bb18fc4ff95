// A finished solve in the workbench state: the worked example of the page tests, the record as
// the simplex iteration writes it.
#pragma once

#include "../pages/two_decimal_example.h"
#include "workbench/workbench_state.h"

namespace orv::test {

inline WorkbenchState exampleRun() {
    const TwoDecimalRun run;
    WorkbenchState state;
    state.StepIndex = -1;
    state.StepCount = static_cast<std::int16_t>(run.iterations);
    state.Solved_Num_FangCheng = static_cast<std::int16_t>(run.rows);
    state.Solved_Num_x_new = static_cast<std::int16_t>(run.variables);
    state.Solved_String_BiaoZhun = run.standardForm;
    state.Solved_String_Tables = run.tableaux;
    state.Solved_kL = run.pivots;
    return state;
}

}  // namespace orv::test
