#pragma once

#include <QObject>
#include <QTimer>
#include <list>
#include <memory>

#include "platform/qt/window_view.h"
#include "platform/window/screen_thread.h"

namespace nomina {

// Hands each of the user's events to the screen that it belongs to, waits for that screen to come
// to rest, and draws what it changed. Meanwhile it paints but takes no input, so that fast typing
// stays in order.
class QtDesktop : public QObject, public Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;

  void Launch(std::function<void()> screen, std::function<void(const std::string&)> ended);
  void EndScreens();

  void SetClipboard(const std::string& text) override;
  int OpenFile(const std::string& path) override;
  std::optional<std::string> ChooseFile(const FileChoice& choice) override;
  void EndProgram() override;

 private:
  // One menu choice: a screen and those that it has opened.
  struct Task {
    WindowView* top() const { return views.empty() ? nullptr : views.back().get(); }

    std::unique_ptr<ScreenThread> thread;
    std::function<void(const std::string&)> ended;
    std::vector<std::unique_ptr<WindowView>> views;
    // Keys typed ahead may still arrive at a window that has closed, so it is kept a moment.
    std::list<std::unique_ptr<WindowView>> closed;
  };

  bool eventFilter(QObject* target, QEvent* event) override;
  bool FilterForTop(Task& task, const QWidget& target, QEvent& event);
  bool FilterForCovered(const Task& task, QEvent& event);
  Task* TaskOf(const WindowView& view);

  void Hand(Task& task, Event event);
  void Draw(Task& task);
  void CatchUp();
  void Sweep();

  std::list<Task> tasks_;
  QTimer catch_up_;
  QTimer sweep_;
  bool busy_ = false;
};

}  // namespace nomina
