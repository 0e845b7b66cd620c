// The interface in English through Qt's translation system: every caption fits its control in
// both languages, the choice of language at start and in the settings dialog, and Slovak as the
// default whatever the machine's locale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/aplikacia.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "ovladace/ovladace.h"
#include "app/uAbout.h"
#include "app/uError.h"
#include "app/uSettings.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "common/testserver.h"
#include "config/jazyk.h"
#include "editor/canvas.h"
#include "measuring/uMeasuring.h"
#include "schema/ulozenykatalog.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"

using namespace orb;

namespace {

// The windows in one language, made after the language is set as at the program's start.
class VJazyku : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    ASSERT_TRUE(nastavJazykRozhrania(QString::fromLatin1(GetParam())));
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server_.adresa()));
    vytvorOkna();
    orbtest::vybavSiet();
  }
  void TearDown() override {
    zrusOkna();
    nastavJazykRozhrania(kSlovencina);
    orbtest::resetStavu();
  }
  orbtest::DocasnyAdresar dir_;
  orbtest::TestServer server_;
};

// What a caption needs and what its control gives it, in pixels of the control's own font.
struct Miera {
  int potrebne = 0;
  int dostupne = 0;
};

// The caption's width against the control's, for the kinds of control that carry a fixed caption;
// nothing for the others and for empty, wrapped or rich texts (they wrap or scroll).
std::optional<Miera> zmeraj(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const QString t = l->text();
    if (t.trimmed().isEmpty() || l->wordWrap() || Qt::mightBeRichText(t)) return std::nullopt;
    // The ink of the text: what the label would cut off (a trailing colon's or blank's advance is
    // no ink).
    int najsirsi = 0;
    for (const QString& riadok : t.split(QLatin1Char('\n')))
      najsirsi = std::max(najsirsi, std::min(l->fontMetrics().horizontalAdvance(riadok), l->fontMetrics().boundingRect(riadok).width()));
    return Miera{najsirsi, l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent())};
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->text().trimmed().isEmpty()) return std::nullopt;
    return Miera{b->sizeHint().width(), b->width()};
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->count() == 0) return std::nullopt;
    int najsirsi = 0;
    for (int i = 0; i < c->count(); ++i) najsirsi = std::max(najsirsi, c->fontMetrics().horizontalAdvance(c->itemText(i)));
    // The arrow and the frame take the rest of what the box asks for an empty text.
    return Miera{najsirsi + c->minimumSizeHint().width() - c->fontMetrics().horizontalAdvance(c->currentText()),
                 c->width()};
  }
  if (auto* t = qobject_cast<QTabBar*>(w)) {
    // All tabs side by side within the page control, none cut short.
    return Miera{t->sizeHint().width(), t->parentWidget() ? t->parentWidget()->width() : t->width()};
  }
  return std::nullopt;
}

// Every caption of the window shown now that does not fit, as "control: text (needs N, has M)".
std::vector<std::string> nesediace(QWidget* okno) {
  std::vector<std::string> r;
  for (QWidget* w : okno->findChildren<QWidget*>()) {
    // Hidden controls are measured when the window shows them (the states below).
    if (!w->isVisibleTo(okno)) continue;
    const auto m = zmeraj(w);
    if (!m || m->potrebne <= m->dostupne) continue;
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    r.push_back(QStringLiteral("%1/%2 „%3“ needs %4 px, has %5")
                    .arg(okno->objectName(), w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                       : w->objectName(),
                         text)
                    .arg(m->potrebne)
                    .arg(m->dostupne)
                    .toStdString());
  }
  return r;
}

// The same over every page of the window's page controls.
std::vector<std::string> nesediaceNaStrankach(QWidget* okno) {
  std::set<std::string> r;
  const auto pridaj = [&] {
    for (auto& x : nesediace(okno)) r.insert(std::move(x));
  };
  pridaj();
  for (QTabWidget* z : okno->findChildren<QTabWidget*>()) {
    const int povodna = z->currentIndex();
    for (int i = 0; i < z->count(); ++i) {
      z->setCurrentIndex(i);
      pridaj();
    }
    z->setCurrentIndex(povodna);
  }
  return {r.begin(), r.end()};
}

}  // namespace

TEST_P(VJazyku, EveryCaptionFitsItsControlInEveryWindow) {
  const auto& o = okna();
  const struct {
    const char* meno;
    QWidget* okno;
  } okna[] = {{"main", o.Form1}, {"instruments", o.Form2}, {"login", o.Form3},
              {"settings", o.Form4}, {"about", o.Form5}, {"error", o.Form6}};
  for (const auto& [meno, okno] : okna) {
    SCOPED_TRACE(meno);
    ASSERT_TRUE(okno);
    EXPECT_EQ(nesediaceNaStrankach(okno), std::vector<std::string>{});
  }
  // The texts the top bar and the settings' note take as the state changes.
  o.Form4->LabelJazykPozn->setVisible(true);
  EXPECT_EQ(nesediace(o.Form4), std::vector<std::string>{});
  for (int stav : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(stav);
    orbtest::nastavStav(stav);
    EXPECT_EQ(nesediaceNaStrankach(o.Form1), std::vector<std::string>{});
  }
  // The top bar's note of the catalogue in use without the laboratory: the installed one, then
  // one kept from an earlier connection.
  orbtest::nastavStav(1);
  TForm1& f = *o.Form1;
  cv().katalogPrvkov = Katalog{};
  f.nahradnyKatalog();
  ASSERT_TRUE(orbtest::ovladac<QLabel>(f, "zdrojKatalogu")->isVisibleTo(&f));
  EXPECT_EQ(nesediace(&f), std::vector<std::string>{});
  const QString zaloha = orbtest::ovladac<QLabel>(f, "zdrojKatalogu")->text();
  ASSERT_TRUE(ulozKatalog(suborKatalogu(cv().pracovnyAdresar, Spojenie::hlavne().adresa()), cv().katalogPrvkov, cv().pripojenePrvky));
  cv().katalogPrvkov = Katalog{};
  f.nahradnyKatalog();
  EXPECT_NE(orbtest::ovladac<QLabel>(f, "zdrojKatalogu")->text(), zaloha);
  EXPECT_EQ(nesediace(&f), std::vector<std::string>{});
}

TEST_P(VJazyku, TheWindowsKeepTheirSizes) {
  // The fixed layout: the same window sizes whatever the language.
  const auto& o = okna();
  EXPECT_EQ(orbtest::ovladac<QWidget>(*o.Form1, "klientskaPlocha")->size(), QSize(1129, 652));
  EXPECT_EQ(o.Form4->size(), QSize(266, 145));
  EXPECT_EQ(o.Form5->size(), QSize(258, 242));
  EXPECT_EQ(o.Form6->size(), QSize(300, 156));
}

INSTANTIATE_TEST_SUITE_P(Jazyky, VJazyku, ::testing::Values("sk", "en"));

TEST_P(VJazyku, TheSettingsDialogKeepsTheChoiceForTheNextStart) {
  TForm4& s = *okna().Form4;
  const QString tento = QString::fromLatin1(GetParam());
  const QString iny = tento == kSlovencina ? QStringLiteral("en") : kSlovencina;
  // Nothing kept yet: the box shows Slovak, and the note says whether that is another language.
  EXPECT_EQ(s.jazykCB->currentData().toString(), kSlovencina);
  EXPECT_EQ(s.LabelJazykPozn->isVisibleTo(&s), tento != kSlovencina);
  s.jazykCB->setCurrentIndex(s.jazykCB->findData(tento));
  EXPECT_FALSE(s.LabelJazykPozn->isVisibleTo(&s));
  s.jazykCB->setCurrentIndex(s.jazykCB->findData(iny));
  EXPECT_TRUE(s.LabelJazykPozn->isVisibleTo(&s));
  s.Label4Click();
  EXPECT_EQ(nacitajJazyk(cv().pracovnyAdresar), iny);
  EXPECT_FALSE(QFile::exists(cv().pracovnyAdresar + QStringLiteral("/orbeta.ini")));  // written at close only
  // Cancel puts the kept choice back into the box.
  s.jazykCB->setCurrentIndex(s.jazykCB->findData(tento));
  s.zrusitClick();
  EXPECT_EQ(s.jazykCB->currentData().toString(), iny);
  // This run stays in its language.
  EXPECT_EQ(jazykRozhrania(), tento);
}

namespace {

class Anglicky : public VJazyku {};

}  // namespace

TEST_P(Anglicky, TheMainWindowsMenusAndTheLoginDialogSpeakEnglish) {
  const auto& o = okna();
  TForm1& f = *o.Form1;
  EXPECT_EQ(orbtest::ovladac<QMenu>(f, "fgh1")->title(), QStringLiteral("&Options"));
  EXPECT_EQ(orbtest::ovladac<QMenu>(f, "Schma1")->title(), QStringLiteral("&Schema"));
  EXPECT_EQ(orbtest::ovladac<QAction>(f, "Oprogame1")->text(), QStringLiteral("&About"));
  EXPECT_EQ(orbtest::ovladac<QAction>(f, "Novschma1")->text(), QStringLiteral("&New schema"));
  EXPECT_EQ(orbtest::ovladac<QAction>(f, "N1")->text(), QStringLiteral("&Settings"));
  EXPECT_EQ(orbtest::ovladac<QMenu>(f, QStringLiteral("Uloha1"))->title(), QStringLiteral("&Task"));
  EXPECT_EQ(orbtest::ovladac<QLabel>(f, QStringLiteral("Label5"))->text(), QStringLiteral("add"));
  EXPECT_EQ(cv().nazvyTypov[0], QStringLiteral("DC voltage source"));
  // Every item of every menu has left Slovak behind (no Slovak letter is left in its caption).
  for (QAction* menu : f.menuBar()->actions()) {
    EXPECT_FALSE(menu->text().contains(QRegularExpression(QStringLiteral("[áäčďéíĺľňóôŕšťúýž]")))) << menu->text().toStdString();
    if (menu->menu()) {
      for (QAction* a : menu->menu()->actions())
        EXPECT_FALSE(a->text().contains(QRegularExpression(QStringLiteral("[áäčďéíĺľňóôŕšťúýž]")))) << a->text().toStdString();
    }
  }
  TForm3& login = *o.Form3;
  EXPECT_EQ(login.windowTitle(), QStringLiteral("Login"));
  EXPECT_EQ(login.Label4->text(), QStringLiteral(":: Password:"));
  EXPECT_EQ(login.Label2->text(), QStringLiteral(":: Log in ::"));
  EXPECT_EQ(login.Label1->text(), QStringLiteral(":: Close ::"));
  // The logo's words too: a picture of its own, of the same size.
  const QImage logo = dekodujLogo();
  EXPECT_EQ(logo.size(), QSize(484, 183));
  nastavJazykRozhrania(kSlovencina);
  EXPECT_NE(logo, dekodujLogo());
  nastavJazykRozhrania(QStringLiteral("en"));
  // Qt's own dialogs follow: the standard buttons in English, not in Slovak.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

INSTANTIATE_TEST_SUITE_P(Jazyky, Anglicky, ::testing::Values("en"));

TEST(Jazyk, SlovakIsTheDefaultWhateverTheLocale) {
  orbtest::DocasnyAdresar dir;
  const QByteArray lang = qgetenv("LANG"), lcAll = qgetenv("LC_ALL");
  const QLocale povodny;
  qputenv("LANG", "en_US.UTF-8");
  qputenv("LC_ALL", "en_US.UTF-8");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const QStringList program{QStringLiteral("orbeta")};
  EXPECT_EQ(jazykPriStarte(program, dir.cesta()), QStringLiteral("sk"));
  // The language is chosen by the command line or by the kept choice, never by the locale.
  EXPECT_EQ(jazykPriStarte(program + QStringList{QStringLiteral("--jazyk"), QStringLiteral("en")}, dir.cesta()),
            QStringLiteral("en"));
  EXPECT_EQ(jazykPriStarte(program + QStringList{QStringLiteral("--jazyk=EN")}, dir.cesta()), QStringLiteral("en"));
  ASSERT_TRUE(ulozJazyk(dir.cesta(), QStringLiteral("en")));
  EXPECT_EQ(jazykPriStarte(program, dir.cesta()), QStringLiteral("en"));
  EXPECT_EQ(jazykPriStarte(program + QStringList{QStringLiteral("--jazyk"), QStringLiteral("sk")}, dir.cesta()),
            QStringLiteral("sk"));
  QLocale::setDefault(povodny);
  qputenv("LANG", lang);
  qputenv("LC_ALL", lcAll);

  // With Slovak, no translation is installed and every text is its Slovak source.
  ASSERT_TRUE(nastavJazykRozhrania(QStringLiteral("sk")));
  EXPECT_EQ(QCoreApplication::translate("Texty", "Pripojiť"), QStringLiteral("Pripojiť"));
  // An unknown language leaves the interface Slovak and says so.
  EXPECT_FALSE(nastavJazykRozhrania(QStringLiteral("xx")));
  EXPECT_EQ(jazykRozhrania(), QStringLiteral("sk"));
}

TEST(Jazyk, TheKeptChoiceIsReadBackAndOtherLinesStay) {
  orbtest::DocasnyAdresar dir;
  const QStringList program{QStringLiteral("orbeta")};
  const struct {
    const char* subor;  // orbeta-okna.ini before
    const char* jazyk;  // what a start reads from it
  } pripady[] = {
      {"", "sk"},
      {"[Rozhranie]\njazyk=en\n", "en"},
      {"[rozhranie]\nJAZYK = EN\n", "en"},
      {"[Rozhranie]\njazyk=de\n", "sk"},  // a language the program does not have
      {"[Predpoved]\ntolerancia=3\n", "sk"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.subor);
    dir.zapis(QStringLiteral("orbeta-okna.ini"), p.subor);
    EXPECT_EQ(nacitajJazyk(dir.cesta()), QString::fromLatin1(p.jazyk));
  }
  ASSERT_TRUE(ulozJazyk(dir.cesta(), QStringLiteral("en")));
  EXPECT_EQ(dir.citaj(QStringLiteral("orbeta-okna.ini")), QByteArray("[Predpoved]\ntolerancia=3\n\n[Rozhranie]\njazyk=en\n"));
}
