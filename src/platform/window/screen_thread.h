#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/window/desktop.h"
#include "platform/window/window.h"

namespace nomina {

// Unwinds a screen when the program ends under it. It is no std::exception: nothing may stop it.
struct ProgramEnding {};

// Runs one screen, and those that it opens, on a thread of its own, which gives it its own record
// buffers. The thread runs only while the desktop has handed it the turn, so no two screens ever
// run at once and nothing that they share needs a lock.
class ScreenThread {
 public:
  ScreenThread(std::function<void()> screen, Desktop& desktop);
  ScreenThread(const ScreenThread&) = delete;
  ScreenThread& operator=(const ScreenThread&) = delete;
  // Closes whatever is still open, saving nothing.
  ~ScreenThread();

  // ---- The desktop's side

  // Lets the screen run until it waits for the user or ends; the first call starts it. Calls
  // `meanwhile` every so often. Throws what the screen failed to catch.
  void Hand(Event event = {}, const std::function<void()>& meanwhile = {});
  bool finished() const { return finished_; }
  // Callers first; only the last takes events.
  const std::vector<const Window*>& windows() const { return windows_; }

  // ---- The screen's side

  static ScreenThread& Current();
  void Show(const Window& window) { windows_.push_back(&window); }
  void Hide(const Window& window) { std::erase(windows_, &window); }
  Event Await();
  void RunOnDesktop(const std::function<void(Desktop&)>& errand);

 private:
  void Main();
  void GiveUpTurn();

  std::function<void()> screen_;
  Desktop& desktop_;
  std::vector<const Window*> windows_;
  Event event_;
  const std::function<void(Desktop&)>* errand_ = nullptr;
  std::exception_ptr failure_;
  bool ending_ = false;
  bool finished_ = false;

  std::mutex mutex_;
  std::condition_variable turn_changed_;
  bool has_turn_ = false;
  std::thread thread_;
};

}  // namespace nomina
