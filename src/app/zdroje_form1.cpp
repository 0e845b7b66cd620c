/*
 * Builds the panel with the requested and actual voltages of the sources and passes what the user
 * enters on to the measuring session. Enter in a requested field and a click on the send picture
 * or its caption all end in one handler. While a session is measuring, the handler checks and
 * stores the texts, restarts the trip watch with them and sends them; otherwise it only asks for a
 * prediction. In the other direction, the displayed readings are given to the trip watch, and its
 * answer drives the red marks and the error message. The widgets have to be built first, because
 * the other methods use them directly.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "ovladace/bezpecne.h"
#include "app/modely.h"
#include "ovladace/obrazky.h"
#include "app/orbeta.h"
#include "ovladace/ovladace.h"
#include "measuring/zaznam.h"
#include "session/relaciamodel.h"
#include "session/sprava.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/prikazy.h"

namespace orb {

namespace {

// The page is created without a parent; addTab hands it to the tab widget, which owns it from then
// on.
QWidget* panelZdrojov() {
  auto* p = new QWidget;
  p->setFixedSize(185, 154);
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, QColor(248, 248, 248));
  p->setPalette(pal);
  return p;
}

QLabel* napis(const QString& text, QWidget* rodic, int x, int y) {
  auto* l = new QLabel(text, rodic);
  l->move(x, y);
  l->adjustSize();
  return l;
}

// The palette is taken after poleCitania has run, so the grey base is laid over whatever that call
// set. The caller places the field.
QLineEdit* skutocne(QWidget* rodic) {
  auto* e = new QLineEdit(rodic);
  poleCitania(e);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, QColor(172, 168, 153));
  e->setPalette(p);
  return e;
}

}  // namespace

void TForm1::vytvorZdroje() {
  Label6 = new QLabel(tr("Nastavenie U zdrojov"), klientskaPlocha);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label6->move(41, 455);
  QFont tucne = Label6->font();
  tucne.setBold(true);
  Label6->setFont(tucne);
  // The size is taken after the bold font is set, since bold text needs more width.
  Label6->adjustSize();

  PageControl1 = new QTabWidget(klientskaPlocha);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(4, 484, 190, 173);
  PageControl1->tabBar()->setLayoutDirection(Qt::RightToLeft);  // tabs run from the right
  TabSheet1 = panelZdrojov();
  TabSheet2 = panelZdrojov();
  PageControl1->addTab(TabSheet1, tr("jednosmerné"));
  PageControl1->addTab(TabSheet2, tr("striedavé"));

  // Holds the addresses of the form's own field pointers, so the loop below can create the widgets
  // and store them straight in the members.
  struct Riadok {
    QLineEdit** zadane;
    QLineEdit** skutocne;
    const char* popis;
  };
  // Fills one page. The two pages share all positions and differ only in the x of the source names
  // and the width of the picture; the reference parameters put the created widgets into the form's
  // members.
  auto vytvorTab = [this](QWidget* tab, int xPopisu, const Riadok (&riadky)[3], QLabel*& zadaneL, QLabel*& skutocneL,
                          TObrazok*& obrazok, TPopis*& tlacidlo, int sirkaObrazka) {
    const int y[3] = {27, 55, 82};
    for (int i = 0; i < 3; ++i) {
      napis(QString::fromUtf8(riadky[i].popis), tab, xPopisu, y[i] + 3);
      *riadky[i].zadane = new QLineEdit(tab);
      umiestni(*riadky[i].zadane, 25, y[i], 52, 21);
      *riadky[i].skutocne = skutocne(tab);
      umiestni(*riadky[i].skutocne, 82, y[i], 52, 21);
      const QString zdroj = QString::fromUtf8(riadky[i].popis);
      (*riadky[i].zadane)->setAccessibleName(zdroj + tr(" zadané"));
      (*riadky[i].skutocne)->setAccessibleName(zdroj + tr(" skutočné"));
      connect(*riadky[i].zadane, &QLineEdit::returnPressed, this, bezpecne(this, &TForm1::Label17Click));  // Edit1KeyPress
    }
    zadaneL = napis(tr("zadané"), tab, 28, 7);
    skutocneL = napis(tr("skutočné"), tab, 83, 7);
    for (int x : {23, 78, 136}) napis(QStringLiteral("|"), tab, x, 7);
    obrazok = new TObrazok(tab);
    umiestni(obrazok, 54, 108, sirkaObrazka, 36);
    obrazok->setPixmap(obrazokTlacidla(sirkaObrazka, 36));
    obrazok->nastavPodklad(true);  // the caption is the button
    obrazok->setAccessibleName(tr("odoslať vstupy"));
    // Created after the picture, so it lies on top of it. A click may land on either widget, which
    // is why both get the cursor, the disabled start and a connection of their own.
    tlacidlo = new TPopis(tr("odoslať vstupy"), tab);
    tlacidlo->move(89, 120);
    tlacidlo->adjustSize();
    QPalette p = tlacidlo->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    tlacidlo->setPalette(p);
    for (QWidget* w : {static_cast<QWidget*>(obrazok), static_cast<QWidget*>(tlacidlo)}) {
      w->setCursor(Qt::PointingHandCursor);
      w->setEnabled(false);
    }
    connect(obrazok, &TObrazok::clicked, this, bezpecne(this, &TForm1::Label17Click));
    connect(tlacidlo, &TPopis::clicked, this, bezpecne(this, &TForm1::Label17Click));
  };
  // The field numbers do not follow the source numbers: U2 is requested in Edit6 and read in
  // Edit5. nastavUW relies on the same pairing, so change both together.
  const Riadok jednosmerne[3] = {{&Edit1, &Edit2, "U1"}, {&Edit6, &Edit5, "U2"}, {&Edit3, &Edit4, "U3"}};
  const Riadok striedave[3] = {{&Edit7, &Edit8, "Us1"}, {&Edit10, &Edit9, "Us2"}, {&Edit12, &Edit11, "Us3"}};
  vytvorTab(TabSheet1, 5, jednosmerne, Label15, Label16, Image15, Label17, 131);
  vytvorTab(TabSheet2, 4, striedave, Label22, Label23, Image17, Label21, 130);
  // The trip marks, right of each actual value, hidden until a source trips.
  const int riadky[4] = {0, 27, 55, 82};
  // Sources count from 1, three to a page. Source 5 goes to the second page with (5 - 1) % 3 + 1 =
  // 2, so its mark sits at y = 55 + 3 = 58; entry 0 of riadky is never used.
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    auto* l = new QLabel(tr("vypnutý"), i <= 3 ? TabSheet1 : TabSheet2);
    l->setObjectName(QStringLiteral("vypnuty%1").arg(i));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(7);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(200, 0, 0));
    l->setPalette(p);
    umiestni(l, 139, riadky[(i - 1) % 3 + 1] + 3, 46, 16);
    l->hide();
    vypnutyL[i] = l;
  }
  // While these fields are disabled, nastavUW takes their text as empty.
  for (QLineEdit* e : {Edit1, Edit6, Edit3, Edit7, Edit10, Edit12}) e->setEnabled(false);
}

void TForm1::Label17Click() {
  // Enter in a field outside a session only sets the prediction (app/predpoved_form1.cpp).
  if (!relacia_.meria()) {
    poziadajPredpoved();
    return;
  }
  // Has to come first: the trip watch and the message below both read the values it stores in
  // merania_.
  nastavUW();
  // Watched from these settings on (a setting within the limit switches a tripped source on).
  zabudniVypnutia();
  const auto& z = merania_.zelane();
  strazZdrojov.nastavenia(z);
  QString zelanie;
  // Every value is followed by a semicolon, the last and the empty ones too, so a position always
  // means the same source. With z[1] = 5 and the rest empty the text is 5;;;;;;
  for (int i = 1; i <= 6; ++i) zelanie += z[i] + QLatin1Char(';');
  relacia_.posliZelanie(zelanie);
  zaznam::nastavenieOdoslane();  // notebook
  poziadajPredpoved();           // for the settings sent
}

void TForm1::nastavUW() {
  Merania::Zelane z;
  // A disabled field (its source is not in the schema) sends its empty text: a text the user
  // can no longer reach or clear must not make every send fail. The others are checked in
  // order; the message of the last bad one stays on screen.
  auto text = [](const QLineEdit* e) { return e->isEnabled() ? e->text() : QString(); };
  // The check runs on the whole text and only its result is cut to kSirkaHodnoty. The index in z
  // is the source's number, 1 to 3 for the first page and 4 to 6 for the second.
  z[1] = skratText(overJednosmerny(text(Edit1)), kSirkaHodnoty);
  z[2] = skratText(overJednosmerny(text(Edit6)), kSirkaHodnoty);
  z[3] = skratText(overJednosmerny(text(Edit3)), kSirkaHodnoty);
  z[4] = skratText(overStriedavy(text(Edit7)), kSirkaHodnoty);
  z[5] = skratText(overStriedavy(text(Edit10)), kSirkaHodnoty);
  z[6] = skratText(overStriedavy(text(Edit12)), kSirkaHodnoty);
  merania_.nastavZelane(z);
}

namespace {

// Gives an empty text when there is no slot for the number.
QString menoZdroja(int i) {
  const siete::Slot* s = siete::slot(siete::idSlotu(siete::Skupina::Zdroj, i));
  return s ? QString::fromStdString(siete::oznacenieSlotu(*s)) : QString();
}

}  // namespace

void TForm1::skontrolujZdroje() {
  // The returned list serves only the message; the marks below are set from vypnuty(i) for every
  // source, so they also disappear again when a source is no longer tripped.
  const std::vector<int> nove = strazZdrojov.citanie(merania_.zobrazene().zdroje);
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    const bool vypnuty = strazZdrojov.vypnuty(i);
    vypnutyL[i]->setVisible(vypnuty);
    const QString text = vypnuty ? tr("Zdroj %1 sa vypol: prúd prekročil obmedzenie").arg(menoZdroja(i))
                                 : QString();
    vypnutyL[i]->setToolTip(text);
    vypnutyL[i]->setAccessibleName(vypnuty ? text : tr("vypnutý"));
  }
  // The marks are up to date by now; without a new trip no message interrupts the user.
  if (nove.empty()) return;
  QStringList mena;
  for (int i : nove) mena << menoZdroja(i);
  if (nove.size() == 1)
    zobrazChybu(tr("Zdroj sa vypol"),
                tr("Zdroj %1 sa vypol: prúd prekročil obmedzenie. Znížte nastavenie alebo skontrolujte "
                               "zapojenie a odošlite vstupy znova.")
                    .arg(mena[0]));
  else
    zobrazChybu(tr("Zdroje sa vypli"),
                tr("Zdroje %1 sa vypli: prúd prekročil obmedzenie. Znížte nastavenie alebo skontrolujte "
                               "zapojenie a odošlite vstupy znova.")
                    .arg(mena.join(QStringLiteral(", "))));
}

// Clears the watch and the marks together, so that no old mark stays up until the next reading.
// Marks that do not exist are skipped.
void TForm1::zabudniVypnutia() {
  strazZdrojov.odznova();
  for (int i = 1; i <= siete::kZdrojov; ++i)
    if (vypnutyL[i]) vypnutyL[i]->hide();
}

}  // namespace orb
