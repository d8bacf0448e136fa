#include "platform/qt/container_views.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QTabBar>

namespace nomina {
namespace {

class BoxView : public ControlView {
 public:
  explicit BoxView(QWidget* widget) : widget_{widget} {}
  QWidget* widget() const override { return widget_; }
  void Show(const Control& control, const Window&) override {
    if (auto* box = qobject_cast<QGroupBox*>(widget_)) box->setTitle(Qs(control.text));
  }

 private:
  QWidget* widget_;
};

// Qt's tab widget moves the focus as it changes pages, past the page that it hides and into the one
// that it shows, before it tells of the change. Told to the screen, that move would choose the tab
// ahead of the user's choice and without what follows one; the screen might even refuse the move
// half-way through the change, leaving the bar on one tab and the page of another. So the focus is
// let go of before the pages change, and the screen's answer to the choice puts it back.
class SheetWidget : public QTabWidget {
 public:
  explicit SheetWidget(QWidget* parent) : QTabWidget{parent} {
    auto* bar = new QTabBar{this};
    bar->setObjectName(tabBar()->objectName());
    bar->setDrawBase(false);
    // Before the tab widget's own connection, which changes the page.
    QObject::connect(bar, &QTabBar::currentChanged, this, [this] { LetGoOfFocus(); });
    setTabBar(bar);
  }
  // Pages removed while the widget is destroyed would change the tab.
  ~SheetWidget() override { QObject::disconnect(tabBar(), nullptr, this, nullptr); }

 private:
  void LetGoOfFocus() {
    QWidget* focus = window()->focusWidget();
    if (focus != nullptr && currentWidget() != nullptr && currentWidget()->isAncestorOf(focus)) {
      focus->clearFocus();
    }
  }
};

class SheetView : public ControlView {
 public:
  SheetView(QTabWidget* tabs, QWidget* common, const EventSink& send)
      : tabs_{tabs}, common_{common}, send_{send} {
    tabs_->setUsesScrollButtons(false);
    tabs_->tabBar()->setFocusPolicy(Qt::TabFocus);
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [send](int index) {
      send({.kind = Event::Kind::Chosen, .number = index});
    });
  }
  ~SheetView() override { tabs_->blockSignals(true); }

  QWidget* widget() const override { return tabs_; }
  void TakeFocus(const Control&) override { tabs_->tabBar()->setFocus(Qt::TabFocusReason); }

  // The bar is what takes the focus, so it bears the name. Where that is just the tab in front,
  // the bar finds it itself, and says the new one as soon as the user chooses it.
  void Name(const QString& name) override {
    QTabBar& bar = *tabs_->tabBar();
    const bool as_tab = Qs(WithoutMarks(bar.tabText(bar.currentIndex()).toStdString())) == name;
    const QString own = as_tab ? QString{} : name;
    if (bar.accessibleName() != own) bar.setAccessibleName(own);
  }

  void Show(const Control& sheet, const Window&) override {
    const QSignalBlocker not_the_user{tabs_};
    for (int i = 0; i < tabs_->count(); ++i) {
      const Control& tab = sheet.children[static_cast<std::size_t>(i)];
      if (tabs_->tabText(i) != Qs(tab.text)) tabs_->setTabText(i, Qs(tab.text));
      if (tabs_->isTabVisible(i) != Window::Visible(tab))
        tabs_->setTabVisible(i, Window::Visible(tab));
    }
    tabs_->setCurrentIndex(sheet.choice);
    shown_ = sheet.choice;
    QWidget* page = tabs_->currentWidget();
    if (common_ != nullptr && common_->parentWidget() != page) {
      static_cast<QBoxLayout*>(page->layout())->addWidget(common_, 1);
      common_->show();
    }
  }

  // A tab chosen while the screen was busy, by a screen reader for one, is chosen now.
  bool CatchUp() override {
    if (tabs_->currentIndex() == shown_) return false;
    send_({.kind = Event::Kind::Chosen, .number = tabs_->currentIndex()});
    return true;
  }

 private:
  QTabWidget* tabs_;
  QWidget* common_;
  EventSink send_;
  int shown_ = -1;
};

}  // namespace

QTabWidget* MakeSheetWidget(QWidget* parent) { return new SheetWidget{parent}; }

std::unique_ptr<ControlView> MakeBoxView(QWidget* box) { return std::make_unique<BoxView>(box); }

std::unique_ptr<ControlView> MakeSheetView(QTabWidget* tabs, QWidget* common,
                                           const EventSink& send) {
  return std::make_unique<SheetView>(tabs, common, send);
}

}  // namespace nomina
