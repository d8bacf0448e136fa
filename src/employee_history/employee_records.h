// What teachers' periods and templates have in common: they are one employee's, a counter numbers
// them, and each has rows of its own.
#pragma once

#include <string>

#include "frame/browse.h"
#include "platform/managers/list.h"

namespace nomina {

// The code and name of the employee who is in the buffer now, whatever other windows do later.
Item EmployeeHeader();

// The browse of that employee's records and, below them, the rows of the highlighted one.
BrowseDeclaration EmployeeRecords(std::string security_name, std::string title,
                                  ListDeclaration records, ListDeclaration rows);

// What QVCO2::BRWEMPH and QVCO2::BRWEMPB run, for the look-ups into them.
BrowseDeclaration TeacherPeriods();
BrowseDeclaration BenefitTemplates();

// For a form that is about to save: gives a new row its key, this year followed by the counter's
// next number in eight digits. False, with a message, when the number no longer fits.
bool NumberNewRow(const WindowManager& form, const Field& key, const std::string& counter);

}  // namespace nomina
