#include "groupings/members.h"

#include <utility>

#include "employee_lookups/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/employees.h"

namespace nomina {
namespace {

// One for each thread, so that a look-up in another window can't change the name on show.
const Variables Shown{"GLO"};
const Text APENMB{Shown, "APENMB", 35};

// In a frame instead of a sheet of its own, and low enough for two rows of lists to fit a small
// monitor.
Item Level(ListDeclaration list, std::size_t lines) {
  list.orders.front().tab.clear();
  list.lines = lines;
  return Group(list.status, {List(list)});
}

}  // namespace

Item ThreeLevels(std::string tab, ListDeclaration first, ListDeclaration second,
                 ListDeclaration members) {
  return Tab(std::move(tab), {Line({Level(std::move(first), 6), Level(std::move(second), 6)}),
                              Level(std::move(members), 8)});
}

void ReadEmployee(const Field& code) { Find(EMP::EMPLLAVE, {code}); }

Column NameColumn(std::string heading) { return {std::move(heading), EmployeeName, "@s40"}; }

Column StatusColumn() {
  return {"Estado", [] { return EMP::ESTADO.blank() ? "Activo" : "Retirado"; }, "@s8"};
}

Column PayrollColumn() {
  return {"Nómina", [] { return EMP::TIPO_NOM() + EMP::CLASE_NOM(); }, "@s4"};
}

Item MemberEntry(const Field& code, Picture picture) {
  const auto take_name = [code](WindowManager&) { TakeMemberName(code); };
  Item entry = Entry("Empleado :", code, std::move(picture))
                   .Lookup(EmployeeCodeLookup())
                   .OnAccept(take_name);
  // Even a cancelled look-up leaves in the row the code that was typed before it.
  entry.children.front().behaviour.on_accept.emplace_back(take_name);
  return entry;
}

Item MemberName(Picture picture) { return Display(APENMB, std::move(picture)); }

void TakeMemberName(const Field& code) {
  APENMB = !code.blank() && Find(EMP::EMPLLAVE, {code}) ? EmployeeName() : "";
}

}  // namespace nomina
