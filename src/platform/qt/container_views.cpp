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

class SheetView : public ControlView {
 public:
  SheetView(QTabWidget* tabs, QWidget* common, const EventSink& send)
      : tabs_{tabs}, common_{common} {
    tabs_->setUsesScrollButtons(false);
    tabs_->tabBar()->setFocusPolicy(Qt::TabFocus);
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [send](int index) {
      send({.kind = Event::Kind::Chosen, .number = index});
    });
  }
  ~SheetView() override { tabs_->blockSignals(true); }

  QWidget* widget() const override { return tabs_; }
  void TakeFocus(const Control&) override { tabs_->tabBar()->setFocus(Qt::TabFocusReason); }

  void Show(const Control& sheet, const Window&) override {
    const QSignalBlocker not_the_user{tabs_};
    for (int i = 0; i < tabs_->count(); ++i) {
      const Control& tab = sheet.children[static_cast<std::size_t>(i)];
      if (tabs_->tabText(i) != Qs(tab.text)) tabs_->setTabText(i, Qs(tab.text));
      if (tabs_->isTabVisible(i) != Window::Visible(tab))
        tabs_->setTabVisible(i, Window::Visible(tab));
    }
    tabs_->setCurrentIndex(sheet.choice);
    QWidget* page = tabs_->currentWidget();
    if (common_ != nullptr && common_->parentWidget() != page) {
      static_cast<QBoxLayout*>(page->layout())->addWidget(common_, 1);
      common_->show();
    }
  }

 private:
  QTabWidget* tabs_;
  QWidget* common_;
};

}  // namespace

std::unique_ptr<ControlView> MakeBoxView(QWidget* box) { return std::make_unique<BoxView>(box); }

std::unique_ptr<ControlView> MakeSheetView(QTabWidget* tabs, QWidget* common,
                                           const EventSink& send) {
  return std::make_unique<SheetView>(tabs, common, send);
}

}  // namespace nomina
