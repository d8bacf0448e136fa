// What a window holds, as plain data. A screen changes it; the desktop only draws it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nomina {

enum class ControlKind {
  // Those that arrange their children.
  Stack,  // One under another, prompts aligned.
  Line,   // Side by side.
  Group,  // A stack in a titled frame.
  Sheet,  // Tabs; a child that is no tab is shown under whichever is in front.
  Tab,
  Stretch,  // Takes up what is left of a line.
  // Those that show something. Their children are their companions, such as a look-up button: they
  // follow on the same line, and are hidden and disabled with them.
  Label,
  Display,
  Image,
  Entry,
  Spin,
  TextBox,
  CheckBox,
  Option,
  DropList,
  Calendar,
  Button,
  List,
};

enum class Icon {
  None,
  Accept,
  Cancel,
  Exit,
  Help,
  Insert,
  Change,
  Delete,
  Copy,
  Export,
  Search,
  Person,
  Information,
  Question,
  Exclamation,
  Stop,
};

enum class SortMark { None, Ascending, Descending };

struct ListColumn {
  bool operator==(const ListColumn&) const = default;

  std::string heading;
  std::string group;  // A heading over this column and its neighbours of the same group.
  bool numeric = false;
  std::size_t width = 0;  // In characters, the most that it is meant to show.
  SortMark mark = SortMark::None;
};

// The one page that a list shows.
struct ListPage {
  bool operator==(const ListPage&) const = default;

  std::vector<ListColumn> columns;
  std::vector<std::vector<std::string>> rows;
  int highlight = -1;
  bool more_above = false;
  bool more_below = false;
  // Where the page stands among all the rows, while that is known; -1 while they are not counted.
  int rows_above = -1;
  int row_count = -1;
  bool sortable = false;
  std::vector<int> menu;  // The buttons that its context menu offers.
};

struct Control {
  bool is_container() const { return kind <= ControlKind::Tab; }
  bool is_typed() const { return kind >= ControlKind::Entry && kind <= ControlKind::TextBox; }
  bool is_input() const { return kind >= ControlKind::Entry && kind <= ControlKind::Calendar; }
  // A button beside an entry, such as a look-up's "..." or a date's calendar.
  bool is_companion() const {
    return kind == ControlKind::Button && parent != nullptr && !parent->is_container();
  }

  ControlKind kind = ControlKind::Stack;
  std::string name;  // "?TMT:MOTIVO"
  std::string prompt;
  // The caption, the content or the picture's file, according to the kind. In the caption of a
  // button or tab, "&" marks the letter that reaches it with Alt.
  std::string text;
  std::string tip;
  std::string status;
  // What assistive technology calls it, where the prompt doesn't say: a list, an unprompted input.
  std::string accessible_name;
  Icon icon = Icon::None;

  std::size_t width = 0;       // In characters; 0 is as wide as the text.
  std::size_t height = 0;      // The lines of a list or text box when the window opens.
  std::size_t max_length = 0;  // 0 is no limit.
  bool numeric = false;
  bool secret = false;  // What is typed is not shown, and can't be copied.

  std::vector<std::string> items;
  int choice = -1;  // The item or tab chosen; 1 or 0 for a check box.
  ListPage page;

  bool hidden = false;
  bool disabled = false;
  bool hidden_by_security = false;  // No rule of the screen undoes these two.
  bool disabled_by_security = false;
  bool read_only = false;
  bool required = false;
  bool edited = false;        // `text` is the user's typing, not yet taken.
  bool keeps_prompt = false;  // The prompt stays while a rule hides the control.
  // A hidden control keeps its place, so that nothing moves under the user's hand, unless it
  // collapses.
  bool collapses = false;
  bool shares_place = false;  // With the control above it, which is never shown at the same time.
  bool is_sentence = false;   // A line whose first prompt is not aligned with the others.

  std::vector<Control> children;
  // Set by the window.
  int id = -1;
  Control* parent = nullptr;
};

}  // namespace nomina
