#pragma once
// Login dialog: name and password; the schema travels with the login.
#include <QWidget>

class QLineEdit;

namespace orb {

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
  QLineEdit* Edit1 = nullptr;  // login name
  QLineEdit* Edit2 = nullptr;  // password
  void FormCreate();   // centre, empty fields (also before every opening)
  void Label2Click();  // log in
  void Label1Click();  // close
};

}  // namespace orb
