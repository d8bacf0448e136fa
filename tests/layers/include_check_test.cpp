// The build's layer check reads an include in whichever form the preprocessor takes, so that no
// form lets a layer reach one above it, and takes nothing else for one.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "support/test_database.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;

class LayerCheck : public testing::Test {
 protected:
  LayerCheck() {
    for (const char* header : {"frame/browse.h", "platform/values/text.h"}) {
      fs::create_directories((root / header).parent_path());
      std::ofstream{root / header} << "#pragma once\n";
    }
  }

  // Whether a file of platform/values that holds `source` passes, its layer using no other.
  bool Passes(const std::string& source) const {
    const fs::path file = root / "platform/values/file.cpp";
    std::ofstream{file, std::ios::binary} << source;
    const std::string command =
        std::string{CHECK_INCLUDES} + " \"" + root.string() + "\" platform/values -- \"" +
        file.string() + "\" > \"" + (folder.path() / "said").string() + "\" 2>&1";
    return std::system(command.c_str()) == 0;
  }

  TemporaryFolder folder;
  const fs::path root = folder.path() / "src";
};

TEST_F(LayerCheck, RefusesAHeaderOfAnotherLayerInEveryForm) {
  for (const std::string source : {
           "#include \"frame/browse.h\"\n",
           "#include <frame/browse.h>\n",
           "#  include \"frame/browse.h\"\n",
           "  #\tinclude<frame/browse.h>\n",
           "#include \"../../frame/browse.h\"\n",
           "#include \"../values/../../frame/browse.h\"\n",
           "/* a comment\n   of two lines */ # /**/ include /* and\n */ \"frame/browse.h\" // "
           "why\n",
           "#inc\\\nlude \"frame/\\\r\nbrowse.h\"\n",
           "%:include \"frame/browse.h\"\n",
           "#include_next <frame/browse.h>\n",
           "#import \"frame/browse.h\"\n",
           // After a digit separator, a slash and a star in a text, and a quote in a letter.
           "int a = 1'000;\n#include \"frame/browse.h\"\n",
           "const char* glob = \"a/*\";\n#include \"frame/browse.h\"\n",
           "char quote = '\"';\n#include \"frame/browse.h\"\n",
           "#define GLOB \"a/*\"\n#include \"frame/browse.h\"\n",
           "auto text = R\"x(\n)\" )x\";\n#include \"frame/browse.h\"\n",
           // A header that a macro names can't be checked, even a right one.
           "#define HEADER \"platform/values/text.h\"\n#include HEADER\n",
       }) {
    EXPECT_FALSE(Passes(source)) << source;
  }
}

TEST_F(LayerCheck, PassesItsOwnLayerTheSystemsHeadersAndWhatIsNoInclude) {
  for (const std::string source : {
           "#include \"platform/values/text.h\"\n",
           "#include \"text.h\"\n",
           "#include <vector>\n#include <QtCore/QString>\n#include \"sqlite3.h\"\n",
           "// #include \"frame/browse.h\"\n",
           "/*\n#include \"frame/browse.h\"\n*/\n",
           "auto text = R\"(\n#include \"frame/browse.h\"\n)\";\n",
           "auto text = \"#include \\\"frame/browse.h\\\"\";\n",
           "#if __has_include(<frame/browse.h>)\n#endif\n",
           "#pragma once\n#define X <frame/browse.h>\n",
       }) {
    EXPECT_TRUE(Passes(source)) << source;
  }
}

}  // namespace
}  // namespace nomina
