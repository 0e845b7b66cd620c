#pragma once
// Login dialog: name and password; the schema travels with the login.
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace orb {

class DokumentSchemy;
class OtvorenaUloha;
class Relacia;
class TObrazok;
class TPopis;
struct Prihlasenie;

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  // The login goes to the session and sends the document's schema; the circuit check's count
  // takes the open task's allowed elements. The models outlive the dialog.
  TForm3(Relacia& relacia, const DokumentSchemy& schema, const OtvorenaUloha& uloha, QWidget* parent = nullptr);
  TObrazok* Image1 = nullptr;  // header picture
  TObrazok* Image2 = nullptr;  // body picture
  TObrazok* Image3 = nullptr;  // decoration behind the fields
  QLabel* Label3 = nullptr;    // ":: Login:"
  QLabel* Label4 = nullptr;    // ":: Heslo:"
  QLineEdit* Edit1 = nullptr;  // login name
  QLineEdit* Edit2 = nullptr;  // password
  TObrazok* Image4 = nullptr;  // login button picture
  TPopis* Label2 = nullptr;    // ":: Prihlásiť ::"
  TObrazok* Image5 = nullptr;  // close button picture
  TPopis* Label1 = nullptr;    // ":: Zatvoriť ::"
  QLabel* LabelKontrola = nullptr;  // "Kontrola zapojenia: N upozornení", only with findings
  void FormCreate();   // centre, empty fields (also before every opening)
  void Label2Click();  // log in
  void Label1Click();  // close
  void FormKeyPress(QKeyEvent* e);  // Enter logs in
  void ukazKontrolu();  // the circuit check's count (a warning only)
  // The login's reply: the session starts, or the dialog says why not.
  void poPrihlaseni(const Prihlasenie& p);
  // While a login is being answered the dialog shows that it waits: its login button is off
  // and the cursor busy.
  bool caka() const { return prihlasovanie_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  Relacia& relacia_;
  const DokumentSchemy& schema_;
  const OtvorenaUloha& uloha_;
  bool prihlasovanie_ = false;  // a login is being answered
  bool prihlaseny_ = false;     // a login succeeded since the dialog was last opened
  void ukazCakanie(bool caka);
};

}  // namespace orb
