// The objects that every screen of the module shares. They exist from load to unload.
#pragma once

#include "platform/managers/errors.h"
#include "platform/managers/settings.h"
#include "platform/managers/translator.h"

namespace nomina {

inline ErrorClass ModuleErrors;
inline INIClass ModuleSettings{"QVCO2.INI"};
inline TranslatorClass ModuleTranslator;

// The module's own, until QVCO2::INIT is given the main program's.
inline ErrorClass* SharedErrors = &ModuleErrors;
inline INIClass* SharedSettings = &ModuleSettings;

}  // namespace nomina
