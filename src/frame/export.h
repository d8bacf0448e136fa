// "E&xportar": hands every row of a list to the export dialog. The columns go under the list's own
// headings and pictures, unless `headings` gives one for each; a blank title is the window's.
#pragma once

#include <string>
#include <vector>

#include "platform/managers/window_manager.h"

namespace nomina {

struct ExportHeading {
  std::string F2N;  // The heading.
  Picture F2P;
};

// For a browse's first list, in its present order and under all that narrows it.
Item ExportButton(std::string title = {}, std::vector<ExportHeading> headings = {});
// For a PlainList.
Item PlainListExportButton(ControlName list, std::string title = {},
                           std::vector<ExportHeading> headings = {});

}  // namespace nomina
