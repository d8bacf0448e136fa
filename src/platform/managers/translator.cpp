/*
 * Swaps the texts of a window for their replacements, in place: its title, its controls' texts and
 * items, and the headings of their lists. Texts without a replacement stay.
 */
#include "platform/managers/translator.h"

namespace nomina {

void TranslatorClass::AddTranslation(std::string text, std::string replacement) {
  // A second replacement for the same text takes the place of the first.
  replacements_[std::move(text)] = std::move(replacement);
}

void TranslatorClass::TranslateWindow(Window& window) const {
  const auto translate = [&](std::string& text) {
    if (const auto known = replacements_.find(text); known != replacements_.end()) {
      text = known->second;
    }
  };
  translate(window.title);
  for (Control* control : window.controls()) {
    for (std::string* text : {&control->prompt, &control->text, &control->tip, &control->status}) {
      translate(*text);
    }
    for (std::string& item : control->items) translate(item);
    for (ListColumn& column : control->page.columns) translate(column.heading);
  }
}

}  // namespace nomina
