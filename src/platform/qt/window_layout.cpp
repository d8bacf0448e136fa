// How a window's controls are arranged: nested layouts, never coordinates.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>

#include "platform/qt/container_views.h"
#include "platform/qt/window_view.h"

namespace nomina {
namespace {

// Turns a window's tree of controls into nested Qt layouts. The constructor lays out the root as a
// stack; LayOutStack, AddToLine and MakeContainer then call one another down the tree, and the
// views they make are registered in parts_ under their controls' ids. Prompts are kept there too,
// so that one placed in a stack's first column isn't made again within its line. Inner stacks are
// finished before the outer one measures them, and Place chooses size and position once the
// contents are in.
constexpr int kGap = 6;
constexpr int kMargin = 10;
constexpr QSize kLargestWindow{1340, 700};  // With its frame, within a screen of 1366×768.

// How much of a window's spare height the control wants.
int Growth(const Control& control) {
  // The largest wish anywhere beneath counts: a group of height 0 that holds a list of height 3
  // gives its row a stretch of 3.
  int growth = static_cast<int>(control.height);
  for (const Control& child : control.children) growth = std::max(growth, Growth(child));
  return growth;
}

bool FillsLine(const Control& control) {
  return control.is_container() || control.kind == ControlKind::Stretch || control.height > 0 ||
         (control.kind == ControlKind::Label && control.width > 0);
}

// The control whose prompt starts the line.
const Control& Leader(const Control& control) {
  // A sentence leads itself, so the prompts inside it stay between its controls instead of moving
  // to the prompt column.
  const bool is_line = control.kind == ControlKind::Line && !control.children.empty();
  return is_line && !control.is_sentence ? Leader(control.children.front()) : control;
}

// Leaves out a sheet's tabs, which get pages of their own. The pointers lead into the control tree
// and last only as long as it does.
std::vector<const Control*> ChildrenOf(const Control& control) {
  std::vector<const Control*> children;
  for (const Control& child : control.children) {
    if (child.kind != ControlKind::Tab) children.push_back(&child);
  }
  return children;
}

// Lines up the prompts of a stack with those of the groups and stacks at its left edge.
void AlignPrompts(QGridLayout& grid) {
  std::vector<std::pair<QGridLayout*, int>> grids{{&grid, 0}};  // Each with its indent.
  for (int row = 0; row < grid.rowCount(); ++row) {
    QLayoutItem* item = grid.itemAtPosition(row, 0);
    // A line that starts in the first column is a layout in its cell; a group or stack at the left
    // edge is then its first item.
    if (item != nullptr && item->layout() != nullptr) item = item->layout()->itemAt(0);
    if (item == nullptr || item->widget() == nullptr) continue;
    if (auto* inner = qobject_cast<QGridLayout*>(item->widget()->layout())) {
      const bool framed = qobject_cast<QGroupBox*>(item->widget()) != nullptr;
      grids.emplace_back(inner, inner->contentsMargins().left() + (framed ? 3 : 0));
    }
  }
  int edge = 0;
  std::erase_if(grids, [&](const auto& each) {
    int widest = 0;
    // By item, since controls that share a place put two prompts in one cell.
    for (int i = 0; i < each.first->count(); ++i) {
      auto* prompt = qobject_cast<QLabel*>(each.first->itemAt(i)->widget());
      if (prompt != nullptr) widest = std::max(widest, prompt->sizeHint().width());
    }
    // With prompts 80 wide outside and 90 wide in a frame indented by 10 + 3, the edge is 103: the
    // outer column becomes 103 wide and the inner one 90, and both end at the same place. A grid
    // without prompts is dropped, so that no empty column opens in it.
    edge = std::max(edge, widest + each.second);
    return widest == 0;
  });
  for (const auto& [each, indent] : grids) each->setColumnMinimumWidth(0, edge - indent);
}

}  // namespace

// The Qt parent is null even with a caller, so the caller never deletes this window. The parts are
// counted out beforehand because they are looked up by control id while the layout is being built.
WindowView::WindowView(const Window& window, EventSink send, const WindowView* caller)
    : QWidget{nullptr, caller == nullptr ? Qt::Window : Qt::Dialog},
      serial_{window.serial()},
      send_{std::move(send)},
      parts_(window.controls().size()) {
  setObjectName(Qs(window.name));
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout{this};
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->addLayout(LayOutStack(ChildrenOf(window.root())), 1);

  if (std::ranges::any_of(window.controls(), &Control::is_input) || Growth(window.root()) > 0) {
    status_ = new QLabel;
    // Ignoring the label's width keeps a long message from widening the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    action_ = new QLabel;
    auto* bar = new QHBoxLayout;
    for (QLabel* label : {status_, action_}) {
      label->setTextFormat(Qt::PlainText);
      label->setForegroundRole(QPalette::PlaceholderText);
      bar->addWidget(label, label == status_ ? 1 : 0);
    }
    layout->addLayout(bar);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kGap);
  }
  // The contents must be in before Place asks for the size hint.
  Show(window);
  // Until a window is shown, its layouts don't learn by themselves that a control has collapsed.
  for (QWidget* widget : findChildren<QWidget*>()) widget->updateGeometry();
  for (QLayout* each : findChildren<QLayout*>()) each->invalidate();
  Place(caller);
}

void WindowView::Place(const WindowView* caller) {
  const QRect desk = screen()->availableGeometry();
  const QSize hint = sizeHint();
  // Wide enough for the title, which is how a clerk tells the windows apart.
  const int width = std::max(hint.width(), fontMetrics().horizontalAdvance(windowTitle()) + 140);
  const int height = hasHeightForWidth() ? heightForWidth(width) : hint.height();
  resize(QSize{width, height}.boundedTo(kLargestWindow).boundedTo(desk.size()));

  QRect place{{}, size()};
  place.moveCenter(caller == nullptr ? desk.center() : caller->geometry().center());
  // The outer max wins when both limits can't be met: with a desk from 0 to 727 and a height of
  // 700, the lower limit is 727 - 700 - 30 = -3, and the window goes to 0, so that its top stays
  // within reach.
  move(std::max(desk.left(), std::min(place.left(), desk.right() - place.width())),
       std::max(desk.top(), std::min(place.top() - 15, desk.bottom() - place.height() - 30)));
  if (caller != nullptr) {
    // A widget not yet shown has no window handle; this makes the one that the next line needs.
    create();
    windowHandle()->setTransientParent(caller->windowHandle());
  }
}

// Two columns: the prompts, and what follows each.
QGridLayout* WindowView::LayOutStack(const std::vector<const Control*>& controls) {
  auto* grid = new QGridLayout;
  grid->setContentsMargins({});
  grid->setSpacing(kGap);
  grid->setColumnStretch(1, 1);
  const bool has_prompts = std::ranges::any_of(
      controls, [](const Control* control) { return !Leader(*control).prompt.empty(); });
  int row = 0;
  bool grows = false;
  for (const Control* control : controls) {
    if (control->shares_place) --row;
    // A group's title belongs to its frame, not to the line above it.
    if (row > 0 && Leader(*control).kind == ControlKind::Group) grid->setRowMinimumHeight(row++, 1);
    grid->setRowStretch(row, Growth(*control));
    grows = grows || Growth(*control) > 0;
    if (control->is_container() && control->kind != ControlKind::Line) {
      grid->addWidget(MakeContainer(*control), row++, 0, 1, 2);
      continue;
    }
    const Control& leader = Leader(*control);
    // An input without a prompt still stands in the second column if another line of the stack has
    // one; in a stack without prompts it starts at the left edge.
    const bool indented = !leader.prompt.empty() || (has_prompts && leader.is_input());
    // Asked for before AddToLine reaches the leader, which then gets null and adds no second
    // prompt.
    if (QLabel* prompt = MakePrompt(leader)) {
      const bool tall =
          leader.height > 0 || (leader.kind == ControlKind::Option && leader.items.size() > 4);
      if (tall) prompt->setContentsMargins(0, 4, 0, 0);
      grid->addWidget(prompt, row, 0, tall ? Qt::AlignTop : Qt::Alignment{});
    }
    auto* line = new QHBoxLayout;
    line->setSpacing(kGap);
    AddToLine(*line, *control);
    line->addStretch(0);
    grid->addLayout(line, row++, indented ? 1 : 0, 1, indented ? 1 : 2);
  }
  // With no row that grows, an empty one after the last takes the spare height, and the others
  // stay together at the top.
  if (!grows) grid->setRowStretch(row, 1);
  AlignPrompts(*grid);
  return grid;
}

// Lists side by side share the line as their columns need it.
int WindowView::ShareOfLine(const Control& control) const {
  if (control.kind == ControlKind::List) {
    // Reads the list's view, so the list must be registered first. Lists with hints of 300 and 600
    // share the spare width one to two; other controls that fill the line count as 1.
    return parts_[static_cast<std::size_t>(control.id)].view->widget()->sizeHint().width();
  }
  if (!FillsLine(control)) return 0;
  int share = 1;
  for (const Control& child : control.children) share = std::max(share, ShareOfLine(child));
  return share;
}

void WindowView::AddToLine(QBoxLayout& line, const Control& control) {
  if (control.kind == ControlKind::Stretch) return line.addStretch(1);
  if (control.is_container() && control.kind != ControlKind::Line) {
    // Must come before ShareOfLine, which measures the lists that this registers.
    QWidget* container = MakeContainer(control);
    return line.addWidget(container, ShareOfLine(control));
  }
  // A line gets no view of its own: its children, and those of lines within it, all go into the
  // same box.
  if (control.kind != ControlKind::Line) {
    if (QLabel* prompt = MakePrompt(control)) {
      if (line.count() > 0 && !control.parent->is_sentence)
        prompt->setContentsMargins(kGap, 0, 0, 0);
      line.addWidget(prompt);
    }
    Register(control, MakeView(control, this, SinkOf(control)));
    QWidget* widget = parts_[static_cast<std::size_t>(control.id)].view->widget();
    line.addWidget(widget, ShareOfLine(control));
    if (control.kind == ControlKind::Image) line.setAlignment(widget, Qt::AlignTop);
  }
  for (const Control& child : control.children) AddToLine(line, child);
}

// Null when the control has none, or has been given it already.
QLabel* WindowView::MakePrompt(const Control& control) {
  // A reference to the slot, so that storing the label below also marks the prompt as given.
  QLabel*& prompt = parts_[static_cast<std::size_t>(control.id)].prompt;
  if (control.prompt.empty() || prompt != nullptr) return nullptr;
  prompt = new QLabel{Qs(control.prompt), this};
  prompt->setTextFormat(Qt::PlainText);
  return prompt;
}

QWidget* WindowView::MakeContainer(const Control& control) {
  if (control.kind != ControlKind::Sheet) {
    const bool framed = control.kind == ControlKind::Group;
    QWidget* box = framed ? new QGroupBox{this} : new QWidget{this};
    box->setLayout(LayOutStack(ChildrenOf(control)));
    // Replaces the zero margins from LayOutStack. It must be done before the outer stack calls
    // AlignPrompts, which counts the left margin as indent.
    if (framed) box->layout()->setContentsMargins(kMargin, kGap, kMargin, kGap);
    Register(control, MakeBoxView(box));
    return box;
  }

  QTabWidget* tabs = MakeSheetWidget(this);
  const std::vector<const Control*> shared = ChildrenOf(control);
  for (const Control& tab : control.children) {
    // Pages are numbered by tabs alone: for a tab, a label and a tab, the pages are 0 and 1, and
    // the label is shared.
    if (tab.kind != ControlKind::Tab) continue;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout{page};
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kGap);
    if (!tab.children.empty()) layout->addLayout(LayOutStack(ChildrenOf(tab)));
    tabs->addTab(page, Qs(tab.text));
  }
  // What belongs to the sheet and not to one tab is laid out once, in a single widget; null if
  // there is nothing.
  QWidget* common = shared.empty() ? nullptr : new QWidget{this};
  if (common != nullptr) common->setLayout(LayOutStack(shared));
  Register(control, MakeSheetView(tabs, common, SinkOf(control)));
  return tabs;
}

void WindowView::Register(const Control& control, std::unique_ptr<ControlView> view) {
  QWidget* widget = view->widget();
  widget->setObjectName(Qs(control.name));
  // A click asks the screen for the focus; only the screen's answer moves it.
  if (widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(Qt::TabFocus);
  Part& part = parts_[static_cast<std::size_t>(control.id)];
  part.view = std::move(view);
  part.typed = control.is_typed();
}

}  // namespace nomina
