#pragma once
// About box.
#include <QWidget>

class QLabel;

namespace orb {

class TObrazok;
class TPopis;

class TForm5 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);

  TObrazok* Image1 = nullptr;  // banner
  TObrazok* Image3 = nullptr;  // background
  QLabel* Label2 = nullptr;    // "Orbetix"
  QLabel* Label4 = nullptr;    // first line of the project's name
  QLabel* Label6 = nullptr;    // second line
  QLabel* Label1 = nullptr;    // "verzia: 3.0 (2015)"
  QLabel* Label5 = nullptr;    // web address, plain text
  TObrazok* Image4 = nullptr;  // "Ok" picture
  TPopis* Label3 = nullptr;    // "Ok"

  void FormCreate();
  void OkClick();

 protected:
  // Enter anywhere in the window hides it (nothing in it takes the focus from the window).
  void keyPressEvent(QKeyEvent* e) override;
  // The title bar's close button only hides it: the box is shown again by the menu.
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace orb
