/*
 * Lists the codes of one level in a select window, from DTS or from DTX, both by way of
 * ChooseCode. GLO::INDICE must hold the level before either is called.
 */
#include "siblings/hbqd0/hbqd0.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/select_window.h"

namespace nomina::HBQD0 {
namespace {

// `owner` stays empty for DTS; for DTX it ties the order to the company in GLO::CIAUSR as well.
void ChooseCode(const Key& key, const Field& level, const Field& code, const Field& description,
                Range owner = {}) {
  ListDeclaration codes{
      .table = key.table(),
      .range = {level, [] { return GLO::INDICE; }},
      .orders = {{"Por Código", key, Locator("Código :", code, "@s20"), {}, std::move(owner)}},
      .columns = {{"Código", code}, {"Descripción", description}},
  };
  RunSelectWindow(key.table().title() + ": " + GLO::INDICE, std::move(codes), library.errors());
}

}  // namespace

void BRWDTS() { ChooseCode(DTS::DTSLLAVE, DTS::CLASIFICA, DTS::CODIGO, DTS::DESCRIPCION); }

void BRWDTX() {
  ChooseCode(DTX::DTXLLAVE1, DTX::CLASIFICA, DTX::CODIGO, DTX::DESCRIPCION,
             {DTX::COMPANIA, [] { return GLO::CIAUSR; }});
}

}  // namespace nomina::HBQD0
