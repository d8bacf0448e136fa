#include "platform/values/held.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <ostream>

#include "support/ordinary_user.h"
#include "support/test_database.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;

struct Status {
  mode_t mode;
  gid_t group;
  bool operator==(const Status&) const = default;
  friend void PrintTo(const Status& status, std::ostream* out) {
    *out << std::oct << status.mode << std::dec << " of group " << status.group;
  }
};

Status StatusOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
  return {status.st_mode & 0777, status.st_gid};
}

// A group that this user may give a file, other than their own. Root may give any.
std::optional<gid_t> AnotherGroup() {
  if (geteuid() == 0) return 4242;
  std::vector<gid_t> groups(static_cast<std::size_t>(getgroups(0, nullptr)));
  getgroups(static_cast<int>(groups.size()), groups.data());
  for (const gid_t group : groups) {
    if (group != getegid()) return group;
  }
  return std::nullopt;
}

// A draft is as private as what it replaces from the moment it is made, before anything is in it,
// and so are the rows that a writer keeps aside in a draft of its draft. A group that the writer
// may not give it gets no more than anyone else.
TEST(HeldDraft, IsMadeWithTheModeAndGroupOfTheFileItReplaces) {
  const mode_t umask_was = umask(022);
  const std::optional<gid_t> other = AnotherGroup();
  const gid_t mine = getegid();
  struct Case {
    const char* name;
    std::optional<mode_t> mode;  // None: there is no file yet.
    bool other_group;
    bool group_given;
    Status expected;
  };
  const Case cases[] = {
      {"private", 0600, false, true, {0600, mine}},
      {"shared with a group", 0640, true, true, {0640, other.value_or(0)}},
      {"shared with a group, and the writer's own", 0660, false, true, {0660, mine}},
      {"shared with a group that the writer may not give", 0640, true, false, {0600, mine}},
      {"everyone's, and a group's", 0664, true, false, {0644, mine}},
      {"new", std::nullopt, false, true, {0644, mine}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.other_group && !other) continue;           // A user of one group can't try it.
    if (!each.group_given && geteuid() != 0) continue;  // Nor give away a group that isn't theirs.
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "lista.rtf";
    if (each.mode) {
      std::ofstream{file} << "anterior";
      ASSERT_EQ(chmod(file.c_str(), *each.mode), 0);
      if (each.other_group) {
        ASSERT_EQ(chown(file.c_str(), static_cast<uid_t>(-1), *other), 0);
      }
    }
    std::optional<AsAnOrdinaryUser> ordinary;
    if (!each.group_given) ordinary.emplace();
    const std::optional<HeldDraft> draft = HeldDraft::Make(file);
    ASSERT_TRUE(draft);
    EXPECT_EQ(fs::file_size(draft->path()), 0U);
    EXPECT_EQ(StatusOf(draft->path()), each.expected);
    const std::optional<HeldDraft> spool = HeldDraft::Make(draft->path());
    ASSERT_TRUE(spool);
    EXPECT_EQ(StatusOf(spool->path()), each.expected);
  }
  umask(umask_was);
}

}  // namespace
}  // namespace nomina
