#pragma once
// The measuring instruments window.
#include <QWidget>

class QObject;

namespace orb {

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
  void FormActivate();
  void updateUdajov(QObject* sender = nullptr);
  void ClearFields();
  void SaveValueLClick();
};

}  // namespace orb
