#include <algorithm>
#include <array>

#include "module/qvco2.h"
#include "platform/values/text.h"

namespace nomina::QVCO2 {
namespace {

constexpr auto kScreens = std::to_array<ExportedScreen>({
    // Common reference tables
    {"CO2:BRWTMT", CO2::BRWTMT},
    {"CO2:FRMTMT", CO2::FRMTMT},

    // Concepts and their groupings

    // Employee look-ups

    // Tax and seniority tables

    // Employee groupings and associations

    // Employee history and templates

    // Absence, incapacity, garnishment and loan classes

    // Certificates and report definitions
});

}  // namespace

std::span<const ExportedScreen> ExportedScreens() { return kScreens; }

const ExportedScreen* FindScreen(std::string_view name) {
  const auto screen = std::ranges::find_if(
      kScreens, [&](const ExportedScreen& each) { return SameText(each.name, name); });
  return screen == kScreens.end() ? nullptr : &*screen;
}

}  // namespace nomina::QVCO2
