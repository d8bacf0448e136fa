/*
 * Builds the tree of items that declares a window, before any window exists. An item joins a
 * control, which holds what is shown, to a behaviour, which holds sources, rules and handlers, and
 * to its children. The free functions make an item of one kind, and the methods then adjust it and
 * pass it on, so that a declaration reads as one chained expression. Handlers are only stored
 * here; they run later, with the window manager that they are given.
 */
#include "platform/managers/items.h"

#include <algorithm>
#include <iterator>

#include "platform/managers/window_manager.h"

namespace nomina {
namespace {

bool IsTab(const Item& item) { return item.control.kind == ControlKind::Tab; }

// Gathers the first run of adjacent tabs into one sheet, in the same place: entry, tab, tab,
// button becomes entry, sheet, button. A tab that stands apart after that run stays where it is.
// Without tabs the items come back unchanged.
Items WithTabsInSheet(Items items) {
  const auto first = std::ranges::find_if(items, IsTab);
  if (first == items.end()) return items;
  const auto last = std::find_if_not(first, items.end(), IsTab);
  Item sheet =
      Sheet("?CurrentTab", {std::make_move_iterator(first), std::make_move_iterator(last)});
  // The tabs have already been moved into the sheet, so this erases only their empty shells; erase
  // returns the place where the run stood.
  items.insert(items.erase(first, last), std::move(sheet));
  return items;
}

// The common base of the controls that show a value. One bound to a field takes its name from it;
// any other has no name until Named gives it one.
Item Showing(ControlKind kind, std::string prompt, Source source, Picture picture) {
  Item item{kind};
  Control& control = item.control;
  control.prompt = std::move(prompt);
  // Kind, width and field are read before the picture and the source are moved away below.
  control.numeric = picture.kind() == Picture::Kind::Number;
  control.width = picture.width();
  if (source.field()) control.name = ControlName{*source.field()}.text;
  item.behaviour.source = std::move(source);
  item.behaviour.picture = std::move(picture);
  return item;
}

// Without a field the source is empty, and so is the name.
Item Input(ControlKind kind, std::string prompt, const std::optional<Field>& field,
           Picture picture = {}) {
  return Showing(kind, std::move(prompt), field ? Source{*field} : Source{}, std::move(picture));
}

Item Choosing(ControlKind kind, std::string prompt, const std::optional<Field>& field,
              std::vector<Choice> choices) {
  Item item = Input(kind, std::move(prompt), field);
  // Texts and values run in parallel: the text at position 1 stands for the value at position 1.
  // With a field, the value is stored as its Fit returns it.
  for (Choice& choice : choices) {
    item.control.items.push_back(std::move(choice.text));
    item.behaviour.values.push_back(field ? field->Fit(choice.value) : choice.value);
  }
  return item;
}

}  // namespace

Item::Item(ControlKind kind, std::string text, std::vector<Item> items)
    : control{.kind = kind, .text = std::move(text)}, children{std::move(items)} {}

// Like the other methods here, it works only on a temporary or a moved item and returns a
// reference to that same item. Store the result of a chain in an Item, not in a reference, which
// would outlive the temporary.
Item&& Item::Named(std::string name) && {
  control.name = std::move(name);
  return std::move(*this);
}

Item&& Item::Prompt(std::string prompt) && {
  control.prompt = std::move(prompt);
  return std::move(*this);
}

Item&& Item::Tip(std::string tip) && {
  control.tip = std::move(tip);
  return std::move(*this);
}

Item&& Item::Status(std::string status) && {
  control.status = std::move(status);
  return std::move(*this);
}

Item&& Item::AccessibleName(std::string name) && {
  control.accessible_name = std::move(name);
  return std::move(*this);
}

Item&& Item::WithIcon(Icon icon) && {
  control.icon = icon;
  return std::move(*this);
}

Item&& Item::Width(std::size_t characters) && {
  control.width = characters;
  return std::move(*this);
}

Item&& Item::Lines(std::size_t lines) && {
  control.height = lines;
  return std::move(*this);
}

// Adds to the children instead of replacing them, so they follow those that an earlier Lookup or
// Describe in the chain put there.
Item&& Item::Then(Items companions) && {
  std::ranges::move(companions, std::back_inserter(children));
  return std::move(*this);
}

Item&& Item::Required() && {
  control.required = true;
  return std::move(*this);
}

Item&& Item::ReadOnly() && {
  control.read_only = true;
  return std::move(*this);
}

Item&& Item::Hidden() && {
  control.hidden = true;
  return std::move(*this);
}

Item&& Item::KeepPrompt() && {
  control.keeps_prompt = true;
  return std::move(*this);
}

Item&& Item::Collapsing() && {
  control.collapses = true;
  return std::move(*this);
}

Item&& Item::InPlaceOfPrevious() && {
  control.shares_place = true;
  return std::move(*this);
}

Item&& Item::ShownWhen(Condition condition) && {
  behaviour.shown_when = std::move(condition);
  return std::move(*this);
}

Item&& Item::RequiredWhen(Condition condition) && {
  behaviour.required_when = std::move(condition);
  return std::move(*this);
}

Item&& Item::Otherwise(int choice) && {
  behaviour.fallback_choice = choice;
  return std::move(*this);
}

Item&& Item::MatchingCase() && {
  behaviour.matches_case = true;
  return std::move(*this);
}

// Option turns case matching on by itself, so this must come after it in the chain to have effect;
// the last call wins.
Item&& Item::IgnoringCase() && {
  behaviour.matches_case = false;
  return std::move(*this);
}

Item&& Item::Lookup(LookupRule rule) && {
  // The handler keeps its own copy of the button's name, as the rule is moved away below. When
  // pressed, it finds the button in the window and runs the look-up of its parent, so the button
  // must stay a child of this item.
  const auto run_lookup = [button = rule.button](WindowManager& window) {
    window.RunLookup(*window[button].parent);
  };
  children.push_back(Button(rule.button, "...", run_lookup)
                         .Tip("Buscar en " + rule.key.table().title())
                         .SkipsTyping());
  // Last, because the button and its tip are made from the rule.
  behaviour.lookup = std::move(rule);
  return std::move(*this);
}

Item&& Item::Describe(const Field& description, Picture picture) && {
  // The display has no source, so it gets no name by itself and takes that of the described field
  // here.
  Item display = Display({}, std::move(picture)).Named(ControlName{description}.text);
  display.behaviour.describes = description;
  children.push_back(std::move(display));
  return std::move(*this);
}

Item&& Item::Check(std::function<bool(WindowManager&)> check) && {
  behaviour.check = std::move(check);
  return std::move(*this);
}

// Handlers add up in the order of the calls, after the one that Button was given, whereas a second
// Check or OnFocus replaces the first.
Item&& Item::OnAccept(Handler handler) && {
  behaviour.on_accept.push_back(std::move(handler));
  return std::move(*this);
}

Item&& Item::OnFocus(Handler handler) && {
  behaviour.on_focus = std::move(handler);
  return std::move(*this);
}

Item&& Item::SkipsTyping() && {
  behaviour.skips_typing = true;
  return std::move(*this);
}

// The one container that gathers loose tabs into a sheet; Line, Group and Tab keep their children
// as given.
Item Stack(Items children) {
  return Item{ControlKind::Stack, {}, WithTabsInSheet(std::move(children))};
}

Item Line(Items children) { return Item{ControlKind::Line, {}, std::move(children)}; }

Item Sentence(Items children) {
  Item line = Line(std::move(children));
  line.control.is_sentence = true;
  return line;
}

Item Group(std::string title, Items children) {
  return Item{ControlKind::Group, std::move(title), std::move(children)};
}

Item Tab(std::string title, Items children) {
  return Item{ControlKind::Tab, std::move(title), std::move(children)};
}

Item Sheet(std::string name, Items children) {
  Item sheet = Item{ControlKind::Sheet, {}, std::move(children)}.Named(std::move(name));
  // Choices count from 0, so the first tab is in front at the start. A list with tabs uses this
  // number as the index of its sort order, so tabs and orders must be declared in the same
  // sequence.
  sheet.control.choice = 0;
  return sheet;
}

Item Stretch() { return Item{ControlKind::Stretch}; }

Item Label(std::string text) { return Item{ControlKind::Label, std::move(text)}; }

Item Display(Source source, Picture picture) {
  return Display({}, std::move(source), std::move(picture));
}

Item Display(std::string prompt, Source source, Picture picture) {
  return Showing(ControlKind::Display, std::move(prompt), std::move(source), std::move(picture));
}

Item Image(std::string name) { return Item{ControlKind::Image}.Named(std::move(name)); }

Item Entry(std::string prompt, std::optional<Field> field, Picture picture) {
  return Input(ControlKind::Entry, std::move(prompt), field, std::move(picture));
}

Item Spin(std::string prompt, std::optional<Field> field, Picture picture, int lowest,
          int highest) {
  Item item = Input(ControlKind::Spin, std::move(prompt), field, std::move(picture));
  item.behaviour.lowest = lowest;
  item.behaviour.highest = highest;
  return item;
}

Item TextBox(std::string prompt, std::optional<Field> field) {
  // Input has set the width from an empty picture, so Width must follow it. A caller can still
  // chain another.
  return Input(ControlKind::TextBox, std::move(prompt), field).Width(60).Lines(8);
}

Item CheckBox(std::string caption, std::optional<Field> field) {
  Item item = Input(ControlKind::CheckBox, {}, field);
  // The caption is the control's own text, and its prompt stays empty.
  item.control.text = std::move(caption);
  item.behaviour.values = {0, 1};
  return item;
}

Item Option(std::string prompt, std::optional<Field> field, std::vector<Choice> choices) {
  return Choosing(ControlKind::Option, std::move(prompt), field, std::move(choices)).MatchingCase();
}

Item DropList(std::string prompt, std::optional<Field> field, std::vector<Choice> choices) {
  return Choosing(ControlKind::DropList, std::move(prompt), field, std::move(choices));
}

Item Button(std::string name, std::string caption, Handler on_press) {
  Item button = Item{ControlKind::Button, std::move(caption)}.Named(std::move(name));
  // An empty handler isn't stored, since calling one would throw.
  if (on_press) button.behaviour.on_accept.push_back(std::move(on_press));
  return button;
}

Item Buttons(Items buttons) {
  // Does what Collapsing does, which can't be called on an element of a vector without moving it.
  for (Item& button : buttons) button.control.collapses = true;
  return Line(std::move(buttons));
}

Item OkButton(std::function<bool(WindowManager&)> complete, std::string name, std::string caption) {
  Item button =
      Button(std::move(name), std::move(caption),
             [complete = std::move(complete)](WindowManager& window) {
               // The order matters: `complete` runs only once AcceptAll has succeeded, and the
               // window closes as completed only if both return true. Otherwise it stays open.
               // `complete` must hold a function, as it is called without a test.
               if (window.AcceptAll() && complete(window)) window.Close(RequestCompleted);
             })
          .WithIcon(Icon::Accept);
  button.behaviour.is_default = true;
  return button;
}

Item CloseButton(std::string name, std::string caption) {
  // Closes without AcceptAll or any check of its own, unlike OkButton.
  return Button(std::move(name), std::move(caption), [](WindowManager& window) { window.Close(); })
      .WithIcon(Icon::Exit)
      .SkipsTyping();
}

Item CancelButton(std::string caption) {
  // The later WithIcon replaces the icon that CloseButton set.
  return CloseButton("?Cancel", std::move(caption)).WithIcon(Icon::Cancel);
}

}  // namespace nomina
