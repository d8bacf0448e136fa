/*
 * Fills the list of policies and documents, and the tables that describe the fields a formula can
 * name. The rows are constants that Add inserts in the order given, each value going to the field
 * at the same position. Codes such as EMP tie the last three tables together.
 */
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
  Add(VRF::Record.fields(),
      {
          {"ACU", "Acumulados por concepto"},
          {"EMP", "Empleados"},
          {"NVN", "Novedades de la nómina"},
      });
  // The first value repeats a code of the VRF rows above, so a code renamed there must be renamed
  // here too.
  Add(VRH::Record.fields(),
      {
          {"ACU", "CONCEPTO", "Código del concepto"},
          {"ACU", "EMPLEADO", "Código del empleado"},
          {"ACU", "VALOR", "Valor acumulado en el año"},
          {"EMP", "APELLIDO", "Apellidos"},
          {"EMP", "EMPLEADO", "Código del empleado"},
          {"EMP", "NOMBRE", "Nombres"},
          {"NVN", "CONCEPTO", "Código del concepto"},
          {"NVN", "EMPLEADO", "Código del empleado"},
          {"NVN", "HORAS", "Horas liquidadas"},
          {"NVN", "VALOR", "Valor liquidado"},
      });
  // Each formula names its fields as code and field, such as NVN:HORAS, and those used here have
  // their rows in VRH above.
  Add(PLX::Record.fields(),
      {
          {"HOY", "Fecha del informe", "", "HOY()"},
          {"NOMBRE", "Apellidos y nombres", "EMP", "UNIR(EMP:APELLIDO, EMP:NOMBRE)"},
          {"VALOR_HORA", "Valor de cada hora liquidada", "NVN", "NVN:VALOR / NVN:HORAS"},
      });
}

}  // namespace nomina::sample
