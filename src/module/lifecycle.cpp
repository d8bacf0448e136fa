/*
 * Starts and stops the module together with the sibling modules it uses, handing the same managers
 * to each of them.
 */
#include <utility>

#include "frame/shared.h"
#include "module/qvco2.h"
#include "siblings/hbqd0/hbqd0.h"
#include "siblings/kd80/kd80.h"
#include "siblings/qvcomun/qvcomun.h"
#include "siblings/qvlq/qvlq.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {

void QVCO2::INIT(ErrorClass* errors, INIClass* settings) {
  static bool started = false;
  // The flag is set before any work is done, so a call made during the start returns at once, and
  // managers passed in a later call are ignored.
  if (std::exchange(started, true)) return;
  if (errors != nullptr) SharedErrors = errors;
  if (settings != nullptr) SharedSettings = settings;
  for (const auto start : {KD80::INIT, QVCOMUN::INIT, QVLQ::INIT, QVPL::INIT, HBQD0::INIT}) {
    start(errors, settings);
  }
}

void QVCO2::KILL() {
  static bool stopped = false;
  if (std::exchange(stopped, true)) return;
  for (const auto stop : {KD80::KILL, QVCOMUN::KILL, QVLQ::KILL, QVPL::KILL, HBQD0::KILL}) stop();
}

}  // namespace nomina
