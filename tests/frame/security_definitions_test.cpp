// Security definitions are stored under the names of screens, controls and fields, and audit
// records hold byte copies of their table's record. What the running screens hand their security
// dialog is held here against a table checked in beside this file, so that a control added, moved
// or renamed, or a field grown or moved within a record, fails here instead of silently pointing
// old definitions, or old audit images, elsewhere.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "frame/screen.h"
#include "host/menus.h"
#include "platform/values/text.h"
#include "support/user.h"

namespace nomina {
namespace {

// A screen's lines, or those of a table's record; each line with its number in the file.
struct Block {
  Texts lines;
  std::vector<int> line_numbers;
};
using Blocks = std::map<std::string, Block>;

constexpr std::string_view kRecord = "record ";

// A screen's name, or "record TMT".
std::string BlockName(const std::string& line) {
  const std::size_t end = line.find(' ', line.starts_with(kRecord) ? kRecord.size() : 0);
  return line.substr(0, end);
}

std::string TypeName(FieldType type) {
  switch (type) {
    case FieldType::Text: return "text";
    case FieldType::Real: return "real";
    case FieldType::Long: return "long";
    case FieldType::Short: return "short";
    case FieldType::Byte: return "byte";
    case FieldType::Date: return "date";
    case FieldType::Identity: return "identity";
    case FieldType::Binary: return "binary";
  }
  return "unknown";
}

// Its size, and where each field's bytes lie in its image.
Texts RecordLines(const std::string& name) {
  const Table* table = Table::Named(name);
  if (table == nullptr) return {std::string{kRecord} + name + " unknown"};
  Texts lines{std::string{kRecord} + name + " " + std::to_string(table->size())};
  for (const Field& field : table->fields()) {
    lines.push_back("  " + field.name() + " " + std::to_string(field.offset()) + " " +
                    TypeName(field.type()) + " " + std::to_string(field.width()));
  }
  return lines;
}

Blocks ReadTable() {
  std::ifstream file{SECURITY_DEFINITIONS_FILE};
  Blocks blocks;
  Block* block = nullptr;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    if (!line.starts_with(' ')) {
      block = &blocks[BlockName(line)];
    }
    if (block == nullptr) throw std::logic_error{"A line before the first screen"};
    block->lines.push_back(line);
    block->line_numbers.push_back(number);
  }
  return blocks;
}

class SecurityDefinitions : public ScreenTest {
 protected:
  SecurityDefinitions() { AddSampleCompany(); }

  // Opens each exported screen as the program would, and takes what its security dialog would get.
  // A screen that doesn't open has no block.
  Blocks Program() {
    Blocks blocks;
    std::vector<std::string> tables;
    for (const QVCO2::ExportedScreen& screen : QVCO2::ExportedScreens()) {
      user.Open([&] { Open(screen); });
      // Takes the first row of whatever is asked for on the screen's behalf.
      for (int asked = 0; asked < 8 && !user.done() && !SameText(user.window().name, screen.name);
           ++asked) {
        user.Hit(KeyCode::Enter);
      }
      if (user.done()) continue;
      const auto& opened = dynamic_cast<const Screen&>(user.window());
      Texts& lines = blocks[std::string{screen.name}].lines;
      lines.push_back(std::string{screen.name} + " " + opened.name);
      for (const std::string& control : opened.secured_controls()) {
        lines.push_back("  control " + control);
      }
      for (const auto& [field, table] : opened.secured_fields) {
        lines.push_back("  field " + field + " " + table);
      }
      for (const std::string& table : opened.secured_tables) {
        lines.push_back("  table " + table);
        if (std::ranges::count(tables, table) == 0) tables.push_back(table);
      }
    }
    for (const std::string& name : tables) {
      blocks[std::string{kRecord} + name].lines = RecordLines(name);
    }
    return blocks;
  }
};

TEST_F(SecurityDefinitions, AreWhereTheStoredOnesPoint) {
  const Blocks table = ReadTable();
  const Blocks program = Program();
  for (const auto& [name, block] : program) {
    const auto expected = table.find(name);
    if (expected == table.end()) {
      ADD_FAILURE_AT(SECURITY_DEFINITIONS_FILE, 1)
          << name << " is missing:\n"
          << Join(block.lines, "\n");
      continue;
    }
    const Texts& lines = expected->second.lines;
    const auto [in_table, in_program] = std::ranges::mismatch(lines, block.lines);
    if (in_table == lines.end() && in_program == block.lines.end()) continue;
    const auto index = static_cast<std::size_t>(in_table - lines.begin());
    const std::vector<int>& numbers = expected->second.line_numbers;
    ADD_FAILURE_AT(
        SECURITY_DEFINITIONS_FILE, index < numbers.size() ? numbers[index] : numbers.back() + 1)
        << name << ": the table has «" << (in_table == lines.end() ? "" : *in_table)
        << "», the program «" << (in_program == block.lines.end() ? "" : *in_program)
        << "». The program's lines:\n"
        << Join(block.lines, "\n");
  }
  for (const auto& [name, block] : table) {
    if (!program.contains(name)) {
      ADD_FAILURE_AT(SECURITY_DEFINITIONS_FILE, block.line_numbers.front())
          << name
          << (name.starts_with(kRecord) ? " is offered by no screen's dialog"
                                        : " did not open, or is no longer exported");
    }
  }
}

std::set<std::string> TablesIn(const Blocks& blocks) {
  std::set<std::string> tables;
  for (const auto& [name, block] : blocks) {
    for (const std::string& line : block.lines) {
      if (line.starts_with("  table ")) tables.insert(line.substr(line.rfind(' ') + 1));
    }
  }
  return tables;
}

// A barred table's forms don't open, so their dialogs can't free it.
TEST_F(SecurityDefinitions, EveryTableCanBeFreedFromAScreenThatOpensWhileItIsBarred) {
  const std::set<std::string> tables = TablesIn(Program());
  Query("UPDATE SFL SET SFLSEGT = '1'");
  EXPECT_EQ(TablesIn(Program()), tables);
}

}  // namespace
}  // namespace nomina
