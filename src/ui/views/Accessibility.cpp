/*
 * Gives the address bar its own accessibility interface and turns caption-table entries into
 * accessible names. Qt asks Factory for an interface for each object. Factory returns one only for
 * an AddressBar; otherwise it returns nullptr and leaves Qt's default handling.
 */
#include "ui/views/Accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>

#include "ui/views/AddressBar.h"
#include "ui/views/ViewText.h"

namespace veltrix::views {

namespace {

// An editable combo box that names itself by its accessible name: the field
// (a child, the line edit) and the value carry the folder.
class AccessibleAddressBar : public QAccessibleWidget {
 public:
  explicit AccessibleAddressBar(QComboBox* bar) : QAccessibleWidget(bar, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    // Only the value is the field's text; the name and other kinds come from the widget, and so
    // from its accessible name.
    if (kind == QAccessible::Value) return Bar()->currentText();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    // Show-menu and press come first, followed by the widget's own actions.
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      // Both actions open the drop-down list.
      Bar()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* Bar() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // The class-name check and the qobject_cast together let only AddressBar objects get this
  // interface.
  if (className == QLatin1String(AddressBar::staticMetaObject.className())) {
    if (auto* bar = qobject_cast<AddressBar*>(object)) return new AccessibleAddressBar(bar);
  }
  return nullptr;
}

}  // namespace

QString AccessibleNameOf(CaptionId id, const InterfaceStrings& strings) {
  // The part before the first tab drops the shortcut text. Then the "&" markers are removed, the
  // spaces trimmed, and one final colon chopped.
  QString name = ToDisplay(CaptionText(id, strings)).section(QLatin1Char('\t'), 0, 0);
  name.remove(QLatin1Char('&'));
  name = name.trimmed();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

void InstallAccessibleInterfaces() {
  // A function-local static runs its initializer once, so the factory is installed only once
  // however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace veltrix::views
