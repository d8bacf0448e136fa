// check_includes ROOT FOLDER... -- FILE...
//
// Fails when one of the files includes a header under ROOT from a folder that is not among the
// FOLDERs, which are relative to ROOT. An include is read as the preprocessor reads it: in lines
// joined where one ends in a backslash, with comments taken for a space, wherever a line's first
// token is # (or %:) and its next include, include_next or import. A quoted header is looked for
// beside the file and then under ROOT, an angled one under ROOT, so "../frame/browse.h" is found
// where the compiler finds it; one that is in neither is the system's or a library's. A header
// named by a macro can't be read without the macros, and is refused. An include in a group that an
// #if leaves out is checked all the same.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Directive {
  std::size_t line;  // Where its # is, counted from 1.
  std::string text;  // What follows the #, a comment in it taken for a space.
};

bool IsIdentifierLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

// Where the token that ends at `end` begins: a number or a word, with the digit separators of a
// number.
std::size_t TokenStart(const std::string& text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && (IsIdentifierLetter(text[start - 1]) || text[start - 1] == '\'' ||
                       text[start - 1] == '.')) {
    --start;
  }
  return start;
}

class Reader {
 public:
  explicit Reader(const std::string& source) {
    // Lines that end in a backslash go on in the next, before anything else is read.
    std::size_t line = 1;
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (source[i] == '\\') {
        std::size_t next = i + 1;
        if (next < source.size() && source[next] == '\r') ++next;
        if (next < source.size() && source[next] == '\n') {
          ++line;
          i = next;
          continue;
        }
      }
      if (source[i] == '\n') ++line;
      text_ += source[i];
      lines_.push_back(line);
    }
    if (text_.starts_with("\xEF\xBB\xBF")) text_[0] = text_[1] = text_[2] = ' ';
  }

  std::vector<Directive> Directives() {
    while (at_ < text_.size()) Step();
    if (directive_) directives_.push_back(*std::exchange(directive_, std::nullopt));
    return directives_;
  }

 private:
  bool At(std::string_view what) const {
    return std::string_view{text_}.substr(at_).starts_with(what);
  }

  // Moves past what ends with `end`, or to the end of the text.
  void SkipPast(std::string_view end) {
    const std::size_t found = text_.find(end, at_);
    at_ = found == std::string::npos ? text_.size() : found + end.size();
  }

  // Moves past a literal that began with `quote`, which ends on its line.
  void SkipLiteral(char quote) {
    for (++at_; at_ < text_.size() && text_[at_] != '\n'; ++at_) {
      if (text_[at_] == '\\') {
        ++at_;
      } else if (text_[at_] == quote) {
        ++at_;
        return;
      }
    }
  }

  // Whether the directive so far is an include's name, which a header's name follows.
  bool HeaderComes() const {
    std::string_view text = directive_->text;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
      text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
      text.remove_suffix(1);
    }
    return text == "include" || text == "include_next" || text == "import";
  }

  void Step() {
    const char letter = text_[at_];
    if (directive_ && (letter == '"' || letter == '<') && HeaderComes()) {
      // A header's name is taken whole, whatever it holds, up to its end or the line's.
      const std::size_t begin = at_;
      const std::size_t end = text_.find_first_of(letter == '"' ? "\"\n" : ">\n", at_ + 1);
      at_ = end == std::string::npos || text_[end] == '\n' ? std::min(end, text_.size()) : end + 1;
      directive_->text.append(text_, begin, at_ - begin);
      return;
    }
    if (At("/*") || At("//")) {
      if (At("/*")) {
        at_ += 2;
        SkipPast("*/");
      } else {
        at_ = std::min(text_.find('\n', at_), text_.size());
      }
      if (directive_) directive_->text += ' ';
      return;
    }
    if (letter == '\n') {
      if (directive_) directives_.push_back(*std::exchange(directive_, std::nullopt));
      line_start_ = true;
      ++at_;
      return;
    }
    if (!directive_) {
      if (std::isspace(static_cast<unsigned char>(letter)) != 0) {
        ++at_;
        return;
      }
      if (line_start_ && (letter == '#' || At("%:"))) {
        directive_ = Directive{lines_[at_], {}};
        at_ += letter == '#' ? 1 : 2;
        line_start_ = false;
        return;
      }
      line_start_ = false;
    }
    const std::size_t begin = at_;
    SkipToken();
    if (directive_) directive_->text.append(text_, begin, at_ - begin);
  }

  // Moves past a letter, or a literal whole, so that nothing in it is taken for a comment or a
  // line, in a directive too.
  void SkipToken() {
    const char letter = text_[at_];
    if (letter == '"') {
      const std::string prefix = text_.substr(TokenStart(text_, at_), at_ - TokenStart(text_, at_));
      const bool raw =
          prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
      if (!raw) return SkipLiteral('"');
      const std::size_t open = text_.find('(', at_);
      if (open == std::string::npos) {
        at_ = text_.size();
        return;
      }
      const std::string end = ")" + text_.substr(at_ + 1, open - at_ - 1) + "\"";
      at_ = open + 1;
      return SkipPast(end);
    }
    if (letter == '\'') {
      const std::size_t start = TokenStart(text_, at_);
      const bool in_number =
          start < at_ && std::isdigit(static_cast<unsigned char>(text_[start])) != 0;
      if (in_number) {
        ++at_;  // A digit separator, as in 1'000.
        return;
      }
      return SkipLiteral('\'');
    }
    ++at_;
  }

  std::string text_;
  std::vector<std::size_t> lines_;  // Of each letter of text_.
  std::size_t at_ = 0;
  bool line_start_ = true;  // Nothing but blanks and comments so far on the line.
  std::optional<Directive> directive_;
  std::vector<Directive> directives_;
};

struct Include {
  bool quoted;
  std::string header;
};

// The header of an include directive; nothing for another directive, and an empty header for one
// whose header the check can't read.
std::optional<Include> IncludeOf(std::string_view directive) {
  const auto blank = [](char letter) { return std::isspace(static_cast<unsigned char>(letter)); };
  while (!directive.empty() && blank(directive.front())) directive.remove_prefix(1);
  std::size_t word = 0;
  while (word < directive.size() && IsIdentifierLetter(directive[word])) ++word;
  const std::string_view name = directive.substr(0, word);
  if (name != "include" && name != "include_next" && name != "import") return std::nullopt;
  directive.remove_prefix(word);
  while (!directive.empty() && blank(directive.front())) directive.remove_prefix(1);
  if (directive.empty() || (directive.front() != '"' && directive.front() != '<')) {
    return Include{};
  }
  const std::size_t end = directive.find(directive.front() == '"' ? '"' : '>', 1);
  if (end == std::string_view::npos) return Include{};
  return Include{directive.front() == '"', std::string{directive.substr(1, end - 1)}};
}

// The folder under `root` of the file that the include reaches, "" for one outside it, or nothing
// for a header of the system or of a library.
std::optional<std::string> FolderOf(const Include& include, const fs::path& file,
                                    const fs::path& root) {
  std::vector<fs::path> places;
  if (include.quoted) places.push_back(file.parent_path() / include.header);
  places.push_back(root / include.header);
  for (const fs::path& place : places) {
    std::error_code error;
    if (!fs::is_regular_file(place, error)) continue;
    const fs::path under =
        fs::weakly_canonical(place).lexically_relative(fs::weakly_canonical(root));
    if (under.empty() || *under.begin() == "..") return "";
    return under.parent_path().generic_string();
  }
  return std::nullopt;
}

}  // namespace

int main(int count, char** arguments) {
  const std::vector<std::string> words(arguments + 1, arguments + count);
  const auto files_begin = std::find(words.begin(), words.end(), "--");
  if (words.empty() || files_begin == words.end()) {
    std::cerr << "check_includes ROOT FOLDER... -- FILE...\n";
    return 2;
  }
  const fs::path root = words.front();
  const std::vector<std::string> reachable(words.begin() + 1, files_begin);
  bool passed = true;
  for (auto each = std::next(files_begin); each != words.end(); ++each) {
    const fs::path file = *each;
    std::ifstream stream{file, std::ios::binary};
    const std::string source{std::istreambuf_iterator<char>{stream}, {}};
    if (!stream || stream.bad()) {
      std::cerr << file.string() << ": can't be read\n";
      passed = false;
      continue;
    }
    for (const Directive& directive : Reader{source}.Directives()) {
      const std::optional<Include> include = IncludeOf(directive.text);
      if (!include) continue;
      const std::string where = file.string() + ":" + std::to_string(directive.line) + ": #";
      if (include->header.empty()) {
        std::cerr << where << directive.text
                  << " names its header by a macro, which can't be checked\n";
        passed = false;
        continue;
      }
      const std::optional<std::string> folder = FolderOf(*include, file, root);
      if (folder && std::find(reachable.begin(), reachable.end(), *folder) == reachable.end()) {
        std::cerr << where << directive.text << " reaches outside the layers below it\n";
        passed = false;
      }
    }
  }
  return passed ? 0 : 1;
}
