// The two-decimal method's run as the table's runs hold it, made from the solve pipeline.
#pragma once

#include "kinds/run.h"

namespace orv {
class Class_LP_DanChunXingBiao;
}

namespace orv::kinds {

// The pipeline's results after its Solve and their record; the summary only for an accepted model.
HundredthsRun hundredthsRunOf(const Class_LP_DanChunXingBiao& pipeline);

}  // namespace orv::kinds
