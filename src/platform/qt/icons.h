/*
 * Gives the picture for an icon, empty for `Icon::None`.
 */
#pragma once

#include <QIcon>

#include "platform/window/control.h"

namespace nomina {

QIcon IconOf(Icon icon);

}  // namespace nomina
