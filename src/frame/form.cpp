#include "frame/form.h"

#include <algorithm>
#include <map>
#include <optional>

#include "frame/audit_trail.h"
#include "platform/database/file_manager.h"
#include "platform/database/relation_manager.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// The row that this form last saved on this thread.
Row& HistoryOf(const FormDeclaration& form) {
  thread_local std::map<std::string, Row> histories;
  return histories.try_emplace(form.security_name, form.table.fields().size()).first->second;
}

bool Writes(Request request) { return request == InsertRecord || request == ChangeRecord; }

class Form : public Screen {
 public:
  Form(const Admission& admission, FormDeclaration& form, RecordBuffer handed_in)
      : Screen{admission, form.title, Body(form, admission.request)},
        form_{form},
        handed_in_{std::move(handed_in)} {
    status = form.status;
    action = ActionText();
    OnKey(KeyCode::History, [this](WindowManager&) { RestoreField(); });
    RequireOwnCode();
    FindCodeEntries();
    if (form.opened) form.opened(*this);
    Redisplay();  // The declared conditions come before security, as the screen's own rules do.
    ApplySecurity();
    if (form.secured) form.secured(*this);
    if (!Writes(request())) MakeReadOnly();
  }

  // A delete shows the row behind its question.
  Response Ask() {
    return request() == DeleteRecord ? Screen::Ask([this](WindowManager&) { ConfirmDelete(); })
                                     : Screen::Ask();
  }

 private:
  static Items Body(FormDeclaration& form, Request request) {
    const auto save = [](WindowManager& window) { return static_cast<Form&>(window).Save(); };
    Item ok =
        Writes(request) ? OkButton(save) : CloseButton("?OK", "Aceptar").WithIcon(Icon::Accept);
    ok.behaviour.is_default = true;
    Items buttons{Stretch(), std::move(ok), CancelButton(form.cancel_caption)};
    if (form.has_help) {
      buttons.push_back(HelpButton(form.help_name));
    }
    form.body.push_back(Buttons(std::move(buttons)));
    return std::move(form.body);
  }

  std::string ActionText() const {
    if (form_.actions.insert.empty() || request() == DeleteRecord) return {};
    if (request() == InsertRecord) return form_.actions.insert;
    return request() == ChangeRecord ? form_.actions.change : "View Record";
  }

  // The field of the form's own row that a control edits.
  std::optional<Field> OwnField(const Control& control) {
    const std::optional<Field>& field = BehaviourOf(control).source.field();
    return control.is_input() && field && &field->record() == &form_.table ? field : std::nullopt;
  }

  bool InKey(const Field& field) const {
    return std::ranges::count(
               form_.table.identifying_key().fields(), field.index(), &Field::index) > 0;
  }

  void RequireOwnCode() {
    for (Control* control : controls()) {
      const std::optional field = OwnField(*control);
      // Zero is a number like any other, but a blank is no code and no date.
      if (field && (field->type() == FieldType::Text || field->type() == FieldType::Date) &&
          InKey(*field)) {
        control->required = true;
      }
    }
  }

  // The controls of the row's own code: the entries of its key that the user types, not those
  // that its list hands down, which are read-only or only shown. Found before a delete or security
  // makes any more of them read-only.
  void FindCodeEntries() {
    std::vector<const Control*> shown;
    for (const Control* control : controls()) {
      const std::optional<Field>& field = BehaviourOf(*control).source.field();
      if (!field || &field->record() != &form_.table || !InKey(*field)) continue;
      if (control->is_input() && !control->read_only) code_entries_.push_back(control);
      if (control->is_input() || control->kind == ControlKind::Display) shown.push_back(control);
    }
    if (code_entries_.empty()) code_entries_ = std::move(shown);
  }

  void ApplySecurity() {
    std::vector<SecuredField> fields = form_.secured_fields;
    for (const Control* control : controls()) {
      if (form_.secured_fields.empty() && control->kind == ControlKind::Entry) {
        fields.emplace_back(ControlName{control->name});
      }
    }
    if (form_.table_security) ApplyFieldSecurity(*this, form_.table.prefix(), fields);
    ApplyControlSecurity(
        form_.secured_controls.empty() ? ButtonsAndEntries() : form_.secured_controls);
  }

  void MakeReadOnly() {
    for (Control* control : controls()) {
      if (control->is_input()) control->read_only = true;
      if (control->kind == ControlKind::Button && !control->parent->is_container()) {
        control->disabled_by_security = true;
      }
    }
  }

  void RestoreField() {
    if (focus() == nullptr) return;
    const std::optional field = OwnField(*focus());
    if (!field) return;
    const Value& saved = HistoryOf(form_)[field->index()];
    // Blank is no choice that the user could have made.
    if (focus()->items.empty() || !saved.blank()) Enter(*focus(), saved);
  }

  // No list would show a row under a parent that doesn't exist. One that lost its parent before it
  // was opened is still saved where it stands.
  bool HasParent() {
    if (!form_.listed_in) return true;
    const ListDeclaration list = form_.listed_in();
    if (list.range.relation() == nullptr) return true;
    const Relation& relation = *list.range.relation();
    const std::vector<Field>& fields = relation.fields();
    const auto stays = [](const Field& field) {
      return SameText(field.Get().text(), field.Stored().text());
    };
    if (request() == ChangeRecord && std::ranges::all_of(fields, stays)) return true;

    Row key;
    std::vector<std::string> code;
    for (const Field& field : fields) {
      key.push_back(field.Get());
      code.emplace_back(Clip(field.Get().text()));
    }
    const Table& parent = relation.parent_key().table();
    const SavedBuffer shown{parent};
    if (Find(relation.parent_key(), key)) return true;
    Message("No existe " + Quoted(Join(code, " / ")) + " en " + parent.title() + ".",
            form_.table.title(), Icon::Exclamation);
    const auto mendable = [this](const Field& field) {
      return Has(field) && Usable((*this)[field]);
    };
    if (const auto entry = std::ranges::find_if(fields, mendable); entry != fields.end()) {
      Focus(*entry);
    }
    return false;
  }

  bool Save() {
    if (!HasParent()) return false;
    if (form_.before_save && !form_.before_save(*this)) return false;
    const auto write = [this] {
      if (request() == InsertRecord) {
        Access(form_.table).Insert();
      } else {
        Relate(form_.table).Update();
      }
    };
    // Only what is written with the row waits in one transaction with it: a row alone holds no
    // lock on the database longer than its own statements do.
    if (form_.with_row) {
      Transaction transaction;
      write();
      form_.with_row(request());
      transaction.Commit();
    } else {
      write();
    }
    HistoryOf(form_) = form_.table.buffer().values;
    return true;
  }

  // What a control shows of its value.
  static std::string Shown(const Control& control) {
    if (control.items.empty()) return control.text;
    return control.choice < 0 ? "" : control.items[static_cast<std::size_t>(control.choice)];
  }

  // The description or name that follows the code: the looked-up one beside it, or the row's own.
  std::string NameAfter(const Control& code) {
    for (auto each = controls().begin() + code.id + 1; each != controls().end(); ++each) {
      const Control& control = **each;
      if (control.is_container() || control.kind == ControlKind::Stretch ||
          control.kind == ControlKind::Button) {
        continue;
      }
      const std::optional field = OwnField(control);
      const bool names =
          control.kind == ControlKind::Display ||
          (control.is_typed() && field && field->type() == FieldType::Text && !InKey(*field));
      return names && InFront(control) ? control.text : "";
    }
    return {};
  }

  // For a row whose key the form doesn't show: what its first entries show.
  std::string FirstTexts() {
    std::vector<std::string> texts;
    for (const Control* control : controls()) {
      if (texts.size() < 2 && control->is_typed() && OwnField(*control) && InFront(*control) &&
          !control->text.empty()) {
        texts.push_back(control->text);
      }
    }
    return Join(texts, " - ");
  }

  // The row's own code and, where it has one, its description or name.
  std::string RowName() {
    std::vector<std::string> texts;
    const Control* last = nullptr;
    for (const Control* control : code_entries_) {
      if (InFront(*control) && !Shown(*control).empty()) {
        texts.push_back(Shown(*control));
        last = control;
      }
    }
    if (last == nullptr) return FirstTexts();
    if (std::string name = NameAfter(*last); !name.empty()) texts.push_back(std::move(name));
    return Join(texts, " - ");
  }

  // Whoever may not press "Aceptar" may look at the row, but not delete it.
  void ConfirmDelete() {
    if (!Usable((*this)["?OK"])) return;
    Close();
    if (!Confirm("¿Desea borrar el registro " + Quoted(RowName()) + "?", "Confirmar borrado"))
      return;
    form_.table.buffer() = handed_in_;  // Without what the form's rules made of it for showing.
    Relate(form_.table).Delete();
    Close(RequestCompleted);
  }

  FormDeclaration& form_;
  RecordBuffer handed_in_;
  std::vector<const Control*> code_entries_;
};

}  // namespace

void RunForm(FormDeclaration form) {
  OpenScreen(form.security_name, [&](const Admission& admission) {
    std::optional<AuditTrail> audit_trail;
    if (form.table_security) {
      if (IsBarred(form.table.prefix())) return RequestCancelled;
      audit_trail.emplace(form.table, admission.request);
    }
    RecordBuffer handed_in = form.table.buffer();
    if (form.prepare && !form.prepare(admission.request)) return RequestCancelled;
    if (admission.request == InsertRecord && form.defaults) form.defaults();

    const Response response = Form{admission, form, std::move(handed_in)}.Ask();
    if (response == RequestCompleted && audit_trail) audit_trail->Write();
    return response;
  });
}

}  // namespace nomina
