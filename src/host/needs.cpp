#include "host/needs.h"

namespace nomina {

Need RowFrom(Procedure lookup) {
  return [lookup = std::move(lookup)] { return Call(lookup, SelectRecord) == RequestCompleted; };
}

Need ParentFrom(Procedure lookup, const Relation& relation) {
  return [choose = RowFrom(std::move(lookup)), &relation] {
    if (!choose()) return false;
    relation.child().Clear();
    for (std::size_t i = 0; i < relation.fields().size(); ++i) {
      relation.fields()[i].Set(relation.parent_key().fields()[i]);
    }
    return true;
  };
}

}  // namespace nomina
