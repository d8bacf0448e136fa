/*
 * Lists the screens that a main program can call by name, and finds one in that list. A caller
 * either walks the whole list through ExportedScreens or asks FindScreen for one entry, then calls
 * the entry's `procedure`. The list is fixed at compile time and never changes, so both can be
 * used without any start-up step.
 */
#include <algorithm>
#include <array>

#include "module/qvco2.h"
#include "platform/values/text.h"

namespace nomina::QVCO2 {
namespace {

// Each name repeats, as text, the namespace and function beside it. The compiler checks the
// function but not the text, so a misspelt name shows only when a look-up fails. std::to_array
// counts the entries itself, so a screen is added with one line. Names must differ by more than
// case, since the search stops at the first match.
constexpr auto kScreens = std::to_array<ExportedScreen>({
    // Common reference tables
    {"CO2:BRWTMT", CO2::BRWTMT},
    {"CO2:FRMTMT", CO2::FRMTMT},
    {"CO2:BRWFNC", CO2::BRWFNC},
    {"CO2:FRMFNC", CO2::FRMFNC},
    {"CO2:BRWCPC", CO2::BRWCPC},
    {"CO2:FRMCPC", CO2::FRMCPC},
    {"CO2:BRWMND", CO2::BRWMND},
    {"CO2:FRMMND", CO2::FRMMND},
    {"CO2:FRMMNDC", CO2::FRMMNDC},
    {"CO2:SLCMND", CO2::SLCMND},
    {"CO2:SLCA_MND", CO2::SLCA_MND},

    // Concepts and their groupings
    {"CO2:SLCCPT", CO2::SLCCPT},
    {"QVCO2:WNDQCVR", QVCO2::WNDQCVR},
    {"CO2:BRWCEQ", CO2::BRWCEQ},
    {"CO2:FRMCEQ", CO2::FRMCEQ},
    {"CO2:BRWAGC", CO2::BRWAGC},
    {"CO2:FRMAGC", CO2::FRMAGC},
    {"CO2:FRMCAD", CO2::FRMCAD},
    {"QVCO2:SLCCAD", QVCO2::SLCCAD},
    {"QVCO2:DUPCAD", QVCO2::DUPCAD},

    // Employee look-ups
    {"CO2:SLCEMP", CO2::SLCEMP},
    {"CO2:SLCA_EMP", CO2::SLCA_EMP},
    {"CO2:SLCEMP_NOM", CO2::SLCEMP_NOM},
    {"CO2:SLCEMPI", CO2::SLCEMPI},
    {"CO2:SLCEMPN", CO2::SLCEMPN},
    {"CO2:SLCEMPV", CO2::SLCEMPV},

    // Tax and seniority tables
    {"CO2:BRWIMP", CO2::BRWIMP},
    {"CO2:FRMCTI", CO2::FRMCTI},
    {"CO2:FRMTIM", CO2::FRMTIM},
    {"QVCO2:WNDUPCTI", QVCO2::WNDUPCTI},
    {"CO2:BRWTAG", CO2::BRWTAG},
    {"CO2:FRMCTA", CO2::FRMCTA},
    {"CO2:FRMTAG", CO2::FRMTAG},

    // Employee groupings and associations
    {"CO2:BRWAGR", CO2::BRWAGR},
    {"CO2:FRMAGR", CO2::FRMAGR},
    {"CO2:FRMAGD", CO2::FRMAGD},
    {"CO2:SLCAGR", CO2::SLCAGR},
    {"CO2:BRWAGR_EMP", CO2::BRWAGR_EMP},
    {"CO2:FRMOGR", CO2::FRMOGR},
    {"CO2:BRWASO", CO2::BRWASO},
    {"CO2:FRMASO", CO2::FRMASO},
    {"CO2:FRMASC", CO2::FRMASC},
    {"CO2:BRWASO_EMP", CO2::BRWASO_EMP},
    {"CO2:FRMASE", CO2::FRMASE},

    // Employee history and templates
    {"CO2:BRWHSL", CO2::BRWHSL},
    {"CO2:FRMHSL", CO2::FRMHSL},
    {"QVCO2:BRWEMPH", QVCO2::BRWEMPH},
    {"QVCO2:FRMEMPH", QVCO2::FRMEMPH},
    {"QVCO2:FRMEMPM", QVCO2::FRMEMPM},
    {"QVCO2:BRWEMPB", QVCO2::BRWEMPB},
    {"QVCO2:FRMEMPB", QVCO2::FRMEMPB},
    {"QVCO2:FRMEMPC", QVCO2::FRMEMPC},
    {"QVCO2:BRWEMPB_I", QVCO2::BRWEMPB_I},
    {"QVCO2:FRMEMPB_I", QVCO2::FRMEMPB_I},
    {"QVCO2:FRMEMPC_I", QVCO2::FRMEMPC_I},

    // Absence, incapacity, garnishment and loan classes
    {"CO2:BRWAPT", CO2::BRWAPT},
    {"CO2:FRMAPT", CO2::FRMAPT},
    {"CO2:BRWEMB", CO2::BRWEMB},
    {"CO2:FRMEMB", CO2::FRMEMB},
    {"CO2:BRWNGP", CO2::BRWNGP},
    {"CO2:FRMNGP", CO2::FRMNGP},
    {"CO2:BRWINC", CO2::BRWINC},
    {"CO2:FRMINC", CO2::FRMINC},
    {"CO2:BRWCMP", CO2::BRWCMP},
    {"CO2:FRMCMP", CO2::FRMCMP},

    // Certificates and report definitions
    {"CO2:BRWLGJ", CO2::BRWLGJ},
    {"CO2:FRMLGJ", CO2::FRMLGJ},
    {"CO2:FRMCRG", CO2::FRMCRG},
    {"CO2:SLCLGJCOL", CO2::SLCLGJCOL},
    {"CO2:SLCLGJRET", CO2::SLCLGJRET},
    {"CO2:SLCLGJRPT", CO2::SLCLGJRPT},
    {"CO2:SLGJGJGEN", CO2::SLGJGJGEN},
    {"QVCO2:DUPCERINGRET", QVCO2::DUPCERINGRET},
});

}  // namespace

// The span refers to the static table and copies nothing, so it stays valid for as long as the
// program runs.
std::span<const ExportedScreen> ExportedScreens() { return kScreens; }

// Goes through the table in order and ignores case: "Co2:FrmOGR" finds CO2:FRMOGR. The name has to
// match whole, with its prefix, so "FRMOGR" alone finds nothing. Check for null before calling
// `procedure`.
const ExportedScreen* FindScreen(std::string_view name) {
  const auto screen = std::ranges::find_if(
      kScreens, [&](const ExportedScreen& each) { return SameText(each.name, name); });
  // Points into the static table, so the caller neither frees the entry nor has to copy it.
  return screen == kScreens.end() ? nullptr : &*screen;
}

}  // namespace nomina::QVCO2
