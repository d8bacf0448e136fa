// The event loop and the keyboard. What happens to a value is in window_values.cpp.
#include "platform/managers/window_manager.h"

#include <algorithm>

#include "platform/values/text.h"

namespace nomina {
namespace {

// Climbs from the control itself through its parents, so the innermost sheet wins. A control
// outside every sheet gets the first one in the window, which lets the tab keys work from there
// too; null means that the window has none.
Control* SheetAround(Control& control, const Window& window) {
  for (Control* each = &control; each != nullptr; each = each->parent) {
    if (each->kind == ControlKind::Sheet) return each;
  }
  const auto first = std::ranges::find(window.controls(), ControlKind::Sheet, &Control::kind);
  return first == window.controls().end() ? nullptr : *first;
}

// A negative choice, such as -1 for nothing chosen, turns into a huge number in the cast and so
// fails every bound below.
bool CanChoose(const Control& control, int choice) {
  const auto place = static_cast<std::size_t>(choice);
  if (control.kind == ControlKind::CheckBox) return place < 2;
  if (control.kind != ControlKind::Sheet) return place < control.items.size();
  return place < control.children.size() && control.children[place].kind == ControlKind::Tab &&
         Window::Usable(control.children[place]);
}

}  // namespace

WindowManager::Parts WindowManager::Assemble(Items body) {
  Parts parts;
  // Depth first, each state pushed before those of its children, because StateOf finds a state by
  // its control's id. A root holding A, which holds A1, and then B gives states 0, 1, 2 and 3 in
  // that order.
  const auto take = [&](const auto& self, Item& item) -> Control {
    parts.states.push_back({std::move(item.behaviour)});
    for (Item& child : item.children) item.control.children.push_back(self(self, child));
    return std::move(item.control);
  };
  Item root = Stack(std::move(body));
  parts.root = take(take, root);
  return parts;
}

WindowManager::WindowManager(std::string title, Items body, ErrorClass& errors, Request request)
    : WindowManager{std::move(title), Assemble(std::move(body)), errors, request} {}

WindowManager::WindowManager(std::string title, Parts parts, ErrorClass& errors, Request request)
    : Window{std::move(title), std::move(parts.root)},
      states_{std::move(parts.states)},
      errors_{errors},
      request_{request} {
  // Components are made only here, when the states and the other members exist, since each is
  // handed the window itself. One made early can't yet count on those of later controls. Of
  // several default buttons, the last wins.
  for (const Control* control : controls()) {
    State& state = StateOf(*control);
    if (state.behaviour.is_default) default_button = control->name;
    if (state.behaviour.component) state.component = state.behaviour.component(*this);
  }
}

void WindowManager::OnAccept(const ControlName& control, Handler handler) {
  BehaviourOf((*this)[control]).on_accept.push_back(std::move(handler));
}

void WindowManager::OnIdle(Handler handler) {
  // Read before the move, which leaves the handler's content unspecified. An empty handler turns
  // idle work off.
  wants_idle = static_cast<bool>(handler);
  idle_ = std::move(handler);
}

void WindowManager::ForEachComponent(void (Component::*operation)()) {
  for (const State& state : states_) {
    if (state.component) (*state.component.*operation)();
  }
}

void WindowManager::Reset() { ForEachComponent(&Component::Reset); }

Response WindowManager::Ask(const Handler& shown) {
  // A window whose data can't be read doesn't open: it would pass for an empty one.
  const bool opened = errors_.Try([&] {
    ForEachComponent(&Component::Open);
    Redisplay();
  });
  if (!opened) return RequestCancelled;

  if (shown) {
    Present();
    Attempt([&] { shown(*this); });
  }
  // Close only records a response, so the event that calls it runs to its end first. If `shown`
  // has already closed the window, no event is awaited.
  while (response_ == NoResponse) {
    const Event event = Await();
    Attempt([&] { TakeEvent(event); });
  }
  Withdraw();
  return response_;
}

void WindowManager::Attempt(const std::function<void()>& step) {
  errors_.Try(step);
  // AcceptAll lowers this flag itself unless an error cuts it short; left up, it would relax the
  // look-up checks of later events.
  accepting_all_ = false;
  // Tried apart from the step, so that the values are shown again even after a step that failed.
  if (response_ == NoResponse) errors_.Try([&] { Redisplay(); });
}

void WindowManager::TakeEvent(const Event& event) {
  using enum Event::Kind;
  // Resizing and idling are not the user's answer to a notice, so they leave it in view.
  if (event.kind != Resized && event.kind != Idle) notice.clear();
  for (const State& state : states_) {
    if (state.component && state.component->TakeEvent(event)) return;
  }

  Control& control = *controls().at(static_cast<std::size_t>(std::max(event.control, 0)));
  switch (event.kind) {
    case Key: return TakeKey(event.key, control);
    case Mnemonic: return TakeMnemonic(event.text, control);
    case Character:
      if (event.text != " ") return;
      if (control.kind == ControlKind::Button) Press(control);
      // The choice is 0 or 1, so the subtraction flips it.
      if (control.kind == ControlKind::CheckBox) Choose(control, 1 - control.choice);
      if (control.kind == ControlKind::Option) Choose(control, std::max(control.choice, 0));
      return;
    case Edited:
      if (!control.is_input() || !Reach(control)) return;
      return TakeEdit(control, event);
    case Focused: Reach(control); return;
    case Pressed: return Press(control);
    case Chosen: return Choose(control, event.number);
    // The enumerator Close hides the method of that name here, hence `this->`.
    case Close: return this->Close();
    case Idle:
      // Runs a copy, because the handler may call OnIdle and replace the one that is stored.
      if (const Handler handler = idle_) handler(*this);
      return;
    default: return;
  }
}

void WindowManager::TakeKey(KeyCode key, Control& control) {
  using enum KeyCode;
  // Looked up first, so a key given to OnKey loses its usual meaning here, even Escape.
  if (const auto hot = keys_.find(key); hot != keys_.end()) return hot->second(*this);
  const int step = key == BackTab || key == PreviousTab || key == Up || key == Left ? -1 : 1;
  switch (key) {
    case Escape: return Close();
    case Enter:
      if (control.kind == ControlKind::Button) return Press(control);
      if (!default_button.empty()) return Press((*this)[default_button]);
      [[fallthrough]];
    case Tab:
    case BackTab:
      if (!AcceptTyping()) return;
      Redisplay();  // The value may have shown the very control that comes next.
      MoveFocus(step);
      if (focus() != nullptr && BehaviourOf(*focus()).on_focus) {
        BehaviourOf(*focus()).on_focus(*this);
      }
      return;
    case F4:
      for (Control& companion : control.children) {
        if (companion.is_companion() && Usable(companion)) return Press(companion);
      }
      return;
    case NextTab:
    case PreviousTab:
      if (Control* sheet = SheetAround(control, *this)) ChooseNext(*sheet, step);
      return;
    case Up:
    case Down:
    case Left:
    case Right:
      // Up has step -1 but must raise the number, so the sign is turned: 5 becomes 6.
      if (control.kind == ControlKind::Spin) return Step(control, -step);
      if (control.kind == ControlKind::Button) return MoveFocus(step);
      if (control.kind == ControlKind::Option || control.kind == ControlKind::Sheet) {
        ChooseNext(control, step);
      }
      return;
    default: return;
  }
}

// Where two buttons share a letter, it is the one that follows the focus: a list's own.
void WindowManager::TakeMnemonic(const std::string& letter, const Control& from) {
  const std::string mark = "&" + Upper(letter);
  for (std::size_t i = 0; i < controls().size(); ++i) {
    // Starts at the focused control and wraps round: with 10 controls and the focus on 7, the
    // order is 7, 8, 9, 0 and on to 6.
    Control& control = *controls()[(static_cast<std::size_t>(from.id) + i) % controls().size()];
    if (!Usable(control) || Upper(control.text).find(mark) == std::string::npos) continue;
    if (control.kind == ControlKind::Button && InFront(control)) return Press(control);
    if (control.kind == ControlKind::Tab) {
      // The tab's distance from the first child is its index in the sheet, which is what Choose
      // takes.
      return Choose(*control.parent, static_cast<int>(&control - control.parent->children.data()));
    }
  }
}

// Moves the focus to the control, once what was typed in the one that it leaves is accepted.
bool WindowManager::Reach(Control& control) {
  // What is being typed here stays pending, and on_focus doesn't run again.
  if (&control == focus()) return Usable(control);
  if (!Usable(control) || !AcceptTyping()) return false;
  Focus(control);
  if (BehaviourOf(control).on_focus) BehaviourOf(control).on_focus(*this);
  return true;
}

void WindowManager::Press(Control& button) {
  if (button.kind != ControlKind::Button || !Usable(button)) return;
  if (!BehaviourOf(button).skips_typing && !AcceptTyping()) return;
  RunHandlers(button);
  // The handlers may have used the record buffers; a window that is closing no longer needs them
  // back.
  if (response_ == NoResponse) ForEachComponent(&Component::RestoreBuffers);
}

void WindowManager::Choose(Control& control, int choice) {
  if (!CanChoose(control, choice)) return;
  if (control.kind != ControlKind::Sheet) {
    if (Reach(control))
      Enter(control, BehaviourOf(control).values[static_cast<std::size_t>(choice)]);
    return;
  }
  if (choice == control.choice || !AcceptTyping()) return;
  control.choice = choice;
  // The focus can't stay on a control that the change of tab has put behind, so it goes to the
  // sheet and one step on.
  if (focus() != nullptr && !InFront(*focus())) {
    Focus(control);
    MoveFocus(1);
  }
  RunHandlers(control);
}

void WindowManager::ChooseNext(Control& control, int step) {
  const bool is_sheet = control.kind == ControlKind::Sheet;
  const int count = static_cast<int>(is_sheet ? control.children.size() : control.items.size());
  // With nothing chosen, a step back must reach the last item. Of 4, starting at 0 gives (0 - 1 +
  // 4) % 4 = 3, where -1 would give 2.
  int choice = control.choice < 0 && step < 0 ? 0 : control.choice;
  for (int tried = 0; tried < count; ++tried) {
    choice = (choice + step + count) % count;
    if (CanChoose(control, choice)) return Choose(control, choice);
  }
}

void WindowManager::Step(Control& spin, int step) {
  // Takes the typed number without running its handlers, so typing 7 and pressing Up gives 8 and
  // runs them once, from Enter.
  if (!Usable(spin) || !TakeTyping(spin)) return;
  const Behaviour& behaviour = BehaviourOf(spin);
  Enter(spin, std::clamp<std::int64_t>(
                  ValueOf(spin).integer() + step, behaviour.lowest, behaviour.highest));
}

void WindowManager::RunHandlers(const Control& control) {
  // They run in the order in which they were added. Closing the window doesn't stop the later
  // ones, but an exception does.
  for (const Handler& handler : BehaviourOf(control).on_accept) handler(*this);
}

}  // namespace nomina
