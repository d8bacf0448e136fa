#include "platform/database/odbc/data_source.h"

#include <algorithm>

#include "platform/values/text.h"

namespace nomina {
namespace {

// Removes from the text all up to and including the next `end`, and returns what came before it.
std::string_view TakeUntil(std::string_view& text, char end) {
  const std::string_view taken = text.substr(0, text.find(end));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// A value runs to the next semicolon, unless it stands in braces, where "}}" is one brace.
std::string TakeValue(std::string_view& text) {
  if (!Trim(text).starts_with('{')) return std::string{Trim(TakeUntil(text, ';'))};
  TakeUntil(text, '{');
  std::string value{TakeUntil(text, '}')};
  while (text.starts_with('}')) {
    text.remove_prefix(1);
    value.append("}").append(TakeUntil(text, '}'));
  }
  TakeUntil(text, ';');
  return value;
}

}  // namespace

DataSource::DataSource(const std::string& text)
    : connection_string_{text.find('=') == std::string::npos ? "DSN=" + text : text} {
  for (std::string_view rest = connection_string_; !rest.empty();) {
    const std::string keyword = Upper(Trim(TakeUntil(rest, '=')));
    std::string value = TakeValue(rest);
    if (!value.empty() && (keyword.ends_with("PWD") || keyword.ends_with("PASSWORD"))) {
      passwords_.push_back(std::move(value));
    }
  }
}

DataSource DataSource::WithPassword(std::string_view password) const {
  const char* separator = connection_string_.ends_with(';') ? "" : ";";
  return DataSource{connection_string_ + separator + "PWD={" + Replace(password, "}", "}}") + "}"};
}

std::string DataSource::Censored(std::string message) const {
  for (const std::string& password : passwords_) message = Replace(message, password, "***");
  return message;
}

}  // namespace nomina
