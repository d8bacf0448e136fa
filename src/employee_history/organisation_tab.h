// The tab on which a teacher's subject is charged to the company's organisational levels.
#pragma once

#include "platform/managers/window_manager.h"

namespace nomina {

// With a line for every level that there can be; the tab and its lines start hidden.
Item OrganisationTab();

// Shows the lines of the levels that the user's company uses, and the tab if there is any.
void ShowCompanyLevels(WindowManager& form);

}  // namespace nomina
