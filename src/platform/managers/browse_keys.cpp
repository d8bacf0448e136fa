// What the keys do in a list over a table and in its locator.
#include "platform/managers/browse_class.h"
#include "platform/values/text.h"

namespace nomina {

bool BrowseClass::TakeEvent(const Event& event) {
  if (event.kind != Event::Kind::Character) keystrokes_.clear();
  Control* entry = locator();
  if (entry != nullptr && event.control == entry->id) return TakeLocatorEvent(event, *entry);
  if (event.control != control_.id) return false;

  // The user has turned to the rows in view: what was typed must not take the page away from them.
  const bool by_mouse = event.kind == Event::Kind::RowClicked ||
                        event.kind == Event::Kind::Scrolled || event.kind == Event::Kind::Jumped;
  if (entry != nullptr && by_mouse) entry->edited = false;
  return TakeListEvent(event) || PagedList::TakeEvent(event);
}

bool BrowseClass::TakeLocatorEvent(const Event& event, Control& entry) {
  if (event.kind == Event::Kind::Edited && Window::Usable(entry)) {
    if (window_.focus() != &entry && !window_.AcceptTyping()) return true;
    window_.Focus(entry);
    entry.text = event.text;
    entry.edited = true;
    // Half a date or number is no place to go.
    if (window_.BehaviourOf(entry).picture.kind() == Picture::Kind::Text) Locate(event.text);
    return true;
  }
  if (event.Is(KeyCode::Enter)) {
    if (!entry.edited && !empty() && window_.ValueOf(entry) != view_.order().front().field.Get()) {
      Locate(window_.ValueOf(entry));
    }
    TakeFocus();
    return true;
  }
  if (event.Is(KeyCode::Up) || event.Is(KeyCode::Down) || event.Is(KeyCode::PageUp) ||
      event.Is(KeyCode::PageDown)) {
    if (TakeFocus()) PagedList::TakeEvent({Event::Kind::Key, control_.id, event.key});
    return true;
  }
  return false;
}

bool BrowseClass::TakeListEvent(const Event& event) {
  if (event.kind == Event::Kind::Character) {
    Control* entry = locator();
    if (entry == nullptr || !entry->is_typed()) {
      LocateByKeystroke(event.text);
    } else {
      TakeLocatorEvent({.kind = Event::Kind::Edited, .text = event.text}, *entry);
    }
  } else if (declaration_.sortable && SortHeader::Concerns(event)) {
    if (TakeFocus()) Sort(event);
  } else if (event.Is(KeyCode::Insert)) {
    PressUpdateButton(InsertRecord);
  } else if (event.Is(KeyCode::Delete)) {
    PressUpdateButton(DeleteRecord);
  } else if (event.Is(KeyCode::Enter) || event.kind == Event::Kind::RowDoubleClicked) {
    if (window_.request() == SelectRecord && declaration_.number == 1) {
      window_.Press(window_[SelectButtonOf(declaration_)]);
    } else {
      PressUpdateButton(ChangeRecord);
    }
  } else {
    return false;
  }
  return true;
}

// Through the button, so that no key does what a hidden or disabled button would.
void BrowseClass::PressUpdateButton(Request request) {
  if (declaration_.form) window_.Press(window_[names_.ButtonFor(request)]);
}

void BrowseClass::Locate(const Value& value) {
  if (!order().key) return;
  const auto [field, descending] = view_.order().front();
  // Going down, the texts that start with what is typed come before it.
  const bool from_above = descending && field.type() == FieldType::Text;
  ShowAt({field.Fit(from_above ? value.text() + std::string(field.width(), 'Z') : value)}, 0);
}

// Keys typed in a row add up for as long as some row starts with them.
void BrowseClass::LocateByKeystroke(const std::string& character) {
  if (!order().key) return;
  const Field field = view_.order().front().field;
  keystrokes_ += character;
  Locate(keystrokes_);
  if (field.type() == FieldType::Text && keystrokes_ != character &&
      !Upper(field.Get().text()).starts_with(Upper(keystrokes_))) {
    keystrokes_ = character;
    Locate(keystrokes_);
  }
}

}  // namespace nomina
