// The words in which a window is declared. Each item is a control together with what it does:
//
//   Entry("Concepto :", APT::CONCEPTO, "@s4").Lookup({CPT::CPTLLAVE, CO2::SLCCPT})
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/table.h"
#include "platform/managers/request.h"
#include "platform/values/picture.h"
#include "platform/window/control.h"

namespace nomina {

class Component;
class WindowManager;
struct ListDeclaration;

using Handler = std::function<void(WindowManager&)>;
using Condition = std::function<bool()>;

// Where a shown value comes from: a field, or a function that computes it.
class Source {
 public:
  Source() = default;
  Source(const Field& field) : field_{field} {}
  template <class Compute>
  requires(std::invocable<Compute> && !std::derived_from<Compute, Field>) Source(Compute compute)
      : compute_{std::move(compute)} {}

  explicit operator bool() const { return field_ || compute_; }
  Value operator()() const { return field_ ? field_->Get() : compute_(); }
  const std::optional<Field>& field() const { return field_; }

 private:
  std::optional<Field> field_;
  std::function<Value()> compute_;
};

// One item of a drop list or option. Without a value it stores its text, cut to the field.
struct Choice {
  Choice(const char* shown) : text{shown}, value{shown} {}
  Choice(std::string shown, Value stored) : text{std::move(shown)}, value{std::move(stored)} {}

  std::string text;
  Value value;
};

// The table in which an entry's code must exist, and the screen to choose it from.
struct LookupRule {
  Key key;  // Its last field is the code.
  Procedure select;
  std::string button = "?CallLookup";
  // Runs before each check and each choice, with the look-up table's buffer cleared: fills the
  // key's other fields and the globals that the screen reads.
  std::function<void()> prime;
  bool checked_on_save = true;
  // Asked after the prime, with the fetched row in the look-up table's buffer: whether the look-up
  // would list it. A code that it wouldn't doesn't stand, though its row exists.
  Condition offered;
};

// What a control does, apart from how it looks.
struct Behaviour {
  Source source;  // An input without one holds its own value: see WindowManager::ValueOf.
  Picture picture;
  std::vector<Value> values;  // Of each choice; of a check box, off and on.
  int fallback_choice = -1;
  bool matches_case = false;
  int lowest = 0;
  int highest = 0;
  std::optional<LookupRule> lookup;
  std::optional<Field> describes;
  std::function<bool(WindowManager&)> check;
  std::vector<Handler> on_accept;  // For a button, when it is pressed.
  Handler on_focus;
  Condition shown_when;
  Condition required_when;
  bool skips_typing = false;
  bool is_default = false;
  std::function<std::unique_ptr<Component>(WindowManager&)> component;
  std::shared_ptr<const ListDeclaration> list;  // Of a list: how it was declared.
};

class Item {
 public:
  explicit Item(ControlKind kind, std::string text = {}, std::vector<Item> items = {});

  // Where the name is not the one that the field gives.
  Item&& Named(std::string name) &&;
  Item&& Prompt(std::string prompt) &&;
  // The tool tip, which is also the status text unless that is given.
  Item&& Tip(std::string tip) &&;
  Item&& Status(std::string status) &&;
  // What assistive technology calls it in place of its prompt.
  Item&& AccessibleName(std::string name) &&;
  Item&& WithIcon(Icon icon) &&;
  // In characters, where the picture's width would be too much or too little.
  Item&& Width(std::size_t characters) &&;
  Item&& Lines(std::size_t lines) &&;
  // Companions: they follow on the same line, and are hidden and disabled with this control.
  Item&& Then(std::vector<Item> companions) &&;

  Item&& Required() &&;
  Item&& ReadOnly() &&;
  Item&& Hidden() &&;
  // The prompt stays while a rule hides the control.
  Item&& KeepPrompt() &&;
  // While hidden it leaves no gap. For what is settled when the window opens.
  Item&& Collapsing() &&;
  // On the line of the control before it. For two that are never shown together.
  Item&& InPlaceOfPrevious() &&;
  // The condition is asked when the window opens and after every event.
  Item&& ShownWhen(Condition condition) &&;
  Item&& RequiredWhen(Condition condition) &&;
  // The choice shown when the field holds the value of none.
  Item&& Otherwise(int choice) &&;
  // A value that differs from a choice's in case alone is not that choice. So is every option's,
  // as the rules that read an option's letter compare it; one whose rules don't, says so.
  Item&& MatchingCase() &&;
  Item&& IgnoringCase() &&;

  // Checks a typed code, opens the look-up for an unknown one, and adds the "..." button.
  Item&& Lookup(LookupRule rule) &&;
  // Shows beside the entry this field of the looked-up row; blank when there is none.
  Item&& Describe(const Field& description, Picture picture) &&;
  // Runs when the value has been taken; false keeps the focus here and the form open.
  Item&& Check(std::function<bool(WindowManager&)> check) &&;
  // Runs after a value was typed, chosen or looked up and stands, and again before saving.
  Item&& OnAccept(Handler handler) &&;
  Item&& OnFocus(Handler handler) &&;
  // For a button that leaves or helps: what is half typed is neither taken nor checked.
  Item&& SkipsTyping() &&;

  Control control;
  Behaviour behaviour;
  std::vector<Item> children;
};

using Items = std::vector<Item>;

Item Stack(Items children);
Item Line(Items children);
// A line that reads as running text: its prompts are words like any other.
Item Sentence(Items children);
Item Group(std::string title, Items children);
// Tabs that stand together outside a Sheet are given one, "?CurrentTab".
Item Tab(std::string title, Items children);
Item Sheet(std::string name, Items children);
Item Stretch();

Item Label(std::string text);
Item Display(Source source, Picture picture = {});
Item Display(std::string prompt, Source source, Picture picture);
// Shows the file that its text names or, when that can't be read, its icon.
Item Image(std::string name);

// An input's `field` may be `{}`: it then needs a name, and holds its own value.
Item Entry(std::string prompt, std::optional<Field> field, Picture picture);
Item Spin(std::string prompt, std::optional<Field> field, Picture picture, int lowest, int highest);
Item TextBox(std::string prompt, std::optional<Field> field);
// Stores 1 when ticked and 0 when clear, as text or as a number according to the field.
Item CheckBox(std::string caption, std::optional<Field> field);
Item Option(std::string prompt, std::optional<Field> field, std::vector<Choice> choices);
Item DropList(std::string prompt, std::optional<Field> field, std::vector<Choice> choices);

Item Button(std::string name, std::string caption, Handler on_press);
// A line of buttons that closes up over those that are hidden.
Item Buttons(Items buttons);
// "Aceptar", the default button: accepts every control and then, if `complete` answers true, ends
// the window with RequestCompleted.
Item OkButton(std::function<bool(WindowManager&)> complete, std::string name = "?OK",
              std::string caption = "Aceptar");
// Ends the window with RequestCancelled, as Esc does.
Item CloseButton(std::string name = "?Close", std::string caption = "Salir");
Item CancelButton(std::string caption = "Cancelar");

}  // namespace nomina
