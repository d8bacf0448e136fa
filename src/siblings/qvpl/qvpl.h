// The policies and report-variables library.
#pragma once

#include <functional>
#include <string>

#include "platform/managers/items.h"
#include "siblings/kd80/library.h"

namespace nomina::QVPL {

inline Library library;
inline void INIT(ErrorClass* errors, INIClass* /*settings*/) { library.Start(errors); }
inline void KILL() { library.Stop(); }

// Chooses a row of VRF.
void SLCVRF();
// Chooses a row of VRH among the fields of the file in `PLT::ARCHIVO`.
void SLCVRH();
// Chooses a field of any file: its row of VRH, with its file's in the VRF buffer.
void SLCVRFVRH();
// Whatever the request, chooses a row of PLX among those that work on the file in `PLX::ARCHIVO`.
void WINSLCFUN();

}  // namespace nomina::QVPL

namespace nomina::VQRM {

// Chooses a row of PLT among those of the kind in `GLO::TIPOPLT`; a blank one offers every kind.
void BRWPLT();

}  // namespace nomina::VQRM

namespace nomina {

// A policy code of an entry, which must be one that VQRM::BRWPLT offers. `offer` sets the kind.
LookupRule PolicyLookup(std::string button, std::function<void()> offer = {});

}  // namespace nomina
