#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "app/bezpecne.h"
#include "app/obrazky.h"
#include "app/orbeta.h"
#include "app/ovladace.h"
#include "session/relaciamodel.h"
#include "session/sprava.h"
#include "shared/cvars.h"
#include "web/prikazy.h"

namespace orb {

namespace {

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
  Label6 = new QLabel(QStringLiteral("Nastavenie U zdrojov"), klientskaPlocha);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label6->move(41, 455);
  QFont tucne = Label6->font();
  tucne.setBold(true);
  Label6->setFont(tucne);
  Label6->adjustSize();

  PageControl1 = new QTabWidget(klientskaPlocha);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(4, 484, 190, 173);
  PageControl1->tabBar()->setLayoutDirection(Qt::RightToLeft);  // tabs run from the right
  TabSheet1 = panelZdrojov();
  TabSheet2 = panelZdrojov();
  PageControl1->addTab(TabSheet1, QStringLiteral("jednosmerné"));
  PageControl1->addTab(TabSheet2, QStringLiteral("striedavé"));

  struct Riadok {
    QLineEdit** zadane;
    QLineEdit** skutocne;
    const char* popis;
  };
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
      (*riadky[i].zadane)->setAccessibleName(zdroj + QStringLiteral(" zadané"));
      (*riadky[i].skutocne)->setAccessibleName(zdroj + QStringLiteral(" skutočné"));
      connect(*riadky[i].zadane, &QLineEdit::returnPressed, this, bezpecne(this, &TForm1::Label17Click));  // Edit1KeyPress
    }
    zadaneL = napis(QStringLiteral("zadané"), tab, 28, 7);
    skutocneL = napis(QStringLiteral("skutočné"), tab, 83, 7);
    for (int x : {23, 78, 136}) napis(QStringLiteral("|"), tab, x, 7);
    obrazok = new TObrazok(tab);
    umiestni(obrazok, 54, 108, sirkaObrazka, 36);
    obrazok->setPixmap(obrazokTlacidla(sirkaObrazka, 36));
    obrazok->setAccessibleName(QStringLiteral("odoslať vstupy"));
    tlacidlo = new TPopis(QStringLiteral("odoslať vstupy"), tab);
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
  const Riadok jednosmerne[3] = {{&Edit1, &Edit2, "U1"}, {&Edit6, &Edit5, "U2"}, {&Edit3, &Edit4, "U3"}};
  const Riadok striedave[3] = {{&Edit7, &Edit8, "Us1"}, {&Edit10, &Edit9, "Us2"}, {&Edit12, &Edit11, "Us3"}};
  vytvorTab(TabSheet1, 5, jednosmerne, Label15, Label16, Image15, Label17, 131);
  vytvorTab(TabSheet2, 4, striedave, Label22, Label23, Image17, Label21, 130);
  for (QLineEdit* e : {Edit1, Edit6, Edit3, Edit7, Edit10, Edit12}) e->setEnabled(false);
}

void TForm1::Label17Click() {
  nastavUW();
  QString zelanie;
  for (int i = 1; i <= 6; ++i) zelanie += cv().zelaneHodnoty[i] + QLatin1Char(';');
  Relacia::hlavna().posliZelanie(zelanie, kymZije(this, [this](const Vysledok& v) {
    bool odmietnuty = false;
    spracujZelanie(v.surova(), odmietnuty);
    if (!odmietnuty) return;
    // A session the user has ended meanwhile is not ended again (that would open the login).
    if (Relacia::meria()) connectionClick();
    poOdhlaseni([] { ohlasOdmietnutie(kKoniecZelania); });
  }));
}

void TForm1::nastavUW() {
  auto& z = cv().zelaneHodnoty;
  // Every field is checked, enabled or not; the message of the last bad one stays on screen.
  z[1] = skratText(overJednosmerny(Edit1->text()), kSirkaHodnoty);
  z[2] = skratText(overJednosmerny(Edit6->text()), kSirkaHodnoty);
  z[3] = skratText(overJednosmerny(Edit3->text()), kSirkaHodnoty);
  z[4] = skratText(overStriedavy(Edit7->text()), kSirkaHodnoty);
  z[5] = skratText(overStriedavy(Edit10->text()), kSirkaHodnoty);
  z[6] = skratText(overStriedavy(Edit12->text()), kSirkaHodnoty);
}

}  // namespace orb
