/*
 * Builds the main window from the table of offers and opens the screens in it. A menu choice and
 * Open both end in AskAndOpen, which checks the user's right to the screen, settles the request,
 * runs the needs and only then calls the screen.
 */
#include "host/menus.h"

#include <algorithm>

#include "host/offers.h"
#include "platform/managers/messages.h"
#include "platform/managers/request.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/kd80.h"
#include "siblings/krw80/krw80.h"

namespace nomina {
namespace {

// A screen that no menu lists needs nothing.
Offer FirstOfferOf(std::string_view screen) {
  for (const SubsystemMenu& menu : SubsystemMenus()) {
    // The first match wins, even when the screen is offered again with other needs.
    const auto offer = std::ranges::find(menu.offers, screen, &Offer::screen);
    if (offer != menu.offers.end()) return *offer;
  }
  return {std::string{screen}};
}

// By the rights that were checked last.
Request RequestOf(const Offer& offer) {
  // A form is known by its name: CO2:FRMAGD gets a request to insert or view, while CO2:BRWAGR
  // gets none.
  if (offer.screen.find(":FRM") == std::string::npos) return NoRequest;
  return KRW::A_ADI != 0 && !offer.only_views ? InsertRecord : ViewRecord;
}

void AskAndOpen(const Offer& offer) {
  if (!O_VERIFI(KRW::USUARIO, KRW::APLICACION, offer.screen)) {
    return Message("El usuario " + KRW::USUARIO + " no tiene acceso a esta pantalla.", offer.screen,
                   Icon::Exclamation);
  }
  // Settled before the needs run, because they open screens of their own and RequestOf goes by the
  // last check of rights.
  const Request request = RequestOf(offer);
  KD80::library.errors().Try([&] {
    // Stops at the first need that returns false, so a cancel skips the later ones and the screen
    // itself.
    if (!std::ranges::all_of(offer.needs, [](const Need& ask) { return ask(); })) return;
    Call(QVCO2::FindScreen(offer.screen)->procedure, request);
  });
}

}  // namespace

void Open(const QVCO2::ExportedScreen& screen) { AskAndOpen(FirstOfferOf(screen.name)); }

MainWindow MenuWindow(Application& application) {
  const auto report = [&](const std::string& failure) {
    if (failure.empty()) return;
    application.Launch([failure] { Message("Error interno:|" + failure, "Nómina", Icon::Stop); });
  };
  MainWindow window{
      .title = "Nómina - " + GLO::EMPRESA,
      .heading = GLO::EMPRESA,
      .lines = {"Tablas de referencia de la nómina",
                "Usuario: " + GLO::USUARIO + "     Compañía: " + GLO::COMPANIA},
      .menus = {{"&Archivo", {{"&Salir", [&] { application.Quit(); }}}}},
  };
  for (const SubsystemMenu& subsystem : SubsystemMenus()) {
    Menu& menu = window.menus.emplace_back(Menu{subsystem.title});
    for (const Offer& offer : subsystem.offers) {
      if (offer.text.empty()) continue;
      // This keeps a reference to the offer, which stays valid because SubsystemMenus holds the
      // table in a static. The choice below copies both lambdas, since they are local to this
      // function.
      const auto open = [&] { AskAndOpen(offer); };
      menu.choices.push_back({offer.text, [=, &application] { application.Launch(open, report); }});
    }
  }
  return window;
}

}  // namespace nomina
