// The query of policy variables. It shows no message of its own: what fails goes to the results
// file, and only what can't be written there is told in one when it closes.
#include <algorithm>
#include <array>
#include <set>

#include "concepts/screens.h"
#include "frame/export.h"
#include "frame/process.h"
#include "frame/results_file.h"
#include "platform/database/file_manager.h"
#include "platform/managers/memory_list.h"
#include "platform/values/text.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/services.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

// By these names the window's lists are found again: the highlighted row of the first decides what
// the second holds.
constexpr const char* kPolicies = "?LISTVIEW";
constexpr const char* kVariables = "?LIST2";
// Positions within a row of the policy list. LoadAllPolicies fills its rows, and PolicyList
// declares its columns, in this same order.
enum PolicyColumn { kPolicy, kDatabase, kConcept };

std::string DateText(Date date) { return Picture{"@d6."}.Format(date); }

void StartResultsFile(RRU::Report& results) {
  results.Start({
      "Para la Busqueda de Conceptos y Variables Qvco2:WndQCVR " + DateText(Date::Today()),
      "        El Usuario " + GLO::USUARIO + " De la Empresa " + GLO::EMPRESA,
  });
}

// A query that fails has no rows, and leaves its line in the results file.
ResultRows Query(RRU::Report& results, const Table& carrier, const std::string& statement,
                 const char* purpose) {
  try {
    return Access(carrier).Send(statement);
  } catch (const DataError& error) {
    // The purpose follows the error text with no space added, so callers pass it with a leading
    // one.
    results.Add(statement + " " + error.text() + purpose + error.server_text());
    // With no rows the caller's loop just ends, so a database that can't be queried costs one line
    // in the results file and the search goes on to the next.
    return {carrier, {}};
  }
}

// Leaving out those of the built-in administrator, the owner "01", leaves out the server's own.
std::vector<std::string> LoadDatabaseList(RRU::Report& results) {
  std::vector<std::string> databases;
  // WDUM only carries the result: its fields take the columns by position, and in SYSDATABASES the
  // first is the name and the third the owner.
  ResultRows rows =
      Query(results, WDUM::Record, " SELECT * FROM MASTER..SYSDATABASES ", " MASTER ");
  while (rows.Next()) {
    if (WDUM::CAMPO3 == "01") continue;
    // As it came: a name may be longer than the carrier's field.
    databases.emplace_back(Clip(WDUM::CAMPO1.Stored().text()));
  }
  return databases;
}

// By policy, concept and database.
std::vector<Row> LoadAllPolicies(RRU::Report& results) {
  // The set orders the rows across all databases, which the ORDER BY of each statement can't do,
  // and drops duplicates. If policy P1 and concept 0010 are found in databases B and A, two rows
  // remain, the one of A first.
  std::set<std::array<std::string, 3>> found;
  for (const std::string& database : LoadDatabaseList(results)) {
    const std::string statement =
        " SELECT DISTINCT POL_PERIOD,CONCEPTO FROM " + QuoteName(database) +
        "..CPT  ORDER BY POL_PERIOD ";
    ResultRows rows = Query(results, WDUM::Record, statement, "  ERROR  BUSCANDO POLITICAS ");
    while (rows.Next()) found.insert({WDUM::CAMPO1, WDUM::CAMPO2, database});
  }
  std::vector<Row> policies;
  // The set's key puts the concept before the database for the sake of sorting; the row swaps them
  // to match PolicyColumn.
  for (const auto& [policy, code, database] : found) policies.push_back({policy, database, code});
  return policies;
}

// A date is stored as its day number.
std::string VariableValue() {
  // Works on the CVR buffer, so it must be called while the row in question is the current one.
  if (!SameText(CVR::TIPO(), "FECHA")) return CVR::DATO;
  return DateText(Date::FromDayNumber(CVR::DATO.Get().integer()));
}

void LoadPolicyVariables(WindowManager& window, RRU::Report& results) {
  const auto& policies = window.component<MemoryList>(kPolicies);
  // Needs a highlighted row. It runs as the policy list's own callback, after a row has been
  // chosen there.
  const Row& policy = policies.rows().at(policies.highlighted().value());
  const std::string statement =
      " SELECT * FROM " + QuoteName(policy[kDatabase].text()) +
      "..CVR WHERE  CONCEPTO = " + FNSQLFMT(policy[kConcept].text()) + " ORDER BY VARIABLE_";
  std::vector<Row> variables;
  ResultRows rows = Query(results, CVR::Record, statement, " ERROR BUSCANDO Variables ");
  while (rows.Next()) {
    // The values must follow the column order of VariableList. The last three come from the
    // policy's row and not from CVR, so that each exported line tells which policy, database and
    // concept it belongs to.
    variables.push_back(
        {CVR::RELACION, CVR::ARGUMENTO, CVR::VARIABLE_, CVR::DESCRIPCION, VariableValue(),
         CVR::TIPO, policy[kPolicy], policy[kDatabase], policy[kConcept]});
  }
  auto& list = window.component<MemoryList>(kVariables);
  list.SetRows(std::move(variables));
  list.MoveTo(0);
}

void SortByColumn(MemoryList& list, std::size_t column) {
  std::vector<Row> rows = list.rows();
  // Values compare as text, so "10" comes before "9". The sort is stable: sorting by concept and
  // then by policy leaves the concepts in order within each policy.
  std::ranges::stable_sort(rows, {}, [&](const Row& row) { return row.at(column).text(); });
  list.SetRows(std::move(rows));
}

void ShowPolicies(WindowManager& window, RRU::Report& results) {
  auto& list = window.component<MemoryList>(kPolicies);
  list.SetRows(LoadAllPolicies(results));
  // Without a single policy there is nothing to choose from, so the window closes at once.
  if (list.empty()) return window.Close();
  list.MoveTo(0);
  // The handler is kept in the very list that it refers to.
  list.on_event = [&list](const Event& event) {
    if (event.kind == Event::Kind::RowClicked && event.with_shift && event.number == 0) {
      SortByColumn(list, static_cast<std::size_t>(event.column));
    }
    return false;  // The click goes on to highlight the row, which loads its variables.
  };
}

Item PolicyList(RRU::Report& results) {
  std::vector<Column> columns{
      {"Politica", {}, "@s254"},
      {"Base de Datos", {}, "@s30"},
      {"Concepto", {}, "@s4"},
  };
  return PlainList(kPolicies, columns,
                   [&results](WindowManager& window) { LoadPolicyVariables(window, results); })
      .AccessibleName("Políticas")
      .Lines(16)
      .Width(38);
}

Item VariableList() {
  std::vector<Column> columns{
      {"Relacion", {}, "@s20"},    {"Argumento", {}, "@s20"},  {"Variable", {}, "@s20"},
      {"Descripcion", {}, "@s40"}, {"Dato", {}, "@s254"},      {"Tipo de Variable", {}, "@s30"},
      {"Politica", {}, "@s10"},    {"Base Datos", {}, "@s20"}, {"Concepto", {}, "@s4"},
  };
  return PlainList(kVariables, columns)
      .AccessibleName("Variables de la política")
      .Lines(16)
      .Width(120);
}

}  // namespace

void QVCO2::WNDQCVR() {
  // Declared outside the window because the opening, the policy list's callback and the closing
  // all hold a reference to it; it must outlive them.
  RRU::Report results;
  RunProcess({
      .security_name = "Qvco2:WndQCVR",
      .title = "Variables por Politica",
      .body = {Line({PolicyList(results), VariableList()}),
               Buttons({PlainListExportButton(kVariables), Stretch(), CloseButton()})},
      .opened =
          [&](WindowManager& window) {
            // The heading has to be written first, since loading the policies may already add
            // lines about failed queries.
            StartResultsFile(results);
            ShowPolicies(window, results);
          },
      .closed = [&] { results.Close(); },
  });
}

}  // namespace nomina
