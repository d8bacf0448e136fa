// Currencies and their dated rates against other currencies.
#include "catalogs/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "platform/values/text.h"
#include "siblings/kd80/catalogs.h"

namespace nomina {
namespace {

// Shared by the list and the form, so that a rate looks the same in both.
constexpr const char* kRatePicture = "@n-22.10";
constexpr const char* kIndicator = "Es Indicador Economico ?";

// Each makes an entry or a locator: `Entry` or `Locator`.
Item CodeBox(auto make, const Field& code) {
  return make("Moneda :", code, "@s3").Status("Moneda").Tip("Código de la Moneda");
}

Item DescriptionBox(auto make, const Field& description) {
  return make("Descripción :", description, "@s20").Tip("Descripción de la Moneda");
}

std::vector<Column> CurrencyColumns() {
  return {
      {"Moneda", MND::MONEDA, "@s3"},
      {"Descripción", MND::DESCRIPCION, "@s20"},
      {kIndicator, MND::INDECONOMICO, "@s1"},
  };
}

ListDeclaration Currencies() {
  return {
      .table = MND::Record,
      .status = "Browsing Records",
      .accessible_name = "Monedas",
      .orders =
          {
              {"Por Moneda", MND::MNDLLAVE, CodeBox(Locator, MND::MONEDA)},
              {"Por Descripción", MND::MNDLLAVE1, DescriptionBox(Locator, MND::DESCRIPCION)},
          },
      .columns = CurrencyColumns(),
      .lines = 6,
      .form = CO2::FRMMND,
      .captions = {"Insertar", "Cambiar", "Borrar"},
      .select_caption = "Seleccionar",
  };
}

// The range is a relation, not a fixed value, so this list follows the currency that is current in
// the list above it.
ListDeclaration Rates() {
  Item date =
      Locator("Fecha :", MNDC::FECHA, "@d6.").Tip("Fecha").Then({CalendarButton("?Button11")});
  return {
      .number = 2,
      .table = MNDC::Record,
      .status = "Browsing Records",
      .accessible_name = "Tasas de Cambio",
      .range = MNDC::Origin,
      .orders = {{"Tasas de Cambio", MNDC::MNDCLLAVE1, std::move(date)}},
      .columns =
          {
              {"Fecha", MNDC::FECHA, "@d6."},
              {"Real", MNDC::TASA, kRatePicture, "Tasas"},
              {"Proyectada", MNDC::TASAPROY, kRatePicture, "Tasas"},
              {"Moneda Destino", MNDC::DESTINO, "@s3"},
              {"Moneda Origen", MNDC::ORIGEN, "@s3"},
          },
      .lines = 6,
      .form = CO2::FRMMNDC,
      .shown_select = "?Select",
  };
}

// Shared by the two selection lists, which differ in their table, orders and columns. It names no
// form, so a currency can be picked here but not edited.
void RunCurrencySelect(std::string security_name, const Table& table, std::vector<SortOrder> orders,
                       std::vector<Column> columns) {
  RunBrowse({
      .security_name = std::move(security_name),
      .title = "Monedas",
      .body = {List({
          .table = table,
          .status = "Browsing Records",
          .accessible_name = "Monedas",
          .orders = std::move(orders),
          .columns = std::move(columns),
          .select_caption = "Seleccionar",
      })},
  });
}

// Reads the buffer of MND, so the currency must be loaded before a new rate is started. The
// destination begins as the origin itself, and for an indicator it stays so, since its entry is
// then disabled.
void PrimeRate() {
  MNDC::ORIGEN = MND::MONEDA;
  MNDC::DESTINO = MND::MONEDA;
  MNDC::FECHA = Date::Today();
}

// An economic indicator is a figure of its own, not a price in another currency.
void AskDestinationUnlessIndicator(Window& window) {
  const bool is_indicator = NumberIn(MND::INDECONOMICO()) == 1;
  // Both settings change together: an entry that is required but disabled could not be filled in.
  window.Enable({MNDC::DESTINO}, !is_indicator);
  window.Require({MNDC::DESTINO}, !is_indicator);
}

Items RateEntries() {
  return {
      Display(MNDC::ORIGEN, "@s3").Then({Display(MND::DESCRIPCION, "@s20")}),
      Entry("Fecha :", MNDC::FECHA, "@d6.").Tip("Fecha").Then({CalendarButton("?Button4")}),
      Entry("Tasa Real :", MNDC::TASA, kRatePicture).Status("Tasa").Tip("Tasa de Cambio"),
      Entry("Tasa Proyectada :", MNDC::TASAPROY, kRatePicture).Tip("Tasa Proyectada"),
      // Through the alias, because the currency's own buffer holds the origin.
      Entry("Moneda Destino :", MNDC::DESTINO, "@s3")
          .Tip("Moneda Destino")
          .Lookup({A_MND::MNDLLAVE, CO2::SLCA_MND}),
  };
}

}  // namespace

// The currencies come first, since the rates below depend on the row chosen there.
void CO2::BRWMND() {
  RunBrowse({
      .security_name = "Co2:BrwMND",
      .title = "Monedas",
      .body = {List(Currencies()), List(Rates())},
      .secured_controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", MND::MONEDA,
                           MND::DESCRIPCION, "?Close", "?Help", MNDC::FECHA, "?Button11", "?Select",
                           "?Insert", "?Change", "?Delete"},
  });
}

// A new currency starts with its indicator at "0", so its rates ask for a destination. Ticked, it
// reads as 1 and AskDestinationUnlessIndicator closes that entry.
void CO2::FRMMND() {
  Items entries{
      CodeBox(Entry, MND::MONEDA),
      DescriptionBox(Entry, MND::DESCRIPCION),
      CheckBox(kIndicator, MND::INDECONOMICO).Tip(kIndicator),
  };
  RunForm({
      .security_name = "Co2:FrmMND",
      .title = "Registro de Monedas",
      .table = MND::Record,
      .defaults = [] { MND::INDECONOMICO = "0"; },
      .body = {Tab("General", std::move(entries))},
  });
}

void CO2::FRMMNDC() {
  RunForm({
      .security_name = "Co2:FrmMNDC",
      .title = "Registro de la Tasa de Interes",
      .table = MNDC::Record,
      .defaults = PrimeRate,
      .body = {Tab("General", RateEntries())},
      .secured = AskDestinationUnlessIndicator,
  });
}

void CO2::SLCMND() {
  // What is typed in the list itself locates; the entries only show its row.
  std::vector<SortOrder> orders{
      {.tab = "Por Moneda", .key = MND::MNDLLAVE, .beside = {CodeBox(Entry, MND::MONEDA)}},
      {
          .tab = "Por Descripción",
          .key = MND::MNDLLAVE1,
          .beside = {DescriptionBox(Entry, MND::DESCRIPCION)},
      },
  };
  RunCurrencySelect("Co2:SlcMND", MND::Record, std::move(orders), CurrencyColumns());
}

// Serves the lookup of the destination in the rate's form. It works on the alias throughout,
// because a choice read into MND would replace the origin currency that the form is showing.
void CO2::SLCA_MND() {
  std::vector<SortOrder> orders{
      {"Por Moneda", A_MND::MNDLLAVE, CodeBox(Locator, A_MND::MONEDA)},
      {.tab = "Por Descripción", .beside = {DescriptionBox(Entry, A_MND::DESCRIPCION)}},
  };
  // The columns are listed afresh because CurrencyColumns names the fields of MND, which don't
  // hold the alias's row.
  RunCurrencySelect(
      "Co2:SlcA_MND", A_MND::Record, std::move(orders),
      {{"Moneda", A_MND::MONEDA, "@s3"}, {"Descripción", A_MND::DESCRIPCION, "@s20"}});
}

}  // namespace nomina
