// All that a main program needs of the desktop. This header is free of Qt.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nomina {

struct MenuChoice {
  std::string text;  // Empty for a separator.
  std::function<void()> choose;
};

struct Menu {
  std::string title;
  std::vector<MenuChoice> choices;
};

struct MainWindow {
  std::string title;
  std::string heading;
  std::vector<std::string> lines;
  std::vector<Menu> menus;
};

// There is one in a process, on its first thread.
class Application {
 public:
  Application();
  ~Application();

  // Runs a screen on a thread of its own. `ended` gets the text of an exception that escaped from
  // it, or an empty one.
  void Launch(std::function<void()> screen, std::function<void(const std::string&)> ended = {});
  // Closing it ends the program.
  void Show(const MainWindow& window);

  // Returns after Quit, with every screen closed.
  void Run();
  void Quit();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// These need no Application.
bool HasDisplay();
std::string UserDataFolder();
std::string AccountName();

}  // namespace nomina
