#include "platform/managers/settings.h"

#include <chrono>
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

// Shared with a group, it stays so when a member saves.
TEST_F(Settings, TheFileKeepsItsPermissions) {
  using std::filesystem::perms;
  Lay("[EMP]\n");
  std::filesystem::permissions(file, perms{0660});
  EXPECT_TRUE(settings.Write("EMP", "A", "1"));
  EXPECT_EQ(static_cast<int>(std::filesystem::status(file).permissions() & perms::all), 0660);
}

// Desks saving at once: each write succeeds and is kept, the file is always one writer's whole
// version, and neither a draft nor the lock stays behind.
TEST_F(Settings, WritersAtOnceKeepEveryEntry) {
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
  for (int writer = 0; writer < kWriters; ++writer) {
    EXPECT_EQ(settings.Read("Escritorio" + std::to_string(writer)).size(), kWrites) << writer;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
}

// Another writer's lock is waited for; one that a writer left behind when it died is taken over.
TEST_F(Settings, AWriterWaitsForTheLockUnlessItsHolderIsGone) {
  using namespace std::chrono_literals;
  const std::filesystem::path lock = std::filesystem::path{file} += ".lock";
  const struct {
    const char* holder;
    std::chrono::seconds age;
    bool released;
  } kCases[] = {{"writing now", 0s, true}, {"gone", 60s, false}};
  for (const auto& [holder, age, released] : kCases) {
    SCOPED_TRACE(holder);
    ASSERT_TRUE(std::filesystem::create_directory(lock));
    std::filesystem::last_write_time(lock, std::filesystem::file_time_type::clock::now() - age);
    std::jthread release{[&, released = released] {
      std::this_thread::sleep_for(300ms);
      if (released) std::filesystem::remove(lock);
    }};
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(settings.Write("EMP", holder, "1"));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(waited >= 300ms, released);
    EXPECT_FALSE(std::filesystem::exists(lock));
  }
  EXPECT_EQ(Content(), "[EMP]\nwriting now=1\ngone=1\n");
}

}  // namespace
}  // namespace nomina
