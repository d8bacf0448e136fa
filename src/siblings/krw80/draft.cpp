/*
 * Keeps the edits of many rows in memory while each table has only one buffer to edit them in.
 * Open sets aside the row in the buffer before it brings in another, and Save does the same before
 * it writes the changed rows in one transaction.
 */
#include "siblings/krw80/draft.h"

#include <algorithm>

#include "platform/database/file_manager.h"
#include "platform/values/text.h"

namespace nomina::KRW80 {

void Draft::SetAside(const Table& table) {
  if (const auto open = in_buffer_.find(&table); open != in_buffer_.end()) {
    open->second->buffer = table.buffer();
  }
}

void Draft::Open(const Key& key, const Row& values, const std::function<void()>& prime) {
  const Table& table = key.table();
  SetAside(table);
  // As the database compares them: two spellings of one key are one row.
  const auto same = [](const Value& a, const Value& b) { return SameText(a.text(), b.text()); };
  auto entry = std::ranges::find_if(entries_, [&](const Entry& each) {
    return each.table == &table && std::ranges::equal(each.key, values, same);
  });
  if (entry == entries_.end()) {
    const SavedBuffer open_row{table};
    if (!Find(key, values)) {
      if (prime) prime();
      // An empty `stored` marks the row as new, which makes Save insert it. The key is set after
      // `prime`, which may have left another row's key in the buffer.
      table.buffer().stored.clear();
      for (std::size_t i = 0; i < values.size(); ++i) key.fields()[i].Set(values[i]);
    }
    entry = entries_.insert(entry, {&table, values, table.buffer().values, table.buffer()});
  }
  table.buffer() = entry->buffer;
  // The pointer stays valid as entries are added, because a std::list doesn't move its elements.
  in_buffer_[&table] = &*entry;
}

void Draft::Save() {
  for (const auto& [table, entry] : in_buffer_) SetAside(*table);
  Transaction transaction;
  for (const Entry& entry : entries_) {
    if (entry.buffer.values == entry.unedited) continue;
    const SavedBuffer open_row{*entry.table};
    entry.table->buffer() = entry.buffer;
    if (entry.buffer.stored.empty()) {
      Access(*entry.table).Insert();
    } else {
      Access(*entry.table).Update();
    }
  }
  transaction.Commit();
}

}  // namespace nomina::KRW80
