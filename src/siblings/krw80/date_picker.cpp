/*
 * Asks for a date in a calendar window that opens on the given date, or on today when that is
 * blank, and gives the argument back unchanged unless the user accepts.
 */
#include "platform/managers/window_manager.h"
#include "siblings/krw80/krw80.h"

namespace nomina {

Date O_CALENDAR(Date date) {
  Item calendar = Item{ControlKind::Calendar}.Named("?Calendar");
  calendar.behaviour.picture = "@d6.";
  WindowManager window{
      "Calendario",
      {std::move(calendar),
       Buttons({Stretch(), OkButton([](WindowManager&) { return true; }), CancelButton()})},
      KRW80::library.errors()};
  window.Assign("?Calendar", date.blank() ? Date::Today() : date);
  return window.Ask() == RequestCompleted ? window.ValueOf("?Calendar").date() : date;
}

}  // namespace nomina
