/*
 * Edits the security of one screen for one user group at a time: rights, rules of controls and
 * fields, table settings and the help text. The window's controls are bound straight to the fields
 * of the security tables, and a Draft swaps rows in and out of those buffers while it keeps the
 * edits. Refresh runs after a change of group or rule, opens the rows that belong to the group and
 * fills the lists again. Accepting the window saves the whole draft at once.
 */
#include <algorithm>
#include <array>
#include <set>

#include "platform/database/view.h"
#include "platform/managers/memory_list.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/security.h"
#include "siblings/krw80/draft.h"
#include "siblings/krw80/krw80.h"
#include "siblings/krw80/rights.h"

namespace nomina {
namespace {

// `text` is the caption; `when` and `how` are the values that SCC::SCCNOEJEC and SCC::SCCVER take
// for the rule.
struct ControlRule {
  const char* text;
  const char* when;
  const char* how;
};

// The order matters: RuleInBuffer returns indexes into this array, and the options of "?Rule"
// carry the same indexes as their values.
constexpr std::array<ControlRule, 4> kControlRules{{
    {"Disponible", "", ""},
    {"Oculto", "1", ""},
    {"Deshabilitado", "1", "D"},
    {"Deshabilitado al cambiar", "2", "D"},
}};

// The inverse of `store_rule` in ControlsTab. "1" with "D" gives 2 and "1" with anything else
// gives 1; "2" gives 3 if SCCVER holds something and 0 if it is blank, as does every other value
// of SCCNOEJEC.
std::size_t RuleInBuffer() {
  if (SCC::SCCNOEJEC == "1") return SameText(SCC::SCCVER(), "D") ? 2 : 1;
  return SCC::SCCNOEJEC == "2" && !SCC::SCCVER.blank() ? 3 : 0;
}

std::vector<std::pair<const char*, Field>> FieldFlags() {
  return {{"Oculto", SFC::SFCNV},
          {"Deshabilitado", SFC::SFCNC},
          {"Deshabilitado al cambiar", SFC::SFCNM},
          {"Obligatorio", SFC::SFCSR},
          {"No obligatorio", SFC::SFCNR}};
}

std::vector<Choice> Groups() {
  // Starts with the group in hand, so that it is offered even when no user row names it. The set
  // sorts the groups and drops repeated ones.
  std::set<std::string> groups{KRW::GRUPO};
  constexpr std::size_t kAllUsers = 1'000'000;
  for (const Row& user : View{USR::Record}.Read(Direction::Forward, {}, kAllUsers).rows) {
    groups.insert(USR::GRUPO.Fit(user[USR::GRUPO.index()]).text());
  }
  std::vector<Choice> choices;
  for (const std::string& group : groups) choices.emplace_back(group, group);
  return choices;
}

// Those of the fields, then the others; each once.
std::vector<std::string> TablesOf(const KRWQUEUECMP& fields,
                                  const std::vector<std::string>& others) {
  // Names that SameText finds equal count as one table, and the first spelling is kept. The first
  // entry is also the table that the dialog opens with.
  std::vector<std::string> tables;
  const auto add = [&](const std::string& table) {
    if (std::ranges::none_of(
            tables, [&](const std::string& each) { return SameText(each, table); })) {
      tables.push_back(table);
    }
  };
  for (const SecuredFieldName& field : fields) add(field.ARCHIVO);
  for (const std::string& table : others) add(table);
  return tables;
}

std::vector<Choice> TableChoices(const std::vector<std::string>& tables) {
  std::vector<Choice> choices;
  for (const std::string& prefix : tables) {
    const Table* table = Table::Named(prefix);
    // A prefix with no table known by that name is shown bare; the value of the choice is the
    // prefix in both cases.
    choices.emplace_back(table == nullptr ? prefix : prefix + " - " + table->title(), prefix);
  }
  return choices;
}

// The controls edit the security tables' own buffers; nothing is written before "Aceptar".
class DefinitionDialog {
 public:
  // Body() reads `fields_` and `tables_`, and the title reads `procedure_`. Members are
  // initialised in the order of their declaration, so `window_` has to remain declared after them.
  DefinitionDialog(const KRWQUEUECTL& controls, const KRWQUEUECMP& fields,
                   const std::vector<std::string>& tables)
      : controls_{controls},
        fields_{fields},
        tables_{TablesOf(fields, tables)},
        window_{"Seguridad de " + procedure_, Body(), KRW80::library.errors()} {
    window_.status = "Los cambios rigen desde la próxima vez que se abra la pantalla.";
    window_.Show({"?Fields"}, !tables_.empty());
    window_.Assign("?Group", KRW::GRUPO);
    draft_.Open(SPR::SPRLLAVE, {application_, procedure_});
    // The help text is keyed by the procedure's name with each colon turned into an underscore:
    // "A:B" is looked up as "A_B".
    draft_.Open(AYU::AYULLAVE, {application_, Replace(procedure_, ":", "_")});
    if (!tables_.empty()) {
      window_.Assign("?Table", tables_.front());
      OpenTable();
    }
    // Has to come last: it reads the group from the window and SFL::SFLSEGU from the table row
    // opened just above.
    Refresh();
  }

  void Ask() { window_.Ask(); }

 private:
  // Runs while the object is still being built; the handlers only capture `this` and do their work
  // once the window is in use.
  Items Body() {
    const Handler refresh = [this](WindowManager&) { Refresh(); };
    const auto save = [this](WindowManager&) {
      draft_.Save();
      return true;
    };
    return {
        DropList("Grupo :", {}, Groups()).Named("?Group").OnAccept(refresh),
        Tab("&Derechos",
            {
                CheckBox("Puede abrir la pantalla", DER::ACCESO).OnAccept([this](WindowManager&) {
                  KeepOwnAccess();
                }),
                CheckBox("Insertar", DER::A_ADI),
                CheckBox("Cambiar", DER::A_MOD),
                CheckBox("Borrar", DER::A_BOR),
                CheckBox("Consultar", DER::A_VERONLY),
            }),
        ControlsTab(refresh),
        FieldsTab(refresh),
        Tab("A&yuda", {TextBox({}, AYU::TEXTO).Tip("Texto que se muestra con Alt+F11")}),
        Buttons({Stretch(), OkButton(save), CancelButton()}),
    };
  }

  Item ControlsTab(const Handler& refresh) {
    std::vector<Choice> rules;
    // The size before the insertion is the index of the rule, so the values run from 0 to 3.
    for (const ControlRule& rule : kControlRules) rules.emplace_back(rule.text, rules.size());
    // Writes to the SCC buffer, which holds the highlighted control's row. It is attached ahead of
    // `refresh`, because Refresh reads the rule back from that buffer to fill the list.
    const auto store_rule = [](WindowManager& window) {
      const auto rule = static_cast<std::size_t>(window.ValueOf("?Rule").integer());
      SCC::SCCNOEJEC = kControlRules.at(rule).when;
      SCC::SCCVER = kControlRules.at(rule).how;
    };
    return Tab(
        "&Controles",
        {
            CheckBox("Aplicar la seguridad por control (todos los grupos)", SPR::SPRSEGC),
            PlainList("?ControlList", {{"Control"}, {"Regla"}}, refresh),
            Option("Regla :", {}, rules).Named("?Rule").OnAccept(store_rule).OnAccept(refresh),
        });
  }

  // The settings of a table, and the rules of the fields, if any.
  Item FieldsTab(const Handler& refresh) {
    // The table's row has to be in the SFL buffer before Refresh, which takes SFLSEGU from it to
    // choose the field rows.
    const Handler open_table = [this](WindowManager&) {
      OpenTable();
      Refresh();
    };
    Items items{
        DropList("Tabla :", {}, TableChoices(tables_)).Named("?Table").OnAccept(open_table),
        Entry("Etiqueta de auditoría :", SFL::SFLLOG, "@s18")
            .Tip("En blanco, la tabla no se audita"),
        Line({CheckBox("Aplicar la seguridad por campo", SFL::SFLSEGC),
              CheckBox("Distinta por grupo", SFL::SFLSEGU).OnAccept(refresh),
              CheckBox("Tabla bloqueada", SFL::SFLSEGT)}),
    };
    // Without fields there is no "?FieldList", and Refresh returns before it would fill one.
    if (fields_.empty()) return Tab("&Tablas", std::move(items)).Named("?Fields");

    Items flags;
    for (const auto& [caption, field] : FieldFlags()) {
      flags.push_back(CheckBox(caption, field).OnAccept(refresh));
    }
    items.push_back(PlainList("?FieldList", {{"Campo"}, {"Rótulo"}, {"Regla"}}, refresh));
    items.push_back(Entry("Rótulo :", SFC::SFCPROMPT, "@s20").OnAccept(refresh));
    items.push_back(Line(std::move(flags)));
    return Tab("Ca&mpos", std::move(items)).Named("?Fields");
  }

  void OpenTable() { draft_.Open(SFL::SFLLLAVE, {window_.ValueOf("?Table").text()}); }

  // Without access to the screen in hand the user could not open this dialog again to give it back.
  void KeepOwnAccess() {
    // Nothing to do while access is still granted, or when the group being edited is not the
    // user's own.
    if (DER::ACCESO == 1 || !SameText(window_.ValueOf("?Group").text(), KRW::GRUPO)) return;
    DER::ACCESO = 1;
    Message("No puede quitarle a su propio grupo, " + std::string{Clip(KRW::GRUPO)} +
                ", el acceso a esta pantalla:|ya no podría abrirla para devolvérselo.",
            "Seguridad de " + procedure_, Icon::Exclamation);
  }

  void Refresh() {
    const std::string group = window_.ValueOf("?Group").text();
    // For a group without a row of its own, FindRights first puts the rights it finds into the
    // buffer. The draft takes them as the unedited state, so merely looking at a group stores
    // nothing.
    draft_.Open(DER::DERLLAVE, {application_, procedure_, group}, [&] {
      KRW80::FindRights(application_, procedure_, group);
    });

    Fill("?ControlList", controls_.size(), [&](std::size_t i) -> Row {
      draft_.Open(SCC::SCCLLAVE, {application_, procedure_, controls_[i], group});
      return {controls_[i], kControlRules.at(RuleInBuffer()).text};
    });
    // Fill has left the highlighted control's row in the SCC buffer, so this shows the rule of
    // that control.
    window_.Assign("?Rule", RuleInBuffer());

    if (fields_.empty()) return;
    Fill("?FieldList", fields_.size(), [&](std::size_t i) -> Row {
      const auto& [name, prefix] = fields_[i];
      // With SFLSEGU at "1" the row is keyed by the chosen group; otherwise the group is blank and
      // the row is the same whichever group is chosen. That is why this check box calls Refresh.
      draft_.Open(SFC::SFCLLAVE, {prefix, name, SFL::SFLSEGU == "1" ? group : ""});
      std::vector<std::string> rules;
      for (const auto& [caption, field] : FieldFlags()) {
        if (field.Get().number() == 1) rules.emplace_back(caption);
      }
      return {name, SFC::SFCPROMPT, Join(rules, ", ")};
    });
  }

  // Lists what `open` says of each row, and leaves the highlighted one open.
  void Fill(const ControlName& name, std::size_t count,
            const std::function<Row(std::size_t)>& open) {
    // Each call of `open` replaces the row in the buffer. With three rows and the second
    // highlighted the calls are 0, 1, 2 and then 1 again, so that the bound controls edit the
    // highlighted row and not the last one listed.
    std::vector<Row> rows;
    while (rows.size() < count) rows.push_back(open(rows.size()));
    auto& list = window_.component<MemoryList>(name);
    list.SetRows(std::move(rows));
    if (const std::optional row = list.highlighted()) open(*row);
  }

  // This and `fields_` refer to the caller's vectors, which have to outlive the dialog; KRW045
  // sees to it by returning only after Ask.
  const KRWQUEUECTL& controls_;
  const KRWQUEUECMP& fields_;
  const std::vector<std::string> tables_;
  // Copied when the dialog is built, so that the keys of its rows stay the same even if the KRW
  // fields change meanwhile.
  const std::string application_ = KRW::APLICACION;
  const std::string procedure_ = KRW::PROCESO;
  KRW80::Draft draft_;
  WindowManager window_;
};

}  // namespace

void KRW045(const KRWQUEUECTL& controls, const KRWQUEUECMP& fields,
            const std::vector<std::string>& tables) {
  DefinitionDialog{controls, fields, tables}.Ask();
}

}  // namespace nomina
