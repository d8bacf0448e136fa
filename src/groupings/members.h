// What groupings and associations have in common: each is a hierarchy of three tables, and the rows
// of the third, its members, stand for employees.
#pragma once

#include <string>

#include "platform/managers/list.h"

namespace nomina {

// A window of all three levels: the two upper lists side by side, and the members below them.
Item ThreeLevels(std::string tab, ListDeclaration first, ListDeclaration second,
                 ListDeclaration members);

// Reads a member's employee for the columns below. One that is missing shows blank, and as active.
void ReadEmployee(const Field& code);
Column NameColumn(std::string heading);
Column StatusColumn();
Column PayrollColumn();

// A form's entry for the member, checked against the employees.
Item MemberEntry(const Field& code, Picture picture);
// Shows the name that was last taken: by the entry when a code stands, or by the form as it opens.
// The name is kept whole, whatever part of it the picture shows.
Item MemberName(Picture picture);
void TakeMemberName(const Field& code);

}  // namespace nomina
