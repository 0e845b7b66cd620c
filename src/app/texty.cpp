#include "app/texty.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/orbeta.h"
#include "app/ovladace.h"
#include "shared/cvars.h"

namespace orb {

namespace {

// Names of the element types, in the order of siete::kTypy.
const char* const kNazvyTypov[] = {
    "Napäťový zdroj jednosmerný", "Napäťový zdroj striedavý", "Voltmeter jednosmerný",
    "Voltmeter striedavý",        "Ampérmeter jednosmerný",   "Ampérmeter striedavý",
    "Odpor",                      "Cievka",                   "Kondenzátor",
    "Dióda",                      "Tranzistor NPN",           "Tranzistor PNP",
    "Tyristor",                   "Triak",                    "Potenciometer",
    "Wattmeter digitálny",        "Wattmeter analógový",      "Impedancia do hviezdy"};
static_assert(std::size(kNazvyTypov) == siete::kTypy.size());

// A control another part of the window has not created yet keeps no caption.
void text(QLabel* l, const char* t) {
  if (l) l->setText(QString::fromUtf8(t));
}
void text(QAction* a, const char* t) {
  if (a) a->setText(QString::fromUtf8(t));
}
void text(QMenu* m, const char* t) {
  if (m) m->setTitle(QString::fromUtf8(t));
}
void textZalozky(QTabWidget* z, QWidget* stranka, const char* t) {
  if (!z || !stranka) return;
  const int i = z->indexOf(stranka);
  if (i >= 0) z->setTabText(i, QString::fromUtf8(t));
}

}  // namespace

void inicializujTexty() {
  auto& c = cv();
  c.textPripojit = QStringLiteral("Pripojiť");
  c.textOdpojit = QStringLiteral("Odpojiť");
  c.textServerObsadeny = QStringLiteral("Server je obsadený");
  c.textPrepojovaciePrvky = QStringLiteral("Prepojovacie prvky");
  for (size_t i = 0; i < c.nazvyTypov.size(); ++i) c.nazvyTypov[i] = QString::fromUtf8(kNazvyTypov[i]);
  c.pracovnyAdresar = QDir::currentPath();
}

void TForm1::labelsINI() {
  setWindowTitle(QStringLiteral("ORBETA - CLIENT :: MERIDIA"));
  text(Label1, "Prvky schémy");
  text(Label2, "Typ prvku");
  text(Label34, "Prvok");
  text(Label3, "Typ:");
  text(Label32, "Označenie:");
  text(Label33, "Rozsah:");
  text(Label4, "odobrať");
  text(Label5, "pridať");
  text(Label11, "otočiť prvok");
  text(Label6, "Nastavenie U zdrojov");
  textZalozky(PageControl1, TabSheet1, "jednosmerné");
  textZalozky(PageControl1, TabSheet2, "striedavé");
  text(Label15, "zadané");
  text(Label16, "skutočné");
  text(Label17, "odoslať vstupy");
  text(Label22, "zadané");
  text(Label23, "skutočné");
  text(Label21, "odoslať vstupy");
  text(Label31, "Server obsadený");
  text(Label10, "Zostavajúci čas");
  text(fgh1, "&Možnosti");
  text(Novschma1, "&Nová schéma");
  text(Nataschmu1, "&Načítať schému");
  text(Uloischmu1, "&Uložiť schému");
  text(N1, "&Nastavenia");
  text(Zavrieprogram1, "&Zavrieť program");
  text(Oprogame1, "&O programe");
  if (Label31) Label31->setEnabled(false);
  if (PoznMemo) PoznMemo->clear();
}

}  // namespace orb
