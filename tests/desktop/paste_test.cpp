// Pastes through real Qt, into entries and text boxes alike: whatever the clipboard holds, or an
// input method commits, is cut to whole letters before Qt takes it in, the user is told, and Ctrl+Z
// gives back what was there.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "desktop/clipboard.h"
#include "desktop/desktop_fixture.h"
#include "platform/database/sqlite/sqlite_dialect.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/classes.h"

namespace nomina {
namespace {

QMimeData* Holding(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

class Pastes : public DesktopTest {
 protected:
  // An entry, a screen's text box and the security dialog's help text, each focused and empty.
  struct Target {
    const char* name;
    int width;
    QString caption;
    std::function<QWidget*(Pastes&)> open;
  };
  const std::vector<Target> targets{
      {"?TMT:MOTIVO", 120, "Descripcion",
       [](Pastes& test) {
         test.Launch("CO2:BRWTMT");
         Hit(Qt::Key_Insert);
         Type("01");
         Hit(Qt::Key_Tab);
         return Find("?TMT:MOTIVO");
       }},
      {"?APT:CLAUSULA", 1000, "Clausula",
       [](Pastes& test) {
         if (Query("SELECT 1 FROM APT").empty()) Add({APT::AUSENCIA}, {{"FI"}});
         test.Launch("CO2:BRWAPT");
         Hit(Qt::Key_Return);
         Hit(Qt::Key_Tab, Qt::ControlModifier);
         return ClickInto("?APT:CLAUSULA");
       }},
      {"?AYU:TEXTO", 8000, "Texto que se muestra con Alt+F11",
       [](Pastes& test) {
         test.Launch("CO2:BRWTMT");
         Hit(Qt::Key_F12, Qt::AltModifier);
         QTest::mouseClick(Find("?Yes"), Qt::LeftButton);
         Hit(Qt::Key_Y, Qt::AltModifier);
         return ClickInto("?AYU:TEXTO");
       }},
  };

  static QWidget* ClickInto(const char* name) {
    auto* box = Find<QPlainTextEdit>(name);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    return box;
  }

  static QString TextOf(const QWidget* control) {
    if (const auto* entry = qobject_cast<const QLineEdit*>(control)) return entry->text();
    return qobject_cast<const QPlainTextEdit*>(control)->toPlainText();
  }

  static void Paste(QMimeData* data) {
    QGuiApplication::clipboard()->setMimeData(data);
    Hit(Qt::Key_Insert, Qt::ShiftModifier);
  }

  // Through the control's own menu, by the mouse.
  static void PasteByMenu(QWidget* control) {
    auto* box = qobject_cast<QPlainTextEdit*>(control);
    QWidget* area = box != nullptr ? box->viewport() : control;
    QContextMenuEvent click{QContextMenuEvent::Mouse, {4, 4}, area->mapToGlobal(QPoint{4, 4})};
    QApplication::sendEvent(area, &click);
    const QString shortcut = QKeySequence{QKeySequence::Paste}.toString(QKeySequence::NativeText);
    for (QAction* action : QApplication::activePopupWidget()->actions()) {
      if (action->text().section('\t', 1) == shortcut) action->trigger();
    }
    QApplication::activePopupWidget()->close();
    control->activateWindow();  // As a closed menu gives the keyboard back to its window.
  }

  // As an input method sends it to whatever has the focus: `text` committed, in place of `replaced`
  // characters from `start` on (counted from the cursor), and `composing` shown after it.
  static void Commit(const QString& text, const QString& composing = {}, int start = 0,
                     int replaced = 0) {
    QInputMethodEvent event{composing, {}};
    event.setCommitString(text, start, replaced);
    QApplication::sendEvent(QGuiApplication::focusObject(), &event);
  }
};

TEST_F(Pastes, WhatComesInIsCutBetweenWholeLettersAndTold) {
  const QString emoji = QString::fromUtf8("😀");
  const QString accented = QString::fromUtf8("é");  // Composed.
  const QString combining = QStringLiteral("e\u0301");
  struct Case {
    const char* what;
    std::function<QMimeData*(int width)> clipboard;
    std::function<QString(int width)> kept;
    bool told;  // Of one letter left out.
  };
  const Case cases[]{
      {"nothing at all", [](int) { return new QMimeData; }, [](int) { return QString{}; }, false},
      {"an owner that has gone", [](int) { return new Orphaned; }, [](int) { return QString{}; },
       false},
      {"an emoji at the edge",
       [&](int width) { return Holding(QString(width - 1, 'a') + emoji + "b"); },
       [&](int width) { return QString(width - 1, 'a') + emoji; }, true},
      {"accents as combining marks",
       [&](int width) { return Holding(combining.repeated(width + 1)); },
       [&](int width) { return accented.repeated(width); }, true},
  };
  for (const Target& target : targets) {
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string{target.name} + ", " + test.what);
      QWidget* control = target.open(*this);
      Paste(test.clipboard(target.width));
      EXPECT_TRUE(TextOf(control) == test.kept(target.width));
      const QString notice =
          target.caption + ": caben " + QString::number(target.width) + " caracteres; sobraba 1.";
      EXPECT_EQ(Says(notice), test.told);
      application.Quit();
      application.Run();
    }
  }
}

// By key and by the mouse, through the control's own menu.
TEST_F(Pastes, EveryWayOfPastingIsCut) {
  const std::pair<const char*, std::function<void(QWidget*)>> ways[]{
      {"Ctrl+V", [](QWidget*) { Hit(Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [](QWidget*) { Hit(Qt::Key_Insert, Qt::ShiftModifier); }},
      {"its menu", PasteByMenu},
      {"an input method",
       [](QWidget*) { Commit(QGuiApplication::clipboard()->text(), QStringLiteral("n")); }},
  };
  for (const Target& target : targets) {
    for (const auto& [way, paste] : ways) {
      SCOPED_TRACE(std::string{target.name} + ", " + way);
      QWidget* control = target.open(*this);
      QGuiApplication::clipboard()->setText(QStringLiteral("e\u0301").repeated(target.width + 2));
      paste(control);
      EXPECT_TRUE(TextOf(control) == QString::fromUtf8("é").repeated(target.width));
      EXPECT_TRUE(Says(target.caption + ": caben " + QString::number(target.width) +
                       " caracteres; sobraban 2."));
      application.Quit();
      application.Run();
    }
  }
}

// Never a question mark in its place.
TEST_F(Pastes, ALetterThatNoFieldCanStoreIsRefused) {
  Pastes::targets.front().open(*this);
  Paste(Holding(QString(119, 'a') + QString::fromUtf8("😀b")));
  Hit(Qt::Key_Return);
  EXPECT_TRUE(Says(QString::fromUtf8("«") + QString(59, 'a') +
                   QString::fromUtf8("…» tiene un carácter que no se puede guardar.")));
  EXPECT_THAT(Query("SELECT MOTIVO FROM TMT"), IsEmpty());
}

// What an input method composes is only shown, and is never cut; what it commits is cut as a paste
// is, counting the letters that the commit takes the place of.
TEST_F(Pastes, AnInputMethodsCommitIsCutAndItsCompositionLeftToQt) {
  const QString emoji = QString::fromUtf8("😀");
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    QWidget* control = target.open(*this);
    const QString almost_full(target.width - 1, 'a');
    Commit(almost_full);
    Commit({}, QStringLiteral("ni"));
    EXPECT_TRUE(TextOf(control) == almost_full);
    const QString notice =
        target.caption + ": caben " + QString::number(target.width) + " caracteres; sobraba 1.";
    EXPECT_FALSE(Says(notice));

    Commit(emoji + "b", QStringLiteral("ni"));
    EXPECT_TRUE(TextOf(control) == almost_full + emoji);
    EXPECT_TRUE(Says(notice));
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) {
      EXPECT_TRUE(box->textCursor().block().layout()->preeditAreaText() == "ni");
    }
    // A dead key, say, turning the letter before the cursor into another.
    Commit(QStringLiteral("e\u0301"), {}, -2, 2);
    EXPECT_TRUE(TextOf(control) == almost_full + QString::fromUtf8("é"));
    application.Quit();
    application.Run();
  }
}

TEST_F(Pastes, UndoGivesBackWhatACutPasteReplaced) {
  const std::pair<const char*, std::function<void(const QString&)>> ways[]{
      {"a paste", [](const QString& text) { Paste(Holding(text)); }},
      {"an input method", [](const QString& text) { Commit(text); }},
  };
  for (const Target& target : targets) {
    for (const auto& [way, put] : ways) {
      SCOPED_TRACE(std::string{target.name} + ", " + way);
      QWidget* control = target.open(*this);
      Type("ABC");
      Hit(Qt::Key_A, Qt::ControlModifier);
      put(QString(target.width + 80, 'x'));
      EXPECT_TRUE(TextOf(control) == QString(target.width, 'x'));
      Hit(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_TRUE(TextOf(control) == "ABC");
      Hit(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_TRUE(TextOf(control) == QString(target.width, 'x'));
      application.Quit();
      application.Run();
    }
  }
}

// However it comes, a paste is a step of undo of its own between the typing before and after it,
// one cut to the room that is left too; a letter that the full entry refuses changes nothing. Redo
// goes back through each step.
TEST_F(Pastes, EachPasteIsAStepOfUndoOfItsOwn) {
  const std::pair<const char*, std::function<void(QWidget*)>> ways[]{
      {"Ctrl+V", [](QWidget*) { Hit(Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [](QWidget*) { Hit(Qt::Key_Insert, Qt::ShiftModifier); }},
      {"its menu", PasteByMenu},
  };
  for (const auto& [way, paste] : ways) {
    SCOPED_TRACE(way);
    QWidget* entry = targets.front().open(*this);
    std::vector<std::string> steps{""};
    const auto step = [&](const std::function<void()>& act) {
      act();
      steps.push_back(TextOf(entry).toStdString());
    };
    const auto put = [&](const QString& text) {
      return [&, text] {
        QGuiApplication::clipboard()->setText(text);
        paste(entry);
      };
    };
    step([] { Type("uno"); });
    step(put("DOS"));
    step([] { Type("tres"); });
    step(put(QString(50, 'M')));
    step(put(QString(200, 'N')));
    Type("x");
    ASSERT_EQ(
        TextOf(entry).toStdString(), "unoDOStres" + std::string(50, 'M') + std::string(60, 'N'));

    for (auto before = steps.rbegin() + 1; before != steps.rend(); ++before) {
      Hit(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(TextOf(entry).toStdString(), *before);
    }
    for (auto after = steps.begin() + 1; after != steps.end(); ++after) {
      Hit(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ(TextOf(entry).toStdString(), *after);
    }
    application.Quit();
    application.Run();
  }
}

// As an on-screen keyboard types it, after its letter; or pasted alone. Composed, it fits where the
// letter did, and a field that has no room for a combining mark stores it.
TEST_F(Pastes, AnAccentThatComesAloneIsComposedWithTheLetterBeforeIt) {
  const QString accent = QStringLiteral("\u0301");
  const std::pair<const char*, std::function<void()>> ways[]{
      {"typed", [&] { Type(accent); }},
      {"pasted", [&] { Paste(Holding(accent)); }},
  };
  for (const Target& target : targets) {
    for (const auto& [way, put] : ways) {
      SCOPED_TRACE(std::string{target.name} + ", " + way);
      QWidget* control = target.open(*this);
      const QString filled(target.width - 4, 'a');
      Paste(Holding(filled + "Jose"));
      put();
      EXPECT_EQ(TextOf(control).sliced(filled.size()).toStdString(), "José");
      EXPECT_EQ(TextOf(control).size(), target.width);
      EXPECT_FALSE(Says(
          target.caption + ": caben " + QString::number(target.width) + " caracteres; sobraba 1."));
      application.Quit();
      application.Run();
    }
  }
  targets.front().open(*this);
  Type("Jose");
  Type(accent);
  Hit(Qt::Key_Return);
  EXPECT_THAT(Query("SELECT MOTIVO FROM TMT"), ElementsAre("José"));
}

// As another program may have written it, which a server's own column would not take.
TEST_F(Pastes, AStoredTextLongerThanItsEntryIsShownAndSavedAsItWas) {
  if (dynamic_cast<const SqliteDialect*>(&Database::Current().dialect()) == nullptr) GTEST_SKIP();
  const std::string stored = "Fondo de cesantías " + std::string(66, 'x');
  Add({FNC::FONDO, FNC::DESCRIPCION}, {{"01", "Corto"}});
  Query("UPDATE FNC SET DESCRIPCION = '" + stored + "'");
  Launch("CO2:BRWFNC");
  Hit(Qt::Key_Return);
  auto* description = Find<QLineEdit>("?FNC:DESCRIPCION");
  EXPECT_EQ(description->text().toStdString(), stored);

  QTest::mouseClick(description, Qt::LeftButton);
  Hit(Qt::Key_End);
  Type("z");
  EXPECT_EQ(description->text().toStdString(), stored);
  EXPECT_TRUE(Says(QString::fromUtf8("Descripción: caben 30 caracteres; sobraba 1.")));
  Hit(Qt::Key_Escape);

  Hit(Qt::Key_Return);
  Hit(Qt::Key_Return);
  EXPECT_THAT(Query("SELECT DESCRIPCION FROM FNC"), ElementsAre(stored));
}

}  // namespace
}  // namespace nomina
