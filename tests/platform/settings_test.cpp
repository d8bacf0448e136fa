#include "platform/managers/settings.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/values/held.h"
#include "platform/values/path.h"
#include "support/ordinary_user.h"
#include "support/test_database.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#endif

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

  // Of everything in the folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& each : std::filesystem::directory_iterator{folder.path()}) {
      names.push_back(ToText(each.path().filename()));
    }
    return names;
  }

  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "QVCO2.INI";
  const std::filesystem::path lock = std::filesystem::path{file} += ".lock";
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
  EXPECT_EQ(settings.Read("Emp"), (INIClass::Section{{"A", "2"}, {"B", "3"}}));
  EXPECT_TRUE(settings.Write("Emp", "A", "4"));
  EXPECT_TRUE(settings.Write("Emp", "C", "5"));
  EXPECT_EQ(Content(), "[EMP]\r\n[Otra]\r\nA=otra\r\n[emp]\r\nA=4\r\nB=3\r\nC=5\r\n");
  EXPECT_TRUE(settings.Remove("EMP", "A"));
  EXPECT_EQ(settings.Read("emp"), (INIClass::Section{{"B", "3"}, {"C", "5"}}));
}

// A file that isn't there has no entries, which is no failure.
TEST_F(Settings, AFileThatCantBeWrittenSaysSoAndNothingToRemoveWritesNothing) {
  const INIClass elsewhere{ToText(folder.path() / "no" / "QVCO2.INI")};
  EXPECT_FALSE(elsewhere.Write("EMP", "A", "1"));
  EXPECT_EQ(elsewhere.Read("EMP"), INIClass::Section{});

  EXPECT_TRUE(settings.Remove("EMP", "A"));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(settings.Write("EMP", "A", "1"));
  EXPECT_EQ(Content(), "[EMP]\nA=1\n");
}

// Private, or shared with a group, it stays so when a member saves; a new one takes the umask.
TEST_F(Settings, TheFileKeepsItsPermissionsAndGroup) {
  const mode_t umask_was = umask(022);
  const gid_t mine = getegid();
  // Root may give a file any group; another user needs one more group of their own to try it.
  const std::optional<gid_t> other = geteuid() == 0 ? std::optional<gid_t>{4242} : std::nullopt;
  struct Case {
    std::optional<mode_t> mode;  // None: there is no file yet.
    std::optional<gid_t> group;
    mode_t kept;
  };
  for (const Case& each :
       {Case{0600, {}, 0600}, Case{0660, {}, 0660}, Case{0640, other, 0640}, Case{{}, {}, 0644}}) {
    SCOPED_TRACE(each.kept);
    std::filesystem::remove(file);
    if (each.mode) {
      Lay("[EMP]\nB=2\n");
      ASSERT_EQ(chmod(file.c_str(), *each.mode), 0);
      if (each.group) {
        ASSERT_EQ(chown(file.c_str(), static_cast<uid_t>(-1), *each.group), 0);
      }
    }
    EXPECT_TRUE(settings.Write("EMP", "A", "1"));
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, each.kept);
    EXPECT_EQ(status.st_gid, each.group.value_or(mine));
  }
  umask(umask_was);
}

// Another member of the group may have saved it for themselves alone, or left it read-only: a save
// that can't read it whole, or may not write it, says so and leaves it as it was, every other saved
// search in it; and a read that can't read it says so rather than find no entries.
TEST_F(Settings, AFileThatCantBeReadWholeOrMayNotBeWrittenIsLeftAsItWas) {
  const INIClass::Section kept{{"Otra", "ESTADO|=|R"}};
  struct Case {
    mode_t mode;
    std::optional<INIClass::Section> read;
  };
  for (const Case& each : {Case{0200, {}}, Case{0000, {}}, Case{0444, kept}}) {
    SCOPED_TRACE(each.mode);
    Lay("[EMP]\nOtra=ESTADO|=|R\n");
    ASSERT_EQ(chmod(file.c_str(), each.mode), 0);
    {
      const AsAnOrdinaryUser ordinary;
      EXPECT_EQ(settings.Read("EMP"), each.read);
      EXPECT_FALSE(settings.Write("EMP", "A", "1"));
      EXPECT_FALSE(settings.Remove("EMP", "Otra"));
    }
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(Content(), "[EMP]\nOtra=ESTADO|=|R\n");
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("QVCO2.INI", "QVCO2.INI.lock"));
  }
}

// Desks saving at once: each write succeeds and is kept, the file is always one writer's whole
// version, and no draft stays behind; the lock's file stays for the next.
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
    const std::optional section = settings.Read("Escritorio" + std::to_string(writer));
    EXPECT_EQ(section.value_or(INIClass::Section{}).size(), kWrites) << writer;
  }
  EXPECT_THAT(Names(), testing::UnorderedElementsAre("QVCO2.INI", "QVCO2.INI.lock"));
}

// Another writer's lock is waited for, and its draft is left alone; a draft that nobody holds is
// what a writer ended half-way left behind, and goes.
TEST_F(Settings, AWriterWaitsForALiveWriterAndClearsAwayOnlyWhatNobodyHolds) {
  using namespace std::chrono_literals;
  Lay("[EMP]\n");
  std::optional<HeldLock> held = HeldLock::Take(lock, 0ms);
  ASSERT_TRUE(held);
  const std::optional<HeldDraft> live = HeldDraft::Make(file);
  ASSERT_TRUE(live);
  const std::filesystem::path left_over = std::filesystem::path{file} += ".17.tmp";
  std::ofstream{left_over} << "a medias";

  std::jthread release{[&] {
    std::this_thread::sleep_for(300ms);
    held.reset();
  }};
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(settings.Write("EMP", "A", "1"));
  EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
  EXPECT_TRUE(std::filesystem::exists(live->path()));
  EXPECT_FALSE(std::filesystem::exists(left_over));
  EXPECT_EQ(Content(), "[EMP]\nA=1\n");
}

// Earlier writers locked with a folder, which one that died left behind.
TEST_F(Settings, AnEmptyLockFolderIsTakenOverAndAnyOtherKeepsTheSaveOff) {
  ASSERT_TRUE(std::filesystem::create_directory(lock));
  EXPECT_TRUE(settings.Write("EMP", "A", "1"));
  EXPECT_TRUE(std::filesystem::is_regular_file(lock));

  std::filesystem::remove(lock);
  std::filesystem::create_directories(lock / "algo");
  EXPECT_FALSE(settings.Write("EMP", "B", "2"));
  EXPECT_EQ(Content(), "[EMP]\nA=1\n");
}

#ifndef _WIN32
// A writer killed between making its draft and replacing the file: the system lets go of what it
// held, so the next save waits for nothing and clears the draft away.
TEST_F(Settings, AWriterKilledMidSaveHoldsOffNoOne) {
  using namespace std::chrono_literals;
  Lay("[EMP]\n");
  std::array<int, 2> ready{};
  ASSERT_EQ(pipe(ready.data()), 0);
  struct Child {
    ~Child() {
      if (pid <= 0) return;
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    pid_t pid;
  } child{fork()};
  ASSERT_NE(child.pid, -1);
  if (child.pid == 0) {
    const std::optional<HeldLock> held = HeldLock::Take(lock, 0ms);
    const std::optional<HeldDraft> draft = HeldDraft::Make(file);
    const char holds = held && draft ? 'y' : 'n';
    if (write(ready[1], &holds, 1) == 1) {
      for (;;) pause();
    }
    _exit(1);
  }
  char holds = 0;
  ASSERT_EQ(read(ready[0], &holds, 1), 1);
  ASSERT_EQ(holds, 'y');
  ASSERT_EQ(Names().size(), 3U);

  // While it lives, the wait for it is bounded.
  auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(HeldLock::Take(lock, 200ms));
  EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);

  ASSERT_EQ(kill(child.pid, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
  child.pid = 0;  // Reaped, its number may soon be another process's.
  ASSERT_TRUE(WIFSIGNALED(status));
  started = std::chrono::steady_clock::now();
  EXPECT_TRUE(settings.Write("EMP", "A", "1"));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  EXPECT_THAT(Names(), testing::UnorderedElementsAre("QVCO2.INI", "QVCO2.INI.lock"));
  EXPECT_EQ(Content(), "[EMP]\nA=1\n");
}
#endif

}  // namespace
}  // namespace nomina
