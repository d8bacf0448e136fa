// A user who does anything at all, on every screen. It finds crashes, hangs and escaped exceptions,
// and far more of them under the sanitizers.
#include <algorithm>

#include "host/menus.h"
#include "platform/values/text.h"
#include "support/chance.h"
#include "support/user.h"

namespace nomina {
namespace {

using enum KeyCode;
// A key that is listed twice has two chances of the twenty.
constexpr KeyCode kKeys[] = {
    Tab,  Tab,   BackTab, NextTab,  PreviousTab, Enter, Enter,  Up,     Down,   Down,
    Left, Right, PageUp,  PageDown, Home,        End,   Insert, Insert, Delete, History};
constexpr KeyCode kRareKeys[] = {Escape, Escape, AltF11, AltF12};

// Makes an event of a kind that suits the control, though its row may well lie beyond those in
// view.
Event SomethingFor(const Control& control, Chance& chance) {
  using enum Event::Kind;
  Event event{.control = control.id};
  if (control.is_typed() || control.kind == ControlKind::Calendar) {
    event.kind = Edited;
    event.text = chance.Text();
  } else if (control.kind == ControlKind::Button) {
    event.kind = Pressed;
  } else if (control.kind == ControlKind::List) {
    event.kind =
        chance.Pick(std::array{RowClicked, RowDoubleClicked, HeaderClicked, Scrolled, Resized});
    // Scrolling goes both ways, from -15 to 14 rows; the other kinds take 0 to 29.
    event.number = chance.Below(30) - (event.kind == Scrolled ? 15 : 0);
    event.column = chance.Below(control.page.columns.size());
    event.with_shift = chance.OneIn(3);
    event.with_control = chance.OneIn(3);
  } else {
    event.kind = Chosen;
    // At least two choices, so that a control with neither items nor children still gets 0 or 1.
    event.number =
        chance.Below(std::max({control.items.size(), control.children.size(), std::size_t{2}}));
  }
  return event;
}

Event Anything(const Window& window, Chance& chance) {
  if (window.wants_idle && !chance.OneIn(4)) return {Event::Kind::Idle};
  if (chance.OneIn(50)) return {.kind = Event::Kind::Key, .key = chance.Pick(kRareKeys)};
  if (chance.OneIn(3)) return {.kind = Event::Kind::Key, .key = chance.Pick(kKeys)};
  if (chance.OneIn(10)) {
    // The added "s" gives a character even when the text is empty. Left needs its namespace, as
    // KeyCode::Left is in scope too.
    return {.kind = chance.OneIn(2) ? Event::Kind::Character : Event::Kind::Mnemonic,
            .text = nomina::Left(chance.Text() + "s", 1)};
  }
  // Hidden and disabled controls too: the screen must refuse them by itself.
  std::vector<Control*> controls = window.controls();
  // Buttons that leave the screen or open help are kept one time in four, or most runs would soon
  // be out of the screen. The test on `kind` relies on the order of ControlKind.
  std::erase_if(controls, [&](const Control* control) {
    const bool leaves =
        control->icon == Icon::Exit || control->icon == Icon::Cancel || control->icon == Icon::Help;
    const bool works = control->kind == ControlKind::Sheet || control->kind >= ControlKind::Entry;
    return !works || (leaves && !chance.OneIn(4));
  });
  if (controls.empty()) return {Event::Kind::Close};
  return SomethingFor(*chance.Pick(controls), chance);
}

class RandomUser : public ScreenTest, public testing::WithParamInterface<QVCO2::ExportedScreen> {
 protected:
  RandomUser() { AddSampleCompany(); }

  // Opens the screen again whenever it has ended, so that the remaining steps still have a window
  // to act on.
  void Work() {
    Chance chance{GetParam().name, folder.path()};
    const Procedure open = [] { Open(GetParam()); };
    user.Open(open);
    for (int step = 0; step < Chance::Steps(); ++step) {
      if (user.done()) {
        user.Open(open);
      } else {
        user.Send(Anything(user.window(), chance));
      }
    }
  }
};

TEST_P(RandomUser, BreaksNothing) { Work(); }

TEST_P(RandomUser, WithTheViewRightAloneChangesNothing) {
  SignOn("CONSULTA");
  // Taken after signing on, so that only Work can account for a difference.
  const Texts before = EveryRow();
  Work();
  EXPECT_EQ(EveryRow(), before);
}

// The names of parameterized tests may not contain a colon.
INSTANTIATE_TEST_SUITE_P(
    On, RandomUser,
    testing::ValuesIn(QVCO2::ExportedScreens().begin(), QVCO2::ExportedScreens().end()),
    [](const auto& test) { return Replace(test.param.name, ":", "_"); });

}  // namespace
}  // namespace nomina
