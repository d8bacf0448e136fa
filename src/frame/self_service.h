// The rows that a self-service user may see. Apply a condition before the window is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/managers/browse_class.h"

namespace nomina {

// Narrows the list by the user's condition for the table code, which is about the list's own table.
// As any opening of a list does, it leaves that condition in `GLO::FILTRO_SELF` for what follows.
void ApplySelfServiceFilter(BrowseClass& list, const std::string& table_code);
// That condition itself; blank for none. A question: it leaves the service's globals and buffers as
// they were, for the condition that a list opened with is another's business.
std::string SelfServiceCondition(const std::string& table_code);

// Whether the row in the table's buffer meets every condition, as it would to be listed under them.
// A condition that the database refuses admits no row.
bool MeetsConditions(const Table& table, const std::vector<std::string>& conditions);

// Narrows, as ApplySelfServiceFilter does, a list with an EMPLEADO column, where the condition is
// about the employees.
void ApplyEmployeeSelfServiceFilter(BrowseClass& list, const std::string& table_code);

// For the form of such a list: refuses, with a message, a typed employee whom the list would hide.
std::function<bool(WindowManager&)> WithinSelfService(
    const Field& employee, std::string table_code);

}  // namespace nomina
