// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#include "resultvoice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QLineEdit>

#include "windowdesign.h"

namespace {

// The notification a screen reader announces: its name is the newest result.
class NotificationAccessible : public QAccessibleObject {
 public:
  explicit NotificationAccessible(ResultVoice* voice) : QAccessibleObject(voice), voice_(voice) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(voice_->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? voice_->Spoken() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  ResultVoice* voice_;
};

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("ResultVoice")) {
    return new NotificationAccessible(static_cast<ResultVoice*>(object));
  }
  return nullptr;
}

}  // namespace

ResultVoice::ResultVoice(QWidget* window, std::vector<Column> columns) : QObject(window) {
  setObjectName(QStringLiteral("ResultVoice"));
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(NotificationFactory);
    return true;
  }();
  for (const Column& column : columns) {
    columns_.push_back({column, column.entry->accessibleDescription()});
    column.entry->installEventFilter(this);
  }
}

void ResultVoice::Speak(const QString& result) {
  spoken_ = result;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  emit Announced(result);
}

// The description changes only while its entry is not focused: a screen reader would speak
// a change of the focused entry's description on top of the notification.
bool ResultVoice::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut) return false;
  for (const auto& [column, hint] : columns_) {
    if (column.entry != watched) continue;
    column.entry->setAccessibleDescription(
        window_design::EntryDescription(hint, column.result->text()));
  }
  return false;
}
