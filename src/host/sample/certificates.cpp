/*
 * Defines four sample reports as data: a header row in LGJ for each, and its numbered lines in
 * CRG, tied to the header by the report code in INFORME. AddCertificates adds the yearly
 * certificate first and the three other reports after it. Lines that sum pay concepts name a
 * grouping such as SALA or HEXT, and those codes are the ones AddConceptGroupings creates.
 */
#include "siblings/kd80/certificates.h"

#include "host/sample/sample.h"

namespace nomina::sample {
namespace {

void AddWithholdingCertificate() {
  // Shared by the header and its four lines, so that a new code cannot separate them.
  const char* code = "certificado2024";
  Add({LGJ::INFORME, LGJ::TITULO, LGJ::REFERENCIA, LGJ::TIPO, LGJ::PRIMARIO, LGJ::OUPUT,
       LGJ::FMT_CIR, LGJ::AGRUPA_RF, LGJ::NIT_EMI, LGJ::NMB_EMI, LGJ::DIR_EMI, LGJ::NIT,
       LGJ::PAGADOR, LGJ::LUGAR, LGJ::MUNICIPIO, LGJ::DPTO},
      {{code, "Certificado de ingresos y retenciones 2024", "Anual", "Retenciones", "ACU", "No",
        "C24PX", "APOR", "900000001-5", "Textiles del Guadual S.A.S.", "Calle 10 No. 20-30",
        "900000001-5", "Textiles del Guadual S.A.S.", "Pereira", "Pereira", "Risaralda"}});
  Add({CRG::INFORME, CRG::RENGLON, CRG::DESCRIPCION, CRG::COLUMNA_1, CRG::AGRUPA_SG, CRG::AGRUPA_NG,
       CRG::TIP_AGR, CRG::NATURALEZA},
      {
          {code, "001", "Pagos por salarios", "Salarios", "SALA", "BENE", "Valor", "DB"},
          {code, "002", "Pagos por prestaciones", "Prestaciones", "PRES", "", "Valor", "DB"},
          {code, "003", "Aportes a salud y pensión", "Aportes", "", "APOR", "Valor", "CR"},
          {code, "004", "Retención en la fuente", "Retención", "RETE", "", "Valor", "CR"},
      });
}

void AddReports() {
  // A row may stop early when its last fields are not needed, but a gap in the middle must be
  // filled: "personal" passes two empty strings to reach REPORT.
  Add({LGJ::INFORME, LGJ::TITULO, LGJ::REFERENCIA, LGJ::TIPO, LGJ::PRIMARIO, LGJ::OUPUT,
       LGJ::NOM_ARH, LGJ::ESPECIF, LGJ::REPORT, LGJ::DATABASE_, LGJ::NRO_COPIAS},
      {
          {"extras", "Horas extras por empleado", "Mensual", "Columnario", "NVN", "Excel", "Extras",
           "2"},
          {"pagos", "Archivo de pagos para el banco", "Quincenal", "Columnario", "NVN", "Archivo",
           "pagos.txt"},
          {"personal", "Listado del personal activo", "Mensual", "Reporteador", "EMP", "Pantalla",
           "", "", "rptperson.def", "dbsperson.def", 1},
      });
  Add({CRG::INFORME, CRG::RENGLON, CRG::DESCRIPCION, CRG::NOM_CAMPO, CRG::COLUMNA_1, CRG::T_DATO,
       CRG::ARCHIVO_REL, CRG::CAMPO_REL, CRG::AGRUPA_NG, CRG::TIP_AGR, CRG::POS_I, CRG::LONGITUD,
       CRG::ALINEAR},
      {
          {"extras", "001", "Código del empleado", "A", "Empleado", "Campo", "EMP", "EMPLEADO"},
          {"extras", "002", "Horas extras", "B", "Horas", "Agrupacion", "NVN", "", "HEXT", "Horas"},
          {"extras", "003", "Valor pagado", "C", "Valor", "Agrupacion", "NVN", "", "HEXT", "Valor"},
          {"pagos", "001", "Código del empleado", "EMPLEADO", "Empleado", "String", "NVN",
           "EMPLEADO", "", "Valor", 1, 20, "Izquierda"},
          {"pagos", "002", "Valor a consignar", "VALOR", "Valor", "Real2d", "NVN", "VALOR", "SALA",
           "Valor", 21, 15, "Derecha"},
          {"personal", "001", "Pagos salariales del año", "", "Salarios", "", "EMP", "", "SALA"},
      });
}

}  // namespace

void AddCertificates() {
  AddWithholdingCertificate();
  AddReports();
}

}  // namespace nomina::sample
