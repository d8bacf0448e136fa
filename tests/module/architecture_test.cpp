// The map of the code points each way of writing a screen at a file that writes it so.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace nomina {
namespace {

namespace fs = std::filesystem;

std::string ContentOf(const fs::path& file) {
  std::ifstream stream{file};
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

// Each row of the table is "| for | `what`, `what` | `file` |". The names in what is written are
// its members (".range") and functions ("RunCopy"); words in capitals stand for the screen's own.
TEST(Architecture, EachWayOfWritingAScreenIsSeenInTheFileThatItPointsAt) {
  const fs::path root = PROJECT_SOURCE_DIR;
  const std::string map = ContentOf(root / "ARCHITECTURE.md");
  const std::regex row{R"(\n\| [^|]+ \| (`[^|]+`) \| `([a-z_]+/[a-z_]+\.cpp)` \|)"};
  const std::regex name{R"(\.[A-Za-z_]+|\b[A-Z][a-z]\w*)"};
  int rows = 0;
  for (auto each = std::sregex_iterator{map.begin(), map.end(), row};
       each != std::sregex_iterator{}; ++each, ++rows) {
    const std::string written = (*each)[1];
    const fs::path file = root / "src" / (*each)[2].str();
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::string source = ContentOf(file);
    for (auto found = std::sregex_iterator{written.begin(), written.end(), name};
         found != std::sregex_iterator{}; ++found) {
      EXPECT_THAT(source, testing::HasSubstr(found->str())) << file << " for " << written;
    }
  }
  EXPECT_GE(rows, 8);
}

}  // namespace
}  // namespace nomina
