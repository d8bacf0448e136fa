// A teacher's history: its periods, and the subjects taught in each.
#include "employee_history/employee_records.h"
#include "employee_history/organisation_tab.h"
#include "employee_history/screens.h"
#include "frame/form.h"
#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/qvcomun/qvcomun.h"

namespace nomina {
namespace {

// The period form and the subject form share this pair, so a change of wording here shows in both.
ActionTexts TeacherActions() {
  return {"Insertando Variables por Empleado", "Cambiando Variables por Empleado"};
}

// The range keeps the list to the employee in the buffer, and a row is edited through FRMEMPH.
ListDeclaration Periods() {
  return {
      .table = EMPH::Record,
      .range = EMPH::Employee,
      .orders = {{"Por &Empleado", EMPH::EMPHLLAVE1}},
      .columns =
          {
              {"Consecutivo", EMPH::CNSEMPH, "@s40"},
              {"Descripcion", EMPH::DESCRIPCION, "@s40"},
              {"Del", EMPH::F_INI, "@d6.", "Vigencia"},
              {"Al", EMPH::F_FIN, "@d6.", "Vigencia"},
              {"Estado", EMPH::ESTADO, "@s1"},
          },
      .form = QVCO2::FRMEMPH,
  };
}

// The list runs over EMPM, but the description column reads ASIG. The lookup made for each row
// brings the matching subject into that buffer; without it, the column would show whichever
// subject was read last.
ListDeclaration Subjects() {
  return {
      .table = EMPM::Record,
      .range = EMPM::Period,
      .orders = {{"Asignaturas", EMPM::EMPMLLAVE}},
      .each_row = [] { Find(ASIG::ASIGLLAVE, {EMPM::ASIGNATRURA}); },
      .columns =
          {
              {"Asignatrura", EMPM::ASIGNATRURA, "@s20", "Asignatura"},
              {"Descripcion", ASIG::DESCRIPCION, "@s80", "Asignatura"},
              {"Tipo", EMPM::TIPO, "@s1"},
              {"Indicador de Salario", EMPM::IND_SALARIO, "@s1"},
              {"Valor", EMPM::VALOR, "@n13.2"},
              {"Factor ?", EMPM::INDFACTOR, "@s1"},
              {"Factor", EMPM::FACTOR, "@n10.2"},
              {"Centro de Costo", EMPM::CCOSTO, "@s20"},
              {"Horas", EMPM::HORAS, "@n12"},
              {"Area", EMPM::AREA, "@s20"},
              {"Departamento", EMPM::DPTO, "@s20"},
              {"Acumulado Pagado", EMPM::ACUM_PAG, "@n12"},
          },
      .form = QVCO2::FRMEMPM,
  };
}

// The number is display only, because FRMEMPH assigns it while saving a new row.
Item PeriodTab() {
  return Tab(
      "General",
      {
          Display("Consecutivo :", EMPH::CNSEMPH, "@s40"),
          Entry("Descripcion :", EMPH::DESCRIPCION, "@s40"),
          Entry("Fecha Final :", EMPH::F_FIN, "@d6.").Then({CalendarButton("?Button5")}),
          Entry("Fecha Inicial :", EMPH::F_INI, "@d6.").Then({CalendarButton("?Button4")}),
          Entry("Estado :", EMPH::ESTADO, "@s1"),
      });
}

// A new subject is paid by the hour, and charged to wherever its teacher belongs.
void PrimeSubject() {
  // All of these are read from the EMP buffer, so the teacher must be in it before a new subject
  // is started. The type H leaves the hours entry of SubjectTab hidden until the user picks A.
  EMPM::EMPLEADO = EMP::EMPLEADO;
  EMPM::TIPO = "H";
  EMPM::AREA = EMP::AREA;
  EMPM::DPTO = EMP::DPTO;
  EMPM::CCOSTO = EMP::CCOSTO;
  EMPM::GRUPO = EMP::GRUPO;
  EMPM::SUBGRUPO = EMP::SUBGRUPO;
  EMPM::UBICACION = EMP::UBICACION;
  EMPM::NIVEL = EMP::NIVEL;
  EMPM::SECCION = EMP::SECCION;
  EMPM::SUC_CIA = EMP::SUC_CIA;
  EMPM::DIVISION = EMP::DIVISION;
  EMPM::SUBDIVISION = EMP::SUBDIVISION;
  EMPM::CLASIF_A = EMP::CLASIF_A;
  EMPM::CLASIF_B = EMP::CLASIF_B;
  EMPM::CLASE_EMP = EMP::CLASE_EMP;
  EMPM::REL_LABORAL = EMP::REL_LABORAL;
  EMPM::REL_SINDICAL = EMP::REL_SINDICAL;
}

// Decides whether the hours entry shows: A shows it, while H, V and C hide it.
bool IsPaidByFees() { return SameText(EMPM::TIPO(), "A"); }
// The flag is compared as a number: 1 shows the factor entry and 0 hides it.
bool HasFactor() { return NumberIn(EMPM::INDFACTOR()) == 1; }

// The period line reads EMPH, so that buffer must hold the period to which the subject belongs.
// The drop list shows words but stores their codes, and IsPaidByFees tests the code.
Item SubjectTab() {
  Items lines{
      Display("Periodo :", EMPH::DESCRIPCION, "@s40"),
      Entry("Asignatrura :", EMPM::ASIGNATRURA, "@s20")
          .Lookup({ASIG::ASIGLLAVE, QVCOMUN::BRWASIG})
          .Describe(ASIG::DESCRIPCION, "@s80"),
      DropList("Tipo de Valor :", EMPM::TIPO,
               {{"Horas", "H"}, {"Valor", "V"}, {"Cantidad", "C"}, {"Honorarios", "A"}}),
      Line({
          Entry("Valor :", EMPM::VALOR, "@n13.2"),
          Entry("Horas :", EMPM::HORAS, "@n12").ShownWhen(IsPaidByFees),
      }),
      Line({
          CheckBox("Factor ?", EMPM::INDFACTOR),
          Entry("Factor :", EMPM::FACTOR, "@n18.6").Required().ShownWhen(HasFactor),
      }),
      Entry("Acumulado Pagado :", EMPM::ACUM_PAG, "@n12"),
      CheckBox("Indicador de Salario ", EMPM::IND_SALARIO),
  };
  return Tab("General", std::move(lines));
}

}  // namespace

// Kept outside the unnamed namespace and apart from BRWEMPH, so that the declaration can be had
// without running the browse.
BrowseDeclaration TeacherPeriods() {
  return EmployeeRecords("Qvco2:BrwEMPH", "Historico de Empleados Docentes", Periods(), Subjects());
}

void QVCO2::BRWEMPH() { RunBrowse(TeacherPeriods()); }

// Numbering waits for before_save, so opening the form and leaving it asks for no number. The
// result of NumberNewRow is handed back to the form as the verdict on the save.
void QVCO2::FRMEMPH() {
  RunForm({
      .security_name = "Qvco2:FrmEMPH",
      .title = "Registro de Historico de Empleados Docentes",
      .actions = TeacherActions(),
      .table = EMPH::Record,
      .body = {EmployeeHeader(), PeriodTab()},
      .table_security = false,
      .before_save = [](auto& form) { return NumberNewRow(form, EMPH::CNSEMPH, "ZUKPEMPH"); },
  });
}

// Unlike the period form, this one has no numbering step; PrimeSubject supplies its starting
// values instead.
void QVCO2::FRMEMPM() {
  RunForm({
      .security_name = "Qvco2:FrmEMPM",
      .title = "Registro de Asignaturas por Docente",
      .actions = TeacherActions(),
      .table = EMPM::Record,
      .defaults = PrimeSubject,
      .body = {EmployeeHeader(), SubjectTab(), OrganisationTab()},
      .table_security = false,
      .opened = ShowCompanyLevels,
  });
}

}  // namespace nomina
