#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/view.h"
#include "platform/managers/list.h"
#include "platform/managers/sort_header.h"

namespace nomina {

inline constexpr std::array kUpdateRequests{InsertRecord, ChangeRecord, DeleteRecord};

// A list over a table. It holds one page, and keeps the highlighted row in the table's buffer; with
// no row, the buffer holds only the range and the primed fields.
class BrowseClass : public PagedList {
 public:
  BrowseClass(WindowManager& window, ListDeclaration declaration);

  const ListDeclaration& declaration() const { return declaration_; }
  const View& view() const { return view_; }

  // Narrows the list for good by an SQL condition; a blank one changes nothing. One that the
  // database refuses, for what it says or for a value that it meets, leaves the list empty, without
  // a message; any other failure is thrown. Call it before the window is shown.
  void Restrict(const std::string& condition);
  // Narrows it further, in place of the last query, and shows its first rows.
  void SetQuery(Sql condition);

  // The list no longer offers the action, by button, key or menu.
  void Forbid(Request request);
  void DiscardMenu() { page_.menu.clear(); }

  // Runs the form for the highlighted row, or for a new one.
  void Ask(Request request);
  // Ends a selecting window with the highlighted row in the buffer.
  void Select();
  // Reads the highlighted row afresh into the buffer; false when there is none or it is gone.
  bool FetchHighlighted();
  // The columns' values in up to `count` rows from a place, which it moves past them. It uses the
  // buffers, and leaves the page as it is unless it finds the condition refused.
  Reading ReadValues(Seek& from, std::size_t count);

  void Open() override;
  void Reset() override;
  void RestoreBuffers() override;
  bool TakeEvent(const Event& event) override;

 private:
  int Scroll(int rows) override;
  void ShowFirst() override;
  void ShowLast() override;
  void ShowNear(double fraction) override;
  void Refill() override;
  void TakeNewSelection() override;

  std::size_t tab() const;
  const SortOrder& order() const;
  Control* locator() const;
  bool orphaned() const { return parent_ != nullptr && parent_->empty(); }
  void TakeRanges();
  void ApplyOrder();
  void Follow();
  void Restart();
  void Sort(const Event& event);

  std::vector<std::string> Cells(const Row& row) const;
  // Highlights the first row at or after the place, with `above` rows over it where there are any.
  void ShowAt(const Row& place, int above);
  void ShowPage(std::vector<Row> rows, int highlight, bool more_above, bool more_below);
  // Says where the page stands among the rows, from a count of them.
  void Place(int above, int count);
  void PrimeRange() const;

  bool TakeLocatorEvent(const Event& event, Control& entry);
  bool TakeListEvent(const Event& event);
  void Locate(const Value& value);
  void LocateByKeystroke(const std::string& character);
  void PressUpdateButton(Request request);

  ListDeclaration declaration_;
  ListNames names_;
  View view_;
  SortHeader sort_header_{columns(), page_};
  std::vector<Row> rows_;  // Those of the page.
  std::vector<Limit> range_;
  std::vector<std::vector<Limit>> tab_ranges_;
  BrowseClass* parent_ = nullptr;
  std::vector<BrowseClass*> children_;
  std::vector<Request> forbidden_;
  std::string keystrokes_;
  bool opened_ = false;
};

BrowseClass& ListOf(WindowManager& window, int number = 1);
// In the order of their numbers.
std::vector<BrowseClass*> ListsOf(WindowManager& window);
std::string SelectButtonOf(const ListDeclaration& list);

}  // namespace nomina
