#pragma once

#include <optional>

#include "platform/managers/paged_list.h"

namespace nomina {

// A list over rows that its screen holds, a value for each column.
class MemoryList : public PagedList {
 public:
  MemoryList(WindowManager& window, const ControlName& name, std::vector<Column> columns,
             Handler on_highlight);

  // The highlight stays at its place in the list, as far as there are rows.
  void SetRows(std::vector<Row> rows);
  const std::vector<Row>& rows() const { return rows_; }
  std::optional<std::size_t> highlighted() const;
  void MoveTo(std::size_t row);

  // Sees the events of the list first; true when it took one.
  std::function<bool(const Event&)> on_event;

  bool TakeEvent(const Event& event) override;

 private:
  int Scroll(int rows) override;
  void ShowFirst() override { MoveTo(0); }
  void ShowLast() override { MoveTo(rows_.size()); }
  void ShowNear(double fraction) override;
  void Refill() override;
  void TakeNewSelection() override;
  void ShowFrom(int first);
  void Reveal(int row);

  std::vector<Row> rows_;
  int first_ = 0;
  Handler on_highlight_;
};

// Declares one; `window.component<MemoryList>(name)` reaches it. Its columns need no source.
// `on_highlight` runs when the user, or MoveTo, moves the highlight.
Item PlainList(const std::string& name, const std::vector<Column>& columns,
               const Handler& on_highlight = {});

}  // namespace nomina
