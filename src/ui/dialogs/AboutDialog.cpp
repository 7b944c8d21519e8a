/*
 * Builds the About box from an AboutContents: a bold and navy header with picture, name and
 * version, link rows for the home page, support mail and translator, and an OK button. The
 * constructor lays everything out, then hides the support and translator parts whose strings are
 * empty. It wires each LinkLabel's activated signal to the callbacks held in contents_. showEvent
 * moves focus to OK, and focusNextPrevChild replaces Qt's Tab order with a ring of the three links
 * and OK that skips whatever is hidden.
 */
#include "ui/dialogs/AboutDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Version.h"
#include "ui/Pictures.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/LinkLabel.h"

namespace veltrix::ui {

namespace {

// Plain text format keeps a language name or address from being read as rich text. Bold is applied
// on top of the font the label inherits.
QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The point size grows by `growth`: 6 turns a 9-point font into 15, and 0 keeps the size but still
// gives the bold navy style.
QLabel* NavyLabel(const QString& text, int growth, QWidget* parent) {
  QLabel* label = BoldLabel(text, parent);
  QFont font = label->font();
  font.setPointSize(font.pointSize() + growth);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label->setPalette(palette);
  return label;
}

}  // namespace

// The link labels read contents_ in this list, so contents_ must stay declared before them;
// members are initialized in declaration order, not list order.
AboutDialog::AboutDialog(AboutContents contents, QWidget* parent)
    : QDialog(parent),
      contents_(std::move(contents)),
      homePage_(new LinkLabel(contents_.homePageText, this)),
      support_(new LinkLabel(contents_.supportMail, this)),
      translatorLabel_(BoldLabel(contents_.language + QStringLiteral(" Translation by:"), this)),
      translatorLink_(new LinkLabel(QString(), this)),
      translatorName_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(QStringLiteral("aboutDialog"));
  SetDialogFrame(*this, QStringLiteral("About Veltrix"));
  homePage_->setObjectName(QStringLiteral("homePageLink"));
  support_->setObjectName(QStringLiteral("supportLink"));
  translatorLabel_->setObjectName(QStringLiteral("translatorLabel"));
  translatorLink_->setObjectName(QStringLiteral("translatorLink"));
  translatorName_->setObjectName(QStringLiteral("translatorName"));
  translatorName_->setTextFormat(Qt::PlainText);
  ok_->setObjectName(QStringLiteral("okButton"));
  ok_->setMinimumWidth(105);

  auto* picture = new QLabel(this);
  picture->setPixmap(ProgramIcon().pixmap(48, 48));
  picture->setFixedSize(48, 48);
  auto* names = new QVBoxLayout;
  names->setSpacing(2);
  names->addWidget(NavyLabel(QStringLiteral("Veltrix"), 6, this));
  // The string_view is converted with its explicit length, so no terminating zero is needed.
  const std::string_view version = ProgramVersion();
  names->addWidget(
      NavyLabel(QStringLiteral("Version ") +
                    QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())),
                0, this));
  names->addStretch(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(12);
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addLayout(names, 1);

  auto* supportLabel = BoldLabel(QStringLiteral("Support Email:"), this);
  auto* links = new QGridLayout;
  links->setHorizontalSpacing(8);
  links->addWidget(BoldLabel(QStringLiteral("Homepage:"), this), 0, 0);
  links->addWidget(homePage_, 0, 1);
  links->addWidget(supportLabel, 1, 0);
  links->addWidget(support_, 1, 1);
  auto* translator = new QHBoxLayout;
  translator->setSpacing(4);
  translator->addWidget(translatorLabel_);
  translator->addWidget(translatorLink_);
  translator->addWidget(translatorName_);
  translator->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 14, 12, 10);
  layout->setSpacing(10);
  layout->addLayout(top);
  layout->addSpacing(24);
  layout->addLayout(links);
  layout->addLayout(translator);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  // A fixed-size constraint makes the dialog follow the layout's size hint, so the rows hidden
  // below shrink the box instead of leaving gaps.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The maker's support mailbox is a build setting; without one the line
  // is not shown.
  const bool supportKnown = !contents_.supportMail.isEmpty();
  // The label and the link are hidden together, so an empty address leaves no orphan caption.
  supportLabel->setVisible(supportKnown);
  support_->setVisible(supportKnown);

  // The translator: a mail link under the name (or the address) when an
  // address is known, else the plain name.
  const bool nameKnown = !contents_.translatorName.isEmpty();
  const bool mailKnown = !contents_.translatorMail.isEmpty();
  translatorLabel_->setVisible(nameKnown || mailKnown);
  translatorLink_->setVisible(mailKnown);
  // With both a name and an address, the link shows the name and mails the address. With only an
  // address, the address is shown.
  translatorLink_->setText(nameKnown ? contents_.translatorName : contents_.translatorMail);
  // When neither is known, the caption above and both widgets are hidden.
  translatorName_->setVisible(nameKnown && !mailKnown);
  translatorName_->setText(contents_.translatorName);

  // The callbacks may be empty; calling an empty std::function would throw, so each one is tested
  // first.
  connect(homePage_, &LinkLabel::activated, this, [this] {
    if (contents_.openHomePage) contents_.openHomePage();
  });
  connect(support_, &LinkLabel::activated, this, [this] {
    if (contents_.sendMail) contents_.sendMail(contents_.supportMail);
  });
  connect(translatorLink_, &LinkLabel::activated, this, [this] {
    if (contents_.sendMail) contents_.sendMail(contents_.translatorMail);
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setDefault(true);
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus is set after the base showEvent so that Qt's own initial focus does not override it.
  ok_->setFocus(Qt::OtherFocusReason);
}

bool AboutDialog::focusNextPrevChild(bool next) {
  // Hidden links, such as support_ without an address, are skipped by NextInRing.
  QWidget* target = NextInRing({homePage_, support_, translatorLink_, ok_}, focusWidget(), next);
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace veltrix::ui
