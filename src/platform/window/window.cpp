#include "platform/window/window.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/values/text.h"
#include "platform/window/screen_thread.h"

namespace nomina {

std::string WithoutMarks(std::string_view caption) {
  std::string read;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    read += caption[i];
  }
  return read;
}

namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

int PlaceInSheet(const Control& tab) {
  return static_cast<int>(&tab - tab.parent->children.data());
}

bool IsShownTab(const Control& control) {
  return control.kind == ControlKind::Tab && Window::Visible(control);
}

bool TakesFocus(const Control& control) {
  if (!Window::InFront(control) || !Window::Enabled(control)) return false;
  switch (control.kind) {
    case ControlKind::Sheet: return std::ranges::count_if(control.children, IsShownTab) > 1;
    case ControlKind::Button:
    case ControlKind::List:
    case ControlKind::TextBox: return true;  // Even one that can't be changed must be scrolled.
    default: return control.is_input() && !control.read_only;
  }
}

// Its name before it is told apart from the others. A row of tabs is called by the tab in front.
std::string OwnName(const Control& control, const std::string& title) {
  if (!control.accessible_name.empty()) return control.accessible_name;
  if (control.is_companion()) return control.tip;
  switch (control.kind) {
    case ControlKind::List: return !control.status.empty() ? control.status : title;
    case ControlKind::Button: return WithoutMarks(control.text);
    case ControlKind::Sheet:
      return control.choice < 0
                 ? std::string{}
                 : WithoutMarks(control.children[static_cast<std::size_t>(control.choice)].text);
    default: return control.prompt;
  }
}

// A prompt without the colon and blanks that end it: "Concepto :" is "Concepto".
std::string_view WithoutColon(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.remove_suffix(1);
  return name;
}

// Names that a listener can't tell apart are one: "Descripción :" is "descripción".
std::string Heard(std::string_view name) {
  name = WithoutColon(name);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  return Upper(name);
}

bool IsNamed(const Control& control) {
  return control.is_input() || control.kind == ControlKind::Button ||
         control.kind == ControlKind::List || control.kind == ControlKind::Sheet;
}

void ListsIn(const Control& control, std::vector<const Control*>& lists) {
  if (control.kind == ControlKind::List) lists.push_back(&control);
  for (const Control& child : control.children) ListsIn(child, lists);
}

// What tells a control apart from another of its name: for the button beside an entry, the entry;
// for a row of tabs, that it is one, since the tab in front names what its page holds too; for
// anything else, the one list that stands with it, which its buttons and locator act on, or else
// the group or tab that it is in.
std::string Context(const Control& control, const std::vector<std::string>& names) {
  if (control.is_companion()) return names[static_cast<std::size_t>(control.parent->id)];
  if (control.kind == ControlKind::Sheet) return "pestañas";
  if (control.kind != ControlKind::List) {
    for (const Control* around = control.parent; around != nullptr; around = around->parent) {
      std::vector<const Control*> lists;
      ListsIn(*around, lists);
      if (lists.size() == 1) return names[static_cast<std::size_t>(lists.front()->id)];
      if (!lists.empty()) break;
    }
  }
  for (const Control* around = control.parent; around != nullptr; around = around->parent) {
    const bool titled = around->kind == ControlKind::Group || around->kind == ControlKind::Tab;
    if (titled && !around->text.empty()) return WithoutMarks(around->text);
  }
  return {};
}

// "Concepto :" and "del Seguro" make "Concepto, del Seguro".
std::string Joined(std::string_view name, std::string_view context) {
  return std::string{WithoutColon(name)} + ", " + std::string{WithoutColon(context)};
}

}  // namespace

Window::Window(std::string window_title, Control root)
    : title{std::move(window_title)}, serial_{NextSerial()}, root_{std::move(root)} {
  Index(root_);
}

Window::~Window() { Withdraw(); }

void Window::Index(Control& control) {
  control.id = static_cast<int>(controls_.size());
  controls_.push_back(&control);
  if (!control.name.empty()) {
    // A field may be displayed any number of times, but its name belongs to the entry.
    Control*& named = by_name_[Upper(control.name)];
    if (named == nullptr || named->kind == ControlKind::Display) {
      named = &control;
    } else if (control.kind != ControlKind::Display) {
      throw std::logic_error{"\"" + title + "\" has two controls named " + control.name};
    }
  }
  for (Control& child : control.children) {
    child.parent = &control;
    Index(child);
  }
}

bool Window::Has(const ControlName& control) const {
  return by_name_.contains(Upper(control.text));
}

const Control& Window::operator[](const ControlName& control) const {
  const auto named = by_name_.find(Upper(control.text));
  if (named == by_name_.end()) {
    throw std::logic_error{"\"" + title + "\" has no control named " + control.text};
  }
  return *named->second;
}

Control& Window::operator[](const ControlName& control) {
  return *controls_[static_cast<std::size_t>(std::as_const(*this)[control].id)];
}

void Window::Show(const std::vector<ControlName>& names, bool shown) {
  for (const ControlName& each : names) (*this)[each].hidden = !shown;
}

void Window::Enable(const std::vector<ControlName>& names, bool enabled) {
  for (const ControlName& each : names) (*this)[each].disabled = !enabled;
}

void Window::Require(const std::vector<ControlName>& names, bool required) {
  for (const ControlName& each : names) (*this)[each].required = required;
}

void Window::SetPrompt(const ControlName& control, std::string prompt) {
  const ControlName label = control.text + ":Prompt";
  (Has(label) ? (*this)[label].text : (*this)[control].prompt) = std::move(prompt);
}

bool Window::Visible(const Control& control) {
  return !control.hidden && !control.hidden_by_security &&
         (control.parent == nullptr || Visible(*control.parent));
}

bool Window::Enabled(const Control& control) {
  return !control.disabled && !control.disabled_by_security &&
         (control.parent == nullptr || Enabled(*control.parent));
}

bool Window::InFront(const Control& control) {
  for (const Control* each = &control; each != nullptr; each = each->parent) {
    if (each->kind == ControlKind::Tab && each->parent->choice != PlaceInSheet(*each)) return false;
  }
  return Visible(control);
}

std::vector<std::string> Window::SpokenNames() const {
  std::vector<std::string> names;
  std::map<std::string, int> heard;
  for (const Control* control : controls_) {
    names.push_back(OwnName(*control, title));
    if (IsNamed(*control)) ++heard[Heard(names.back())];
  }
  // In window order, so that an entry is told apart before the button beside it.
  for (const Control* control : controls_) {
    std::string& name = names[static_cast<std::size_t>(control->id)];
    if (!IsNamed(*control) || Heard(name).empty() || heard[Heard(name)] < 2) continue;
    // A context that says only what the name says tells nothing apart.
    const std::string context = Context(*control, names);
    if (!Heard(context).empty() && Heard(context) != Heard(name)) name = Joined(name, context);
  }
  return names;
}

void Window::Focus(Control& control) {
  for (Control* each = &control; each != nullptr; each = each->parent) {
    if (IsShownTab(*each)) each->parent->choice = PlaceInSheet(*each);
  }
  focus_ = &control;
}

void Window::MoveFocus(int step) {
  const int count = static_cast<int>(controls_.size());
  int id = focus_ == nullptr ? 0 : focus_->id;
  focus_ = nullptr;
  for (int tried = 0; tried < count && focus_ == nullptr; ++tried) {
    id = (id + step + count) % count;
    Control* candidate = controls_[static_cast<std::size_t>(id)];
    // The button beside an entry is pressed from the entry, so that Tab goes from entry to entry
    // and what is typed next lands where the user expects. A screen reader may still focus it.
    if (TakesFocus(*candidate) && !candidate->is_companion()) focus_ = candidate;
  }
}

// A rule may have hidden the tab in front or the control with the focus.
void Window::Settle() {
  for (Control* sheet : controls_) {
    if (sheet->kind != ControlKind::Sheet) continue;
    const std::vector<Control>& tabs = sheet->children;
    if (sheet->choice >= 0 && IsShownTab(tabs[static_cast<std::size_t>(sheet->choice)])) continue;
    const auto first = std::ranges::find_if(tabs, IsShownTab);
    sheet->choice = first == tabs.end() ? -1 : PlaceInSheet(*first);
  }
  if (focus_ != nullptr && TakesFocus(*focus_)) return;
  MoveFocus(1);
  // Start in the first field rather than on the row of tabs above it.
  if (focus_ != nullptr && focus_->kind == ControlKind::Sheet) MoveFocus(1);
}

void Window::Present() {
  Settle();
  if (!std::exchange(presented_, true)) ScreenThread::Current().Show(*this);
}

void Window::Withdraw() {
  if (std::exchange(presented_, false)) ScreenThread::Current().Hide(*this);
}

Event Window::Await() {
  Present();
  Event event = ScreenThread::Current().Await();
  if (event.control < 0 && focus_ != nullptr) event.control = focus_->id;
  return event;
}

}  // namespace nomina
