/*
 * Gives a DataError its Spanish message, picked by kind and closed with the caller's detail, and
 * keeps the server's own text apart from `what()`.
 */
#include "platform/database/error.h"

namespace nomina {
namespace {

std::string TextOf(DataError::Kind kind) {
  using enum DataError::Kind;
  switch (kind) {
    case DuplicateKey: return "Ya existe un registro con el mismo código.";
    case ChangedByOther:
      return "Otro usuario cambió este registro después de que usted lo abrió. Cancele y ábralo "
             "de nuevo.";
    case DeletedByOther: return "Otro usuario borró este registro o le cambió el código.";
    // This text and BadValue's are left open, so whoever throws them must give a `detail`:
    // "Código" makes "Un valor no es válido: Código".
    case HasChildren: return "No se puede borrar: tiene registros relacionados en";
    case BadValue: return "Un valor no es válido:";
    case Rejected: return "La base de datos rechazó la instrucción.";
    case Locked: return "La base de datos está ocupada por otro usuario. Inténtelo de nuevo.";
    case ReadOnly: return "La base de datos es de solo lectura.";
    case Full: return "No queda espacio para la base de datos.";
    case Damaged: return "La base de datos está dañada.";
    case Unreachable: return "No se puede acceder a la base de datos.";
    case BadData: return "La base de datos no pudo operar con un dato.";
    case Failed: return "La base de datos no pudo cumplir la instrucción.";
  }
  // With no default above, a kind added without a text ends here with an empty message, and a
  // compiler can warn of it.
  return {};
}

}  // namespace

DataError::DataError(Kind kind, std::string server_text, const std::string& detail)
    : std::runtime_error{TextOf(kind) + (detail.empty() ? "" : " " + detail)},
      kind_{kind},
      server_text_{std::move(server_text)} {}

}  // namespace nomina
