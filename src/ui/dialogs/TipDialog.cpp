/*
 * Builds and runs the Tip of the Day dialog. The constructor draws a fixed-size bordered frame
 * holding a painted bulb strip and a white page with the heading and tip labels. Below it sit the
 * startup check box and the Next and Close buttons. ShowNextTip passes tips_ and tip_ to NextTip
 * and shows any text it returns; the constructor calls it once so the dialog opens on a tip. An
 * event filter makes Enter toggle the check box, and focusNextPrevChild keeps Tab cycling among
 * the three bottom controls only.
 */
#include "ui/dialogs/TipDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/StringSlots.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogFrame.h"

namespace veltrix::ui {

namespace {

// The grey strip at the frame's left with its light bulb.
class BulbStrip : public QWidget {
 public:
  // The fixed width leaves (42 - 32) / 2 = 5 pixels on each side of the 32 × 32 bulb.
  explicit BulbStrip(QWidget* parent) : QWidget(parent) { setFixedWidth(42); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    painter.setRenderHint(QPainter::Antialiasing);
    // Shifts the origin so the bulb is drawn in its own 32 × 32 coordinates.
    painter.translate(5, 5);
    // Glass, glow line and screw base of a 32 x 32 bulb.
    QPainterPath glass;
    glass.addEllipse(QRectF(6, 1, 20, 20));
    // The neck overlaps the ellipse; simplified() merges the two into one outline, so no seam is
    // stroked where they meet.
    glass.addRect(QRectF(11, 16, 10, 7));
    painter.setPen(QPen(QColor(90, 70, 0), 1.2));
    painter.setBrush(QColor(255, 230, 90));
    painter.drawPath(glass.simplified());
    painter.setPen(QPen(QColor(255, 250, 210), 1.5));
    // Angles are in sixteenths of a degree: the glow arc starts at 100° and runs 70°.
    painter.drawArc(QRectF(9, 4, 14, 14), 100 * 16, 70 * 16);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(200, 200, 200));
    // The screw base spans y 23–29 with thread lines at 25 and 27; the small dark tip below spans
    // 29–31.
    painter.drawRect(QRectF(11, 23, 10, 6));
    painter.drawLine(QPointF(11, 25), QPointF(21, 25));
    painter.drawLine(QPointF(11, 27), QPointF(21, 27));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(QRectF(14, 29, 4, 2));
  }
};

// Returns a label painted white with black text whatever the palette. It shows text as plain text,
// wraps it, and lets the mouse select it.
QLabel* WhiteBox(QWidget* parent) {
  auto* box = new QLabel(parent);
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  box->setPalette(palette);
  box->setTextFormat(Qt::PlainText);
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return box;
}

}  // namespace

TipDialog::TipDialog(TipsFile tips, const InterfaceStrings& strings, std::int64_t tip,
                     bool showAtStartup, QWidget* parent)
    : QDialog(parent),
      tips_(std::move(tips)),
      tip_(tip),
      showAtStartup_(new QCheckBox(ToDisplay(strings[Slot::ShowTipsAtStartup]), this)),
      next_(new QPushButton(ToDisplay(strings[Slot::NextTip]), this)),
      close_(new QPushButton(ToDisplay(strings[Slot::CloseButton]), this)) {
  setObjectName(QStringLiteral("tipDialog"));
  SetDialogFrame(*this, ToDisplay(strings[Slot::TipOfTheDay]));
  QFont bold = font();
  bold.setBold(true);
  // The dialog font is bold, and the heading and tip fonts take their point sizes from it.
  setFont(bold);

  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setStyleSheet(QStringLiteral("QFrame#tipFrame { border: 1px solid gray; }"));
  frame->setObjectName(QStringLiteral("tipFrame"));
  // The frame has a fixed size of 545 × 216, so long tips wrap inside it rather than growing the
  // dialog.
  frame->setFixedSize(545, 216);
  auto* frameLayout = new QHBoxLayout(frame);
  // The one-pixel margins keep the border visible around the strip and the page.
  frameLayout->setContentsMargins(1, 1, 1, 1);
  frameLayout->setSpacing(0);
  frameLayout->addWidget(new BulbStrip(frame));

  // The page is a white label used as a container, and it carries its own layout for the heading
  // and the tip.
  auto* page = WhiteBox(frame);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(8, 15, 8, 4);
  pageLayout->setSpacing(8);
  heading_ = WhiteBox(page);
  heading_->setObjectName(QStringLiteral("tipHeading"));
  QFont headingFont(QStringLiteral("Times New Roman"));
  headingFont.setStyleHint(QFont::Serif);
  // The heading is 5 points larger than the dialog font, and the tip text below is 1 point larger.
  headingFont.setPointSize(font().pointSize() + 5);
  headingFont.setBold(true);
  heading_->setFont(headingFont);
  tipText_ = WhiteBox(page);
  tipText_->setObjectName(QStringLiteral("tipText"));
  QFont tipFont(QStringLiteral("Arial"));
  tipFont.setStyleHint(QFont::SansSerif);
  tipFont.setPointSize(font().pointSize() + 1);
  tipText_->setFont(tipFont);
  pageLayout->addWidget(heading_);
  // Stretch 1 gives the tip text all the page's remaining height.
  pageLayout->addWidget(tipText_, 1);
  frameLayout->addWidget(page, 1);

  QFont arial(QStringLiteral("Arial"));
  arial.setStyleHint(QFont::SansSerif);
  arial.setBold(true);
  for (QWidget* control : {static_cast<QWidget*>(showAtStartup_), static_cast<QWidget*>(next_),
                           static_cast<QWidget*>(close_)}) {
    control->setFont(arial);
  }
  showAtStartup_->setObjectName(QStringLiteral("showTipsCheck"));
  next_->setObjectName(QStringLiteral("nextTipButton"));
  close_->setObjectName(QStringLiteral("closeButton"));
  next_->setMinimumWidth(89);
  close_->setMinimumWidth(89);
  showAtStartup_->setChecked(showAtStartup);
  // The filter handles Enter on the check box.
  showAtStartup_->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(showAtStartup_);
  buttons->addStretch(1);
  buttons->addWidget(next_);
  buttons->addSpacing(12);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 15, 9);
  layout->setSpacing(8);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(next_, &QPushButton::clicked, this, &TipDialog::ShowNextTip);
  // Close rejects the dialog. As the default button, it also answers Enter wherever the focused
  // control does not take the key.
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  close_->setDefault(true);

  // The heading is set once here; only the tip text changes afterwards.
  heading_->setText(ToDisplay(tips_.Heading));
  ShowNextTip();
}

bool TipDialog::ShowAtStartup() const { return showAtStartup_->isChecked(); }

void TipDialog::ShowNextTip() {
  if (const auto text = NextTip(tips_, tip_)) {
    // NextTip is given tips_ and tip_. If it returns no text, the tip shown before stays. CRLF
    // pairs become single newlines, so each line break shows once.
    tipText_->setText(ToDisplay(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
}

bool TipDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter on the check box toggles it.
  if (watched == showAtStartup_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      showAtStartup_->toggle();
      // Returning true consumes the key, so it does not also reach the default Close button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TipDialog::focusNextPrevChild(bool next) {
  // NextInRing picks the neighbour of the focused control among the three bottom controls.
  // Returning true tells Qt that focus has been moved.
  QWidget* target = NextInRing({showAtStartup_, next_, close_}, focusWidget(), next);
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace veltrix::ui
