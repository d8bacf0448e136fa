// The module as a main program sees it: start it once, call its screens, stop it once.
//
// A screen is called on a ScreenThread, after the sign-on globals of `GLO` and `KRW` are set and a
// Database is open. It takes `GlobalRequest` and leaves `GlobalResponse`.
#pragma once

#include <span>
#include <string_view>

#include "catalogs/screens.h"
#include "certificates/screens.h"
#include "classes/screens.h"
#include "concepts/screens.h"
#include "employee_history/screens.h"
#include "employee_lookups/screens.h"
#include "groupings/screens.h"
#include "platform/managers/errors.h"
#include "platform/managers/settings.h"
#include "tax_tables/screens.h"

namespace nomina::QVCO2 {

// Each runs once; a second call does nothing. Given null, the module keeps a manager of its own.
// The managers must outlive the screens.
void INIT(ErrorClass* errors, INIClass* settings);
void KILL();

struct ExportedScreen {
  std::string_view name;  // "CO2:BRWTMT"
  void (*procedure)();
};

std::span<const ExportedScreen> ExportedScreens();
// In any case; null for an unknown name.
const ExportedScreen* FindScreen(std::string_view name);

}  // namespace nomina::QVCO2
