/*
 * Builds the real main window for each editor test and gives the tests user-like ways to drive it.
 * SetUp resets the shared state, points the connection at a local server before the windows are
 * created, stops four timers, and only then installs the small catalogue and shows the window. The
 * helpers find their controls by object name under f, so they work only between SetUp and
 * TearDown. TearDown destroys the windows before the server and the directory.
 */
#include "okno.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>

#include "app/okna.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "editor/plocha.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace orbtest {

namespace {
const char* const kNazvy[18] = {"Napäťový zdroj jednosmerný", "Napäťový zdroj striedavý", "Voltmeter jednosmerný",
                                "Voltmeter striedavý", "Ampérmeter jednosmerný", "Ampérmeter striedavý", "Odpor",
                                "Cievka", "Kondenzátor", "Dióda", "Tranzistor NPN", "Tranzistor PNP", "Tyristor",
                                "Triak", "Potenciometer", "Wattmeter digitálny", "Wattmeter analógový",
                                "Impedancia do hviezdy"};
}

// The three maps are emptied first, so nothing of an earlier catalogue stays behind. The panel is
// refreshed last, when the elements, their connected flags and the type names are all in place.
void nastavKatalog(TForm1* f, const std::vector<PrvokKatalogu>& prvky) {
  auto& c = cv();
  c.katalogPrvkov = {};
  c.pripojenePrvky = {};
  c.pouzitePrvky = {};
  for (const auto& p : prvky) {
    prvok& e = c.katalogPrvkov[p.id];
    e.typ = QString::fromUtf8(p.typ);
    e.id = p.id;
    e.oznacenie = QString::fromUtf8(p.oznacenie);
    e.hodnota = QStringLiteral("100");
    e.jednotka = QStringLiteral("Ohm");
    e.poznamka = QStringLiteral("poznámka ") + e.oznacenie;
    c.pripojenePrvky[p.id] = p.pripojeny ? 1 : 0;
  }
  for (int i = 0; i < 18; ++i) c.nazvyTypov[i] = QString::fromUtf8(kNazvy[i]);
  c.textPrepojovaciePrvky = QStringLiteral("Prepojovacie prvky");
  ovladac<PanelPrvkov>(*f, QStringLiteral("panelPrvkov"))->updateTypPrvkuComboB();
}

void OknoEditora::SetUp() {
  resetStavu();
  adresar = std::make_unique<DocasnyAdresar>();
  ASSERT_EQ(zapisSuciastky(adresar->cesta()), 0);
  // The start-up asks the web service for the catalogue: a server of our own that has none.
  server = std::make_unique<TestServer>();
  server->nastavSurovu("DevicesAll", "Error");
  server->nastavSurovu("DevicesConnected", "Error");
  server->nastavSurovu("ServerStatus", "Error");
  Spojenie::hlavne().nastavAdresu(QString::fromStdString(server->adresa()));
  vytvorOkna();
  orbtest::vybavSiet();
  f = okna().Form1;
  // A tick in the middle of a test would change state the test has not touched itself.
  for (QTimer* t : {orbtest::casovacPollu(), orbtest::ovladac<QTimer>(*f, "phpTimer"), orbtest::casovacOdpoctu(), orbtest::ovladac<QTimer>(*f, "Timer4")}) t->stop();
  resetHooks();  // forget what the start-up reported
  Spojenie::hlavne().vezmiChybu();
  cv().pracovnyAdresar = adresar->cesta();
  nastavKatalog(f, kZakladnyKatalog);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  // Focus checks and key clicks need the window to be active, not just visible.
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
}

void OknoEditora::TearDown() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  zrusOkna();
  server.reset();
  adresar.reset();
  resetStavu();
}

QStringList OknoEditora::combo() const {
  QStringList t;
  for (int i = 0; i < typPrvku()->count(); ++i) t << typPrvku()->itemText(i);
  return t;
}

QStringList OknoEditora::zoznam() const {
  QStringList t;
  for (int i = 0; i < prvkyList()->count(); ++i) t << prvkyList()->item(i)->text();
  return t;
}

void OknoEditora::klikniVZozname(const QString& text) {
  QListWidget* l = prvkyList();
  const auto najdene = l->findItems(text, Qt::MatchExactly);
  // Exactly one match is required, since first() below would fail on an empty result.
  ASSERT_EQ(najdene.size(), 1) << text.toStdString();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(najdene.first()).center());
}

void OknoEditora::klikniNaPlochu(QPoint bod, Qt::MouseButton b) {
  QTest::mouseClick(plocha(), b, {}, bod);
}

QPoint OknoEditora::stredBunky(int bunka) {
  // Cells count from 1, row by row, 30 to a row, each 31 pixels wide and high. Cell 95 gives
  // column 94 % 30 = 4 and row 94 / 30 = 3, so the point is (139, 108).
  return {31 * ((bunka - 1) % 30) + 15, 31 * ((bunka - 1) / 30) + 15};
}

void OknoEditora::vyberTyp(int index) {
  QComboBox* c = typPrvku();
  c->setFocus();
  const int teraz = c->currentIndex();
  if (index == teraz) return;
  const Qt::Key k = index > teraz ? Qt::Key_Down : Qt::Key_Up;
  // One key press moves one entry, so going from index 0 to 3 also passes through 1 and 2, as it
  // does for a user.
  for (int i = 0; i < std::abs(index - teraz); ++i) QTest::keyClick(c, k);
}

PanelPrvkov& OknoEditora::panel() const { return *ovladac<PanelPrvkov>(*f, QStringLiteral("panelPrvkov")); }
EditorSchemy& OknoEditora::editor() const { return *ovladac<EditorSchemy>(*f, QStringLiteral("editorSchemy")); }
TPlocha* OknoEditora::plocha() const { return ovladac<TPlocha>(*f, QStringLiteral("Plocha")); }

bool OknoEditora::rezimUmiestnovania() const {
  // Placing mode is recognised only by its pointing hand; another override cursor does not count.
  const QCursor* c = QApplication::overrideCursor();
  return c && c->shape() == Qt::PointingHandCursor;
}

}  // namespace orbtest
