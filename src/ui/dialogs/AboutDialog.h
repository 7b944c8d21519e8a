#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace veltrix::ui {

class LinkLabel;

// What the About box shows beyond its fixed texts, and how its links open.
struct AboutContents {
  QString homePageText;  // the home page link's text
  QString supportMail;   // empty hides the support line
  QString language;      // the interface language's name
  QString translatorName;
  QString translatorMail;
  std::function<void()> openHomePage;
  std::function<void(const QString& address)> sendMail;  // the address without "mailto:"
};

// "About Veltrix": the program's picture, name and version, the home page
// and support links, and the translator of the interface language when the
// language file names one.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(AboutContents contents, QWidget* parent = nullptr);

  LinkLabel* HomePageLink() const { return homePage_; }
  LinkLabel* SupportLink() const { return support_; }
  LinkLabel* TranslatorLink() const { return translatorLink_; }
  QLabel* TranslatorName() const { return translatorName_; }
  QLabel* TranslatorLabel() const { return translatorLabel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  AboutContents contents_;
  LinkLabel* homePage_;
  LinkLabel* support_;
  QLabel* translatorLabel_;
  LinkLabel* translatorLink_;
  QLabel* translatorName_;
  QPushButton* ok_;
};

}  // namespace veltrix::ui
