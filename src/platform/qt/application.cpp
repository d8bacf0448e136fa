#include "platform/qt/application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTranslator>
#include <QVBoxLayout>
#include <map>
#include <string_view>

#include "platform/qt/accessibility.h"
#include "platform/qt/qt_desktop.h"

#ifdef Q_OS_WIN
#define NOMINMAX  // Else windows.h makes std::max a macro.
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <xcb/xcb.h>
#endif

namespace nomina {
namespace {

constexpr const char* kName = "nomina";

QPalette CalmPalette() {
  QPalette palette{QColor{0xF0F2F4}, QColor{0xF3F4F6}};
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor{0xF6F8FA});
  palette.setColor(QPalette::Highlight, QColor{0x2B6CB8});
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::PlaceholderText, QColor{0x55606B});
  palette.setColor(QPalette::BrightText, QColor{0xB71C1C});  // What the user must mend.
  palette.setColor(QPalette::Disabled, QPalette::Base, QColor{0xF3F4F6});
  return palette;
}

// The words of Qt's own windows that its Spanish translation lacks, such as the file chooser's.
class MissingSpanish : public QTranslator {
 public:
  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    using Key = std::pair<std::string_view, std::string_view>;
    static const std::map<Key, const char*> kWords{
        {{"QAbstractFileIconProvider", "Drive"}, "Unidad"},
        {{"QAbstractFileIconProvider", "File"}, "Archivo"},
        {{"QAbstractFileIconProvider", "%1 File"}, "Archivo %1"},
        {{"QAbstractFileIconProvider", "File Folder"}, "Carpeta de archivos"},
        {{"QAbstractFileIconProvider", "Folder"}, "Carpeta"},
        {{"QFileDialog", "Computer"}, "Equipo"},
        {{"QFileSystemModel",
          "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters "
          "or no punctuation marks."},
         "<b>No se puede usar el nombre «%1».</b><p>Pruebe con otro nombre, más corto o sin signos "
         "de puntuación."},
    };
    if (context == nullptr || source == nullptr) return {};
    const auto found = kWords.find({context, source});
    return found == kWords.end() ? QString{} : QString::fromUtf8(found->second);
  }
};

class MenuWindow : public QMainWindow {
 public:
  MenuWindow(const MainWindow& window, std::function<void()> closed) : closed_{std::move(closed)} {
    setWindowTitle(Qs(window.title));
    for (const Menu& each : window.menus) {
      QMenu* menu = menuBar()->addMenu(Qs(each.title));
      for (const MenuChoice& choice : each.choices) {
        if (choice.text.empty()) {
          menu->addSeparator();
        } else {
          menu->addAction(Qs(choice.text), choice.choose);
        }
      }
    }

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout{centralWidget()};
    const auto add = [&](const std::string& text) {
      auto* label = new QLabel{Qs(text)};
      label->setTextFormat(Qt::PlainText);
      layout->addWidget(label, 0, Qt::AlignHCenter);
      return label;
    };
    layout->addStretch();
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 2);
    add(window.heading)->setFont(large);
    for (const std::string& line : window.lines)
      add(line)->setForegroundRole(QPalette::PlaceholderText);
    layout->addStretch();
    resize(std::max(menuBar()->sizeHint().width() + 20, 900), 420);
  }

 private:
  void closeEvent(QCloseEvent*) override { closed_(); }

  std::function<void()> closed_;
};

}  // namespace

struct Application::Parts {
  int argument_count = 1;
  std::string program = kName;
  char* arguments = program.data();
  QApplication qt{argument_count, &arguments};
  QTranslator spanish;
  MissingSpanish missing_spanish;
  QtDesktop desktop;
  std::unique_ptr<MenuWindow> main_window;
};

Application::Application() : parts_{std::make_unique<Parts>()} {
  QApplication::setStyle("Fusion");
  QApplication::setPalette(CalmPalette());
  QApplication::setQuitOnLastWindowClosed(false);
  InstallAccessibleInterfaces();
  // Qt's painter splits each large fill among the threads of the global pool. For a window's fills
  // the hand-overs cost more than the filling, so a list opens sooner with one thread than with
  // one for each core. Nothing else of the program uses the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Whatever the system's language: a clerk's screens are all in Spanish.
  QLocale::setDefault(QLocale{QLocale::Spanish});
  QApplication::installTranslator(&parts_->missing_spanish);
  if (parts_->spanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&parts_->spanish);
  }
}

Application::~Application() = default;

void Application::Launch(std::function<void()> screen,
                         std::function<void(const std::string&)> ended) {
  parts_->desktop.Launch(std::move(screen), std::move(ended));
}

void Application::Show(const MainWindow& window) {
  parts_->main_window = std::make_unique<MenuWindow>(window, [this] { Quit(); });
  parts_->main_window->show();
  parts_->main_window->activateWindow();
}

void Application::Run() {
  QApplication::exec();
  parts_->desktop.EndScreens();
}

void Application::Quit() { parts_->desktop.EndProgram(); }

// Where Qt can't reach the desktop, it ends the process with advice in English to reinstall it. So
// an X display is tried first, as Qt tries it: by its name in DISPLAY, with the X authority. A
// platform chosen by name, such as the offscreen one, or a Wayland desktop is taken at its word.
bool HasDisplay() {
#ifdef Q_OS_LINUX
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith(u"xcb")) return true;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    return platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  }
  xcb_connection_t* display = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(display) == 0;
  xcb_disconnect(display);
  return reached;
#else
  return true;
#endif
}

std::string UserDataFolder() {
  const QDir data{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
  return data.filePath(kName).toStdString();
}

// Asked of the system, for the environment and the home folder may say anyone. An account that the
// system knows by its number alone is that number.
std::string AccountName() {
#ifdef Q_OS_WIN
  constexpr DWORD kLongest = 256;  // The longest name of an account, without its end.
  wchar_t name[kLongest + 1];
  DWORD size = kLongest + 1;
  if (GetUserNameW(name, &size) == 0) return {};
  return QString::fromWCharArray(name, static_cast<qsizetype>(size) - 1).toStdString();
#else
  const uid_t account = geteuid();
  const passwd* entry = getpwuid(account);
  return entry != nullptr ? entry->pw_name : std::to_string(account);
#endif
}

}  // namespace nomina
