#pragma once

#include <QLabel>

namespace veltrix::ui {

// A text link: blue and underlined, red with the hand cursor while the mouse
// is over it or while it holds the keyboard focus. A click, or Enter while
// it has the focus, emits `activated`.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  void activated();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetHot(bool hot);
};

}  // namespace veltrix::ui
