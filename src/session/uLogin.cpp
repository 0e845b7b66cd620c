/*
 * Draws the frameless login dialog from pictures painted in code and runs at most one successful
 * login per opening. Label2Click takes the two fields, turns the placed schema into a message and
 * hands the three to the session; the reply returns through a callback to poPrihlaseni, which
 * hides the dialog or shows a message. Two flags guard that path: prihlasovanie_ while a reply is
 * awaited, prihlaseny_ once a login has succeeded. FormCreate clears the second one, so it has to
 * run before each new opening.
 */
#include "session/uLogin.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QTimer>


#include "ovladace/bezpecne.h"
#include "ovladace/obrazky.h"
#include "ovladace/ovladace.h"
#include "measuring/otvorenauloha.h"
#include "measuring/uMeasuring.h"
#include "measuring/uloha.h"
#include "schema/schema.h"
#include "schema/zapojenie.h"
#include "session/relaciamodel.h"
#include "session/sprava.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"
#include "web/prikazy.h"

namespace orb {

namespace {

QPixmap prechod(int sirka, int vyska, const QColor& hore, const QColor& dole) {
  QPixmap p(sirka, vyska);
  QPainter g(&p);
  QLinearGradient lg(0, 0, 0, vyska);
  lg.setColorAt(0, hore);
  lg.setColorAt(1, dole);
  g.fillRect(p.rect(), lg);
  return p;
}

// The title and the subtitle are painted over the gradient in two passes, so the font and pen are
// set again before the second text. The subtitle's box is measured from the bottom edge: with a
// height of 79 it starts at row 53.
QPixmap hlavicka(int sirka, int vyska) {
  QPixmap p = prechod(sirka, vyska, QColor(52, 104, 160), QColor(22, 52, 90));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QFont f(QStringLiteral("Tahoma"), 16, QFont::Bold);
  g.setFont(f);
  g.setPen(QColor(255, 251, 240));
  g.drawText(QRect(0, 8, sirka, vyska - 24), Qt::AlignCenter, QStringLiteral("ORBETA"));
  f.setPointSize(8);
  f.setBold(false);
  g.setFont(f);
  g.setPen(QColor(187, 230, 250));
  // A free function has no tr() of its own, so the context is spelled out; it must stay equal to
  // the class's full name to share the dialog's translations.
  g.drawText(QRect(0, vyska - 26, sirka, 18), Qt::AlignCenter,
             QCoreApplication::translate("orb::TForm3", "Prihlásenie"));
  return p;
}

// The ellipse starts left of the pixmap and is cut off by its edge: at a width of 150 it runs from
// x = -45 to 135. An alpha of 18 out of 255 only lightens the background a little.
QPixmap ozdoba(int sirka, int vyska) {
  QPixmap p(sirka, vyska);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 255, 255, 18));
  g.drawEllipse(QRectF(-sirka * 0.3, 0, sirka * 1.2, vyska));
  return p;
}

// Labels in bold Tahoma 8 pt, in the window colour, on a transparent background.
template <class L>
L* popis(L* l) {
  l->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, p.color(QPalette::Base));
  l->setPalette(p);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

}  // namespace

TForm3::TForm3(Relacia& relacia, const DokumentSchemy& schema, const OtvorenaUloha& uloha, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      relacia_(relacia), schema_(schema), uloha_(uloha) {
  setObjectName(QStringLiteral("TForm3"));
  setWindowTitle(tr("Prihlásenie"));
  setFixedSize(263, 245);

  // Sibling widgets stack in the order they are made, so the pictures come first; made later, they
  // would cover the labels and fields.
  Image1 = new TObrazok(this);
  umiestni(Image1, 0, -1, 262, 79);
  Image1->setPixmap(hlavicka(262, 79));
  Image1->setAccessibleName(tr("Logo ORBETA"));
  Image2 = new TObrazok(this);
  umiestni(Image2, 0, 75, 262, 169);
  Image2->setPixmap(prechod(262, 169, QColor(22, 52, 90), QColor(12, 30, 56)));
  Image2->setAccessibleName(tr("Pozadie"));
  Image3 = new TObrazok(this);
  umiestni(Image3, 6, 92, 150, 140);
  Image3->setPixmap(ozdoba(150, 140));
  Image3->setAccessibleName(tr("Ozdoba"));

  Label3 = popis(new QLabel(tr(":: Login:"), this));
  Label3->move(20, 96);
  Label3->adjustSize();
  Label4 = popis(new QLabel(tr(":: Heslo:"), this));
  Label4->move(20, 125);
  Label4->adjustSize();

  // Makes one input field. The event filter installed here is what brings Enter to eventFilter,
  // which compares the sender with Edit1 and Edit2; a further field would have to be added there
  // too.
  auto pole = [this](const QColor& text) {
    auto* e = new QLineEdit(this);
    e->setAlignment(Qt::AlignCenter);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(255, 251, 240));
    p.setColor(QPalette::Text, text);
    e->setPalette(p);
    e->installEventFilter(this);
    return e;
  };
  Edit1 = pole(QColor(128, 0, 0));
  umiestni(Edit1, 96, 90, 151, 21);
  Edit1->setAccessibleName(tr("Login"));
  Edit2 = pole(Qt::black);
  umiestni(Edit2, 96, 122, 151, 21);
  Edit2->setAccessibleName(tr("Heslo"));
  Edit2->setLayoutDirection(Qt::RightToLeft);
  // Masked with the platform's own dot; the password never shows.
  Edit2->setEchoMode(QLineEdit::Password);

  Image4 = new TObrazok(this);
  umiestni(Image4, 153, 149, 99, 47);
  Image4->setPixmap(obrazokTlacidla(99, 47, QColor(60, 140, 70)));
  Image4->nastavPodklad(true);  // the caption is the button
  Image4->setAccessibleName(tr("Prihlásiť"));
  Label2 = popis(new TPopis(tr(":: Prihlásiť ::"), this));
  Label2->move(170, 163);
  Label2->adjustSize();
  Image5 = new TObrazok(this);
  umiestni(Image5, 155, 196, 96, 40);
  Image5->setPixmap(obrazokTlacidla(96, 40, QColor(150, 60, 60)));
  Image5->nastavPodklad(true);
  Image5->setAccessibleName(tr("Zatvoriť"));
  Label1 = popis(new TPopis(tr(":: Zatvoriť ::"), this));
  Label1->move(170, 208);
  Label1->adjustSize();
  for (QWidget* w : {static_cast<QWidget*>(Image4), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Image5),
                     static_cast<QWidget*>(Label1)})
    w->setCursor(Qt::PointingHandCursor);

  // Over the free top band of the header, above the "ORBETA" title.
  LabelKontrola = popis(new QLabel(this));
  LabelKontrola->setObjectName(QStringLiteral("LabelKontrola"));
  LabelKontrola->setGeometry(0, 3, 262, 16);
  LabelKontrola->setAlignment(Qt::AlignCenter);
  {
    // Overrides the colour popis has just set, so the warning stands out from the other captions.
    QPalette p = LabelKontrola->palette();
    p.setColor(QPalette::WindowText, QColor(255, 214, 102));
    LabelKontrola->setPalette(p);
  }
  LabelKontrola->hide();

  connect(Label2, &TPopis::clicked, this, bezpecne(this, &TForm3::Label2Click));
  connect(Image4, &TObrazok::doubleClicked, this, bezpecne(this, &TForm3::Label2Click));
  connect(Image4, &TObrazok::released, this, bezpecne(this, &TForm3::Label2Click));  // Image4MouseUp
  connect(Label1, &TPopis::clicked, this, bezpecne(this, &TForm3::Label1Click));
  connect(Image5, &TObrazok::clicked, this, bezpecne(this, &TForm3::Label1Click));

  // Comes last because it writes to the fields, the captions and LabelKontrola made above.
  FormCreate();
}

// Resets the dialog for an opening. prihlaseny_ must be cleared here, or Label2Click would return
// at once after an earlier success; prihlasovanie_ is left alone, so a login still being answered
// keeps blocking a second one.
void TForm3::FormCreate() {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->geometry();
    // Integer halves: on a 1920 x 1080 screen the 263 x 245 dialog goes to (828, 417).
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  Edit1->clear();
  Edit2->clear();
  Label1->setText(tr(":: Zatvoriť ::"));
  Label2->setText(tr(":: Prihlásiť ::"));
  Label4->setText(tr(":: Heslo:"));
  Label3->setText(tr(":: Login:"));
  Edit2->setEchoMode(QLineEdit::Password);
  prihlaseny_ = false;
  ukazKontrolu();
}

// Counts the circuit check's findings afresh on each call, since the schema and the open task may
// have changed since the last opening. With none the label is hidden, and a positive count does
// not stop the login.
void TForm3::ukazKontrolu() {
  const auto pocet = kontrolaZapojenia(schema_, povolenePrvky(uloha_.uloha())).size();
  LabelKontrola->setText(tr("Kontrola zapojenia: %1 upozornení").arg(pocet));
  LabelKontrola->setVisible(pocet > 0);
  // Keeps the label above the header picture that shares its place.
  LabelKontrola->raise();
}

void TForm3::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Every opening starts in the name field: what the user types right away is the name, not
  // a key for whatever held the focus when the dialog was last hidden.
  Edit1->setFocus(Qt::OtherFocusReason);
}

// Only hides the dialog; a login already sent is not cancelled here.
void TForm3::Label1Click() { hide(); }

void TForm3::FormKeyPress(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) Label2Click();
}

bool TForm3::eventFilter(QObject* o, QEvent* e) {
  // Key preview: Enter in either field logs in.
  if (e->type() == QEvent::KeyPress && (o == Edit1 || o == Edit2)) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // The event is then reported as handled, so the field itself does not process the same Enter
      // again.
      bezpecneVykonaj([&] { FormKeyPress(k); });
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void TForm3::Label2Click() {
  // One login per opening of the dialog: the clicks that wait while a login is being answered
  // (or the release and double click of one click) must not send a second Authentication.
  if (prihlasovanie_ || prihlaseny_) return;
  const QString login = Edit1->text();
  const QString heslo = Edit2->text();
  const QString sprava = spravaSchemy(schema_.sloty());
  relacia_.zaznamenaj(tr("Vygenerovana schema: ") + sprava);
  // The message ends with this closing group, so a message equal to it holds no element at all.
  // Nothing is sent and neither flag changes, so the user can place elements and try again.
  if (sprava == QLatin1String("0;0;0;schemaKONIEC")) {
    zobrazChybu(tr("Chyba schemy"),
                tr("Ak sa vam tato chyba objavila viac krat, restartujte prosim aplikaciu"));
    return;
  }
  // Set before the request, so that a reply arriving during prihlas would still be the later step
  // and end the waiting state.
  ukazCakanie(true);
  relacia_.prihlas(login, heslo, sprava, kymZije(this, [this](const Prihlasenie& p) {
    // The waiting state ends before the result is handled, so after a refusal the button already
    // works again when the message appears.
    ukazCakanie(false);
    poPrihlaseni(p);
  }));
}

// Switches the flag and its visible signs together. The flag is still needed beside the disabled
// button, because Enter reaches Label2Click without passing through either widget.
void TForm3::ukazCakanie(bool caka) {
  prihlasovanie_ = caka;
  Label2->setEnabled(!caka);
  Image4->setEnabled(!caka);
  if (caka)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
}

// Only Udelene and Neuplne set prihlaseny_ and hide the dialog; the other outcomes leave it open
// for another attempt.
void TForm3::poPrihlaseni(const Prihlasenie& p) {
  using D = Prihlasenie::Druh;
  switch (p.druh) {
    case D::Udelene:
      prihlaseny_ = true;
      hide();
      break;
    case D::Neuplne: {
      // The session has been left again; the reply (never the code) is told after the
      // teardown's Logout, so that an error it leaves cannot replace this message.
      prihlaseny_ = true;
      hide();
      // Built now and captured by value, because p is only a reference and the callback below may
      // run after it is gone.
      const QString zobrazena = p.naZobrazenie();
      // Waits at most the connection's total time limit plus one second: a limit of 10000 ms would
      // give 11000.
      relacia_.pockajNaOdhlasenie(static_cast<int>(casoveLimity().celkomMs) + 1000,
                                           bezpecne([&spojenie = relacia_.spojenie(), zobrazena] {
                                             // A pending error is shown first, then the reply's
                                             // text.
                                             spojenie.zobrazCakajucuChybu();
                                             zobrazChybu(tr("Neznáma odpoveď"), zobrazena);
                                           }));
      break;
    }
    case D::Zamietnute:
      zobrazChybu(tr("Chyba prihlásenia"), tr("Nesprávne meno alebo heslo!"));
      break;
    case D::Chyba:
      // The command failed and its reason is pending: shown now, as the one message.
      relacia_.spojenie().zobrazCakajucuChybu();
      break;
    case D::Nezname:
      zobrazChybu(tr("Neznáma odpoveď"), p.odpoved);
      break;
    case D::Vratene:
    case D::Vypadok:
      break;
  }
}

}  // namespace orb
