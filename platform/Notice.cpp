// Notices: the accessible interface that gives a marked label the notification role, and the showing anew that tells a reader of each text.
#include "platform/Notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace qb {
namespace {

const char* const NoticeProperty = "qbNotice";

QAccessibleInterface* NoticeFactory(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (!label || !label->property(NoticeProperty).toBool()) return nullptr;
  return new QAccessibleWidget(label, QAccessible::Notification);
}

}  // namespace

void MakeNotice(QLabel& label) {
  static const bool installed = [] {
    QAccessible::installFactory(NoticeFactory);
    return true;
  }();
  (void)installed;
  label.setProperty(NoticeProperty, true);
}

void SetNoticeText(QLabel& label, const QString& text) {
  label.hide();
  label.setText(text);
  label.setAccessibleName(text);
  if (!text.isEmpty()) label.show();
}

}  // namespace qb
