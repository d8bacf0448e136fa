#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nomina {

struct FileMask {
  std::string description;  // "Excel"
  std::string pattern;      // "*.xls"
};

struct FileChoice {
  std::string title;
  std::string start;  // The file or folder proposed.
  std::vector<FileMask> masks;
  bool must_exist = false;
};

// What a screen asks of the desktop besides its windows.
class Desktop {
 public:
  // Why a file could not be opened, by the numbers of the Windows shell.
  static constexpr int kFileNotFound = 2;
  static constexpr int kNoAssociation = 31;
  static constexpr int kOpened = 33;

  virtual ~Desktop() = default;

  virtual void SetClipboard(const std::string& text) = 0;
  // With the program that the desktop associates with its type; never through a shell.
  virtual int OpenFile(const std::string& path) = 0;
  // Nothing when the user cancels. It doesn't ask about overwriting.
  virtual std::optional<std::string> ChooseFile(const FileChoice& choice) = 0;
  // Ends every screen, and the program, as soon as the caller has come to rest.
  virtual void EndProgram() = 0;
};

// For screens: each runs on the desktop's thread while the screen waits.
void OnDesktop(const std::function<void(Desktop&)>& errand);
void SetClipboard(const std::string& text);

}  // namespace nomina
