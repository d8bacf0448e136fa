/*
 * Turns look-ups into needs: RowFrom asks for a row, and ParentFrom goes on to prepare a child row
 * under it.
 */
#include "host/needs.h"

#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"

namespace nomina {

Need RowFrom(Procedure lookup) {
  return [lookup = std::move(lookup)] { return Call(lookup, SelectRecord) == RequestCompleted; };
}

Need ParentFrom(Procedure lookup, const Relation& relation) {
  // The relation is kept by reference, so it must outlive the need.
  return [choose = RowFrom(std::move(lookup)), &relation] {
    if (!choose()) return false;
    // A parent in the look-up's second list is missing when that list is empty.
    const Table& parent = relation.parent_key().table();
    if (!Access(parent).Fetch(relation.parent_key())) {
      Message("Registre primero una fila en " + parent.title() + ".", relation.child().title(),
              Icon::Exclamation);
      return false;
    }
    // Cleared first, so that nothing of an earlier row stays beside the key. Child and parent
    // fields are paired by position.
    relation.child().Clear();
    for (std::size_t i = 0; i < relation.fields().size(); ++i) {
      relation.fields()[i].Set(relation.parent_key().fields()[i]);
    }
    return true;
  };
}

}  // namespace nomina
