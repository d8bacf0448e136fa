#include "frame/field_security.h"

#include <array>

#include "platform/values/text.h"
#include "siblings/kd80/globals.h"

namespace nomina {
namespace {

// The flags of an answer are its last characters; each is on when it is "1".
template <std::size_t kCount>
std::array<bool, kCount> FlagsOf(const std::string& answer, std::size_t text_length) {
  const std::string flags = ToWindows1252(answer).substr(text_length);
  std::array<bool, kCount> on{};
  for (std::size_t i = 0; i < kCount; ++i) on[i] = flags.at(i) == '1';
  return on;
}

struct TableFlags {
  bool SFLSEGC;  // Field security is on,
  bool SFLSEGU;  // by group.
  bool SFLSEGT;  // Barred.
};

TableFlags FlagsOfTable(const std::string& prefix) {
  const auto [on, by_group, barred] = FlagsOf<3>(LEERSFL(prefix, 0), 18);
  return {on, by_group, barred};
}

void Secure(Screen& form, const ControlName& name, const std::string& answer) {
  constexpr std::size_t kPromptLength = 20;
  const auto [disabled, not_required, required, hidden, disabled_on_change] =
      FlagsOf<5>(answer, kPromptLength);
  const std::string prompt{Clip(Left(answer, kPromptLength))};
  Control& entry = form[name];

  if (!prompt.empty()) form.SetPrompt(name, prompt);
  if (disabled_on_change && form.request() == ChangeRecord) entry.disabled_by_security = true;
  if (hidden) {
    entry.hidden_by_security = true;
  } else if (disabled) {
    entry.disabled_by_security = true;
  } else if (not_required || required) {
    entry.required = !not_required;
  }
}

}  // namespace

bool IsBarred(const std::string& prefix) { return FlagsOfTable(prefix).SFLSEGT; }

void ApplyFieldSecurity(Screen& form, const std::string& prefix,
                        const std::vector<SecuredField>& fields) {
  const TableFlags table = FlagsOfTable(prefix);
  const std::string group = table.SFLSEGU ? KRW::GRUPO : "";
  form.secured_tables.push_back(prefix);
  for (const SecuredField& field : fields) {
    form.secured_fields.push_back({field.stored_name, prefix});
    // Blanks change nothing, but a misspelt name must fail whether or not security is on.
    Secure(form, field.control,
           table.SFLSEGC ? LEERSFC(prefix, field.stored_name, group) : std::string(25, ' '));
  }
}

}  // namespace nomina
