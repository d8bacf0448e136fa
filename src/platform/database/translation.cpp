#include "platform/database/translation.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/values/text.h"

namespace nomina {
namespace {

// Leaves `text` in the place of the tokens, without moving those behind them.
void Overwrite(std::vector<Token>& tokens, std::size_t begin, std::size_t end, std::string text) {
  tokens[begin] = {Token::Kind::Symbol, std::move(text), true};
  for (std::size_t i = begin + 1; i < end; ++i) tokens[i] = {Token::Kind::Symbol};
}

}  // namespace

void ReplaceDatabaseReferences(
    std::vector<Token>& tokens,
    const std::function<std::string(const std::string& database, const Token& table)>& reference) {
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    if (tokens[i].Is("..")) {
      Overwrite(tokens, i - 1, i + 2, reference(tokens[i - 1].Name(), tokens[i + 1]));
    }
  }
}

namespace {

// Ñ is a letter of its own, after every N.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kFoldedLetters{{
    {"á", "A"},
    {"é", "E"},
    {"í", "I"},
    {"ó", "O"},
    {"ú", "U"},
    {"ü", "U"},
    {"ñ", "N~"},
    {"Á", "A"},
    {"É", "E"},
    {"Í", "I"},
    {"Ó", "O"},
    {"Ú", "U"},
    {"Ü", "U"},
    {"Ñ", "N~"},
}};

}  // namespace

// Upper case, and the accented letters folded by nested replace() calls, as the server's
// accent-blind collation compares them. The text must stay as it is: the indexes hold it.
std::string SpanishSortKey(std::string_view operand) {
  std::string key;
  for (std::size_t i = 0; i < kFoldedLetters.size(); ++i) key += "replace(";
  key.append("upper(rtrim(coalesce(").append(operand).append(",'')))");
  for (const auto& [letter, folded] : kFoldedLetters) {
    key.append(",'").append(letter).append("','").append(folded).append("')");
  }
  return key;
}

namespace {

std::string SqliteFolded(std::string text, bool keep_enye) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  for (const auto& [letter, folded] : kFoldedLetters) {
    text = Replace(text, letter, keep_enye && folded == "N~" ? "Ñ" : folded);
  }
  return text;
}

}  // namespace

std::string SqliteSpanishSortKeyOf(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return SqliteFolded(std::move(text), false);
}

std::string SqlitePatternKeyOf(std::string text) { return SqliteFolded(std::move(text), true); }

}  // namespace nomina
