// What every screen does, whatever its kind: the access check, rights, control security and the two
// hot keys. A screen is declared through browse.h, form.h or process.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/managers/window_manager.h"
#include "siblings/krw80/krw80.h"

namespace nomina {

// The user's rights on one screen, as they were when it opened.
struct Rights {
  bool Allow(Request request) const;
  // Access without any right: every screen that this one opens only views.
  bool none() const { return !insert && !change && !remove && !view; }

  bool insert = false;
  bool change = false;
  bool remove = false;
  bool view = false;
};

// What a screen knows once the user has been let in.
struct Admission {
  std::string security_name;
  Request request;
  Rights rights;
};

// The body of every screen procedure: takes `GlobalRequest`, checks the access, runs `screen` and
// leaves its answer in `GlobalResponse`. A refused screen opens nothing and says nothing; one that
// fails to read what it needs reports that. Both answer RequestCancelled.
void OpenScreen(const std::string& security_name,
                const std::function<Response(const Admission&)>& screen);

class Screen : public WindowManager {
 public:
  Screen(const Admission& admission, std::string title, Items body);

  // The view-only downgrade.
  Request Granted(Request wanted) const override { return rights.none() ? ViewRecord : wanted; }
  // A screen that itself only views opens nothing.
  Response Run(const Procedure& screen, Request wanted) override;

  // The buttons and entries, in window order: what most screens put under control security.
  std::vector<ControlName> ButtonsAndEntries() const;
  // Hides or disables those of the controls that the definitions name for the user's group.
  void ApplyControlSecurity(const std::vector<ControlName>& secured);

  const Rights rights;

  // What the security-definition dialog offers: the controls in their fixed order, the fields, and
  // the tables whose settings this screen or the forms that it opens read.
  const KRWQUEUECTL& secured_controls() const { return secured_controls_; }
  KRWQUEUECMP secured_fields;
  std::vector<std::string> secured_tables;

 private:
  void DefineProcedureSecurity();

  KRWQUEUECTL secured_controls_;
};

// "Ayuda": the window's help document, filed under the security name unless another name is given.
// Alt+F11 always shows the one filed under the security name, where the security dialog keeps it.
Item HelpButton(std::string help_name = {});
// "C", a companion for a date's entry: opens the date picker on it.
Item CalendarButton(std::string name);

// The security name as the name of a file or document: "Co2_BrwTMT".
std::string DocumentName(const std::string& security_name);
// Whether the procedure has security for its single controls.
bool HasControlSecurity(const std::string& security_name);

}  // namespace nomina
