// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Lets a screen reader speak each new result while its entry is typed into.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QLineEdit;
class QWidget;

// A screen reader speaks changes of the focused control only, and the result boxes never have
// the focus while a length is typed. Each new result is therefore also shown on the
// accessibility bus as a notification, which screen readers announce wherever it comes from;
// and it becomes its entry's description, so that coming back to the entry says it too.
class ResultVoice : public QObject {
  Q_OBJECT

 public:
  struct Column {
    QLineEdit* entry;
    QLineEdit* result;
  };
  ResultVoice(QWidget* window, std::vector<Column> columns);

  // Announces a new result; the window decides which results are new.
  void Speak(const QString& result);

  // What the notification says: the newest result.
  QString Spoken() const { return spoken_; }

 signals:
  // Sent with each announcement, as a screen reader is told of it.
  void Announced(const QString& result);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct DescribedColumn {
    Column column;
    QString hint;  // the entry's description while it has no result
  };
  std::vector<DescribedColumn> columns_;
  QString spoken_;
};
