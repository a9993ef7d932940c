// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "expectedwindow.h"
#include "mainfrmE.h"

// Names the control a failed check in a loop was about.
#define SCOPED_NAME(name)                                    \
  const auto scopedName = qScopeGuard([&] {                  \
    if (QTest::currentTestFailed()) qWarning("in %s", name); \
  })

namespace {

// The four ways EnterRejected can close the message. Each row of rejectedEntryShowsTheMessage_data
// names one, so that clicking, either key and closing the window are held to the same outcome.
enum class Dismissal { ClickOk, PressEnter, PressEscape, CloseWindow };

// What the input-error message showed while it was open.
struct SeenMessage {
  // Stays false when no message came up. The other fields then hold their defaults, so a test has
  // to check this one first.
  bool seen = false;
  QString title;
  QString text;
  // Starts as Critical because the expected value is NoIcon: a default of NoIcon would pass even
  // if the icon had not been read.
  QMessageBox::Icon icon = QMessageBox::Critical;
  QStringList buttons;
  // True when the message has exactly one button and that button is the standard OK.
  bool ok = false;
  bool modal = false;
  // Compared by address with the window; nothing is read through it.
  QWidget* parent = nullptr;
};

}  // namespace

// Lets a QVariant hold a Dismissal, which addColumn and QFETCH need. The macro specialises a
// global template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Dismissal)

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds the slots by name: initTestCase() runs once before the tests, init() and
  // cleanup() run around every test and every data row, and a slot ending in _data supplies the
  // rows of the slot it is named after.
  void initTestCase();
  void init();
  void cleanup();

  void typingShowsEachStep_data();
  void typingShowsEachStep();
  void wholeEntries_data();
  void wholeEntries();
  void focusStartsInTheInchEntry();
  void resultsStartEmptyAndRunNoHandler();
  void typingIntoAResultChangesNothing();
  void aLongResultShowsItsStart();

  void rejectedEntryShowsTheMessage_data();
  void rejectedEntryShowsTheMessage();
  void rejectedWhenPastedOrTypedInTheMiddle_data();
  void rejectedWhenPastedOrTypedInTheMiddle();
  void rejectionComesAgainOnEveryChange();
  void nextKeystrokeReplacesTheRejectedEntry();

  void controlGeometry_data();
  void controlGeometry();
  void windowIsFixedInSize();
  void fonts_data();
  void fonts();
  void captionsAndTooltips();
  void tabOrder();
  void accessibleNames_data();
  void accessibleNames();
  void windowIsAFrame();
  void focusedBoxIsRinged_data();
  void focusedBoxIsRinged();
  void newResultsAreAnnounced_data();
  void newResultsAreAnnounced();
  void leavingAnEntryDescribesItsResult();
  void icon();
  void screenshot();

 private:
  // The boxes are found by name; init() has verified that all four are there.
  QLineEdit* Box(const QString& name) const { return window_->findChild<QLineEdit*>(name); }
  // Each entry box converts into the result box beneath it.
  QLineEdit* ResultOf(const QString& entry) const {
    // The pairing comes from the expectations, not from the window, so a window that feeds the
    // wrong box fails the comparison.
    for (const expected::Column& column : expected::Columns) {
      if (entry == QLatin1String(column.entry)) return Box(column.result);
    }
    // For a name that is no column's entry. The callers use the result at once, so they must pass
    // an entry box's name.
    return nullptr;
  }
  // Sets the text of Text1 and answers the message that a rejected entry raises.
  SeenMessage EnterRejected(const QString& entry, Dismissal dismissal,
                            const std::function<void()>& enter = {});
  // The message as the input-error message must be, and the window as it must be left.
  void VerifyRejection(const SeenMessage& seen, const QString& entry, const QString& result);

  // Built anew by init() for each row, so no text, focus or announcement carries over from one row
  // to the next.
  std::unique_ptr<mainfrmE> window_;
};

// Set before init() builds the first window. Under this locale a number formatted for the user
// reads 69,85, while the tests compare with 69.85.
void MainWindowTest::initTestCase() {
  // a decimal comma in the locale must not change a single digit
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void MainWindowTest::init() {
  window_ = std::make_unique<mainfrmE>();
  window_->show();
  window_->activateWindow();
  // Focus and key checks need an active window, since focusWidget() stays null without one. A
  // failure here in init() makes Qt Test skip the test itself.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  // Checked once here so that the tests can use what Box() returns for these names without testing
  // for null.
  for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) QVERIFY2(Box(name), name);
}

void MainWindowTest::cleanup() {
  window_.reset();
  // The clipboard belongs to the whole application and outlives the window, so pasted text would
  // otherwise still be there for the next row.
  QApplication::clipboard()->clear();
}

// Typed one key at a time: what the result box shows after each, and what is announced.
void AddTypingRows() {
  // Two tests share these rows: typingShowsEachStep reads "shown" and newResultsAreAnnounced reads
  // "announced". Both lists hold one item for each key of "typed".
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QStringList>("announced");  // an empty text: nothing is said

  // Pointers, because a braced list of the vectors themselves would copy every road.
  for (const auto* roads : {&expected::BothRoads, &expected::MoreRoads}) {
    for (const expected::Road& road : *roads) {
      QStringList shown, announced;
      for (const std::string& text : road.shown) shown << QString::fromStdString(text);
      for (const std::optional<std::string>& said : road.announced) {
        // The missing value becomes an empty text to fit a QStringList, so the test takes an empty
        // item to mean silence.
        announced << QString::fromStdString(said.value_or(""));
      }
      QTest::addRow("%s into %s", road.typed, road.entry)
          << road.entry << QString::fromUtf8(road.typed) << shown << announced;
    }
  }
}

void MainWindowTest::typingShowsEachStep_data() { AddTypingRows(); }

void MainWindowTest::typingShowsEachStep() {
  QFETCH(QString, entry);
  QFETCH(QString, typed);
  QFETCH(QStringList, shown);
  QLineEdit* entryBox = Box(entry);
  QLineEdit* resultBox = ResultOf(entry);
  // One expected text for each key; a shorter list would send shown.at() out of range in the loop.
  QCOMPARE(typed.size(), shown.size());

  entryBox->setFocus();
  for (qsizetype index = 0; index < typed.size(); ++index) {
    // keyClick takes a char here. toLatin1() gives 0 for a character outside Latin-1, so the roads
    // have to keep to Latin-1.
    QTest::keyClick(entryBox, typed.at(index).toLatin1());
    // The conversion may write to the result box but must leave what was typed as it is.
    QCOMPARE(entryBox->text(), typed.left(index + 1));
    QCOMPARE(resultBox->text(), shown.at(index));
  }
  QTest::keyClick(entryBox, Qt::Key_Backspace);
  // With the last character gone, the result must be the one shown a key earlier: after five keys
  // that is shown.at(3). This needs a road of at least two keys.
  QCOMPARE(resultBox->text(), shown.at(shown.size() - 2));
}

void MainWindowTest::wholeEntries_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<bool>("pasted");

  for (const expected::Entry& row : expected::Entries) {
    // Each entry runs twice, since a paste arrives as a key event and setText() as a call, and
    // both must give the same result.
    for (const bool pasted : {false, true}) {
      QTest::addRow("%s, %s", row.what, pasted ? "pasted" : "set")
          << row.entry << QString::fromUtf8(row.text) << QString::fromUtf8(row.expected) << pasted;
    }
  }
}

void MainWindowTest::wholeEntries() {
  QFETCH(QString, entry);
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QFETCH(bool, pasted);
  QLineEdit* entryBox = Box(entry);

  if (pasted) {
    QApplication::clipboard()->setText(text);
    entryBox->setFocus();
    // The box is still empty in its new window, so the pasted text becomes the whole entry.
    QTest::keyClick(entryBox, Qt::Key_V, Qt::ControlModifier);
  } else {
    entryBox->setText(text);
  }
  QCOMPARE(entryBox->text(), text);
  QCOMPARE(ResultOf(entry)->text(), expected);
}

void MainWindowTest::focusStartsInTheInchEntry() {
  // Retried, because the focus can arrive through the event loop a little after the window becomes
  // active.
  QTRY_COMPARE(QApplication::focusWidget(), Box("Text1"));
}

void MainWindowTest::resultsStartEmptyAndRunNoHandler() {
  for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
    QVERIFY2(Box(name)->text().isEmpty(), name);
  }
  // a result box wired to a handler, as an entry is, would write some box when it changes
  QSignalSpy text1(Box("Text1"), &QLineEdit::textChanged);
  QSignalSpy text2(Box("Text2"), &QLineEdit::textChanged);
  QSignalSpy text4(Box("Text4"), &QLineEdit::textChanged);
  // A text that would convert to 38.1 if Text3 were treated as an inch entry, so silence in Text4
  // shows that no conversion ran.
  Box("Text3")->setText("1.1/2");
  QCOMPARE(text4.count(), 0);
  // Created after Text3 was set above, so that change is not counted. The spies on Text1 and Text2
  // cover both changes.
  QSignalSpy text3(Box("Text3"), &QLineEdit::textChanged);
  Box("Text4")->setText("38.1");
  QCOMPARE(text3.count(), 0);
  QCOMPARE(text1.count(), 0);
  QCOMPARE(text2.count(), 0);
}

// The leading digits and the size of a result longer than its box are what one reads.
void MainWindowTest::aLongResultShowsItsStart() {
  for (const auto& [entry, text] : {std::pair{"Text1", "1E300"}, std::pair{"Text2", "1E300"}}) {
    SCOPED_NAME(entry);
    Box(entry)->setText(QString::fromLatin1(text));
    QLineEdit* result = ResultOf(QString::fromLatin1(entry));
    // Makes sure the case is a real one: a result that fitted its box would show its start
    // wherever the cursor stood.
    QVERIFY(result->fontMetrics().horizontalAdvance(result->text()) > result->width());
    // setText() leaves the cursor at the end and a line edit scrolls to keep it in view, so the
    // start shows only if the cursor is moved back to 0.
    QCOMPARE(result->cursorPosition(), 0);
  }
}

void MainWindowTest::typingIntoAResultChangesNothing() {
  // Gives both results a text to lose: 2 inches are 50.8 mm, and 12.7 mm are 1/2 inch.
  Box("Text1")->setText("2");
  Box("Text2")->setText("12.7");
  for (const char* name : {"Text3", "Text4"}) {
    QLineEdit* result = Box(name);
    QVERIFY(result->isReadOnly());
    const QString before = result->text();
    result->setFocus();
    QTest::keyClicks(result, "99");
    QTest::keyClick(result, Qt::Key_Backspace);
    QCOMPARE(result->text(), before);
  }
  // The entries are checked too, since a result box wired to a handler could write back into them.
  QCOMPARE(Box("Text1")->text(), "2");
  QCOMPARE(Box("Text2")->text(), "12.7");
  QCOMPARE(Box("Text3")->text(), "50.8");
  QCOMPARE(Box("Text4")->text(), "1/2");
}

// Makes a change that should be rejected and answers the message from a timer. The change is
// expected to return only once the message is closed, so the timer has to fire inside the
// message's own event loop. Without a message the function returns with seen false instead of
// hanging.
SeenMessage MainWindowTest::EnterRejected(const QString& entry, Dismissal dismissal,
                                          const std::function<void()>& enter) {
  SeenMessage seen;
  auto* poll = new QTimer(this);
  poll->setInterval(10);
  // The lambda holds a reference to the local "seen", so the timer must be stopped before this
  // function returns.
  connect(poll, &QTimer::timeout, this, [&seen, poll, dismissal] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // No message is open yet: look again at the next tick, 10 ms later.
    if (box == nullptr) return;
    // Stopped before the message is dismissed, as the clicks and keys below process events and a
    // further tick could handle the same message twice.
    poll->stop();
    seen.seen = true;
    // Everything is copied out before the dismissal, because the box may be gone once it has
    // closed.
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    seen.ok = box->buttons().size() == 1 && box->standardButtons() == QMessageBox::Ok;
    seen.modal = box->isModal();
    seen.parent = box->parentWidget();
    switch (dismissal) {
      case Dismissal::ClickOk:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
      case Dismissal::PressEnter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case Dismissal::PressEscape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      case Dismissal::CloseWindow:
        box->close();
        break;
    }
  });
  poll->start();
  // With a function given, that function makes the change and "entry" is not used; otherwise the
  // text is set in Text1.
  if (enter) {
    enter();
  } else {
    Box("Text1")->setText(entry);
  }
  // Needed when no message appeared: a timer left running could catch a later message and write
  // into a "seen" that no longer exists.
  poll->stop();
  poll->deleteLater();
  return seen;
}

void MainWindowTest::rejectedEntryShowsTheMessage_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<Dismissal>("dismissal");
  QTest::newRow("leading slash, OK clicked") << "/8" << Dismissal::ClickOk;
  QTest::newRow("point before slash, Enter") << "3./8" << Dismissal::PressEnter;
  QTest::newRow("point and slash alone, Escape") << "./" << Dismissal::PressEscape;
  QTest::newRow("1./2, closed") << "1./2" << Dismissal::CloseWindow;
  QTest::newRow("UTF-8 before it, OK clicked")
      << QString::fromUtf8("\u00BD./4") << Dismissal::ClickOk;
}

void MainWindowTest::rejectedEntryShowsTheMessage() {
  QFETCH(QString, entry);
  QFETCH(Dismissal, dismissal);
  QLineEdit* text1 = Box("Text1");
  QLineEdit* text3 = Box("Text3");
  // Gives Text3 a result first, 2.75 x 25.4 = 69.85, so that the rejection can be seen to keep it.
  text1->setText("2.75");
  QCOMPARE(text3->text(), "69.85");
  Box("Text2")->setFocus();  // the message must bring the focus back to the entry

  const SeenMessage seen = EnterRejected(entry, dismissal);
  // A failed check returns from VerifyRejection but not from its caller, so this call comes last.
  VerifyRejection(seen, entry, "69.85");
}

void MainWindowTest::VerifyRejection(const SeenMessage& seen, const QString& entry,
                                     const QString& result) {
  QLineEdit* text1 = Box("Text1");
  QVERIFY(seen.seen);
  QCOMPARE(seen.title, expected::MessageTitle);
  // two lines, no "\r"
  QCOMPARE(seen.text,
           QStringLiteral("%1\n%2").arg(expected::MessageFirstLine, expected::MessageSecondLine));
  // A message box without an icon, unlike the warning or critical kinds.
  QCOMPARE(seen.icon, QMessageBox::NoIcon);
  QCOMPARE(seen.buttons.size(), 1);
  QVERIFY(seen.ok);
  QVERIFY(seen.modal);
  QCOMPARE(seen.parent, window_.get());

  // The dismissal really closed the message and did not raise another one.
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(text1->text(), entry);
  QCOMPARE(Box("Text3")->text(), result);
  // Retried, since the window gets the focus back through the event loop after the message closes.
  QTRY_COMPARE(QApplication::focusWidget(), text1);
  QVERIFY(text1->hasSelectedText());
  // The selection must cover the entry from its first character to its last, so that the next key
  // replaces all of it.
  QCOMPARE(text1->selectionStart(), 0);
  QCOMPARE(text1->selectionLength(), entry.size());
  QCOMPARE(text1->selectedText(), entry);
}

void MainWindowTest::rejectedWhenPastedOrTypedInTheMiddle_data() {
  QTest::addColumn<QString>("before");    // Text1 before the change
  QTest::addColumn<int>("cursor");        // where the change is made; -1 pastes over all of it
  QTest::addColumn<QString>("inserted");  // pasted or typed there
  QTest::addColumn<QString>("entry");     // what Text1 then holds
  QTest::newRow("3./8 pasted over 2.75") << "2.75" << -1 << "3./8"
                                         << "3./8";
  QTest::newRow("/8 pasted over 2.75") << "2.75" << -1 << "/8"
                                       << "/8";
  // The cursor stands after "1.", so the text becomes "1." + "./" + "25" = "1../25": the rejected
  // "./" arises in the middle of a longer entry.
  QTest::newRow("./ pasted into 1.25") << "1.25" << 2 << "./"
                                       << "1../25";
  // Neither the old text nor the key is wrong alone: "3." + "/" + "8" brings the point and the
  // slash together.
  QTest::newRow("slash typed after the point of 3.8") << "3.8" << 2 << "/"
                                                      << "3./8";
  QTest::newRow("slash typed before 18") << "18" << 0 << "/"
                                         << "/18";
}

void MainWindowTest::rejectedWhenPastedOrTypedInTheMiddle() {
  QFETCH(QString, before);
  QFETCH(int, cursor);
  QFETCH(QString, inserted);
  QFETCH(QString, entry);
  QLineEdit* text1 = Box("Text1");
  text1->setText(before);
  const QString result = Box("Text3")->text();
  // An empty result would make "kept" and "cleared" look the same in VerifyRejection.
  QVERIFY(!result.isEmpty());
  text1->setFocus();
  if (cursor < 0) {
    text1->selectAll();
  } else {
    text1->setCursorPosition(cursor);
  }
  // A row with a single character is typed as a key; a longer one goes through the clipboard.
  const bool typed = inserted.size() == 1;
  if (!typed) QApplication::clipboard()->setText(inserted);
  // The entry passed is empty because the function given makes the change. The expected text goes
  // to VerifyRejection instead.
  const SeenMessage seen = EnterRejected({}, Dismissal::PressEnter, [text1, typed, inserted] {
    if (typed) {
      QTest::keyClick(text1, inserted.at(0).toLatin1());
    } else {
      QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
    }
  });
  VerifyRejection(seen, entry, result);
}

void MainWindowTest::rejectionComesAgainOnEveryChange() {
  QLineEdit* text1 = Box("Text1");
  // All three texts contain "./". Each one must raise its own message, although the entry before
  // it had already been rejected.
  QVERIFY(EnterRejected("1./2", Dismissal::ClickOk).seen);
  QVERIFY(EnterRejected("1./24", Dismissal::ClickOk).seen);
  QVERIFY(EnterRejected("1./248", Dismissal::PressEnter).seen);
  // No entry has been accepted in this window yet, so there is no earlier result to keep.
  QCOMPARE(Box("Text3")->text(), QString());
  // A rejection leaves no lasting state: the next good entry converts as usual, 1.5 x 25.4 = 38.1.
  text1->setText("1.1/2");
  QCOMPARE(Box("Text3")->text(), "38.1");
}

void MainWindowTest::nextKeystrokeReplacesTheRejectedEntry() {
  QLineEdit* text1 = Box("Text1");
  text1->setFocus();
  // A slash with nothing before it is rejected at the first key.
  const SeenMessage seen =
      EnterRejected({}, Dismissal::PressEnter, [text1] { QTest::keyClick(text1, '/'); });
  QVERIFY(seen.seen);
  QCOMPARE(text1->selectedText(), "/");
  // Typed over the selection this gives "2". If the slash were not selected, the entry would still
  // hold it beside the 2 and could not give 50.8.
  QTest::keyClick(text1, '2');
  QCOMPARE(text1->text(), "2");
  QCOMPARE(Box("Text3")->text(), "50.8");
}

void MainWindowTest::controlGeometry_data() {
  QTest::addColumn<QRect>("geometry");
  for (const expected::Control& control : expected::Controls) {
    // The row's tag is the control's object name, which the test reads back with currentDataTag()
    // to find the widget.
    QTest::newRow(control.name) << QRect(control.left, control.top, control.width, control.height);
  }
}

void MainWindowTest::controlGeometry() {
  QFETCH(QRect, geometry);
  auto* control = window_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control);
  // geometry() is relative to the parent, so the expected position means something only for a
  // direct child of the window.
  QCOMPARE(control->parentWidget(), window_.get());
  QCOMPARE(control->geometry(), geometry);
  QVERIFY(control->isVisible());
}

void MainWindowTest::windowIsFixedInSize() {
  const QSize size(expected::ClientWidth, expected::ClientHeight);
  QCOMPARE(window_->size(), size);
  // Equal minimum and maximum sizes are what keep a widget from being resized.
  QCOMPARE(window_->minimumSize(), size);
  QCOMPARE(window_->maximumSize(), size);
  QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void MainWindowTest::fonts_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<double>("pointSize");
  QTest::addColumn<bool>("bold");
  QTest::newRow("mainfrmE") << expected::FontFace << expected::DefaultPoints << false;
  for (const expected::Control& control : expected::Controls) {
    QTest::newRow(control.name) << expected::FontFace << control.points << control.bold;
  }
}

void MainWindowTest::fonts() {
  QFETCH(QString, family);
  QFETCH(double, pointSize);
  QFETCH(bool, bold);
  // findChild() searches descendants and does not return the window itself, so the window's row is
  // picked out by its tag.
  QWidget* control = QTest::currentDataTag() == QLatin1String("mainfrmE")
                         ? window_.get()
                         : window_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control);
  // font() gives the font asked for, which stays the same even where the face is not installed;
  // the face found is checked further down.
  QCOMPARE(control->font().family(), family);
  QCOMPARE(control->font().pointSizeF(), pointSize);
  QCOMPARE(control->font().bold(), bold);
  // what is drawn: the face itself, or the metric-compatible one that stands in for it, never
  // a fallback of another width that would overflow the boxes
  const QString shown = QFontInfo(control->font()).family();
  QVERIFY2(shown == family || shown == expected::FontStandIn, qPrintable(shown));
}

void MainWindowTest::captionsAndTooltips() {
  QCOMPARE(window_->windowTitle(), expected::Caption);
  const QString credits = QString::fromStdString(expected::CreditsText());
  for (const expected::Control& control : expected::Controls) {
    SCOPED_NAME(control.name);
    auto* widget = window_->findChild<QWidget*>(control.name);
    QVERIFY(widget);
    if (control.kind == expected::Kind::Label) {
      auto* label = qobject_cast<QLabel*>(widget);
      QVERIFY(label);
      QCOMPARE(label->text(), QString::fromUtf8(control.text));
      // AlignCenter centres both ways, so a label that is not centred differs from it in the
      // horizontal part alone.
      QCOMPARE(label->alignment(),
               control.centred ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter);
    } else {
      auto* box = qobject_cast<QLineEdit*>(widget);
      QVERIFY(box);
      QCOMPARE(box->text(), QString::fromUtf8(control.text));
      QCOMPARE(box->isReadOnly(), control.kind == expected::Kind::Result);
      // Entries keep the frame that the line edit draws; results have none.
      QCOMPARE(box->hasFrame(), control.kind == expected::Kind::Entry);
    }
    // The credits marker is recognised by its address, since expected::Marked() returns the
    // Credits array itself. A tooltip that merely had the same letters would be compared as plain
    // text.
    if (control.tooltip == nullptr) {
      QVERIFY(widget->toolTip().isEmpty());
    } else if (control.tooltip == expected::Credits) {
      // the credits, then the homepage and the report address only where they were set
      QCOMPARE(widget->toolTip(), credits);
    } else {
      QCOMPARE(widget->toolTip(), QString::fromUtf8(control.tooltip));
    }
  }
}

void MainWindowTest::tabOrder() {
  QList<QWidget*> boxes;
  for (const expected::Control& control : expected::Controls) {
    auto* widget = window_->findChild<QWidget*>(control.name);
    QVERIFY2(widget, control.name);
    if (control.kind == expected::Kind::Label) {
      QVERIFY2(widget->focusPolicy() == Qt::NoFocus, control.name);
    } else {
      boxes << widget;
    }
  }
  QCOMPARE(boxes.size(), 4);
  boxes.front()->setFocus();
  QCOMPARE(QApplication::focusWidget(), boxes.front());
  // One step more than there are gaps between the boxes: at index 4 the remainder is 0, so Tab
  // from the last box must come round to the first.
  for (qsizetype index = 1; index <= boxes.size(); ++index) {
    // Sent to whichever box has the focus now, so each step starts from where the last one led.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), boxes.at(index % boxes.size()));
  }
}

void MainWindowTest::accessibleNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  for (const expected::Control& control : expected::Controls) {
    QString description;
    // An address comparison, as for the tooltips. A null description leaves the text empty, which
    // the control must then report as well.
    if (control.accessibleDescription == expected::Credits) {
      description = QString::fromStdString(expected::CreditsText());
    } else if (control.accessibleDescription != nullptr) {
      description = QString::fromUtf8(control.accessibleDescription);
    }
    QTest::newRow(control.name) << control.accessibleName << description;
  }
}

void MainWindowTest::accessibleNames() {
  QFETCH(QString, name);
  QFETCH(QString, description);
  auto* control = window_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control);
  // Qt keeps the interface in its own cache, so the test must not delete it.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  QVERIFY(accessible);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  QCOMPARE(accessible->text(QAccessible::Description), description);
}

void MainWindowTest::windowIsAFrame() {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window_.get());
  QVERIFY(accessible);
  QCOMPARE(accessible->role(), QAccessible::Window);
  QCOMPARE(accessible->text(QAccessible::Name), expected::Caption);
}

void MainWindowTest::focusedBoxIsRinged_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("other");
  QTest::addColumn<QString>("text");
  // each box with the focus, coming from another one, empty or with a text
  for (const auto& [box, other, text] :
       {std::tuple{"Text1", "Text2", "2.3/4"}, std::tuple{"Text2", "Text1", ""},
        std::tuple{"Text3", "Text1", ""}, std::tuple{"Text4", "Text1", "1.1/2"}}) {
    QTest::newRow(box) << box << other << text;
  }
}

// Every box shows the focus, an empty result too: a ring two pixels wide just outside it,
// each of its pixels 3:1 from what it shows without the focus; the caret alone is no sign.
void MainWindowTest::focusedBoxIsRinged() {
  QFETCH(QString, box);
  QFETCH(QString, other);
  QFETCH(QString, text);
  QLineEdit* focused = Box(box);
  // Set before both pictures are taken, so the text is the same in each and only the focus
  // differs.
  focused->setText(text);
  const int width = expected::FocusRingWidth;
  // The box's rectangle grown by the ring's width on each side, so the picture's outer margin is
  // exactly where the ring must lie.
  const QRect around = focused->geometry().adjusted(-width, -width, width, width);
  // Takes the focus away first, since Text1 has it from the start and the first picture must show
  // the box without its ring.
  Box(other)->setFocus();
  QTRY_VERIFY(!focused->hasFocus());
  const QImage before = window_->grab(around).toImage();
  focused->setFocus();
  QTRY_VERIFY(focused->hasFocus());
  const QImage after = window_->grab(around).toImage();
  QCOMPARE(after.size(), before.size());
  // 21:1, black on white, is the highest contrast there is, so the first ring pixel can only lower
  // it.
  double least = 21;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      // With a ring 2 pixels wide and a picture 100 wide, the columns 0, 1, 98 and 99 count, and
      // the rows likewise. The inside is left out, where the caret also changes.
      const bool ring =
          x < width || y < width || x >= after.width() - width || y >= after.height() - width;
      if (!ring) continue;
      const QRgb was = before.pixel(x, y);
      const QRgb is = after.pixel(x, y);
      // The worst pixel decides: one that does not change gives 1:1, so a gap anywhere in the ring
      // fails the test.
      least = std::min(least, expected::Contrast({qRed(was), qGreen(was), qBlue(was)},
                                                 {qRed(is), qGreen(is), qBlue(is)}));
    }
  }
  QVERIFY2(least >= expected::LeastContrast,
           qPrintable(QStringLiteral("the ring changes by %1:1 at least").arg(least)));
}

void MainWindowTest::newResultsAreAnnounced_data() { AddTypingRows(); }

// The notification a screen reader announces says the newest result; emptying the entry
// leaves it as it was (the e2e tests hear, through Orca, that nothing is repeated).
void MainWindowTest::newResultsAreAnnounced() {
  QFETCH(QString, entry);
  QFETCH(QString, typed);
  QFETCH(QStringList, announced);
  auto* voice = window_->findChild<QObject*>("ResultVoice");
  QVERIFY(voice);
  QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(voice);
  QVERIFY(notification);
  QCOMPARE(notification->role(), QAccessible::Notification);
  QCOMPARE(notification->parent(), QAccessible::queryAccessibleInterface(window_.get()));
  // every announcement sent to a screen reader (Qt sends none on the offscreen platform)
  QSignalSpy announcements(voice, SIGNAL(Announced(QString)));
  // The signal is named by a string, which is looked up at run time; a misspelt or missing signal
  // would show up here rather than as a count of 0.
  QVERIFY(announcements.isValid());
  QLineEdit* entryBox = Box(entry);
  entryBox->setFocus();
  QString lastSaid;
  int expectedAnnouncements = 0;
  for (qsizetype index = 0; index < typed.size(); ++index) {
    QTest::keyClick(entryBox, typed.at(index).toLatin1());
    // a key is heard once when its result is new, and not at all when it is not
    if (!announced.at(index).isEmpty()) {
      ++expectedAnnouncements;
      lastSaid = announced.at(index);
      // The first argument of the newest signal, which is the text announced.
      QCOMPARE(announcements.back().front().toString(), lastSaid);
    }
    // Checked after every key, silent ones too, so a repeated announcement fails just as a missing
    // one does.
    QCOMPARE(announcements.count(), expectedAnnouncements);
    // The name keeps the last text said while later keys say nothing.
    QCOMPARE(notification->text(QAccessible::Name), lastSaid);
  }
  // Emptying the entry clears the result box but must neither announce anything nor blank the
  // notification.
  entryBox->clear();
  QCOMPARE(ResultOf(entry)->text(), QString());
  QCOMPARE(notification->text(QAccessible::Name), lastSaid);
  QCOMPARE(announcements.count(), expectedAnnouncements);
}

// Coming back to an entry, a screen reader reads its description: the result it gave.
void MainWindowTest::leavingAnEntryDescribesItsResult() {
  QLineEdit* text1 = Box("Text1");
  // The description before any entry was made, which must come back at the end when the entry is
  // empty.
  const QString hint = text1->accessibleDescription();
  const auto text1Row = std::find_if(
      expected::Controls.begin(), expected::Controls.end(),
      [](const expected::Control& control) { return std::string_view(control.name) == "Text1"; });
  QCOMPARE(hint, QString::fromUtf8(text1Row->accessibleDescription));
  text1->setFocus();
  QTest::keyClicks(text1, "1.1/2");
  QCOMPARE(text1->accessibleDescription(), hint);  // not while it has the focus
  Box("Text2")->setFocus();
  QTRY_COMPARE(text1->accessibleDescription(), "38.1");
  text1->setFocus();
  text1->clear();
  // The focus has to leave the entry again, as that is when the description is brought up to date;
  // with no result the hint returns.
  Box("Text2")->setFocus();
  QTRY_COMPARE(text1->accessibleDescription(), hint);
}

// The 32 x 32 picture in its 16 colours, and images drawn for the title bar's and the task
// bar's sizes rather than the picture shrunk or blown up.
void MainWindowTest::icon() {
  const QIcon icon = window_->windowIcon();
  QVERIFY(!icon.isNull());
  for (const int size : {16, 24, 32, 48}) {
    const QString which = QStringLiteral("%1 x %1").arg(size);
    // pixmap() can scale another image down to the size asked for, so the list of sizes the icon
    // really has is checked first.
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(which));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // Colours are counted with their alpha, so a transparent pixel counts as a colour of its own.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    const QString count = which + QStringLiteral(": %1 colours").arg(colours.size());
    // The 32 x 32 picture may have 16 colours at most and the other sizes must have more. A plain
    // enlargement or reduction of it that only repeats or drops pixels would stay within 16 and
    // fail.
    QVERIFY2(size == 32 ? colours.size() <= 16 : colours.size() > 16, qPrintable(count));
  }
}

void MainWindowTest::screenshot() {
  // Fills all four boxes for the picture: 2.3/4 inches give 69.85 mm, and 38.1 mm give 1.1/2
  // inches.
  Box("Text1")->setText("2.3/4");
  Box("Text2")->setText("38.1");
  const QPixmap picture = window_->grab();
  // Compared in device-independent pixels, so a scaled display, whose picture holds more pixels,
  // still matches the design size.
  QCOMPARE(picture.deviceIndependentSize().toSize(),
           QSize(expected::ClientWidth, expected::ClientHeight));
  // save() returns false when the file cannot be written, which fails the test.
  QVERIFY(picture.save(SCREENSHOT_PATH));
}

// Supplies main(), which creates the QApplication and runs the slots above. The .moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "mainfrmE_test.moc"
