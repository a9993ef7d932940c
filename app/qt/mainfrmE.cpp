// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "mainfrmE.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QSpacerItem>

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "../icons/inchmm.xpm"
#include "resultvoice.h"
#include "windowdesign.h"

namespace {

QFont FontFor(window_design::Font font) {
  const window_design::FontSize size = window_design::SizeOf(font);
  QFont chosen(QString::fromUtf8(window_design::FontFace));
  chosen.setPointSizeF(size.points);
  chosen.setBold(size.bold);
  return chosen;
}

// Reading the XPM and naming the images drawn for the other sizes is a third of the window's
// construction: done once. The icon is never destroyed, for it would outlive the application
// it needs; the drawn images are read when a size is first asked for.
QIcon WindowIcon() {
  static const QIcon* const icon = [] {
    auto* made = new QIcon(QPixmap::fromImage(QImage(inchmm_xpm)));
    for (const int size : {INCHMM_WINDOW_ICON_SIZES}) {
      made->addFile(QStringLiteral(":/icons/inchmm-%1.png").arg(size), QSize(size, size));
    }
    return made;
  }();
  return *icon;
}

window_design::Colour ColourOf(const QColor& colour) {
  return {colour.red(), colour.green(), colour.blue()};
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window is a frame to the accessibility bus, as a top-level window is; a plain QWidget
// would be exposed as a filler.
QAccessibleInterface* FrameFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("mainfrmE")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

QWidget* CreateControl(const window_design::Control& design, QWidget* window) {
  using window_design::Kind;
  QLabel* label = nullptr;
  QLineEdit* box = nullptr;
  QWidget* control = nullptr;
  if (design.kind == Kind::Label) {
    control = label = new QLabel(Utf8(design.text), window);
  } else {
    control = box = new QLineEdit(Utf8(design.text), window);
  }
  control->setObjectName(Utf8(design.name));
  control->setGeometry(design.box.left, design.box.top, design.box.width, design.box.height);
  // the others keep the window's own font; set before a style sheet, which a font change
  // would make the style work through again
  if (design.font != window_design::WindowFont) control->setFont(FontFor(design.font));
  if (design.tooltip != window_design::Tooltip::None) {
    control->setToolTip(Utf8(window_design::TooltipOf(design)));
    // a label with a tooltip has more to tell than it shows
    if (label) label->setCursor(Qt::WhatsThisCursor);
  }
  control->setAccessibleName(Utf8(design.accessibleName));
  const std::string description = window_design::DescriptionOf(design);
  if (!description.empty()) control->setAccessibleDescription(Utf8(description));

  if (label) {
    if (design.centred) label->setAlignment(Qt::AlignCenter);
    return control;
  }
  // a long paste is converted whole, not cut at QLineEdit's default of 32767 characters
  box->setMaxLength(std::numeric_limits<int>::max());
  if (design.centred) box->setAlignment(Qt::AlignCenter);
  if (design.kind == Kind::Entry) {
    // a field's edge that shows in any palette, against the window around it; the style's own
    // frame takes the fill's colour in a dark one
    const QPalette& palette = box->palette();
    const window_design::Colour edge = window_design::EntryEdge(
        ColourOf(palette.color(QPalette::Base)), ColourOf(palette.color(QPalette::Text)),
        ColourOf(window->palette().color(QPalette::Window)));
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; }")
                           .arg(QColor(edge.red, edge.green, edge.blue).name()));
  }
  if (design.kind == Kind::Result) {
    // Results can be selected and copied, not edited: frameless, on the window's own
    // background in any palette, so that the entries stand out as the fields to type into.
    // The window rings it when it has the focus, as it rings an entry.
    box->setReadOnly(true);
    box->setFrame(false);
    box->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid transparent; background: palette(window); }"));
  }
  return control;
}

}  // namespace

mainfrmE::mainfrmE(QWidget* parent)
    // no maximise button for a window of a fixed size
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  [[maybe_unused]] static const bool frameFactoryInstalled = [] {
    QAccessible::installFactory(FrameFactory);
    return true;
  }();
  setObjectName(QStringLiteral("mainfrmE"));
  setWindowTitle(Utf8(window_design::Caption));
  setWindowIcon(WindowIcon());
  setFixedSize(window_design::ClientWidth, window_design::ClientHeight);
  setFont(FontFor(window_design::WindowFont));

  // created in tab order: the boxes take the focus in the order of the table
  QWidget* previousBox = nullptr;
  for (std::size_t row = 0; row < window_design::Rows; ++row) {
    const window_design::Control& design = window_design::Controls[row];
    QWidget* control = controls_[row] = CreateControl(design, this);
    if (design.kind == window_design::Kind::Label) continue;
    if (previousBox) setTabOrder(previousBox, control);
    previousBox = control;
  }

  std::vector<ResultVoice::Column> columns;
  for (const window_design::Column& column : window_design::Columns) {
    columns.push_back({Box(column.entry), Box(column.result)});
    connect(Box(column.entry), &QLineEdit::textChanged, this, [this, &column] { Change(column); });
  }
  voice_ = new ResultVoice(this, std::move(columns));
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        for (QWidget* box : {before, now}) {
          if (IsBox(box)) update(FocusRingOf(box));
        }
      });
}

// The focus moves as the window's controls are torn down, when it is a mainfrmE no more.
mainfrmE::~mainfrmE() { disconnect(focusWatch_); }

// the window's boxes are its line edits: the entries and the results
bool mainfrmE::IsBox(const QWidget* widget) const {
  return qobject_cast<const QLineEdit*>(widget) != nullptr && widget->parentWidget() == this;
}

QRegion mainfrmE::FocusRingOf(const QWidget* box) const {
  const QRect inside = box->geometry();
  const int width = window_design::FocusRingWidth;
  return QRegion(inside.adjusted(-width, -width, width, width)).subtracted(QRegion(inside));
}

void mainfrmE::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QWidget* focused = focusWidget();
  if (!IsBox(focused) || !focused->hasFocus()) return;
  const window_design::Colour ring = window_design::FocusRing(
      ColourOf(palette().color(QPalette::Highlight)),
      ColourOf(palette().color(QPalette::WindowText)), ColourOf(palette().color(QPalette::Window)));
  QPainter painter(this);
  painter.setClipRegion(FocusRingOf(focused));
  painter.fillRect(rect(), QColor(ring.red, ring.green, ring.blue));
}

QLineEdit* mainfrmE::Box(std::size_t row) const { return qobject_cast<QLineEdit*>(controls_[row]); }

void mainfrmE::Change(const window_design::Column& column) {
  QLineEdit* entry = Box(column.entry);
  const std::optional<std::string> result = column.change(entry->text().toStdString()).result;
  if (!result) {
    ShowInputError(entry);
    return;
  }
  ShowResult(Box(column.result), *result);
}

void mainfrmE::ShowResult(QLineEdit* resultBox, const std::string& result) {
  const QString shown = QString::fromStdString(result);
  const bool news = window_design::IsNews(resultBox->text(), shown);
  resultBox->setText(shown);
  // a result longer than its box shows its start: the leading digits and the size
  resultBox->setCursorPosition(0);
  if (news) voice_->Speak(shown);
}

void mainfrmE::ShowInputError(QLineEdit* entry) {
  QMessageBox message(QMessageBox::NoIcon, Utf8(window_design::MessageTitle),
                      Utf8(window_design::MessagePrompt("\n")), QMessageBox::Ok, this);
  message.setObjectName(QStringLiteral("InputError"));
  message.setEscapeButton(QMessageBox::Ok);
  // wide enough that a window manager's title bar shows the whole title beside its buttons
  const QFontMetrics metrics(message.font());
  const int titleWidth = metrics.horizontalAdvance(message.windowTitle()) + 8 * metrics.height();
  if (auto* grid = qobject_cast<QGridLayout*>(message.layout())) {
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  message.exec();
  // back to the entry with all of it selected, so that the next keystroke replaces it
  activateWindow();
  entry->setFocus(Qt::OtherFocusReason);
  entry->setSelection(0, static_cast<int>(entry->text().size()));
}
