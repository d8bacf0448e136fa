// The way of a value between a control and its field: typing, checks, look-ups and display.
#include <algorithm>
#include <utility>

#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "platform/managers/window_manager.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// How a message names a control: its prompt without the colon.
std::string Caption(const Control& control) {
  const std::string& prompt = control.prompt.empty() ? control.tip : control.prompt;
  return std::string{Trim(prompt.substr(0, prompt.find_last_not_of(" :") + 1))};
}

std::string RangeRefusal(const Control& control, const Behaviour& behaviour, const Value& value) {
  const double number = value.number();
  const bool in_range = number >= behaviour.lowest && number <= behaviour.highest &&
                        number == static_cast<double>(value.integer());
  if (control.kind != ControlKind::Spin || in_range) return {};
  return "El valor debe estar entre " + std::to_string(behaviour.lowest) + " y " +
         std::to_string(behaviour.highest) + ".";
}

// How much may be typed into a text entry or box. What is already there may be more, and stays.
std::size_t MaxLength(const Control& control, const Behaviour& behaviour) {
  const std::optional<Field>& field = behaviour.source.field();
  if (control.kind == ControlKind::TextBox && field && field->type() == FieldType::Text) {
    return field->width();
  }
  if (behaviour.picture.kind() != Picture::Kind::Text) return 0;
  const std::size_t width = behaviour.picture.width();
  return field ? std::min(width, field->width()) : width;
}

// A text as it was stored, where the buffer holds it cut to its field: another program may have
// written more than the field takes. Shown whole, it is saved as it was unless the clerk changes
// it.
std::string StoredText(const Behaviour& behaviour, const Value& value) {
  const std::optional<Field>& field = behaviour.source.field();
  if (!field || field->type() != FieldType::Text) return value.text();
  const Value stored = field->Stored();
  if (stored.If<std::string>() == nullptr || field->Fit(stored) != value) return value.text();
  return std::string{Clip(WellFormed(stored.text()))};
}

std::string Characters(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " carácter" : " caracteres");
}

int ChoiceOf(const Behaviour& behaviour, const Value& value) {
  const auto found = std::ranges::find_if(behaviour.values, [&](const Value& each) {
    return behaviour.matches_case ? each.text() == value.text()
                                  : SameText(each.text(), value.text());
  });
  return found == behaviour.values.end()
             ? behaviour.fallback_choice
             : static_cast<int>(found - behaviour.values.begin());
}

// A condition acts when its answer changes, so that between changes security has the last word.
std::optional<bool> NewAnswer(const Condition& condition, std::optional<bool>& last) {
  if (!condition) return std::nullopt;
  const bool answer = condition();
  return std::exchange(last, answer) == answer ? std::nullopt : last;
}

}  // namespace

Value WindowManager::ValueOf(const Control& control) const {
  const State& state = states_[static_cast<std::size_t>(control.id)];
  return state.behaviour.source ? state.behaviour.source() : state.held;
}

void WindowManager::Assign(Control& control, const Value& value) {
  State& state = StateOf(control);
  if (const std::optional<Field>& field = state.behaviour.source.field()) {
    field->Set(value);
  } else {
    state.held = value;
  }
  control.edited = false;
  ShowValue(control);
}

bool WindowManager::Enter(Control& control, const Value& value) {
  if (!Usable(control)) return false;
  const Value before = ValueOf(control);
  Assign(control, value);
  return Accept(control, before);
}

// What goes beyond the entry's length is left out, whether the desktop or this cuts it, and the
// user is told, for a long paste loses its end out of sight. A text that was already longer is not
// cut: only what came in beyond it.
void WindowManager::TakeEdit(Control& control, const Event& event) {
  std::size_t left_out = static_cast<std::size_t>(std::max(event.number, 0));
  const std::size_t room = std::max(control.max_length, Length(control.text));
  control.text = event.text;
  control.edited = true;
  if (control.max_length > 0 && Length(control.text) > room) {
    left_out += Length(control.text) - room;
    control.text = Left(control.text, room);
  }
  if (left_out > 0) {
    notice = Caption(control) + ": caben " + Characters(control.max_length) +
             (left_out == 1 ? "; sobraba 1." : "; sobraban " + std::to_string(left_out) + ".");
  }
}

bool WindowManager::AcceptTyping() {
  Control* control = focus();
  if (control == nullptr || !control->edited) return true;
  const Value before = ValueOf(*control);
  return TakeTyping(*control) && Accept(*control, before);
}

// A refused text stays in the control for the user to mend.
bool WindowManager::TakeTyping(Control& control) {
  if (!control.edited) return true;
  const Behaviour& behaviour = BehaviourOf(control);
  auto [value, refusal] = behaviour.picture.Read(control.text);
  if (refusal.empty()) refusal = RangeRefusal(control, behaviour, value);
  if (refusal.empty() && behaviour.source.field()) {
    refusal = behaviour.source.field()->Refusal(value);
  }
  if (!refusal.empty()) {
    Message(refusal, Caption(control), Icon::Exclamation);
    return false;
  }
  Assign(control, value);
  return true;
}

bool WindowManager::Accept(Control& control, const Value& before) {
  const Behaviour& behaviour = BehaviourOf(control);
  const bool looks_up = behaviour.lookup && (!accepting_all_ || behaviour.lookup->checked_on_save);
  std::optional<SavedBuffer> looked_up;
  if (behaviour.lookup) looked_up.emplace(behaviour.lookup->key.table());
  const Standing standing = looks_up ? ValidateByLookup(control) : Standing::Offered;
  if (Refused(standing, behaviour)) {
    Retract(control, before);
    return false;
  }
  if (standing == Standing::Unknown) {  // It stays as typed, for the user to mend.
    Focus(control);
    return false;
  }
  if (looked_up) looked_up->Release();
  RunHandlers(control);
  return true;
}

bool WindowManager::AcceptAll() {
  if (!AcceptTyping()) return false;
  accepting_all_ = true;
  const bool accepted = std::ranges::all_of(controls(), [&](Control* control) {
    if (!control->is_input()) return true;
    Redisplay();  // The control before may have changed what this one needs.
    if (!Usable(*control)) return true;
    if (!Accept(*control, ValueOf(*control))) return false;
    notice = RangeRefusal(*control, BehaviourOf(*control), ValueOf(*control));
    if (control->required && ValueOf(*control).blank()) {
      notice = "Falta un dato obligatorio: " + Caption(*control);
    }
    if (!notice.empty()) Focus(*control);
    return notice.empty();
  });
  accepting_all_ = false;
  return accepted;
}

void WindowManager::PrimeLookup(const Control& entry) {
  const LookupRule& rule = *BehaviourOf(entry).lookup;
  rule.key.table().Clear();
  if (rule.prime) rule.prime();
  rule.key.fields().back().Set(ValueOf(entry));
}

WindowManager::Standing WindowManager::ValidateByLookup(Control& entry) {
  const bool blank = ValueOf(entry).blank();
  if (blank && !entry.required) return Standing::Offered;
  const Standing standing = blank ? Standing::Unknown : Look(entry);
  if (standing == Standing::Offered) return standing;
  return Select(entry) ? Standing::Offered : standing;
}

// Leaves the row in the look-up table's buffer only when the look-up offers it.
WindowManager::Standing WindowManager::Look(Control& entry) {
  const LookupRule& rule = *BehaviourOf(entry).lookup;
  SavedBuffer unfound{rule.key.table()};
  PrimeLookup(entry);
  if (!Access(rule.key.table()).Fetch(rule.key)) return Standing::Unknown;
  if (!Offered(rule) && !(accepting_all_ && AsStored(entry))) return Standing::Withheld;
  unfound.Release();
  // A code typed in another case is stored as its table spells it.
  const Value& found = rule.key.fields().back().Get();
  if (!accepting_all_ && SameText(found.text(), ValueOf(entry).text())) Assign(entry, found);
  return Standing::Offered;
}

bool WindowManager::Offered(const LookupRule& rule) const {
  return !rule.offered || rule.offered();
}

// A code that the row held when it was read is no choice of this user's: it is saved as it stands.
bool WindowManager::AsStored(const Control& entry) const {
  const std::optional<Field>& field =
      states_[static_cast<std::size_t>(entry.id)].behaviour.source.field();
  return field && SameText(field->Get().text(), field->Stored().text());
}

// An unknown code is no one's, and is not the check's to judge.
bool WindowManager::Refused(Standing standing, const Behaviour& behaviour) {
  return standing == Standing::Withheld ||
         (standing == Standing::Offered && behaviour.check && !behaviour.check(*this));
}

// A value that names what the user may not have leaves nothing of it behind, in the row or on show:
// the control holds what it held, and keeps the focus for the user to mend it.
void WindowManager::Retract(Control& control, const Value& before) {
  Assign(control, before);
  Focus(control);
}

// A cancelled look-up changes nothing, not even its table's buffer.
bool WindowManager::Select(Control& entry) {
  const LookupRule& rule = *BehaviourOf(entry).lookup;
  SavedBuffer cancelled{rule.key.table()};
  PrimeLookup(entry);
  if (Run(rule.select, SelectRecord) != RequestCompleted) return false;
  cancelled.Release();
  Assign(entry, rule.key.fields().back());
  return true;
}

void WindowManager::RunLookup(Control& entry) {
  if (!Reach(entry)) return;
  const Value before = ValueOf(entry);
  const Behaviour& behaviour = BehaviourOf(entry);
  SavedBuffer looked_up{behaviour.lookup->key.table()};
  // What is typed in the entry itself is where the look-up starts, not something to check.
  if (!TakeTyping(entry)) return;
  const bool chosen = Select(entry);
  // But what stays, chosen or as typed, may not name what the user may not have.
  if (ValueOf(entry) != before && Refused(chosen ? Standing::Offered : Look(entry), behaviour)) {
    Retract(entry, before);
    return;
  }
  if (!chosen) return;
  looked_up.Release();
  RunHandlers(entry);
}

void WindowManager::Redisplay() {
  for (Control* control : controls()) {
    State& state = StateOf(*control);
    if (const std::optional shown = NewAnswer(state.behaviour.shown_when, state.was_shown)) {
      control->hidden = !*shown;
    }
    if (const std::optional needed = NewAnswer(state.behaviour.required_when, state.was_required)) {
      control->required = *needed;
    }
    if (state.behaviour.describes) ShowDescription(*control);
    if (!control->edited) ShowValue(*control);
  }
}

void WindowManager::ShowValue(Control& control) {
  if (!control.is_input() && control.kind != ControlKind::Display) return;
  const Behaviour& behaviour = BehaviourOf(control);
  const Value value = ValueOf(control);
  if (control.kind == ControlKind::CheckBox) {
    control.choice = value.number() == 1 ? 1 : 0;
  } else if (control.kind == ControlKind::Option || control.kind == ControlKind::DropList) {
    control.choice = ChoiceOf(behaviour, value);
  } else if (control.is_typed() && (behaviour.picture.kind() == Picture::Kind::Text ||
                                    control.kind == ControlKind::TextBox)) {
    // Whole, even where the picture is narrower than the field.
    control.text = StoredText(behaviour, value);
    control.max_length = MaxLength(control, behaviour);
  } else {
    control.text = behaviour.picture.Format(value);
  }
}

void WindowManager::ShowDescription(Control& display) {
  State& state = StateOf(display);
  const Control& entry = *display.parent;
  const Value code = ValueOf(entry);
  if (std::exchange(state.described_code, code) == code) return;

  state.held = {};
  if (code.blank()) return;
  const LookupRule& rule = *BehaviourOf(entry).lookup;
  const SavedBuffer saved{rule.key.table()};
  PrimeLookup(entry);
  if (Access(rule.key.table()).Fetch(rule.key) && Offered(rule)) {
    state.held = *state.behaviour.describes;
  }
}

}  // namespace nomina
