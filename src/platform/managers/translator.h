#pragma once

#include <map>
#include <string>

#include "platform/window/window.h"

namespace nomina {

// Replaces window texts by others, for a main program whose users word things differently.
class TranslatorClass {
 public:
  void AddTranslation(std::string text, std::string replacement);
  void TranslateWindow(Window& window) const;

 private:
  std::map<std::string, std::string> replacements_;
};

}  // namespace nomina
