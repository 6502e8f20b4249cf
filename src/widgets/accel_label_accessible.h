// The date label as assistive technology sees it: a text that says its caption exactly as it
// is copied (every "&" included), with one action, "copy", that does what a click does.
#pragma once

#include <QAccessible>
#include <QString>

namespace youbi {

// The action's name as assistive technology calls it, and what it shows to the user.
inline const QString kCopyActionName = QStringLiteral("copy");
inline const QString kCopyActionLocalizedName = QStringLiteral("コピー");
inline const QString kCopyActionDescription = QStringLiteral("クリップボードに文字列をコピー");

// The factory Qt asks for an interface of an AccelLabel (null for any other object).
QAccessibleInterface* AccelLabelAccessibleFactory(const QString& className, QObject* object);

}  // namespace youbi
