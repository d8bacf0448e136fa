/*
 * Shows a list with a close button; GlobalRequest is consumed and reset before Ask, whose result
 * goes to GlobalResponse.
 */
#include "siblings/kd80/select_window.h"

#include <utility>

namespace nomina {

void RunSelectWindow(std::string title, ListDeclaration list, ErrorClass& errors) {
  WindowManager window{
      std::move(title),
      {List(std::move(list)), Buttons({Stretch(), CloseButton()})},
      errors,
      std::exchange(GlobalRequest, NoRequest)};
  GlobalResponse = window.Ask();
}

}  // namespace nomina
