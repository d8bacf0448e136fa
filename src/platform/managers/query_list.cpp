/*
 * Builds the search button of a browse window and the dialog behind it. A press runs
 * QueryListClass::Ask, which opens a QueryListVisual on the conditions in force, keeps what it
 * answers and gives it as SQL to the window's list; a cancelled dialog changes nothing. In the
 * dialog the conditions live in the controls: Show fills them, ConditionAt reads one line, and
 * Read checks them all before they are accepted or saved. Saved searches are read from the
 * settings file for each action on them.
 */
#include "platform/managers/query_list.h"

#include <algorithm>
#include <filesystem>

#include "platform/managers/browse_class.h"
#include "platform/managers/memory_list.h"
#include "platform/managers/messages.h"
#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

constexpr const char* kCaption = "Buscar";
// Also the most conditions that a saved search may have: Load refuses a longer one, which Show
// could not display whole.
constexpr std::size_t kLines = 6;

// The controls of one condition.
struct LineNames {
  explicit LineNames(std::size_t line)
      : number{std::to_string(line + 1)},
        column{"?Columna:" + number},
        how{"?Operador:" + number},
        value{"?Valor:" + number} {}

  std::string number;
  std::string column;
  std::string how;
  std::string value;
};

// What a value of the column is typed as.
std::string HintFor(const QueryField* column) {
  if (column == nullptr) return "Valor; elija antes la columna";
  const Picture& picture = column->picture;
  const FieldType type = column->field.type();
  // The picture counts as well as the field's type, so a number that is shown as a date gets the
  // hint for dates.
  if (picture.kind() == Picture::Kind::Date || type == FieldType::Date) {
    return "Valor; una fecha, como 31.12.2026";
  }
  if (picture.decimals() > 0) return "Valor; un número, como 7,5";
  if (picture.kind() == Picture::Kind::Number || type != FieldType::Text) return "Valor; un número";
  return "Valor; un texto, o una parte de él";
}

void Warn(const std::string& text) { Message(text, kCaption, Icon::Exclamation); }

// The query in force on a list.
class QueryListClass {
 public:
  QueryListClass(std::vector<QueryField> fields, const INIClass& settings, std::string family)
      : fields{std::move(fields)}, settings{settings}, family{std::move(family)} {}

  void Ask(WindowManager& browse);

  // Const, so that its elements stay where they are: the conditions kept from one press to the
  // next point into it.
  const std::vector<QueryField> fields;
  // Only a reference, so the settings must outlive the button that holds this query.
  const INIClass& settings;
  const std::string family;

 private:
  QueryConditions conditions_;
};

// The window in which conditions are typed, saved and loaded.
class QueryListVisual {
 public:
  // Body runs while window_ is still being built. It may use query_, which is declared before it,
  // but window_ only within the callbacks, which run later. Those hold `this`, so the dialog must
  // stay where it was made.
  QueryListVisual(const QueryListClass& query, ErrorClass& errors)
      : query_{query}, window_{kCaption, Body(), errors} {
    // The keys and the menu of the list do what the buttons under it do: Enter or a double click
    // loads the highlighted search, Delete removes it, by its button, as the menu's choices do.
    saved().on_event = [this](const Event& event) {
      const bool picks = event.Is(KeyCode::Enter) || event.kind == Event::Kind::RowDoubleClicked;
      if (picks) Load();
      if (event.Is(KeyCode::Delete)) window_.Press(window_["?Borrar"]);
      return picks || event.Is(KeyCode::Delete);
    };
    window_["?Guardadas"].page.menu = {window_["?Cargar"].id, window_["?Borrar"].id};
  }

  // Nothing when the user cancels. The saved searches are listed with the window in view, so that
  // a file that can't be read is told over the list that it leaves empty.
  std::optional<QueryConditions> Ask(const QueryConditions& in_force) {
    Show(in_force);
    if (window_.Ask([this](WindowManager&) { ListSaved(); }) != RequestCompleted) {
      return std::nullopt;
    }
    return answer_;
  }

 private:
  Items Body() {
    Items lines;
    for (std::size_t line = 0; line < kLines; ++line) lines.push_back(ConditionLine(line));
    // Leaves answer_ as it was made, empty, but closes as completed: Ask then returns an empty set
    // of conditions, which lifts the query, and not the nothing of a cancelled dialog.
    const auto show_all = [](WindowManager& window) { window.Close(RequestCompleted); };
    const auto accept = [this](WindowManager&) {
      // When Read refuses a line, answer_ stays unset and the callback answers false.
      const std::optional conditions = Read();
      if (conditions) answer_ = *conditions;
      return conditions.has_value();
    };
    return {
        Group("Condiciones", std::move(lines)),
        Group("Búsquedas guardadas", SavedQueries()),
        Buttons({
            Button("?Todos", "Ver &todos", show_all).Tip("Quita las condiciones").SkipsTyping(),
            Stretch(),
            OkButton(accept),
            CancelButton(),
        }),
    };
  }

  Item ConditionLine(std::size_t line) {
    // A choice's value is the field's place in query_.fields, and -1 is no column. The list
    // already holds the blank choice when the first field is added, so that one gets 1 - 1 = 0.
    std::vector<Choice> columns{{"", -1}};
    for (const QueryField& each : query_.fields) {
      columns.emplace_back(each.title, columns.size() - 1);
    }
    std::vector<Choice> operators;
    for (const QueryOperator& each : kQueryOperators) {
      // The value is the operator's place in kQueryOperators, by which ConditionAt finds it again.
      operators.emplace_back(each.title, operators.size());
    }
    const LineNames names{line};
    // Six lines alike: a screen reader tells them apart by their number.
    const std::string of_line = " de la condición " + names.number;
    return Line({
        DropList(line == 0 ? "Donde" : "y", {}, std::move(columns))
            .Named(names.column)
            .Tip("Columna")
            .AccessibleName("Columna" + of_line)
            .OnAccept([this, names](WindowManager&) { SuitLineToColumn(names); }),
        DropList({}, {}, std::move(operators))
            .Named(names.how)
            .Tip("Comparación")
            .AccessibleName("Comparación" + of_line),
        Entry({}, {}, "@s160")
            .Named(names.value)
            .Width(28)
            .Tip(HintFor(nullptr))
            .AccessibleName("Valor" + of_line),
    });
  }

  Items SavedQueries() {
    return {
        PlainList("?Guardadas", {{.heading = "Nombre", .picture = "@s60"}})
            .AccessibleName("Búsquedas guardadas")
            .Lines(4),
        Line({
            Entry("Nombre :", {}, "@s60").Named("?Nombre").Width(24),
            Button("?Guardar", "&Guardar", [this](WindowManager&) { Save(); }),
            Stretch(),
            Button("?Cargar", "&Cargar", [this](WindowManager&) { Load(); }),
            Button("?Borrar", "&Borrar", [this](WindowManager&) { Delete(); }),
        }),
    };
  }

  // ---- The conditions

  QueryCondition ConditionAt(const LineNames& names) const {
    const auto place = [&](const std::string& control) {
      return static_cast<std::size_t>(window_.ValueOf(control).integer());
    };
    // Tested before the value is used as a place: -1 cast to size_t would be a huge number, and
    // at() would throw.
    const bool has_column = window_.ValueOf(names.column).integer() >= 0;
    return {has_column ? &query_.fields.at(place(names.column)) : nullptr,
            &kQueryOperators.at(place(names.how)),
            std::string{Trim(window_.ValueOf(names.value).text())}};
  }

  void SuitLineToColumn(const LineNames& names) {
    // The names follow the order of QueryCondition's members.
    const auto [column, how, typed] = ConditionAt(names);
    window_[names.value].tip = HintFor(column);
    if (column == nullptr || column->field.type() == FieldType::Text || !how->for_text_only())
      return;
    // A blank line starts with the first operator, "contiene", which Refusal turns down for a
    // number or a date. Choosing such a column therefore moves the line on to "=", at place 2; a
    // comparison that the user already chose stays.
    const auto equals = std::ranges::find(kQueryOperators, "=", &QueryOperator::code);
    window_.Assign(names.how, equals - kQueryOperators.begin());
  }

  void Show(const QueryConditions& conditions) {
    // Goes over all the lines, not just those with a condition, so that nothing of an earlier
    // search is left below a shorter one.
    for (std::size_t line = 0; line < kLines; ++line) {
      const LineNames names{line};
      const QueryCondition* shown = line < conditions.size() ? &conditions[line] : nullptr;
      // The place is worked out from the pointer, which is only valid for conditions that point
      // into this same query_.fields, as those from ConditionAt and Loaded do.
      window_.Assign(names.column, shown != nullptr ? shown->column - query_.fields.data() : -1);
      window_.Assign(names.how, shown != nullptr ? shown->how - kQueryOperators.data() : 0);
      window_.Assign(names.value, shown != nullptr ? shown->typed : "");
      window_[names.value].tip = HintFor(shown != nullptr ? shown->column : nullptr);
    }
  }

  // Nothing, after telling the user, when a line can't be looked for.
  std::optional<QueryConditions> Read() {
    QueryConditions conditions;
    for (std::size_t line = 0; line < kLines; ++line) {
      const LineNames names{line};
      const QueryCondition condition = ConditionAt(names);
      const bool has_column = condition.column != nullptr;
      // A line without a value is skipped if it has no column or looks for a part of a text. With
      // a column and a comparison such as "=" it goes on, and the column's picture decides whether
      // an empty value will do.
      if (condition.typed.empty() && (!has_column || condition.how->for_text_only())) continue;
      const std::string refusal =
          has_column ? condition.Refusal() : "Elija la columna en la que se busca.";
      if (!refusal.empty()) {
        Warn(refusal);
        // The focus goes to what has to be mended: the value that was refused, or the column that
        // is still to be chosen.
        window_.Focus(has_column ? names.value : names.column);
        return std::nullopt;
      }
      // Skipped lines leave no gap: conditions on the first and third lines come back on the first
      // and second when they are shown again.
      conditions.push_back(condition);
    }
    return conditions;
  }

  // ---- The saved queries. The file is read afresh each time: other windows write to it too.

  MemoryList& saved() { return window_.component<MemoryList>("?Guardadas"); }

  std::optional<std::string> HighlightedName() {
    const std::optional row = saved().highlighted();
    return row ? std::optional{saved().rows()[*row].front().text()} : std::nullopt;
  }

  // Tells why `what` wasn't done when the file is there but can't be read: another member of the
  // group may have saved it for themselves alone. That is no empty list.
  void TellUnread(const std::string& what) {
    // Made absolute, so that the message tells where the file is even if the settings were given a
    // relative path.
    const std::string file = ToText(std::filesystem::absolute(ToPath(query_.settings.file())));
    Warn(what + ".|No se pudo leer " + file + ".");
  }

  std::optional<INIClass::Section> ReadSaved(const std::string& what) {
    std::optional section = query_.settings.Read(query_.family);
    // The user has been told by the time this returns nothing, so callers just stop.
    if (!section) TellUnread(what);
    return section;
  }

  void ListSaved() {
    // Reads directly and not through ReadSaved, whose message would come before the list has been
    // emptied.
    const std::optional section = query_.settings.Read(query_.family);
    std::vector<Row> names;
    for (const auto& entry : section.value_or(INIClass::Section{})) names.push_back({entry.first});
    // Has to come before SetRows, which takes the names away.
    window_.Enable({"?Cargar", "?Borrar"}, !names.empty());
    saved().SetRows(std::move(names));
    if (section) return;
    window_.Redisplay();  // So that the list behind the message is the one that it speaks of.
    TellUnread("No se pueden mostrar las búsquedas guardadas");
  }

  void Stored(bool written) {
    if (!written) Warn("No se pudo escribir el archivo de configuración.");
    // Listed again even after a failed write, so that the list shows what the file holds now.
    ListSaved();
  }

  void Save() {
    const std::string name{Trim(window_.ValueOf("?Nombre").text())};
    // An entry is split at its first "=", so a search named "a=b" would come back as one named
    // "a".
    if (name.empty() || name.find('=') != std::string::npos) {
      window_.Focus("?Nombre");
      return Warn("Escriba un nombre para la búsqueda, sin el signo «=».");
    }
    const std::optional conditions = Read();
    if (!conditions) return;
    if (conditions->empty()) return Warn("No hay condiciones que guardar.");
    // Read before writing, to know whether the name is taken and to stop early if the file can't
    // be read.
    const std::optional section = ReadSaved("No se guardó la búsqueda «" + name + "»");
    if (!section) return;
    if (section->contains(name) &&
        !Confirm("Ya hay una búsqueda «" + name + "».|¿Desea reemplazarla?", kCaption)) {
      return;
    }
    Stored(query_.settings.Write(query_.family, name, Saved(*conditions)));
  }

  void Load() {
    const std::optional name = HighlightedName();
    if (!name) return;
    std::optional section = ReadSaved("No se cargó la búsqueda «" + *name + "»");
    if (!section) return;
    const std::optional conditions = Loaded((*section)[*name], query_.fields);
    if (!conditions || conditions->size() > kLines) {
      return Warn(
          "La búsqueda «" + *name + "» está dañada o usa una columna que esta lista no tiene.");
    }
    // Only fills in the lines. The browse behind keeps its query until the dialog is accepted.
    Show(*conditions);
    window_.Assign("?Nombre", *name);
    window_.Focus(LineNames{0}.value);
  }

  void Delete() {
    const std::optional name = HighlightedName();
    // The file is tried first, so that the user isn't asked to confirm a removal that can't be
    // done.
    if (!name || !ReadSaved("No se borró la búsqueda «" + *name + "»")) return;
    if (!Confirm("¿Desea borrar la búsqueda «" + *name + "»?", kCaption)) return;
    Stored(query_.settings.Remove(query_.family, *name));
  }

  const QueryListClass& query_;
  QueryConditions answer_;
  WindowManager window_;
};

void QueryListClass::Ask(WindowManager& browse) {
  // The dialog is gone after this statement. Its answer outlives it because the conditions point
  // into `fields` and kQueryOperators, not into the dialog.
  const std::optional conditions = QueryListVisual{*this, browse.errors()}.Ask(conditions_);
  if (!conditions) return;
  conditions_ = *conditions;
  browse.action = conditions_.empty() ? "" : "Lista filtrada por una búsqueda";
  BrowseClass& list = ListOf(browse);
  list.SetQuery(ToSql(conditions_, list.view()));
}

}  // namespace

Item QueryButton(std::vector<QueryField> fields, const INIClass& settings, std::string family) {
  // Shared by the copies of the button's callback, so that each press finds the conditions that
  // the last one left.
  const auto query =
      std::make_shared<QueryListClass>(std::move(fields), settings, std::move(family));
  return Button("?Query", "&Buscar", [query](WindowManager& browse) { query->Ask(browse); })
      .WithIcon(Icon::Search);
}

}  // namespace nomina
