#pragma once
// Error dialog: the program's one window for messages, filled by zobrazChybu.
#include <QPointer>
#include <QWidget>

class QLabel;

namespace orb {

class TObrazok;
class TPopis;

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);

  // The window it centres on while that one is shown (the main window), else the screen.
  QPointer<QWidget> hlavneOkno;

  TObrazok* Image1 = nullptr;  // warning sign
  QLabel* Label2 = nullptr;    // title
  QLabel* Label4 = nullptr;    // text
  TObrazok* Image5 = nullptr;  // close picture
  TPopis* Label3 = nullptr;    // ":: Zatvoriť" on it

  void FormCreate();
  void zavrietClick();
  // Shows the dialog with this title and text: centred over the main window when it was
  // hidden, left where it is when it was open. Returns at once.
  void zobraz(const QString& titulok, const QString& text);

 protected:
  // Enter anywhere in the window hides it.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void nastavText(const QString& text);
};

}  // namespace orb
