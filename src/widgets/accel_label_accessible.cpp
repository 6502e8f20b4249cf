/*
 * Answers assistive technology on behalf of an AccelLabel: the factory wraps the label in an
 * interface object that reads the caption from the widget at each request and passes its added
 * action on to Activate(). The methods that take an action name recognise that one name and leave
 * all others to the base class, so the actions Qt itself offers keep working.
 */
#include "widgets/accel_label_accessible.h"

#include <QAccessibleWidget>

#include "widgets/accel_label.h"

namespace youbi {

namespace {

class AccelLabelAccessible : public QAccessibleWidget {
  public:
    explicit AccelLabelAccessible(AccelLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The unchecked cast holds because the constructor takes nothing but an AccelLabel.
    AccelLabel* Label() const { return static_cast<AccelLabel*>(widget()); }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return Label()->Caption();
        }
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override {
        // The added action stands ahead of those of the base class, which are kept.
        return QStringList{kCopyActionName} + QAccessibleWidget::actionNames();
    }
    QString localizedActionName(const QString& name) const override {
        return name == kCopyActionName ? kCopyActionLocalizedName
                                       : QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        return name == kCopyActionName ? kCopyActionDescription
                                       : QAccessibleWidget::localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        if (name == kCopyActionName) {
            Label()->Activate();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == kCopyActionName) {
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

}  // namespace

QAccessibleInterface* AccelLabelAccessibleFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<AccelLabel*>(object)) {
        return new AccelLabelAccessible(label);
    }
    // Null lets Qt go on to the other installed factories.
    return nullptr;
}

}  // namespace youbi
