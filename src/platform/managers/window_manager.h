#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/managers/errors.h"
#include "platform/managers/items.h"
#include "platform/window/window.h"

namespace nomina {

// A part of a window with state of its own, such as a list.
class Component {
 public:
  virtual ~Component() = default;

  // Before the window is first shown.
  virtual void Open() {}
  // Reads its data again.
  virtual void Reset() {}
  // Puts what it shows back into the record buffers, which other work may have used.
  virtual void RestoreBuffers() {}
  // Sees each event before the window does; true when it took it.
  virtual bool TakeEvent(const Event& event) = 0;
};

// Runs a window. After every event it shows each field's present value, so a rule only assigns
// fields; and it takes into a field only what the user typed, so nothing else is ever cut or
// rounded. A DataError ends the event at hand and is reported; the window stays as it was.
class WindowManager : public Window {
 public:
  WindowManager(std::string title, Items body, ErrorClass& errors, Request request = NoRequest);

  Request request() const { return request_; }
  ErrorClass& errors() const { return errors_; }

  // Shows the window until it is closed. `shown` runs first, with the window in view.
  Response Ask(const Handler& shown = {});
  void Close(Response response = RequestCancelled) { response_ = response; }

  // What a screen that this one opens is asked to do, when the user wants this.
  virtual Request Granted(Request wanted) const { return wanted; }
  // Opens another screen on this one's behalf: a form from a list, a look-up from an entry.
  virtual Response Run(const Procedure& screen, Request request) { return Call(screen, request); }
  // Has every list read its rows again.
  void Reset();

  // Accepts each control that the user can work, in order, those on tabs that are behind included.
  // False, with the focus on the control, at the first that is refused or required and empty.
  bool AcceptAll();
  bool accepting_all() const { return accepting_all_; }
  // Takes what is typed in the control with the focus; false when it is refused.
  bool AcceptTyping();
  // Gives the control a value as if the user had typed it; false when it is refused.
  bool Enter(Control& control, const Value& value);
  void Press(Control& button);
  // What the "..." button of an entry does.
  void RunLookup(Control& entry);

  // Applies the declared conditions and shows every value. After each event this is done anyway;
  // only what changes a window's data while other windows stand over it need call it.
  void Redisplay();

  Value ValueOf(const Control& control) const;
  Value ValueOf(const ControlName& control) const { return ValueOf((*this)[control]); }
  // Sets the value without running any rule.
  void Assign(Control& control, const Value& value);
  void Assign(const ControlName& control, const Value& value) { Assign((*this)[control], value); }

  Behaviour& BehaviourOf(const Control& control) { return StateOf(control).behaviour; }
  // Adds to what the control does when it is accepted: pressed, chosen or typed into.
  void OnAccept(const ControlName& control, Handler handler);
  void OnKey(KeyCode key, Handler handler) { keys_[key] = std::move(handler); }
  // Runs whenever the user is doing nothing, until the window closes: for long work in slices.
  void OnIdle(Handler handler);

  // The component that was declared with the control.
  template <class T>
  T& component(const ControlName& control) {
    return dynamic_cast<T&>(*StateOf((*this)[control]).component);
  }

 private:
  struct State {
    Behaviour behaviour;
    std::unique_ptr<Component> component;
    Value held;
    std::optional<bool> was_shown;
    std::optional<bool> was_required;
    std::optional<Value> described_code;
  };
  struct Parts {
    Control root;
    std::vector<State> states;
  };

  static Parts Assemble(Items body);
  WindowManager(std::string title, Parts parts, ErrorClass& errors, Request request);

  State& StateOf(const Control& control) { return states_[static_cast<std::size_t>(control.id)]; }
  void ForEachComponent(void (Component::*operation)());
  void Attempt(const std::function<void()>& step);

  void TakeEvent(const Event& event);
  void TakeKey(KeyCode key, Control& control);
  void TakeMnemonic(const std::string& letter, const Control& from);
  void Choose(Control& control, int choice);
  void ChooseNext(Control& control, int step);
  void Step(Control& spin, int step);
  bool Reach(Control& control);

  void TakeEdit(Control& control, const Event& event);
  // How a code stands with its entry's look-up.
  enum class Standing { Offered, Unknown, Withheld };

  bool TakeTyping(Control& control);
  // `before` is what the control held before the value in hand was typed or given.
  bool Accept(Control& control, const Value& before);
  Standing ValidateByLookup(Control& entry);
  Standing Look(Control& entry);
  bool Offered(const LookupRule& rule) const;
  bool AsStored(const Control& entry) const;
  bool Refused(Standing standing, const Behaviour& behaviour);
  bool Select(Control& entry);
  void PrimeLookup(const Control& entry);
  void Retract(Control& control, const Value& before);
  void RunHandlers(const Control& control);
  void ShowValue(Control& control);
  void ShowDescription(Control& display);

  std::vector<State> states_;
  std::map<KeyCode, Handler> keys_;
  Handler idle_;
  ErrorClass& errors_;
  Request request_;
  Response response_ = NoResponse;
  bool accepting_all_ = false;
};

}  // namespace nomina
