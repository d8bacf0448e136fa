// Copies the brackets of one tax class into another, which it creates if need be.
#include <map>
#include <utility>

#include "frame/process.h"
#include "frame/results_file.h"
#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "platform/values/path.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/tax_tables.h"
#include "siblings/qvlq/qvlq.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

namespace LOC {
const Variables Record{"LOC"};
const Text CLASE_TIMP_D{Record, "CLASE_TIMP_D", 2};
const Text DESCRIPCION_D{Record, "DESCRIPCION_D", 20};
const Text MENSAGE_O{Record, "MENSAGE_O", 255};
const Text MENSAGE_D{Record, "MENSAGE_D", 255};
}  // namespace LOC

// The web batch program has nobody to answer a dialog: it reads the results file.
bool InWebBatch() { return SameText(KRW::PROCESO_WEB, "Dweb.exe"); }

struct Refusal {
  std::string text;
  std::string caption = "Atencion";
};

// The CTI buffer holds the source class throughout, since the window shows it from there.
class TaxTableCopy {
 public:
  // The brackets are read this once: what is copied is what the window counted. They are read by
  // the code that the caller left, so a class that can't be read still has them copied.
  void LoadSource() {
    const std::string code = CTI::CLASE_TIMP;
    if (!Attempt([&] { Select(CTI::Record, code).Next(); })) CTI::Record.Clear();
    // Half a list would copy only some of the brackets.
    if (!Attempt([&] { LoadBrackets(code); })) brackets_.clear();
    LOC::MENSAGE_O = brackets_.empty() ? "No hay registroS para duplicar "
                                       : "Se van ha duplicar " + std::to_string(brackets_.size());
  }

  bool DescribeTarget() {
    LOC::MENSAGE_D = "";
    return Attempt([&] {
      const SavedBuffer source{CTI::Record};
      const bool exists = Select(CTI::Record, LOC::CLASE_TIMP_D).Next();
      LOC::DESCRIPCION_D = CTI::DESCRIPCION;
      LOC::MENSAGE_D = exists ? "Tabla destino Existe" : "Tabla destino NO Existe, Sera Creado";
    });
  }

  void Copy(WindowManager& window) {
    if (brackets_.empty()) return;
    std::vector<Refusal> refusals;
    if (!Attempt([&] { refusals = WriteUnlessRefused(); })) return;

    if (!refusals.empty()) {
      refusals.push_back({"Error en la duplicacion de la Tabla de Impuestos "});
      for (const Refusal& each : refusals) {
        Message(each.text + LOC::CLASE_TIMP_D(), each.caption, Icon::Stop);
      }
      window.Focus(LOC::CLASE_TIMP_D);
    } else if (InWebBatch()) {
      Tell("Proceso Terminado");
    } else {
      window.Close();
    }
  }

 private:
  void LoadBrackets(const std::string& code) {
    for (ResultRows rows = Select(TIM::Record, code); rows.Next();) {
      brackets_.try_emplace(TIM::LIMITE_INF, TIM::Record.buffer().values);
    }
  }

  std::vector<Refusal> WriteUnlessRefused() {
    if (LOC::CLASE_TIMP_D.blank()) return {{"Debe de Indicar la tabla de Impuestos destino"}};
    const SavedBuffer source{CTI::Record};
    statement_ = "BEGIN TRANSACTION";
    Transaction transaction;
    // Locked first, so that of two desks copying into one class the later sees the other's
    // brackets.
    const bool exists =
        Select(CTI::Record, LOC::CLASE_TIMP_D).Next() && Access(CTI::Record).RefetchLocked();

    std::vector<Refusal> refusals;
    if (Select(TIM::Record, LOC::CLASE_TIMP_D).Next()) {
      refusals.push_back({"La tabla de Impuestos destino YA EXISTEN "});
    }
    if (!exists && LOC::DESCRIPCION_D.blank()) {
      refusals.push_back({"La tabla de Impuestos destino No EXISTE ",
                          "Debe de Indicar la Descripcion para Crearlo"});
    }
    if (!refusals.empty()) return refusals;

    if (!exists) {
      CTI::CLASE_TIMP = LOC::CLASE_TIMP_D;
      CTI::DESCRIPCION = LOC::DESCRIPCION_D;
      Insert(CTI::Record);
    }
    for (const auto& [lower_limit, bracket] : brackets_) {
      TIM::Record.Load(bracket);
      // As the class spells it, not as it was typed: in another case its list wouldn't show them.
      TIM::CLASE_TIMP = CTI::CLASE_TIMP;
      Insert(TIM::Record);
    }
    statement_ = "COMMIT";
    transaction.Commit();
    return {};
  }

  // The rows of a class in CTI or TIM, with the table's buffer cleared for them.
  ResultRows Select(const Table& table, const std::string& code) {
    table.Clear();
    statement_ = "SELECT * FROM " + table.name() + " WHERE " + table.name() +
                 ".CLASE_TIMP = " + FNSQLFMT(code);
    return Access(table).Send(statement_);
  }

  void Insert(const Table& table) {
    statement_ = "INSERT INTO " + table.name();
    Access(table).Insert();
  }

  // False, once it is reported, when a statement of the step failed.
  bool Attempt(const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (const DataError& error) {
      const std::string report = error.text() + " " + error.server_text() + " " + statement_;
      if (InWebBatch()) {
        Tell(" error " + report);
      } else {
        Stop(report);
      }
      return false;
    }
  }

  // To the web batch program, which reads the results file; what can't be written there goes to
  // the stop dialog, as outside it, rather than nowhere.
  static void Tell(const std::string& line) {
    if (!RRU::Add(line)) {
      Stop("No se pudo escribir en " + ToText(std::filesystem::absolute(RRU::File)) + ":|" + line);
    }
  }

  std::map<double, Row> brackets_;  // One for each lower limit.
  std::string statement_;           // The one under way.
};

Item SourceGroup() {
  Items source{
      Display("Tabla  :", CTI::CLASE_TIMP, "@s2").Then({Display(CTI::DESCRIPCION, "@s20")}),
      Display(LOC::MENSAGE_O, "@s255").Width(40),
      Label("La Tabla destino puede o no existir"),
  };
  return Group("Tabla Origen", std::move(source));
}

Item TargetGroup(TaxTableCopy& copy) {
  Items target{
      Entry("Tabla  :", LOC::CLASE_TIMP_D, "@s2").Tip("Anexo destino").Check([&](WindowManager&) {
        return copy.DescribeTarget();
      }),
      Entry("Descripcion :", LOC::DESCRIPCION_D, "@s120").Tip("Descripcion").Width(20),
      Display(LOC::MENSAGE_D, "@s255").Width(40),
  };
  return Group("Tabla Destino", std::move(target));
}

}  // namespace

void QVCO2::WNDUPCTI() {
  LOC::Record.Clear();
  TaxTableCopy copy;
  Item run = Button("?Button3", "Duplicar", [&](WindowManager& window) {
               copy.Copy(window);
             }).WithIcon(Icon::Copy);
  RunProcess({
      .security_name = "Qvco2:WnDupCTI",
      .title = "Duplicacion de Tablas de Impuestos",
      .body = {SourceGroup(), TargetGroup(copy),
               Buttons({Stretch(), std::move(run), CloseButton()})},
      .secured_controls = {"?loc:CLASE_TIMP_d", "?loc:descripcion_d", "?Button3", "?Close"},
      .opened = [&](WindowManager&) { copy.LoadSource(); },
  });
}

}  // namespace nomina
