#pragma once

#include <string>

namespace nomina {

enum class KeyCode {
  None,
  Tab,
  BackTab,
  NextTab,
  PreviousTab,
  Enter,
  Escape,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Delete,
  F6,
  ShiftF6,
  F7,
  F4,             // Presses the button beside the entry, as it opens a drop list; so does Alt+Down.
  History = 734,  // Ctrl and the quote key.
  AltF11 = 1146,
  AltF12 = 1147,
};

// The whole way down a list, for a jump of its scroll bar.
inline constexpr int kWholeWay = 1'000'000;

// One thing that the user did.
struct Event {
  enum class Kind {
    // These three go to the control that has the focus.
    Key,
    Character,  // `text`, typed where there is no text to edit.
    Mnemonic,   // Alt and `text`.

    Edited,  // The control now holds `text`.
    Focused,
    Pressed,
    Chosen,  // Item or tab `number`.

    RowClicked,  // Row `number` of the page, in `column`.
    RowDoubleClicked,
    HeaderClicked,
    Scrolled,  // By `number` rows.
    Jumped,    // To `number` parts in kWholeWay of the way down the rows.
    Resized,   // The list has room for `number` rows.

    Close,
    Idle,  // The user did nothing, and the window has work to go on with.
  };

  bool Is(KeyCode code) const { return kind == Kind::Key && key == code; }

  Kind kind = Kind::Idle;
  int control = -1;
  KeyCode key = KeyCode::None;
  std::string text;
  int number = 0;
  int column = 0;
  bool with_shift = false;
  bool with_control = false;
};

}  // namespace nomina
