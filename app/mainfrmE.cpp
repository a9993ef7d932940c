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
#include <QStringList>

#include <limits>

#include "conversion.h"
#include "credits.h"
#include "icons/inchmm.xpm"
#include "resultvoice.h"

namespace {

QFont Arial(double pointSize, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

// Reading the XPM is a fifth of the window's construction: read it once.
QIcon WindowIcon() {
  static const QImage image(inchmm_xpm);
  return QIcon(QPixmap::fromImage(image));
}

QString CreditsText() {
  QStringList lines;
  QString makers = QString::fromUtf8(credits::Makers);
  lines << QStringLiteral("%1 %2 \u00A9 %3 %4")
               .arg(QString::fromUtf8(credits::Program), QString::fromUtf8(credits::Version),
                    QString::fromUtf8(credits::Years), makers)
               .trimmed();
  // an address that was not configured is left out rather than made up
  if (const QString homepage = QString::fromUtf8(credits::Homepage); !homepage.isEmpty()) {
    lines << homepage;
  }
  if (const QString reports = QString::fromUtf8(credits::ReportAddress); !reports.isEmpty()) {
    lines << QStringLiteral("Reports: %1").arg(reports);
  }
  return lines.join(QLatin1Char('\n'));
}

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
  static const bool frameFactoryInstalled = [] {
    QAccessible::installFactory(FrameFactory);
    return true;
  }();
  (void)frameFactoryInstalled;
  setObjectName(QStringLiteral("mainfrmE"));
  setWindowTitle(QStringLiteral("Converter mm <> in"));
  setWindowIcon(WindowIcon());
  setFixedSize(249, 105);
  // the default font of Text1 and Label4: the face and size of Text2, so both entries match
  setFont(Arial(8.25));

  auto makeLabel = [this](const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
  };
  auto makeBox = [this](const char* name, QRect geometry) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    // a long paste is converted whole, not cut at QLineEdit's default of 32767 characters
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
  };

  Label1 = makeLabel("Label1", QStringLiteral("Converter"), {8, 8, 233, 25});
  Text1 = makeBox("Text1", {8, 56, 113, 19});
  Text2 = makeBox("Text2", {128, 56, 113, 19});
  Text3 = makeBox("Text3", {8, 80, 113, 19});
  Text4 = makeBox("Text4", {128, 80, 113, 19});
  Label2 = makeLabel("Label2", QStringLiteral("Inches / Millimeters"), {16, 40, 97, 17});
  Label3 = makeLabel("Label3", QStringLiteral("Millimeters / Inches"), {136, 40, 97, 17});
  Label4 = makeLabel("Label4", QStringLiteral("\u00A9"), {232, 8, 17, 17});

  Label1->setFont(Arial(14.25));
  Text2->setFont(font());
  Text3->setFont(Arial(8.25, true));
  Text4->setFont(Arial(8.25, true));
  Label2->setFont(font());
  Label3->setFont(font());
  for (QLabel* label : {Label1, Label2, Label3}) label->setAlignment(Qt::AlignCenter);

  Text1->setToolTip(QStringLiteral(" Enter =  Inche . fraction or Inche . decimal "));
  Label4->setToolTip(CreditsText());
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

  Label1->setAccessibleName(QStringLiteral("Converter"));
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
  QMessageBox message(QMessageBox::NoIcon, QStringLiteral("Erreur de saisie"),
                      QStringLiteral("Le format de saisie est : \nxx.yy/zz ou xx.yy"),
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
