#pragma once

#include <QComboBox>
#include <QIcon>
#include <QList>

namespace veltrix::ui {

// A drop-down list of index pictures: row r shows the number r + 1 and
// picture `firstPicture + step * r` of `pictures`. No typing; Up and Down
// wrap from the first row to the last and back.
class PictureList : public QComboBox {
  Q_OBJECT

 public:
  PictureList(const QList<QIcon>& pictures, int rows, int firstPicture, int step,
              QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace veltrix::ui
