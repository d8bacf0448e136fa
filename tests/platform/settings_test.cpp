#include "platform/managers/settings.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/values/path.h"
#include "support/test_database.h"

namespace nomina {
namespace {

class Settings : public testing::Test {
 protected:
  void Lay(const std::string& content) const { std::ofstream{file, std::ios::binary} << content; }

  std::string Content() const {
    std::ostringstream content;
    content << std::ifstream{file, std::ios::binary}.rdbuf();
    return content.str();
  }

  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "QVCO2.INI";
  const INIClass settings{ToText(file)};
};

TEST_F(Settings, AChangeRewritesItsOwnEntryAndNoOtherLine) {
  Lay("; Búsquedas guardadas\n"
      "sin sección=1\n"
      "[Emp]\n"
      "; de la lista general\n"
      "Activos=ESTADO|=|\n"
      "una línea rota\n"
      "Viejos=F_INGRESO|<|2000\n"
      "\n"
      "[Otra]\n"
      "Clave=valor\n");
  EXPECT_TRUE(settings.Write("EMP", "Activos", "ESTADO|=|R"));
  EXPECT_TRUE(settings.Write("emp", "Clave", "nueva"));
  EXPECT_TRUE(settings.Write("Nueva", "a", "b"));
  EXPECT_TRUE(settings.Remove("EMP", "Viejos"));
  EXPECT_TRUE(settings.Remove("EMP", "Nadie"));

  EXPECT_EQ(
      Content(),
      "; Búsquedas guardadas\n"
      "sin sección=1\n"
      "[Emp]\n"
      "; de la lista general\n"
      "Activos=ESTADO|=|R\n"
      "una línea rota\n"
      "Clave=nueva\n"
      "\n"
      "[Otra]\n"
      "Clave=valor\n"
      "[Nueva]\n"
      "a=b\n");
  using Section = INIClass::Section;
  EXPECT_EQ(settings.Read("eMp"), (Section{{"Activos", "ESTADO|=|R"}, {"Clave", "nueva"}}));
  EXPECT_EQ(settings.Read("OTRA"), (Section{{"Clave", "valor"}}));
  EXPECT_EQ(settings.Read(""), (Section{{"sin sección", "1"}}));
}

TEST_F(Settings, AnEntryRepeatedOrSpreadOverTwoSpellingsIsChangedWhereItWasRead) {
  Lay("[EMP]\r\nA=1\r\n[Otra]\r\nA=otra\r\n[emp]\r\nA=2\r\nB=3\r\n");
  EXPECT_EQ(settings.Read("Emp").at("A"), "2");
  EXPECT_TRUE(settings.Write("Emp", "A", "4"));
  EXPECT_TRUE(settings.Write("Emp", "C", "5"));
  EXPECT_EQ(Content(), "[EMP]\r\n[Otra]\r\nA=otra\r\n[emp]\r\nA=4\r\nB=3\r\nC=5\r\n");
  EXPECT_TRUE(settings.Remove("EMP", "A"));
  EXPECT_EQ(settings.Read("emp"), (INIClass::Section{{"B", "3"}, {"C", "5"}}));
}

TEST_F(Settings, AFileThatCantBeWrittenSaysSoAndNothingToRemoveWritesNothing) {
  const INIClass elsewhere{ToText(folder.path() / "no" / "QVCO2.INI")};
  EXPECT_FALSE(elsewhere.Write("EMP", "A", "1"));
  EXPECT_TRUE(elsewhere.Read("EMP").empty());

  EXPECT_TRUE(settings.Remove("EMP", "A"));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(settings.Write("EMP", "A", "1"));
  EXPECT_EQ(Content(), "[EMP]\nA=1\n");
}

// Two desks saving at once: each write succeeds, the file is always one writer's whole version, and
// no draft stays behind. The last to replace the file wins.
TEST_F(Settings, WritersAtOnceNeverMixTheirDrafts) {
  constexpr int kWriters = 4;
  constexpr int kWrites = 100;
  std::vector<int> failed(kWriters);
  {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
      writers.emplace_back([&, writer] {
        const INIClass desk{ToText(file)};
        const std::string section = "Escritorio" + std::to_string(writer);
        for (int i = 0; i < kWrites; ++i) {
          failed[writer] +=
              desk.Write(section, "Busqueda" + std::to_string(i), std::string(200, 'x')) ? 0 : 1;
        }
      });
    }
  }
  EXPECT_THAT(failed, testing::Each(0));
  std::istringstream lines{Content()};
  for (std::string line; std::getline(lines, line);) {
    EXPECT_THAT(line, testing::AnyOf(testing::MatchesRegex("\\[Escritorio[0-9]\\]"),
                                     testing::MatchesRegex("Busqueda[0-9]+=x{200}")));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
}

}  // namespace
}  // namespace nomina
