/*
 * Opens a help window over the screen in use. The stored AYU text is shown if there is one;
 * otherwise Describe builds a text from the visible controls of the calling window: its columns,
 * its fields and the keys that apply to it.
 */
#include <algorithm>

#include "platform/database/file_manager.h"
#include "platform/managers/window_manager.h"
#include "platform/values/text.h"
#include "platform/window/screen_thread.h"
#include "siblings/kd80/security.h"
#include "siblings/krw80/krw80.h"

namespace nomina {
namespace {

// Describe strings these key texts together with nothing in between, so each has to end with a
// line break.
constexpr const char* kListKeys =
    "  Flechas, Re Pág, Av Pág: recorren la lista\n"
    "  Ctrl+Inicio, Ctrl+Fin: van al primer o al último registro\n"
    "  Escribir en la lista: busca en el orden de la pestaña\n"
    "  Insert, Intro, Supr: insertan, cambian (o seleccionan) y borran, si el botón está "
    "disponible\n";
constexpr const char* kSortKeys =
    "  Clic en un encabezado: ordena por esa columna; con Ctrl, también por ella\n"
    "  F6, Mayús+F6: ordenan por la columna siguiente o la anterior; F7 invierte el orden\n";
constexpr const char* kFormKeys =
    "  Intro: acepta\n"
    "  Ctrl+' : repite en el campo el valor del último registro guardado\n";
constexpr const char* kCompanionKeys =
    "  F4, Alt+Flecha abajo: pulsan el botón junto al campo: «...» busca, «C» abre el calendario\n";
constexpr const char* kCommonKeys =
    "  Tab, Mayús+Tab: pasan al control siguiente o al anterior\n"
    "  Ctrl+Tab: cambia de pestaña\n"
    "  Alt y la letra subrayada: pulsa ese botón\n"
    "  Esc: cierra la ventana sin guardar\n"
    "  Alt+F11: muestra esta ayuda\n"
    "  Alt+F12: define la seguridad de la pantalla (administradores)\n";

// One line for an input control. A tip takes precedence over a status text, and a check box is
// named by its own text instead of a prompt. A required field with the prompt "Archivo :" and the
// tip "Ruta" gives "  Archivo : Ruta (obligatorio)".
std::string Explanation(const Control& control) {
  const bool captioned = control.kind == ControlKind::CheckBox;
  std::vector<std::string> notes;
  if (!control.tip.empty() || !control.status.empty()) {
    notes.push_back(control.tip.empty() ? control.status : control.tip);
  }
  if (!control.items.empty()) notes.push_back("(" + Join(control.items, ", ") + ")");
  if (control.required) notes.emplace_back("(obligatorio)");
  return "  " + (captioned ? control.text : control.prompt) + " " + Join(notes, " ") + "\n";
}

std::string Describe(const Window& window) {
  std::string fields;
  std::string lists;
  bool sortable = false;
  bool has_companions = false;
  for (const Control* control : window.controls()) {
    // Hidden controls are left out, so the text fits the window as it stands when help is asked
    // for.
    if (!Window::Visible(*control)) continue;
    has_companions = has_companions || control->is_companion();
    if (control->is_input()) fields += Explanation(*control);
    if (control->kind != ControlKind::List) continue;
    sortable = sortable || control->page.sortable;
    std::vector<std::string> headings;
    for (const ListColumn& column : control->page.columns) headings.push_back(column.heading);
    // Adds at least a line break even for a list without headings, so `lists` is empty only if no
    // list is visible. The choice of keys below relies on that.
    lists += "  " + Join(headings, ", ") + "\n";
  }
  // A window with a list gets the list keys in place of the form keys, even if it has fields too.
  // The sort and companion keys appear only where a visible control makes use of them.
  return window.title + "\n" + (lists.empty() ? "" : "\nColumnas\n" + lists) +
         (fields.empty() ? "" : "\nCampos\n" + fields) + "\nTeclas\n" +
         (lists.empty() ? kFormKeys : kListKeys) + (sortable ? kSortKeys : "") +
         (has_companions ? kCompanionKeys : "") + kCommonKeys;
}

}  // namespace

void O_TRAERTF(const std::string& document, const std::string& application,
               const std::string& module, const std::string& procedure) {
  Find(AYU::AYULLAVE, {application, document});
  // Taken before the help window is opened, while the last window is still the one that asked. At
  // least one window has to be open, since `back` has no meaning on an empty list.
  const Window& caller = *ScreenThread::Current().windows().back();
  WindowManager window{
      "Ayuda - " + caller.title,
      {TextBox({}, {}).Named("?Text").Width(80).Lines(22).ReadOnly(),
       Buttons({Stretch(), CloseButton()})},
      KRW80::library.errors()};
  window.status = module + " - " + procedure;
  window.default_button = "?Close";
  // A blank stored text counts as none, and the description of the caller takes its place.
  window.Assign("?Text", AYU::TEXTO.blank() ? Describe(caller) : AYU::TEXTO());
  window.Ask();
}

}  // namespace nomina
