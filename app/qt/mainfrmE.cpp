// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "mainfrmE.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QSpacerItem>

#include <limits>

#include "../icons/inchmm.xpm"
#include "conversion.h"
#include "resultvoice.h"
#include "windowdesign.h"

namespace {

QFont Arial(double pointSize, bool bold = false) {
  QFont font(QString::fromUtf8(window_design::FontFace));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

// Reading the XPM is a fifth of the window's construction: read it once.
QIcon WindowIcon() {
  static const QImage image(inchmm_xpm);
  return QIcon(QPixmap::fromImage(image));
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QRect Geometry(window_design::Box box) { return {box.left, box.top, box.width, box.height}; }

// The window is a frame to the accessibility bus, as a top-level window is; a plain QWidget
// would be exposed as a filler.
QAccessibleInterface* FrameFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("mainfrmE")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

mainfrmE::mainfrmE(QWidget* parent)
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
  // the default font of Text1 and Label4: the face and size of Text2, so both entries match
  setFont(Arial(window_design::TextPoints));

  auto makeLabel = [this](const char* name, const QString& text, window_design::Box box) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(Geometry(box));
    return label;
  };
  auto makeBox = [this](const char* name, window_design::Box geometry) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(Geometry(geometry));
    // a long paste is converted whole, not cut at QLineEdit's default of 32767 characters
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
  };

  Label1 = makeLabel("Label1", Utf8(window_design::Title), window_design::Label1Box);
  Text1 = makeBox("Text1", window_design::Text1Box);
  Text2 = makeBox("Text2", window_design::Text2Box);
  Text3 = makeBox("Text3", window_design::Text3Box);
  Text4 = makeBox("Text4", window_design::Text4Box);
  Label2 = makeLabel("Label2", Utf8(window_design::InchesHeading), window_design::Label2Box);
  Label3 = makeLabel("Label3", Utf8(window_design::MillimetresHeading), window_design::Label3Box);
  Label4 = makeLabel("Label4", Utf8(window_design::CreditsMark), window_design::Label4Box);

  Label1->setFont(Arial(window_design::TitlePoints));
  Text2->setFont(font());
  Text3->setFont(Arial(window_design::TextPoints, true));
  Text4->setFont(Arial(window_design::TextPoints, true));
  Label2->setFont(font());
  Label3->setFont(font());
  for (QLabel* label : {Label1, Label2, Label3}) label->setAlignment(Qt::AlignCenter);

  Text1->setToolTip(Utf8(window_design::InchEntryTooltip));
  Label4->setToolTip(QString::fromStdString(window_design::CreditsText()));
  // the credits mark sits over the end of the title and says it has more to tell
  Label4->raise();
  Label4->setCursor(Qt::WhatsThisCursor);

  // results can be selected and copied, not edited; frameless, but a keyboard user sees
  // where the focus is even when the result is empty
  for (QLineEdit* result : {Text3, Text4}) {
    result->setReadOnly(true);
    result->setFrame(false);
    result->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid transparent; }"
                       "QLineEdit:focus { border: 1px solid palette(highlight); }"));
  }

  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Text4);

  Label1->setAccessibleName(Utf8(window_design::Title));
  Text1->setAccessibleName(QStringLiteral("Inches"));
  Text1->setAccessibleDescription(Text1->toolTip().simplified());
  Text2->setAccessibleName(QStringLiteral("Millimeters"));
  Text2->setAccessibleDescription(QStringLiteral("Enter a length in millimeters"));
  Text3->setAccessibleName(QStringLiteral("Millimeters result"));
  Text3->setAccessibleDescription(QStringLiteral("The inches entered, in millimeters"));
  Text4->setAccessibleName(QStringLiteral("Inches result"));
  Text4->setAccessibleDescription(QStringLiteral("The millimeters entered, in inches"));
  Label2->setAccessibleName(QStringLiteral("Inches to millimeters"));
  Label3->setAccessibleName(QStringLiteral("Millimeters to inches"));
  Label4->setAccessibleName(QStringLiteral("Credits"));
  Label4->setAccessibleDescription(Label4->toolTip());

  new ResultVoice(this, {{Text1, Text3}, {Text2, Text4}});

  connect(Text1, &QLineEdit::textChanged, this, &mainfrmE::Text1_Change);
  connect(Text2, &QLineEdit::textChanged, this, &mainfrmE::Text2_Change);
}

void mainfrmE::Text1_Change() {
  const auto millimetres = conversion::InchesToMillimetres(Text1->text().toStdString());
  if (!millimetres) {
    ShowInputError();
    return;
  }
  Text3->setText(QString::fromStdString(*millimetres));
}

void mainfrmE::Text2_Change() {
  Text4->setText(
      QString::fromStdString(conversion::MillimetresToInches(Text2->text().toStdString())));
}

void mainfrmE::ShowInputError() {
  QMessageBox message(QMessageBox::NoIcon, Utf8(window_design::MessageTitle),
                      Utf8(window_design::MessageFirstLine) + QLatin1Char('\n') +
                          Utf8(window_design::MessageSecondLine),
                      QMessageBox::Ok, this);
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
  Text1->setFocus(Qt::OtherFocusReason);
  Text1->setSelection(0, static_cast<int>(Text1->text().size()));
}
