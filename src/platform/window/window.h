#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/window/control.h"
#include "platform/window/event.h"

namespace nomina {

// A control's name, in any case. A field stands for the control that is named after it.
struct ControlName {
  ControlName(const char* name) : text{name} {}
  ControlName(std::string name) : text{std::move(name)} {}
  template <class Field>
  requires requires(const Field& field) { field.label(); }
  ControlName(const Field& field) : text{"?" + field.label()} {}

  std::string text;
};

// A caption as it is read: "&" marks a letter, "&&" stands for itself.
std::string WithoutMarks(std::string_view caption);

// The controls of one window, their state and the focus. Asking for a control that the window
// lacks throws std::logic_error.
class Window {
 public:
  Window(std::string title, Control root);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // Never used twice in a process.
  std::uint64_t serial() const { return serial_; }
  const Control& root() const { return root_; }
  // In window order; a control's id is its place here.
  const std::vector<Control*>& controls() const { return controls_; }

  bool Has(const ControlName& control) const;
  Control& operator[](const ControlName& control);
  const Control& operator[](const ControlName& control) const;

  // Each of these takes the control's prompt and companions along.
  void Show(const std::vector<ControlName>& names, bool shown = true);
  void Hide(const std::vector<ControlName>& names) { Show(names, false); }
  void Enable(const std::vector<ControlName>& names, bool enabled = true);
  void Require(const std::vector<ControlName>& names, bool required = true);
  // A label named "<name>:Prompt" takes the text, where the control has one.
  void SetPrompt(const ControlName& control, std::string prompt);

  // Neither it nor anything around it is hidden; it may be on a tab that is behind.
  static bool Visible(const Control& control);
  static bool Enabled(const Control& control);
  static bool Usable(const Control& control) {
    return Visible(control) && Enabled(control) && !control.read_only;
  }
  // Visible, and not on a tab that is behind.
  static bool InFront(const Control& control);

  // What assistive technology calls each control, by id. Where two controls would answer to one
  // name, each says as well the list that it acts on, or the group or tab that it stands in.
  std::vector<std::string> SpokenNames() const;

  // Null when nothing can take the focus.
  Control* focus() const { return focus_; }
  // Brings the control's tab forward.
  void Focus(Control& control);
  void Focus(const ControlName& control) { Focus((*this)[control]); }
  // To the next or previous control that the user can work, in window order, past the buttons
  // beside entries.
  void MoveFocus(int step);

  std::string name;  // The screen's security name, if it is one.
  std::string title;
  std::string status;          // Shown while the control with the focus has no status text.
  std::string action;          // What the window is doing, at the end of the status bar.
  std::string notice;          // What the user must mend; it takes the place of the status text.
  std::string default_button;  // Pressed by Enter.
  bool wants_idle = false;

 protected:
  // Shows the window and gives up the turn until the user does something.
  Event Await();
  // Shows the window behind one that is about to wait in its place.
  void Present();
  void Withdraw();

 private:
  void Index(Control& control);
  void Settle();

  std::uint64_t serial_;
  Control root_;
  std::vector<Control*> controls_;
  std::map<std::string, Control*> by_name_;
  Control* focus_ = nullptr;
  bool presented_ = false;
};

}  // namespace nomina
