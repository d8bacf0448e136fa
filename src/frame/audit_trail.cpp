/*
 * Keeps the row's image from construction and logs it beside the image that the buffer has at
 * Write, so the trail must be made before the buffer changes. It refers to the table, which must
 * outlive it.
 */
#include "frame/audit_trail.h"

#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/krw80/krw80.h"

namespace nomina {
namespace {

// The flags that field security reads from the same LEERSFL answer begin after these characters.
constexpr std::size_t kTagLength = 18;
constexpr std::uint8_t kBeforeImage = 9;

}  // namespace

AuditTrail::AuditTrail(const Table& table, Request request)
    : table_{table},
      request_{request},
      log_setting_{Left(LEERSFL(table.prefix(), 0), kTagLength)},
      before_{request == InsertRecord ? std::string(table.size(), ' ') : table.Image()} {}

void AuditTrail::Write() const { Write(table_.prefix(), KRW::USUARIO, kImageSize); }

void AuditTrail::Write(const std::string& prefix, const std::string& user, std::size_t size) const {
  const std::string after = table_.Image();
  // A delete can leave both images equal, so it is let through by its request.
  if (Clip(log_setting_).empty() || (after == before_ && request_ != DeleteRecord)) return;

  // Each record has the time at which it was made.
  const auto record = [&](std::string image, std::uint8_t action) {
    image.resize(size, ' ');
    return LogRecord{std::move(image), action, Date::Today(), TimeOfDay()};
  };
  MAKELOG(log_setting_, prefix, {record(before_, kBeforeImage), record(after, request_)}, user);
}

}  // namespace nomina
