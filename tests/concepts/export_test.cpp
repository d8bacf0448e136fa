/*
 * Exports the list of four screens to HTML files and looks in each for a text that belongs to it
 * and for one that doesn't. The second text is in the database but outside that screen's list,
 * through self-service, another highlighted row, another table or another grouping.
 */
#include <fstream>

#include "concepts/screens.h"
#include "platform/database/file_manager.h"
#include "platform/values/path.h"
#include "siblings/kd80/concepts.h"
#include "support/user.h"

namespace nomina {
namespace {

using ConceptExports = ScreenTest;

TEST_F(ConceptExports, EachScreenExportsItsOwnList) {
  Add({CPT::CONCEPTO, CPT::DESCRIPCION}, {{"1000", "Sueldo"}, {"2000", "Salud"}});
  Add({CVR::CONCEPTO, CVR::VARIABLE_}, {{"1000", "MINIMO"}, {"2000", "TOPE"}});
  Add(AGC::Record.fields(), {{"APOR", "Aportes"}, {"SALA", "Salariales"}});
  Add({CAD::AGRUPACION, CAD::CONCEPTO}, {{"APOR", "2000"}, {"SALA", "1000"}});
  struct Case {
    void (*screen)();
    const char* file;
    const char* exported;
    const char* left_out;
  };
  RestrictSelfService("CPT", "CONCEPTO = '2000'");
  for (const Case& each : {
           Case{CO2::SLCCPT, "Co2_SlcCPT", "Salud", "Sueldo"},
           Case{QVCO2::WNDQCVR, "Qvco2_WndQCVR", "MINIMO", "TOPE"},
           Case{CO2::BRWAGC, "Co2_BrwAGC", "Salariales", "Salud"},
           Case{QVCO2::SLCCAD, "Qvco2_SlcCAD", "Sueldo", "Salud"},
       }) {
    SCOPED_TRACE(each.file);
    user.Open([&] {
      // SLCCAD lists the concepts of the grouping in the AGC buffer, so SALA is read into it
      // first.
      Find(AGC::AGCLLAVE, {"SALA"});
      each.screen();
    });
    user.Press("?ZetExportar");
    EXPECT_THAT(user.Shown("?Archivo"), HasSubstr(each.file));
    user.Type("?Archivo", ToText(folder.path() / each.file));
    user.Choose("?Formato", user.window()["?Formato"].items.front());  // HTML
    // The name is read back after the format is chosen, as that may change it.
    const std::string file = user.Shown("?Archivo");
    user.Press("?OK");
    while (user.title() == "Exportando") user.Send({});

    std::string content;
    // Reading up to a zero character takes in the whole text file, line breaks included.
    std::getline(std::ifstream{ToPath(file)}, content, '\0');
    EXPECT_THAT(content, HasSubstr(each.exported));
    EXPECT_THAT(content, testing::Not(HasSubstr(each.left_out)));
  }
}

}  // namespace
}  // namespace nomina
