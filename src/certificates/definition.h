// What the definition in the LGJ buffer is: its kind and its output decide what the screens show.
#pragma once

#include <vector>

#include "platform/managers/items.h"
#include "platform/values/text.h"
#include "siblings/kd80/certificates.h"

namespace nomina::definition {

inline constexpr const char* kCertificate = "Retenciones";
inline constexpr const char* kColumnar = "Columnario";
inline constexpr const char* kReport = "Reporteador";

inline std::vector<Choice> Kinds() { return {kCertificate, kColumnar, kReport}; }

inline bool IsCertificate() { return SameText(LGJ::TIPO(), kCertificate); }
inline bool IsColumnar() { return SameText(LGJ::TIPO(), kColumnar); }
inline bool IsReport() { return SameText(LGJ::TIPO(), kReport); }
inline bool HasKnownKind() { return IsCertificate() || IsColumnar() || IsReport(); }

inline bool GoesToFile() { return SameText(LGJ::OUPUT(), "Archivo"); }
inline bool GoesToExcel() { return SameText(LGJ::OUPUT(), "Excel"); }

}  // namespace nomina::definition
