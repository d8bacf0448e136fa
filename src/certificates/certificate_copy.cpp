/*
 * Copies a certificate definition, with its rows, under a new code. The LOC variables hold what
 * the window asks for; ProposeNames fills them from the year, and RunCopy gets two INSERT
 * statements built from them. The code of the source is taken from the LGJ buffer, which must hold
 * the definition to copy before DUPCERINGRET is called.
 */
#include "certificates/screens.h"
#include "frame/copy.h"
#include "siblings/kd80/certificates.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

namespace LOC {
const Variables Record{"LOC"};
const Short ANO{Record, "ANO"};  // The year in which the new certificate is issued.
const Text INFORME{Record, "INFORME", 20};
const Text TITULO{Record, "TITULO", 60};
const Text DLL{Record, "DLL", 5};
}  // namespace LOC

constexpr const char* kCodeEntry = "?loc:informe";

// A certificate is named after the tax year that it covers: the one before its issue.
void ProposeNames(WindowManager& window) {
  // Accepting the whole window must not rewrite names that were typed by hand. Focusing or
  // accepting the year does rewrite all three.
  if (window.accepting_all()) return;
  // With 2024 as the year the names are "certificado2023", a title ending in 2023, and "C23PX",
  // which just fills the five characters of DLL. The spin's range keeps the year at four digits,
  // so substr(2) leaves two.
  const std::string tax_year = std::to_string(LOC::ANO() - 1);
  LOC::INFORME = "certificado" + tax_year;
  LOC::TITULO = "Certificado de ingresos y retenciones " + tax_year;
  LOC::DLL = "C" + tax_year.substr(2) + "PX";
}

// Neither statement names its target columns: each lists all of its table's, in order.
std::string CopyOfDefinition(const std::string& source) {
  // Three literals replace the source's values: code, title and, between AGRUPA_RF and REL_LAB,
  // the DLL name. A column added to the table needs its place in this list too.
  return " INSERT INTO LGJ  SELECT " + FNSQLFMT(LOC::INFORME()) + "," + FNSQLFMT(LOC::TITULO()) +
         ",REFERENCIA, TIPO,  PRIMARIO,  NIT_EMI,   NMB_EMI,   DIR_EMI,   PAGADOR,   NIT,      "
         " MUNICIPIO,  DPTO,      LUGAR,  AGRUPA_RF, " +
         FNSQLFMT(LOC::DLL()) +
         ", REL_LAB,  FILTRO,   ORDEN,    ROMPIMIENTO,  REPORT,  DATABASE_,  OUPUT,  NOM_ARH, "
         " NRO_COPIAS,  ESPECIF   FROM LGJ  WHERE INFORME = " +
         FNSQLFMT(source);
}

std::string CopyOfRows(const std::string& source) {
  // Only the code is replaced, so the rows keep their numbers; a source without rows adds none.
  return " INSERT INTO CRG  SELECT " + FNSQLFMT(LOC::INFORME()) +
         ", RENGLON,  NOM_CAMPO,  DESCRIPCION,  POS_I,        LONGITUD,     ARCHIVO_REL, "
         " CAMPO_REL,    T_DATO,       PIC_SCREEN,   TIP_AGR,      DEFAULT_,     ALINEAR,     "
         " COLUMNA_1,    COLUMNA_2,    AGRUPA_NG,    AGRUPA_SG,    TPREG,        REGLA,       "
         " COD_CONTABLE, NATURALEZA,   POLITICA,     IND_NETO,     SQLQUERY,     ARTICULO,    "
         " RENGLONARESTAR,   RENGLONESASUMAR,  INDIMPRESION,     REDONDEO         "
         " FROM CRG          WHERE INFORME = " +
         FNSQLFMT(source);
}

Items SourceAndTarget() {
  Items source{Line({Display(LGJ::INFORME, "@s20"), Display(LGJ::TITULO, "@s60")})};
  Items target{
      Spin("Año :", LOC::ANO, "@s4", 2010, 2999).OnFocus(ProposeNames).OnAccept(ProposeNames),
      Entry("Informe :", LOC::INFORME, "@s20").Named(kCodeEntry),
      Entry("Titulo :", LOC::TITULO, "@s60"),
      Entry("Dll :", LOC::DLL, "@s5"),
  };
  return {Group("Certificado Origen", std::move(source)),
          Group("Certificado Destino", std::move(target))};
}

}  // namespace

void QVCO2::DUPCERINGRET() {
  const std::string source = LGJ::INFORME;
  // Set before the window opens, because its opening handler derives the first names from this
  // year.
  LOC::ANO = Date::Today().calendar().year;
  RunCopy({
      .security_name = "Qvco2:DupCerIngRet",
      .title = "Duplicacion de Certificados",
      .body = SourceAndTarget(),
      .secured_controls = {kCodeEntry, LOC::TITULO, LOC::DLL, "?Close", "?Button2"},
      .opened = ProposeNames,
      .table = LGJ::Record,
      .new_code = LOC::INFORME,
      .inserts =
          [&] {
            // Built when RunCopy asks for them, so that they carry the names as finally entered.
            // The definition is inserted ahead of its rows.
            return std::vector{CopyOfDefinition(source), CopyOfRows(source)};
          },
      .caption = " Cerificado ",
      .icon = Icon::Question,
  });
}

}  // namespace nomina
