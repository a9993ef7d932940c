// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The window on the offscreen platform: showing it until its first paint, beside a bare
// window of two line edits, and one keystroke until the result box has repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "mainfrmE.h"
#include "windowdesign.h"

namespace {

class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// Runs the event loop until the watched widget has painted once more.
bool WaitForPaint(const PaintWatcher& watcher, int paintsBefore) {
  QElapsedTimer timer;
  timer.start();
  while (watcher.paints == paintsBefore) {
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

void Place(QWidget* control, const window_design::Box& box) {
  control->setGeometry(box.left, box.top, box.width, box.height);
}

std::unique_ptr<QWidget> BareWindow() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(window_design::ClientWidth, window_design::ClientHeight);
  for (const window_design::Column& column : window_design::Columns) {
    Place(new QLineEdit(window.get()), window_design::Controls[column.entry].box);
  }
  return window;
}

// The same controls as the converter, in its boxes, without its fonts, texts or conversions.
std::unique_ptr<QWidget> BareWindowWithAllControls() {
  auto window = BareWindow();
  for (const window_design::Column& column : window_design::Columns) {
    Place(new QLineEdit(window.get()), window_design::Controls[column.result].box);
  }
  for (const window_design::Control& control : window_design::Controls) {
    if (control.kind == window_design::Kind::Label) {
      Place(new QLabel(QStringLiteral("Label"), window.get()), control.box);
    }
  }
  return window;
}

template <typename MakeWindow>
void ShowUntilPainted(benchmark::State& state, MakeWindow makeWindow) {
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = makeWindow();
    PaintWatcher watcher(window.get());
    window->show();
    if (!WaitForPaint(watcher, 0)) {
      state.SkipWithError("the window never painted");
      break;
    }
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void ShowConverter(benchmark::State& state) {
  ShowUntilPainted(state, [] { return std::make_unique<mainfrmE>(); });
}

void ShowBareWindow(benchmark::State& state) { ShowUntilPainted(state, BareWindow); }

void ShowBareWindowWithAllControls(benchmark::State& state) {
  ShowUntilPainted(state, BareWindowWithAllControls);
}

// Shows the window and puts the focus in the entry box, ready for keystrokes.
bool ShowReadyToType(benchmark::State& state, mainfrmE& window, QLineEdit* entry) {
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window was not shown");
    return false;
  }
  entry->setFocus();
  return true;
}

// The window's box of that row, found by its name as a test finds it.
QLineEdit* BoxOf(const mainfrmE& window, std::size_t row) {
  return window.findChild<QLineEdit*>(QString::fromUtf8(window_design::Controls[row].name.data(),
                                                        window_design::Controls[row].name.size()));
}

// the inch column, or the millimetre column
const window_design::Column& Inches = window_design::Columns[0];
const window_design::Column& Millimetres = window_design::Columns[1];

// Each keystroke types a digit or takes it back, so the entry stays short.
void Keystroke(benchmark::State& state, const window_design::Column& column) {
  mainfrmE window;
  QLineEdit* entryBox = BoxOf(window, column.entry);
  if (!ShowReadyToType(state, window, entryBox)) return;
  entryBox->setText("38.");
  PaintWatcher watcher(BoxOf(window, column.result));
  QCoreApplication::processEvents();
  bool typeDigit = true;
  for (auto _ : state) {
    const int paintsBefore = watcher.paints;
    QTest::keyClick(entryBox, typeDigit ? Qt::Key_1 : Qt::Key_Backspace);
    typeDigit = !typeDigit;
    if (!WaitForPaint(watcher, paintsBefore)) {
      state.SkipWithError("the result never repainted");
      break;
    }
  }
}

// Pasting a long entry, then one keystroke at its end, each until the entry has repainted
// (laying out the long line is the costly part) and the result holds its text.
void PasteLongEntry(benchmark::State& state, const window_design::Column& column,
                    const QString& text, const QString& shown) {
  mainfrmE window;
  QLineEdit* entryBox = BoxOf(window, column.entry);
  QLineEdit* resultBox = BoxOf(window, column.result);
  if (!ShowReadyToType(state, window, entryBox)) return;
  PaintWatcher watcher(entryBox);
  QApplication::clipboard()->setText(text);
  for (auto _ : state) {
    int paintsBefore = watcher.paints;
    QTest::keyClick(entryBox, Qt::Key_V, Qt::ControlModifier);
    if (!WaitForPaint(watcher, paintsBefore)) {
      state.SkipWithError("the entry never repainted after the paste");
      break;
    }
    paintsBefore = watcher.paints;
    QTest::keyClick(entryBox, Qt::Key_5);
    if (!WaitForPaint(watcher, paintsBefore)) {
      state.SkipWithError("the entry never repainted after the keystroke");
      break;
    }
    if (entryBox->text().size() != text.size() + 1 || resultBox->text() != shown) {
      state.SkipWithError("the paste was cut or converted wrongly");
      break;
    }
    state.PauseTiming();
    entryBox->clear();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// "0." and N fives: 0.555... inch whatever N is, so the result is known.
QString LongDigits(benchmark::State& state) {
  return QStringLiteral("0.") + QString(state.range(0), QLatin1Char('5'));
}

void PasteLongInches(benchmark::State& state) {
  PasteLongEntry(state, Inches, LongDigits(state), "14.111111");
}

void PasteLongMillimetres(benchmark::State& state) {
  PasteLongEntry(state, Millimetres, LongDigits(state), "0.021872");
}

void PastePointsInches(benchmark::State& state) {
  PasteLongEntry(state, Inches, QString(state.range(0), QLatin1Char('.')), "0");
}

void PasteSlashesMillimetres(benchmark::State& state) {
  PasteLongEntry(state, Millimetres, QString(state.range(0), QLatin1Char('/')), "0");
}

void KeystrokeInches(benchmark::State& state) { Keystroke(state, Inches); }

void KeystrokeMillimetres(benchmark::State& state) { Keystroke(state, Millimetres); }

BENCHMARK(ShowBareWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowBareWindowWithAllControls)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowConverter)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeInches)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeMillimetres)->Unit(benchmark::kMicrosecond);
// 64 KiB to 1 MiB: the time grows with the length, no faster
BENCHMARK(PasteLongInches)
    ->RangeMultiplier(4)
    ->Range(1 << 16, 1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PasteLongMillimetres)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(PastePointsInches)->Arg(100'000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteSlashesMillimetres)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  // offscreen unless told otherwise (QT_QPA_PLATFORM=xcb under an X server measures that)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
