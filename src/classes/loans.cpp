// Loan classes: the concepts, interest, insurance and policies of each kind of loan.
#include "catalogs/screens.h"
#include "classes/concept_entry.h"
#include "classes/screens.h"
#include "concepts/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "platform/values/text.h"
#include "siblings/kd80/classes.h"
#include "siblings/kd80/policies.h"
#include "siblings/qvlq/qvlq.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {
namespace {

// ---- Interest: a fixed percentage, or a currency's rate with or without a spread

// What the current interest and the late-payment interest each have of their own.
struct Interest {
  // The members refer to fields of the CMP buffer and hold no values of their own. An Interest
  // therefore follows whichever loan class is loaded, and assigning through one writes to the
  // record, even from a copy.
  const Text& concept_code;
  const Text& type;
  const Real& percentage;
  const Text& currency;
  const Text& has_spread;
  const Real& spread;
  const char* type_prompt;
  const char* concept_button;
  const char* currency_button;

  // The concept decides whether there is interest at all: while it is blank, the percentage, the
  // currency and the spread aren't asked for.
  bool charged() const { return !concept_code.blank(); }
  // Anything but Moneda, a blank included, counts as a fixed percentage.
  bool by_currency() const { return SameText(type(), "Moneda"); }
};

// The two constants pair the same roles with different fields and buttons, so one set of functions
// serves both kinds of interest. A swapped field here would make one group show or require an
// entry of the other.
constexpr Interest kCurrentInterest{
    .concept_code = CMP::CPTO_I,
    .type = CMP::TIPINT,
    .percentage = CMP::FACTOR_I,
    .currency = CMP::MONEDAINT,
    .has_spread = CMP::MNJSPREED,
    .spread = CMP::PORSPREED,
    .type_prompt = "Tipo de Intereses :",
    .concept_button = "?CallLookup:3",
    .currency_button = "?CallLookup:6",
};

constexpr Interest kLateInterest{
    .concept_code = CMP::CPTO_IM,
    .type = CMP::TIPINT_IM,
    .percentage = CMP::FACTOR_IM,
    .currency = CMP::MONEDAINTM,
    .has_spread = CMP::MNJSPREED_IM,
    .spread = CMP::PORSPREED_IM,
    .type_prompt = "Tipo de Intereses Mora :",
    .concept_button = "?CallLookup:7",
    .currency_button = "?CallLookup:8",
};

// An entry that isn't asked for is hidden, and keeps its value.
void AskFor(Window& window, const Field& entry, bool needed) {
  // Visibility and requirement change together, so an entry the user can't see is never one they
  // must fill in.
  window.Show({entry}, needed);
  window.Require({entry}, needed);
}

void RefreshSpread(Window& window, const Interest& interest) {
  // Takes the answer from the window, not from the record, so has_spread must already be shown or
  // hidden by RefreshInterest when this runs. A stored S then doesn't bring up the spread of an
  // interest that has no currency.
  const bool offered = !window[interest.has_spread].hidden;
  AskFor(window, interest.spread, offered && SameText(interest.has_spread(), "S"));
}

// Runs at opening and when the type is accepted, which saving does too; not on typing a concept.
void RefreshInterest(Window& window, const Interest& interest) {
  // At most one of percentage and currency is asked for. With a concept, Moneda and S, the
  // percentage is hidden while currency and spread are shown and required; N then hides only the
  // spread. With no concept all of them are hidden.
  AskFor(window, interest.percentage, interest.charged() && !interest.by_currency());
  AskFor(window, interest.currency, interest.charged() && interest.by_currency());
  // Shown without being required, unlike its neighbours. It must precede RefreshSpread, which
  // looks at whether this field is hidden.
  window.Show({interest.has_spread}, interest.charged() && interest.by_currency());
  RefreshSpread(window, interest);
}

// ---- The form

void SetDefaults() { CMP::SEGURO = "N"; }

// A stored class that lacks these gets them too, not only a new one.
void OpenInterests(Window& window) {
  // The loop runs over copies of the two constants, but their members still refer to the record,
  // so the values below reach it.
  for (const Interest& interest : {kCurrentInterest, kLateInterest}) {
    // The blanks are filled before the refresh, so the entries shown match what the record now
    // holds.
    if (interest.type.blank()) interest.type = "Factor";
    if (interest.has_spread.blank()) interest.has_spread = "N";
    RefreshInterest(window, interest);
  }
}

// Whatever its description says, only "S" turns a variable on.
void ShowOptionalTabs(Window& window) {
  // Neither fallback is S, so 0 or N as the answer keeps the tab hidden. Changing a fallback to S
  // would turn the tab on wherever it is what comes back.
  const auto on = [](const char* variable, const char* description, const char* fallback) {
    return LEERVSV(variable, 0, description, "Alfanumerica", fallback) == "S";
  };
  // The names here must match those given to the tabs in FRMCMP.
  window.Show({"?POLITICAS"},
              on("QVP:ManejaPoliticas", "Manejo de Politicas de Prestamos 1 = si 0 = no", "0"));
  window.Show({"?IFRS"}, on("QVP:ManejaIFRS", "Manejo Intereses IRFS 1 = si 0 = no", "N"));
}

// `further` stands between the rate and its spread.
Item InterestGroup(std::string title, const Interest& interest, const Items& further = {}) {
  // The handlers keep a reference to `interest`, so it must outlive the window. The file's
  // constants do; a temporary would not. The currency takes the place of the percentage just
  // before it, which works because RefreshInterest never shows both, so the two must stay next to
  // each other.
  Items items{
      ConceptEntry("Concepto :", interest.concept_code, interest.concept_button),
      DropList(interest.type_prompt, interest.type, {"Factor", "Moneda"})
          .OnAccept([&interest](Window& window) { RefreshInterest(window, interest); }),
      Entry("Porcentaje :", interest.percentage, "@n6.2"),
      Entry("Moneda :", interest.currency, "@s3")
          .Lookup({MND::MNDLLAVE, CO2::BRWMND, interest.currency_button})
          .InPlaceOfPrevious(),
      DropList("Maneja Spreed :", interest.has_spread, {"S", "N"})
          .OnAccept([&interest](Window& window) { RefreshSpread(window, interest); }),
      Entry("Porcentaje Spreed :", interest.spread, "@n-8.4"),
  };
  // Counts back from the end: the last two items are the spread question and its percentage. For
  // the current interest, Valor Exento lands fifth, right after the currency. An item added at the
  // end of the list above would shift this point.
  items.insert(items.end() - 2, further.begin(), further.end());
  return Group(std::move(title), std::move(items));
}

// The current interest alone passes a further entry, the exempt value; the late-payment group
// leaves that out and has the six common items.
Items GeneralTab() {
  const Items identity{
      Entry("Clase :", CMP::CLASE_PRE, "@s4"),
      Entry("Descripción :", CMP::DESCRIPCION, "@s30"),
      Entry("Plazo Maximo :", CMP::PLAZOMAX, "@n5"),
  };
  const Items capital{
      ConceptEntry("de Abono/Deduccion :", CMP::CPTO_K, "?CallLookup"),
      ConceptEntry("de Capitalizacion :", CMP::CPTO_KCAP, "?CallLookup:5"),
      ConceptEntry("de Entrega :", CMP::CPTO_PAG, "?CallLookup:2"),
  };
  const Items insurance{
      DropList("Con Seguro? :", CMP::SEGURO, {"No", "Si"}).Otherwise(1),
      ConceptEntry("Concepto :", CMP::CPTO_S, "?CallLookup:4"),
      Entry("Porcentaje :", CMP::FACTOR, "@n6.2"),
      Entry("Valor :", CMP::VLR_S, "@n10"),
  };
  return {
      Stack(identity),
      Group("de los Conceptos de Capital", {Line(capital)}),
      Line({
          InterestGroup("del Interés Corriente", kCurrentInterest,
                        {Entry("Valor Exento :", CMP::VLR_I_EXC, "@n10")}),
          InterestGroup("del Interes de Mora", kLateInterest),
      }),
      Group("del Seguro", {Line(insurance)}),
  };
}

// The codes of the two optional tabs are checked as they are typed, and not again on saving.
LookupRule CheckedOnlyWhenTyped(LookupRule rule) {
  // The rule is a copy, so the change stays with the look-up being built, and the concept entries
  // of the General tab keep their own setting.
  rule.checked_on_save = false;
  return rule;
}

Items PoliciesTab() {
  // The three entries differ only in prompt, field and button. The button numbers carry on from
  // those of the General tab, as the tabs share one window.
  const auto policy = [](const char* prompt, const Text& field, const char* button) -> Item {
    return Entry(prompt, field, "@s8").Lookup(CheckedOnlyWhenTyped(PolicyLookup(button)));
  };
  return {
      policy("Puntajes :", CMP::POLITICA1, "?CallLookup:9"),
      policy("Cuota :", CMP::POLITICA2, "?CallLookup:10"),
      policy("Capacidad Endeudamiento  :", CMP::POLITICA3, "?CallLookup:11"),
  };
}

Items IfrsTab() {
  return {
      Entry("Concepto IFRS :", CMP::CPTO_S2, "@s4")
          .Lookup(CheckedOnlyWhenTyped(ConceptLookup("?CallLookup:12"))),
  };
}

// ---- The list

std::vector<Column> Columns() {
  // Concepto heads three columns and % heads two, so the last text of each entry, such as Seguro
  // or Interes Mora, is what tells them apart.
  return {
      {"Clase", CMP::CLASE_PRE, "@s4"},
      {"Descripción", CMP::DESCRIPCION, "@s30"},
      {"Deduccion", CMP::CPTO_K, "@s4", "Concepto de"},
      {"Desembolso", CMP::CPTO_PAG, "@s4", "Concepto de"},
      {"Concepto", CMP::CPTO_I, "@s4", "Interés"},
      {"Tipo de Intereses", CMP::TIPINT, "@s10", "Interés"},
      {"Moneda de Interes", CMP::MONEDAINT, "@s3", "Interés"},
      {"%", CMP::FACTOR_I, "@n6.2", "Interés"},
      {"Maneja Spreed", CMP::MNJSPREED, "@s1", "Interés"},
      {"Porcentaje Spreed", CMP::PORSPREED, "@n-8.4", "Interés"},
      {"Valor Exento", CMP::VLR_I_EXC, "@n10", "Interés"},
      {"Si/No", CMP::SEGURO, "@s1", "Seguro"},
      {"Concepto", CMP::CPTO_S, "@s4", "Seguro"},
      {"%", CMP::FACTOR, "@n6.2", "Seguro"},
      {"Valor", CMP::VLR_S, "@n10", "Seguro"},
      {"Concepto", CMP::CPTO_IM, "@s4", "Interes Mora"},
      {"Tipo de Intereses Mora", CMP::TIPINT_IM, "@s10", "Interes Mora"},
      {"Moneda de Interes de Mora", CMP::MONEDAINTM, "@s3", "Interes Mora"},
      {"Porcentaje de Interés Mora", CMP::FACTOR_IM, "@n6.2", "Interes Mora"},
      {"Maneja Spreed Interes Mora", CMP::MNJSPREED_IM, "@s1", "Interes Mora"},
      {"Porcentaje Spreed Interes Mora", CMP::PORSPREED_IM, "@n-8.4", "Interes Mora"},
  };
}

}  // namespace

void CO2::BRWCMP() {
  RunBrowse({
      .security_name = "Co2:BrwCMP",
      .title = "Clases de Préstamos",
      .body = {List({
          .table = CMP::Record,
          .orders = {{"Por C&lase", CMP::CMPLLAVE, Locator("Clase :", CMP::CLASE_PRE, "@s4")}},
          .columns = Columns(),
          .form = CO2::FRMCMP,
      })},
      .self_service = "CMP",
      .secured_controls = {CMP::CLASE_PRE, "?Select:2", "?Insert:3", "?Change:3", "?Delete:3",
                           "?Close", "?Help"},
  });
}

// OpenInterests settles the fields of the General tab and ShowOptionalTabs the other two tabs. The
// tabs are built in any case and only shown or hidden, so their names must exist for the second
// step.
void CO2::FRMCMP() {
  RunForm({
      .security_name = "Co2:FrmCMP",
      .title = "Registro de Clases de Préstamo",
      .table = CMP::Record,
      .defaults = SetDefaults,
      .body =
          {
              Tab("General", GeneralTab()),
              Tab("Políticas", PoliciesTab()).Named("?POLITICAS"),
              Tab("IFRS", IfrsTab()).Named("?IFRS"),
          },
      .opened = OpenInterests,
      .secured = ShowOptionalTabs,
  });
}

}  // namespace nomina
