// The screens of payroll concepts and their groupings.
#pragma once

#include <string>

#include "platform/managers/items.h"

namespace nomina {

namespace CO2 {

// The concept look-up.
void SLCCPT();

// The codes by which other systems know the concepts.
void BRWCEQ();
void FRMCEQ();

// Groupings, and the concepts of each. The browse is also the grouping look-up.
void BRWAGC();
void FRMAGC();
void FRMCAD();

}  // namespace CO2

namespace QVCO2 {

// The variables of each concept's policy, in every database of the server.
void WNDQCVR();

// These two work on the grouping in the AGC buffer: they list its concepts, and copy it.
void SLCCAD();
void DUPCAD();

}  // namespace QVCO2

// For an entry that holds the code of a concept, or of a grouping.
LookupRule ConceptLookup(std::string button = "?CallLookup");
LookupRule GroupingLookup(std::string button = "?CallLookup");

}  // namespace nomina
