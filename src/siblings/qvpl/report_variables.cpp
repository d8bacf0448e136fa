/*
 * Runs the selection windows for files, their fields and the functions that work on them. SLCVRH
 * and WINSLCFUN take the file from fields that the caller has filled, and copy it to a local
 * string first, because the window reads its rows into the same buffers.
 */
#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/policies.h"
#include "siblings/kd80/select_window.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {

void QVPL::SLCVRF() {
  RunSelectWindow(
      "Archivos",
      {
          .table = VRF::Record,
          .orders = {{"Por Archivo", VRF::VRFLLAVE, Locator("Archivo :", VRF::ARCHIVO, "@s6")}},
          .columns = {{"Archivo", VRF::ARCHIVO}, {"Descripción", VRF::DESCRIPCION}},
      },
      library.errors());
}

void QVPL::SLCVRH() {
  // PLT has room for five of a file code's six characters; a caller may have the whole in VRH.
  const bool has_whole_code = SameText(Left(VRH::ARCHIVO(), PLT::ARCHIVO.width()), PLT::ARCHIVO());
  // With "ABCDE" in PLT and "ABCDEF" in VRH the first five characters agree and "ABCDEF" is used;
  // with "XYZ" in VRH, a leftover of something else, it is "ABCDE".
  const std::string file = has_whole_code ? VRH::ARCHIVO() : PLT::ARCHIVO();
  RunSelectWindow(
      "Campos del Archivo " + file,
      {
          .table = VRH::Record,
          .range = {VRH::ARCHIVO, [&] { return Value{file}; }},
          .orders = {{"Por Campo", VRH::VRHLLAVE2, Locator("Campo :", VRH::CAMPO, "@s30")}},
          .columns = {{"Campo", VRH::CAMPO}, {"Descripción", VRH::DESCRIPCION}},
      },
      library.errors());
}

void QVPL::SLCVRFVRH() {
  const auto fetch_file = [] {
    // A file without a row leaves the VRF buffer blank; its code is put back so that the caller
    // still learns which file the chosen field belongs to.
    if (!Find(VRF::VRFLLAVE, {VRH::ARCHIVO})) VRF::ARCHIVO = VRH::ARCHIVO;
  };
  RunSelectWindow(
      "Archivos y Campos",
      {
          .table = VRH::Record,
          .orders = {{"Por Archivo", VRH::VRHLLAVE2, Locator("Archivo :", VRH::ARCHIVO, "@s6")}},
          .each_row = fetch_file,
          .columns = {{"Archivo", VRH::ARCHIVO},
                      {"Nombre del Archivo", VRF::DESCRIPCION},
                      {"Campo", VRH::CAMPO},
                      {"Descripción", VRH::DESCRIPCION}},
      },
      library.errors());
}

// Functions with a blank file suit every file and are always offered; when the caller's file is
// blank too, they are the only ones.
void QVPL::WINSLCFUN() {
  // Taken before the window overwrites PLX::ARCHIVO, or the filter would compare each row with
  // itself and admit them all.
  const std::string file = PLX::ARCHIVO;
  GlobalRequest = SelectRecord;
  RunSelectWindow(
      "Funciones",
      {
          .table = PLX::Record,
          .filter = [&] { return PLX::ARCHIVO.blank() || SameText(PLX::ARCHIVO(), file); },
          .orders = {{"Por Función", PLX::PLXLLAVE, Locator("Función :", PLX::FUNCION, "@s20")}},
          .columns = {{"Función", PLX::FUNCION},
                      {"Descripción", PLX::DESCRIPCION},
                      {"Expresión", PLX::EXPRESION}},
      },
      library.errors());
}

}  // namespace nomina
