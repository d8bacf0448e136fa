#include "platform/qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <map>

#include "platform/qt/control_view.h"
#include "platform/window/window.h"

namespace nomina {
namespace {

// Qt's own interface calls a drop list on Unix by its chosen item, and leaves its prompt to a
// relation that not every screen reader follows. This one is called by its prompt everywhere.
class DropListAccessible : public QAccessibleWidget {
 public:
  explicit DropListAccessible(QComboBox* box) : QAccessibleWidget{box, QAccessible::ComboBox} {}

  QString text(QAccessible::Text kind) const override {
    const bool unnamed = kind == QAccessible::Name && box().accessibleName().isEmpty();
    return kind == QAccessible::Value || unnamed
               ? box().currentText()
               : QAccessibleWidget::text(kind);
  }

  // Its items, in the list that it drops.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(box().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == box().view() ? 0 : -1;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      return QAccessibleWidget::doAction(action);
    }
    if (box().view()->isVisible()) {
      box().hidePopup();
    } else {
      box().showPopup();
    }
  }

 private:
  QComboBox& box() const { return *static_cast<QComboBox*>(widget()); }
};

// One tab of a tab bar, which pressing brings to the front.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : bar_{bar}, index_{index} {}

  bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state = parent()->state();
    const bool in_front = index_ == bar_->currentIndex();
    state.selectable = true;
    state.selected = in_front;
    state.focused = in_front && bar_->hasFocus();
    state.invisible = state.invisible || !bar_->isTabVisible(index_);
    state.disabled = state.disabled || !bar_->isTabEnabled(index_);
    return state;
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = bar_->tabRect(index_);
    return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
  }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    switch (kind) {
      case QAccessible::Name: {
        const QString name = bar_->accessibleTabName(index_);
        return !name.isEmpty() ? name : Qs(WithoutMarks(bar_->tabText(index_).toStdString()));
      }
      case QAccessible::Description: return bar_->tabToolTip(index_);
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (isValid() && action == pressAction() && bar_->isTabVisible(index_)) {
      bar_->setCurrentIndex(index_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// Qt's own tab bar offers every tab, even one that the window hides, as showing. This one offers a
// hidden tab as invisible, which no press brings to the front. Its tabs are numbered as the bar's
// are, even past a hidden one, since that is how the bar's own events name the tab that they tell
// of.
class TabBarAccessible : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget{bar, QAccessible::PageTabList} {}
  ~TabBarAccessible() override {
    for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
  }
  TabBarAccessible(const TabBarAccessible&) = delete;
  TabBarAccessible& operator=(const TabBarAccessible&) = delete;

  int childCount() const override { return bar().count(); }

  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < bar().count() ? TabAt(index) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < bar().count(); ++i) {
      if (TabAt(i) == child) return i;
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const int index = bar().tabAt(bar().mapFromGlobal(QPoint{x, y}));
    return index >= 0 && bar().isTabVisible(index) ? TabAt(index) : nullptr;
  }

  // Tab stops on the bar, and what it reaches is the tab in front: the bar is called by it.
  QAccessibleInterface* focusChild() const override {
    const int front = bar().currentIndex();
    return bar().hasFocus() && front >= 0 ? TabAt(front) : nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    const int front = bar().currentIndex();
    if (kind != QAccessible::Name || !bar().accessibleName().isEmpty() || front < 0) {
      return QAccessibleWidget::text(kind);
    }
    return TabAt(front)->text(kind);
  }

 private:
  QTabBar& bar() const { return *static_cast<QTabBar*>(widget()); }

  // Registered once, so that a tab keeps its identity while the bar lasts.
  QAccessibleInterface* TabAt(int index) const {
    auto [place, added] = tabs_.try_emplace(index);
    if (added) {
      place->second = QAccessible::registerAccessibleInterface(
          new TabAccessible{static_cast<QTabBar*>(widget()), index});
    }
    return QAccessible::accessibleInterface(place->second);
  }

  mutable std::map<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<DropListBox*>(object)) return new DropListAccessible{box};
  if (auto* bar = qobject_cast<QTabBar*>(object)) return new TabBarAccessible{bar};
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(InterfaceOf); }

}  // namespace nomina
