/*
 * Builds the two source tabs from small tables and carries values between their fields, the
 * readings model and the session. Sending goes from the wished fields through nastavUW into the
 * model, then to the trip watch and to the laboratory; each reading comes back through
 * zobrazSkutocne for the values and skontrolujZdroje for the trips. Sources are indexed by slot
 * from 1, with 1 to 3 on the direct-current tab and 4 to 6 on the alternating one, and the arrays
 * leave index 0 unused.
 */
#include "session/zdroje.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include "measuring/merania.h"
#include "measuring/zaznam.h"
#include "ovladace/bezpecne.h"
#include "ovladace/obrazky.h"
#include "ovladace/ovladace.h"
#include "schema/schema.h"
#include "session/relaciamodel.h"
#include "session/sprava.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

namespace orb {

namespace {

// The sources by slot 1..6: caption and the design names of the wished and the actual field.
struct PopisZdroja {
  const char* popis;
  const char* zelane;
  const char* skutocne;
};
// The empty first row makes the index equal the slot number. The field names do not follow slot
// order (U2 is wished in Edit6 and read in Edit5, U3 is wished in Edit3), so take them from this
// table instead of computing them.
const PopisZdroja kZdroje[siete::kZdrojov + 1] = {
    {"", "", ""},
    {"U1", "Edit1", "Edit2"},   {"U2", "Edit6", "Edit5"},    {"U3", "Edit3", "Edit4"},
    {"Us1", "Edit7", "Edit8"},  {"Us2", "Edit10", "Edit9"},  {"Us3", "Edit12", "Edit11"},
};
// The rows of a tab, top to bottom.
const int kRiadky[3] = {27, 55, 82};
// The design names of a tab's captions and send button, by its first source.
struct MenaZalozky {
  const char* zadane;
  const char* skutocne;
  const char* obrazok;
  const char* tlacidlo;
};
// Only the value 1 selects the direct-current names; any other first source gets those of the
// alternating tab.
MenaZalozky menaZalozky(int prvyZdroj) {
  return prvyZdroj == 1 ? MenaZalozky{"Label15", "Label16", "Image15", "Label17"}
                        : MenaZalozky{"Label22", "Label23", "Image17", "Label21"};
}

// Made without a parent: addTab hands the page over to the tab widget, which then owns it.
QWidget* zalozkaZdrojov(const char* meno) {
  auto* p = new QWidget;
  p->setObjectName(QLatin1String(meno));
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
  // Applied after poleCitania, on top of the palette that call leaves, so the grey background
  // wins.
  p.setColor(QPalette::Base, QColor(172, 168, 153));
  e->setPalette(p);
  return e;
}

// The name used in trip messages, taken from the slot table; a number without a slot gives an
// empty text.
QString menoZdroja(int i) {
  const siete::Slot* s = siete::slot(siete::idSlotu(siete::Skupina::Zdroj, i));
  return s ? QString::fromStdString(siete::oznacenieSlotu(*s)) : QString();
}

}  // namespace

PanelZdrojov::PanelZdrojov(QWidget* klientskaPlocha, Relacia& relacia, Merania& merania, const DokumentSchemy& schema)
    : QObject(klientskaPlocha), relacia_(relacia), merania_(merania), schema_(schema) {
  Label6 = new QLabel(tr("Nastavenie U zdrojov"), klientskaPlocha);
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
  TabSheet1 = zalozkaZdrojov("TabSheet1");
  TabSheet2 = zalozkaZdrojov("TabSheet2");
  PageControl1->addTab(TabSheet1, tr("jednosmerné"));
  PageControl1->addTab(TabSheet2, tr("striedavé"));

  // These two calls fill the field pointers of zdroje_ for slots 1 to 3 and 4 to 6. They must
  // precede the loops below, which need the pages and dereference the wished fields.
  vytvorZalozku(TabSheet1, 1, 5, 131, Label15, Label16, Image15, Label17);
  vytvorZalozku(TabSheet2, 4, 4, 130, Label22, Label23, Image17, Label21);

  // The trip marks, right of each actual value, hidden until a source trips.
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
    // The slot is folded back to its row: source 5 gives (5 - 1) % 3 = 1, so y is 55 + 3 = 58. The
    // actual field ends at x = 134, and 139 + 46 fills the tab exactly to its width of 185.
    umiestni(l, 139, kRiadky[(i - 1) % 3] + 3, 46, 16);
    l->hide();
    zdroje_[i].vypnuty = l;
  }
  // The wished fields start closed; povolZdroje opens those whose source is placed.
  for (int i = 1; i <= siete::kZdrojov; ++i) zdroje_[i].zelane->setEnabled(false);
}

// Fills one tab with three rows, the column captions and the send button. The controls of a row go
// into zdroje_, while the tab's own ones return through the reference parameters into the members
// the constructor passes.
void PanelZdrojov::vytvorZalozku(QWidget* zalozka, int prvyZdroj, int xPopisu, int sirkaObrazka, QLabel*& zadaneL,
                                 QLabel*& skutocneL, TObrazok*& obrazok, TPopis*& tlacidlo) {
  for (int r = 0; r < 3; ++r) {
    const PopisZdroja& p = kZdroje[prvyZdroj + r];
    // A reference, so the pointers set below land in the panel's array; row 1 of the tab starting
    // at source 4 fills slot 5.
    Zdroj& z = zdroje_[prvyZdroj + r];
    const QString zdroj = QString::fromUtf8(p.popis);
    napis(zdroj, zalozka, xPopisu, kRiadky[r] + 3);
    z.zelane = new QLineEdit(zalozka);
    z.zelane->setObjectName(QLatin1String(p.zelane));
    umiestni(z.zelane, 25, kRiadky[r], 52, 21);
    z.skutocne = skutocne(zalozka);
    z.skutocne->setObjectName(QLatin1String(p.skutocne));
    umiestni(z.skutocne, 82, kRiadky[r], 52, 21);
    z.zelane->setAccessibleName(zdroj + tr(" zadané"));
    z.skutocne->setAccessibleName(zdroj + tr(" skutočné"));
    connect(z.zelane, &QLineEdit::returnPressed, this, bezpecne(this, &PanelZdrojov::Label17Click));  // Edit1KeyPress
    // textChanged also fires when code changes the text, so clearing a non-empty field in
    // povolZdroje or vymaz emits nastaveniaZmenene as well.
    connect(z.zelane, &QLineEdit::textChanged, this, bezpecne([this] { emit nastaveniaZmenene(); }));
  }
  const MenaZalozky mena = menaZalozky(prvyZdroj);
  zadaneL = napis(tr("zadané"), zalozka, 28, 7);
  zadaneL->setObjectName(QLatin1String(mena.zadane));
  skutocneL = napis(tr("skutočné"), zalozka, 83, 7);
  skutocneL->setObjectName(QLatin1String(mena.skutocne));
  for (int x : {23, 78, 136}) napis(QStringLiteral("|"), zalozka, x, 7);
  obrazok = new TObrazok(zalozka);
  obrazok->setObjectName(QLatin1String(mena.obrazok));
  umiestni(obrazok, 54, 108, sirkaObrazka, 36);
  obrazok->setPixmap(obrazokTlacidla(sirkaObrazka, 36));
  obrazok->nastavPodklad(true);  // the caption is the button
  obrazok->setAccessibleName(tr("odoslať vstupy"));
  tlacidlo = new TPopis(tr("odoslať vstupy"), zalozka);
  tlacidlo->setObjectName(QLatin1String(mena.tlacidlo));
  tlacidlo->move(89, 120);
  tlacidlo->adjustSize();
  QPalette p = tlacidlo->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  tlacidlo->setPalette(p);
  for (QWidget* w : {static_cast<QWidget*>(obrazok), static_cast<QWidget*>(tlacidlo)}) {
    w->setCursor(Qt::PointingHandCursor);
    // Off until povolOdoslanie(true). Enter in a field does not depend on this, which is why
    // Label17Click asks the session itself.
    w->setEnabled(false);
  }
  connect(obrazok, &TObrazok::clicked, this, bezpecne(this, &PanelZdrojov::Label17Click));
  connect(tlacidlo, &TPopis::clicked, this, bezpecne(this, &PanelZdrojov::Label17Click));
}

void PanelZdrojov::Label17Click() {
  // Enter in a field outside a session only sets the prediction.
  if (!relacia_.meria()) {
    emit nastaveniaZmenene();
    return;
  }
  // Stores the checked texts in the model first; the watch and the message below both read them
  // from there, so they work with the same values.
  nastavUW();
  // Watched from these settings on (a setting within the limit switches a tripped source on).
  zabudniVypnutia();
  const auto& z = merania_.zelane();
  // Must follow zabudniVypnutia, which empties the watched settings; in the reverse order no
  // source would be watched.
  straz_.nastavenia(z);
  QString zelanie;
  // Each value is closed by a semicolon, an empty one too, so the position tells the source: "5"
  // for U1 and "050" for Us1 with the rest empty give "5;;;050;;;".
  for (int i = 1; i <= siete::kZdrojov; ++i) zelanie += z[i] + QLatin1Char(';');
  relacia_.posliZelanie(zelanie);
  zaznam::nastavenieOdoslane();  // notebook
  emit nastaveniaZmenene();      // the prediction for the settings sent
}

void PanelZdrojov::nastavUW() {
  Merania::Zelane z;
  // A disabled field (its source is not in the schema) sends its empty text: a text the user
  // can no longer reach or clear must not make every send fail. The others are checked in
  // order; the message of the last bad one stays on screen.
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    const QLineEdit* e = zdroje_[i].zelane;
    const QString text = e->isEnabled() ? e->text() : QString();
    // A value out of range becomes an empty text and the loop goes on: 61 in a direct-current
    // field, whose limit is 60, shows its message and leaves that source empty while the others
    // keep their values.
    z[i] = skratText(i <= 3 ? overJednosmerny(text) : overStriedavy(text), kSirkaHodnoty);
  }
  merania_.nastavZelane(z);
}

// Closing keeps the typed texts, so they are there again when the fields reopen. Only a call with
// zapnut true looks at the schema and clears the fields of sources no longer placed.
void PanelZdrojov::povolZdroje(bool zapnut) {
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    QLineEdit* pole = zdroje_[i].zelane;
    if (!zapnut) {
      pole->setEnabled(false);
    } else if (schema_.pouzite()[siete::idSlotu(siete::Skupina::Zdroj, i)] != 0) {
      pole->setEnabled(true);
    } else {
      // A source that has left the schema: its field is emptied, so nothing stale waits in it.
      pole->setEnabled(false);
      pole->clear();
    }
  }
}

// Both tabs' buttons switch together, since either one sends the settings of all six sources.
void PanelZdrojov::povolOdoslanie(bool zapnut) {
  for (QWidget* w : {static_cast<QWidget*>(Label17), static_cast<QWidget*>(Image15), static_cast<QWidget*>(Label21),
                     static_cast<QWidget*>(Image17)})
    w->setEnabled(zapnut);
}

void PanelZdrojov::skontrolujZdroje() {
  // Call this once per reading: the watch counts consecutive near-zero readings, and repeating one
  // would count it twice. With a setting of 2 V the bound is min(0.05, 0.02) = 0.02 V, so 0.01 V
  // twice in a row is a trip, while 0.01, 1.9, 0.01 is not.
  const std::vector<int> nove = straz_.citanie(merania_.zobrazene().zdroje);
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    QLabel* znacka = zdroje_[i].vypnuty;
    // The marks follow the current state and not the list of new trips, so a source that reads a
    // voltage again loses its mark without a message.
    const bool vypnuty = straz_.vypnuty(i);
    znacka->setVisible(vypnuty);
    const QString text = vypnuty ? tr("Zdroj %1 sa vypol: prúd prekročil obmedzenie").arg(menoZdroja(i))
                                 : QString();
    znacka->setToolTip(text);
    znacka->setAccessibleName(vypnuty ? text : tr("vypnutý"));
  }
  // Returns only after the marks are up to date; from here on it is about the message, which names
  // each trip once and gathers simultaneous ones into a single text.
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

// Clears the watch together with its marks. Until Label17Click hands over settings again, further
// readings cannot raise a trip.
void PanelZdrojov::zabudniVypnutia() {
  straz_.odznova();
  for (int i = 1; i <= siete::kZdrojov; ++i) zdroje_[i].vypnuty->hide();
}

// Returns the raw text, unchecked and even from a closed field, unlike the values nastavUW stores.
// A number outside the slots gives an empty text.
QString PanelZdrojov::zelane(int zdroj) const {
  return zdroj >= 1 && zdroj <= siete::kZdrojov ? zdroje_[zdroj].zelane->text() : QString();
}

void PanelZdrojov::zobrazSkutocne(const std::array<QString, siete::kZdrojov + 1>& skutocne) {
  for (int i = 1; i <= siete::kZdrojov; ++i) zobrazCitanie(zdroje_[i].skutocne, skutocne[i]);
}

// Empties the fields only; the trip marks are left to zabudniVypnutia.
void PanelZdrojov::vymaz() {
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    zdroje_[i].zelane->clear();
    zdroje_[i].skutocne->clear();
  }
}

// Index 0 is the direct-current page because the constructor adds it first.
void PanelZdrojov::zobrazJednosmerne() { PageControl1->setCurrentIndex(0); }

void PanelZdrojov::nastavTexty() {
  Label6->setText(tr("Nastavenie U zdrojov"));
  // The tab is looked up by its page, so the caption does not depend on the order of the tabs.
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), tr("jednosmerné"));
  PageControl1->setTabText(PageControl1->indexOf(TabSheet2), tr("striedavé"));
  Label15->setText(tr("zadané"));
  Label16->setText(tr("skutočné"));
  Label17->setText(tr("odoslať vstupy"));
  Label22->setText(tr("zadané"));
  Label23->setText(tr("skutočné"));
  Label21->setText(tr("odoslať vstupy"));
}

}  // namespace orb
