#pragma once

#include <functional>
#include <list>
#include <map>

#include "platform/database/table.h"

namespace nomina::KRW80 {

// Rows of several tables that are edited in their buffers, one of each table at a time, and written
// together or not at all.
class Draft {
 public:
  // Puts the row into its buffer, as edited so far. One that is not stored starts as `prime` leaves
  // the buffer, and is only written if it is edited.
  void Open(const Key& key, const Row& values, const std::function<void()>& prime = {});
  void Save();

 private:
  struct Entry {
    const Table* table;
    Row key;
    Row unedited;
    RecordBuffer buffer;
  };

  void SetAside(const Table& table);

  std::list<Entry> entries_;
  std::map<const Table*, Entry*> in_buffer_;
};

}  // namespace nomina::KRW80
