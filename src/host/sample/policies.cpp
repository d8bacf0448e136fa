#include "siblings/kd80/policies.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddPolicies() {
  Add({PLT::CODIGO, PLT::DESCRIPCION, PLT::TIPO},
      {
          {"C24PX", "Certificado de ingresos y retenciones 2024", "Documento"},
          {"C25PX", "Certificado de ingresos y retenciones 2025", "Documento"},
          {"CAPAC", "Capacidad de endeudamiento", "Politica"},
          {"CUOTA", "Cuota máxima de un préstamo", "Politica"},
          {"PUNTA", "Puntaje para otorgar préstamos", "Politica"},
          {"TRM", "Conversión a la tasa del día", "Politica"},
      });
}

}  // namespace nomina::sample
