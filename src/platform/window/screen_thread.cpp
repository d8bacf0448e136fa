/*
 * Passes one turn between the desktop's thread and a screen's. Hand gives it away and waits; the
 * screen returns it through Await for an event, through RunOnDesktop for work on the desktop, or
 * by ending. event_, errand_ and failure_ are used outside the lock, since each side touches them
 * just while the turn is its own.
 */
#include "platform/window/screen_thread.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace nomina {
namespace {

thread_local ScreenThread* current = nullptr;

}  // namespace

ScreenThread::ScreenThread(std::function<void()> screen, Desktop& desktop)
    : screen_{std::move(screen)}, desktop_{desktop} {}

ScreenThread::~ScreenThread() {
  if (!thread_.joinable()) return;
  {
    // Ending counts as a turn: it wakes GiveUpTurn, which throws ProgramEnding and so unwinds the
    // screen before the join.
    const std::scoped_lock lock{mutex_};
    ending_ = true;
    has_turn_ = true;
  }
  turn_changed_.notify_all();
  thread_.join();
}

ScreenThread& ScreenThread::Current() {
  if (current == nullptr) throw std::logic_error{"A window needs a ScreenThread to run on"};
  return *current;
}

void ScreenThread::Hand(Event event, const std::function<void()>& meanwhile) {
  event_ = std::move(event);
  // An errand brings the turn back before the screen wants an event, so it is run and the turn
  // handed over again.
  while (!finished_) {
    std::unique_lock lock{mutex_};
    has_turn_ = true;
    if (!thread_.joinable()) thread_ = std::thread{&ScreenThread::Main, this};
    turn_changed_.notify_all();
    while (
        !turn_changed_.wait_for(lock, std::chrono::milliseconds{50}, [&] { return !has_turn_; })) {
      // Unlocked, so that the screen can give the turn back while `meanwhile` runs.
      lock.unlock();
      if (meanwhile) meanwhile();
      lock.lock();
    }
    lock.unlock();
    if (errand_ == nullptr) break;
    (*std::exchange(errand_, nullptr))(desktop_);
  }
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ScreenThread::Main() {
  current = this;
  try {
    screen_();
  } catch (const ProgramEnding&) {
  } catch (...) {
    failure_ = std::current_exception();
  }
  const std::scoped_lock lock{mutex_};
  finished_ = true;
  has_turn_ = false;
  turn_changed_.notify_all();
}

void ScreenThread::GiveUpTurn() {
  std::unique_lock lock{mutex_};
  if (!ending_) {
    has_turn_ = false;
    turn_changed_.notify_all();
    turn_changed_.wait(lock, [&] { return has_turn_; });
  }
  if (ending_) throw ProgramEnding{};
}

Event ScreenThread::Await() {
  GiveUpTurn();
  return std::move(event_);
}

void ScreenThread::RunOnDesktop(const std::function<void(Desktop&)>& errand) {
  // A pointer is enough: the caller's function outlives the wait in GiveUpTurn.
  errand_ = &errand;
  GiveUpTurn();
}

}  // namespace nomina
