#include "measuring/uMeasuring.h"

#include "measuring/porovnanie.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QSettings>
#include <QSurfaceFormat>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdlib>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "ovladace/bezpecne.h"
#include "ovladace/ovladace.h"
#include "measuring/merania.h"
#include "schema/schema.h"
#include "measuring/report.h"
#include "measuring/vystupy.h"
#include "measuring/w4modul.h"
#include "measuring/zaznam.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"

// Qt's setter of the application-wide shared context: exported by QtGui for its own modules
// (the browser engine declares it the same way), not in the public headers.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace orb {

namespace {

constexpr int kSirkaOkna = 730;
constexpr int kVyskaOkna = 173;
constexpr int kPrvyRiadok = 5;   // top of the first shown meter row
constexpr int kRozostup = 21;    // pitch of the shown rows

// Row captions until the catalogue has arrived (then its designations, obnovPopisy).
const char* const kPopisyV[11] = {"", "V1", "V2", "V3", "V7", "V8", "V4", "V5", "V6", "V9", "V10"};
const char* const kPopisyA[11] = {"", "A1", "A2", "A3", "A4", "A5", "A4", "A5", "A6", "A4", "A5"};

// Background of a region: a dark instrument face with a faint scale arc.
QPixmap pozadieOblasti(const QColor& farba) {
  QPixmap p(199, 172);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient prechod(0, 0, 0, 172);
  prechod.setColorAt(0, farba.lighter(140));
  prechod.setColorAt(1, farba.darker(220));
  g.fillRect(p.rect(), prechod);
  QRadialGradient lesk(100, -40, 180);
  lesk.setColorAt(0, QColor(255, 255, 255, 60));
  lesk.setColorAt(1, QColor(255, 255, 255, 0));
  g.fillRect(p.rect(), lesk);
  g.setPen(QPen(QColor(255, 255, 255, 45), 2));
  g.drawArc(QRectF(20, 40, 159, 220), 30 * 16, 120 * 16);
  for (int i = 0; i <= 10; ++i) {
    g.save();
    g.translate(99.5, 150);
    g.rotate(-60 + 12 * i);
    g.drawLine(QPointF(0, -110), QPointF(0, i % 5 == 0 ? -98 : -104));
    g.restore();
  }
  g.setPen(QPen(QColor(0, 0, 0, 120), 1));
  g.drawRect(QRectF(0.5, 0.5, 198, 171));
  return p;
}

QLineEdit* poleHodnoty(QWidget* rodic, const QString& meno, int x, int y) {
  auto* e = new QLineEdit(rodic);
  e->setObjectName(meno);
  poleCitania(e);
  e->setStyleSheet(QStringLiteral("QLineEdit { background-color: black; color: white; border: 1px solid #606060; }"));
  umiestni(e, x, y, 130, 21);
  return e;
}

QLabel* popis(QWidget* rodic, const QString& text, int x, int y, const QColor& farba) {
  auto* l = new QLabel(text, rodic);
  l->move(x, y);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, farba);
  l->setPalette(pal);
  return l;
}

// A text of the protocol panel, centred over its full width.
template <typename T>
T* textPanelu(QWidget* panel, const QString& text, int y, int vyska, int pixely, bool tucne, const QColor& farba) {
  auto* l = new T(text, panel);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  umiestni(l, 0, y, panel->width(), vyska);
  QFont f = l->font();
  if (pixely > 0) f.setPixelSize(pixely);
  f.setBold(tucne);
  l->setFont(f);
  QPalette pal = l->palette();
  // Only the enabled look is coloured: a disabled command turns grey.
  pal.setColor(QPalette::Active, QPalette::WindowText, farba);
  pal.setColor(QPalette::Inactive, QPalette::WindowText, farba);
  l->setPalette(pal);
  return l;
}

bool zapnute(const char* premenna) {
  const char* v = std::getenv(premenna);
  return v && *v && std::strcmp(v, "0") != 0;
}

bool bezWebovehoPohladu() {
  // The browser engine aborts the whole process when it runs as root with its sandbox on.
  // We never switch the sandbox off ourselves: as root without that choice made outside, the
  // page opens in the system browser instead.
  if (::geteuid() == 0 && !zapnute("QTWEBENGINE_DISABLE_SANDBOX")) {
    const char* f = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!f || !std::strstr(f, "--no-sandbox")) {
      static bool oznamene = false;
      if (!oznamene) {
        std::fputs("orbeta: running as root with the browser sandbox on; the W4 page opens in the system browser\n",
                   stderr);
        oznamene = true;
      }
      return true;
    }
  }
  return false;
}

// The browser engine draws through an OpenGL context shared with the application's windows.
// Made by the engine itself when the program links it; made here, just before the module is
// loaded, so that the graphics drivers are not loaded at every start either.
void zdielanyKontextGL() {
  if (QOpenGLContext::globalShareContext()) return;
  auto* kontext = new QOpenGLContext;
  kontext->setFormat(QSurfaceFormat::defaultFormat());
  // Set also when it cannot be created (no usable OpenGL, offscreen), as the application object
  // does: the engine then draws without OpenGL, while with no context at all it would crash.
  kontext->create();
  qt_gl_set_global_share_context(kontext);
  qAddPostRoutine([] {
    QOpenGLContext* k = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete k;
  });
}

// The W4 view's module: the one named when there is one, else beside the program (the build
// folder), else in the program's library folder where it is installed. Empty when there is none.
QString najdiModulW4(const QString& menovany) {
  if (!menovany.isEmpty()) return QFileInfo::exists(menovany) ? menovany : QString();
  const QString program = QCoreApplication::applicationDirPath();
  for (const QString& adresar : {program, program + QStringLiteral("/" ORB_MODUL_ADRESAR)}) {
    const QString cesta = adresar + QLatin1Char('/') + QLatin1String(kSuborModuluW4);
    if (QFileInfo::exists(cesta)) return cesta;
  }
  return {};
}

}  // namespace

TForm2::TForm2(Merania& merania, const DokumentSchemy& schema, const Relacia& relacia,
               const NastaveniaProgramu& nastavenia, const PohladW4& w4, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      merania_(merania), schema_(schema), relacia_(relacia), nastavenia_(nastavenia), w4_(w4) {
  setObjectName(QStringLiteral("TForm2"));
  setFixedSize(kSirkaOkna, kVyskaOkna);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  vytvorOvladace();
  FormCreate();
}

void TForm2::vytvorOvladace() {
  const QColor biela(255, 255, 255);
  const QColor farbyOblasti[3] = {QColor(30, 60, 110), QColor(90, 40, 40), QColor(35, 80, 50)};
  for (int i = 0; i < 3; ++i) {
    auto* pozadie = new QLabel(this);
    pozadie->setPixmap(pozadieOblasti(farbyOblasti[i]));
    pozadie->setAccessibleName(tr("Pozadie"));
    umiestni(pozadie, 199 * i, 0, 199, 172);
  }

  auto nadpis = [&](int x, int y) {
    QLabel* l = popis(this, QString(), x, y, biela);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  Label1 = nadpis(41, 8);
  Label2 = nadpis(240, 8);
  Label3 = nadpis(439, 9);

  auto panelMeracov = [&](const char* meno, int x, std::array<QLabel*, 11>& popisy,
                          std::array<QLineEdit*, 11>& polia, const char* const* texty, int prvyEdit) {
    auto* p = new QWidget(this);
    p->setObjectName(QLatin1String(meno));
    umiestni(p, x, 33, 193, 136);
    for (int r = 1; r <= 10; ++r) {
      const int y = kPrvyRiadok + (r - 1) * kRozostup;
      popisy[r] = popis(p, QLatin1String(texty[r]), 17, y + 2, biela);
      polia[r] = poleHodnoty(p, QStringLiteral("Edit%1").arg(prvyEdit + r - 1), 52, y);
      polia[r]->setAccessibleName(QLatin1String(texty[r]));
    }
    return p;
  };
  VMPanel = panelMeracov("VMPanel", 2, voltmetreL, voltmetreE, kPopisyV, 1);
  AMPanel = panelMeracov("AMPanel", 202, ampermetreL, ampermetreE, kPopisyA, 11);

  wpgc = new QTabWidget(this);
  wpgc->setObjectName(QStringLiteral("wpgc"));
  umiestni(wpgc, 402, 34, 190, 137);
  wpgc->setUsesScrollButtons(false);
  wpgc->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 6px; }"));
  // Per wattmeter the rows "V", "A", "W", "cos a": voltage, current, power, power factor.
  const int citanie[4] = {siete::kCitanieNapatie, siete::kCitaniePrud, siete::kCitanieVykon, siete::kCitanieCos};
  const int topy[4] = {5, 26, 48, 70};
  const char* const popisyW[4] = {"V", "A", "W", "cos a"};
  const char* const cislaEdit[4] = {"Edit21", "Edit22", "Edit23", "Edit27"};
  const char* const pripony[4] = {"", "", "B", "C"};
  for (int t = 1; t <= 6; ++t) {
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("W%1").arg(t));
    wTab[t] = stranka;
    wpgc->addTab(stranka, QStringLiteral("W%1").arg(t));
    if (t <= siete::kWattmetrov) {
      for (int i = 0; i < 4; ++i) {
        popis(stranka, QLatin1String(popisyW[i]), 17, topy[i] + 2, QColor(0, 0, 0));
        watmetreE[t][citanie[i]] =
            poleHodnoty(stranka, QLatin1String(cislaEdit[i]) + QLatin1String(pripony[t]), 48, topy[i]);
        watmetreE[t][citanie[i]]->setAccessibleName(QStringLiteral("W%1 %2").arg(t).arg(QLatin1String(popisyW[i])));
      }
    } else if (t == 4) {
      vytvorWebovyPohlad(stranka);
    }
  }
  wpgc->setCurrentIndex(0);
  connect(wpgc, &QTabWidget::currentChanged, this, bezpecne([this] { skusNacitatW4(); }));

  protokolPanel = new QWidget(this);
  protokolPanel->setObjectName(QStringLiteral("protokolPanel"));
  umiestni(protokolPanel, 592, 0, 137, 172);
  protokolPanel->setAutoFillBackground(true);
  QPalette pal = protokolPanel->palette();
  pal.setColor(QPalette::Window, QColor(166, 202, 240));
  protokolPanel->setPalette(pal);

  const QColor cierna(0, 0, 0);
  const QColor olivova(128, 128, 0);
  Label4 = textPanelu<QLabel>(protokolPanel, tr("Merací protokol"), 0, 18, 13, true, cierna);
  SaveValueL = textPanelu<TPopis>(protokolPanel, tr("Uložiť hodnoty"), 32, 16, 12, true, olivova);
  SaveValueL->setObjectName(QStringLiteral("SaveValueL"));
  SaveValueL->setToolTip(tr("uložiť aktuálne hodnoty prístrojov"));
  Label5 = textPanelu<QLabel>(protokolPanel, tr("Počet  uložených hodnôt:"), 56, 16, 0, false, cierna);
  pocetHodnotL = textPanelu<QLabel>(protokolPanel, QStringLiteral("0"), 72, 16, 0, true, cierna);
  pocetHodnotL->setObjectName(QStringLiteral("pocetHodnotL"));
  Label6 = textPanelu<QLabel>(protokolPanel, tr("(max. 10)"), 88, 16, 0, false, cierna);
  genReportL = textPanelu<TPopis>(protokolPanel, tr("REPORT"), 104, 16, 12, true, olivova);
  genReportL->setObjectName(QStringLiteral("genReportL"));
  genReportL->setToolTip(tr("vygenerovanie reportu o meraní"));
  // Between "REPORT" and "KONIEC", in the same manner as the commands above it.
  exportCsvL = textPanelu<TPopis>(protokolPanel, tr("Exportovať CSV"), 124, 16, 12, true, olivova);
  exportCsvL->setObjectName(QStringLiteral("exportCsvL"));
  exportCsvL->setToolTip(tr("uloženie nameraných hodnôt pre tabuľkový procesor"));
  Label28 = textPanelu<TPopis>(protokolPanel, tr("KONIEC"), 144, 25, 16, true, QColor(255, 0, 0));
  Label28->setObjectName(QStringLiteral("Label28"));
  Label28->setToolTip(tr("Ukončenie merania"));
  // The hand pointer over the commands (only while a command can be used).
  for (TPopis* prikaz : {SaveValueL, genReportL, exportCsvL, Label28}) prikaz->setCursor(Qt::PointingHandCursor);

  connect(SaveValueL, &TPopis::clicked, this, bezpecne(this, &TForm2::SaveValueLClick));
  connect(genReportL, &TPopis::clicked, this, bezpecne(this, &TForm2::generovanieReportu));
  connect(exportCsvL, &TPopis::clicked, this, bezpecne(this, &TForm2::exportovatCsv));
  connect(Label28, &TPopis::clicked, this, bezpecne(this, &TForm2::koniecMerania));
  connect(&merania_, &Merania::zobrazeneZmenene, this, bezpecne(this, &TForm2::updateUdajov));
  connect(&merania_, &Merania::ulozeneZmenene, this, bezpecne(this, &TForm2::poUlozenych));
  // A series restored before the window was made counts too.
  if (merania_.pocet() > 0) poUlozenych(merania_.pocet());
}

void TForm2::vytvorWebovyPohlad(QWidget* stranka) {
  auto* rozlozenie = new QVBoxLayout(stranka);
  rozlozenie->setContentsMargins(0, 0, 0, 0);
  if (w4_.webovy && !bezWebovehoPohladu()) {
    cestaModuluW4_ = najdiModulW4(w4_.modul);
    // The engine is loaded the first time the tab is about to be shown, not before.
    if (!cestaModuluW4_.isEmpty()) {
      stranka->installEventFilter(this);
      return;
    }
  }
  vytvorOdkaz();
}

void TForm2::nacitajWebovyPohlad() {
  wTab[4]->removeEventFilter(this);
  zdielanyKontextGL();
  // The engine may make the window's native window anew (it draws through OpenGL): the window
  // keeps its place and size all the same.
  const QRect miesto = geometry();
  QLibrary modul(cestaModuluW4_);
  // The module stays loaded for the rest of the run (QLibrary does not unload on destruction).
  auto vytvor = reinterpret_cast<VytvorPohladW4>(modul.resolve(kVstupModuluW4));
  QWidget* pohlad = vytvor ? vytvor(wTab[4], QUrl(nastavenia_.adresaURL + QStringLiteral("w4.html"))) : nullptr;
  if (!pohlad) {
    std::fprintf(stderr, "orbeta: the W4 page view cannot be used (%s); the page opens in the system browser\n",
                 qPrintable(vytvor ? QStringLiteral("no view") : modul.errorString()));
    vytvorOdkaz();
    return;
  }
  pohlad->setObjectName(QStringLiteral("wb4"));
  wTab[4]->layout()->addWidget(pohlad);
  pohlad->show();
  wb4 = pohlad;
  if (geometry() != miesto) setGeometry(miesto);
}

void TForm2::vytvorOdkaz() {
  // Without a browser engine the page opens in the system browser.
  QWidget* stranka = wTab[4];
  const QString adresa = nastavenia_.adresaURL + QStringLiteral("w4.html");
  auto* odkaz = new QLabel(stranka);
  odkaz->setObjectName(QStringLiteral("wb4"));
  odkaz->setWordWrap(true);
  odkaz->setTextFormat(Qt::RichText);
  odkaz->setOpenExternalLinks(true);
  odkaz->setAlignment(Qt::AlignCenter);
  QString zobrazena = adresa.toHtmlEscaped();
  odkaz->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::fromUtf8(QUrl(adresa).toEncoded()).toHtmlEscaped(),
                                                             zobrazena));
  stranka->layout()->addWidget(odkaz);
  if (stranka->isVisible()) odkaz->show();
  wb4 = odkaz;
}

void TForm2::FormCreate() {
  // 1. Centre on the screen.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  // Where the user last left it (this run or an earlier one), if that is on a screen now.
  obnovMiesto();
  // 2.-3. Caption and headings; the meter panels carry no caption of their own.
  setWindowTitle(tr("Meracie prístroje"));
  Label3->setText(tr("Watmetre"));
  Label1->setText(tr("Voltmetre"));
  Label2->setText(tr("Ampermetre"));
  for (QLabel* l : {Label1, Label2, Label3}) l->adjustSize();
  // 4. Tool tips are always on in Qt.
  // 5. The W4 page is loaded once, from the configured address, when its tab is first shown
  //    (nacitajWebovyPohlad).
}

void TForm2::obnovPopisy() {
  // A reading shown under another name than the schema, the report and the CSV give it would be
  // a wrong result: each row bears its element's designation from the catalogue.
  auto popisy = [&](siete::Skupina skupina, std::array<QLabel*, 11>& l, std::array<QLineEdit*, 11>& polia,
                    const char* const* pevne) {
    for (int r = 1; r <= 10; ++r) {
      const QString& oznacenie = schema_.katalog()[siete::idSlotu(skupina, r)].oznacenie;
      const QString text = oznacenie.isEmpty() ? QLatin1String(pevne[r]) : oznacenie;
      if (l[r]->text() == text) continue;
      l[r]->setText(text);
      polia[r]->setAccessibleName(text);
    }
  };
  popisy(siete::Skupina::Voltmeter, voltmetreL, voltmetreE, kPopisyV);
  popisy(siete::Skupina::Ampermeter, ampermetreL, ampermetreE, kPopisyA);
}

void TForm2::FormActivate() {
  obnovPopisy();
  const MeraneHodnoty& z = merania_.zobrazene();
  auto zbal = [&](siete::Skupina skupina, std::array<QLabel*, 11>& popisy, std::array<QLineEdit*, 11>& polia,
                  const std::array<QString, 11>& hodnoty) {
    int y = kPrvyRiadok;
    for (int r = 1; r <= 10; ++r) {
      const bool umiestneny = schema_.pouzite()[siete::idSlotu(skupina, r)] != 0;
      if (umiestneny) {
        zobrazCitanie(polia[r], hodnoty[r]);
        polia[r]->move(polia[r]->x(), y);
        popisy[r]->move(popisy[r]->x(), y + 2);
        y += kRozostup;
      }
      polia[r]->setVisible(umiestneny);
      popisy[r]->setVisible(umiestneny);
    }
  };
  zbal(siete::Skupina::Voltmeter, voltmetreL, voltmetreE, z.voltmetre);
  zbal(siete::Skupina::Ampermeter, ampermetreL, ampermetreE, z.ampermetre);

  for (int j = 1; j <= siete::kWattmetrov; ++j)
    if (schema_.pouzite()[siete::idSlotu(siete::Skupina::Wattmeter, j)] != 0)
      for (int k = 1; k <= siete::kCitaniWattmetra; ++k) zobrazCitanie(watmetreE[j][k], z.watmetre[j][k]);
  zobrazZalozky();
  skusNacitatW4();
}

void TForm2::zobrazZalozky() {
  // The tabs W1..W6.
  for (int j = 1; j <= 6; ++j) wpgc->setTabVisible(j - 1, schema_.pouzite()[siete::idSlotu("W", j)] != 0);

  // A hidden tab cannot stay selected: the first shown one takes its place.
  if (!wpgc->isTabVisible(wpgc->currentIndex()))
    for (int t = 0; t < wpgc->count(); ++t)
      if (wpgc->isTabVisible(t)) {
        wpgc->setCurrentIndex(t);
        break;
      }
  // With every tab hidden the page control would still show an empty white page over the
  // region's picture: show the region bare instead.
  bool nejakaZalozka = false;
  for (int t = 0; t < wpgc->count(); ++t) nejakaZalozka = nejakaZalozka || wpgc->isTabVisible(t);
  wpgc->setVisible(nejakaZalozka);
}

void TForm2::updateUdajov(const MeraneHodnoty& z) {
  for (int r = 1; r <= siete::kVoltmetrov; ++r) zobrazCitanie(voltmetreE[r], z.voltmetre[r]);
  for (int r = 1; r <= siete::kAmpermetrov; ++r) zobrazCitanie(ampermetreE[r], z.ampermetre[r]);
  for (int j = 1; j <= siete::kWattmetrov; ++j)
    for (int k = 1; k <= siete::kCitaniWattmetra; ++k) zobrazCitanie(watmetreE[j][k], z.watmetre[j][k]);
}

void TForm2::ClearFields() {
  for (int r = 1; r <= siete::kVoltmetrov; ++r) voltmetreE[r]->clear();
  for (int r = 1; r <= siete::kAmpermetrov; ++r) ampermetreE[r]->clear();
  for (int j = 1; j <= siete::kWattmetrov; ++j)
    for (int k = 1; k <= siete::kCitaniWattmetra; ++k) watmetreE[j][k]->clear();
}

void TForm2::SaveValueLClick() {
  if (!SaveValueL->isEnabled()) return;
  // The shown readings and the prediction beside them; the model tells the panel, the task
  // panel and the notebook.
  merania_.uloz();
}

void TForm2::poUlozenych(int pocet) {
  pocetHodnotL->setText(QString::number(pocet));
  // Ten readings fill the report's table: no further save in this series.
  const bool miesto = pocet < kMaxHodnot;
  SaveValueL->setEnabled(miesto);
  if (miesto)
    SaveValueL->setCursor(Qt::PointingHandCursor);
  else
    SaveValueL->unsetCursor();
}

void TForm2::generovanieReportu() { emit reportZiadany(); }

void TForm2::exportovatCsv() {
  const QString navrh = QDir(nastavenia_.pracovnyAdresar).filePath(QStringLiteral("hodnoty.csv"));
  const auto& h = reportHooks();
  const QString cesta = h.suborCsv ? h.suborCsv(navrh)
                                   : QFileDialog::getSaveFileName(this, tr("Exportovať CSV"), navrh,
                                                                  QStringLiteral("CSV (*.csv)"));
  if (cesta.isEmpty()) return;
  try {
    zapisCsv(cesta, schema_, merania_);
    zaznam::vystupZapisany(QStringLiteral("csv"), cesta);  // notebook
  } catch (const ChybaReportu& e) {
    zobrazChybuReportu(this, e.sprava());
  }
}

void zobrazChybuReportu(QWidget* rodic, const QString& sprava) {
  if (const auto& chyba = reportHooks().chyba)
    chyba(sprava);
  else
    QMessageBox::critical(rodic, QCoreApplication::translate("orb::TForm2", "Chyba"), sprava);
}

void TForm2::koniecMerania() { emit koniecZiadany(); }

bool TForm2::w4Videny() const {
  // A placed W4 in a running session, its tab the current and shown one of a shown window: a
  // page the tab widget shows while every tab is hidden does not count.
  return schema_.pouzite()[siete::idSlotu("W", 4)] != 0 && relacia_.meria() && isVisible() && wpgc->isVisibleTo(this) &&
         wpgc->currentIndex() == 3 && wpgc->isTabVisible(3);
}

void TForm2::skusNacitatW4() {
  if (!wb4 && !cestaModuluW4_.isEmpty() && w4Videny()) nacitajWebovyPohlad();
}

void TForm2::zaostriNevinne() {
  // A window that opens must not hold the focus on "KONIEC" (from an earlier session): one
  // Space would end the session. The first placed reading takes it (Space there does nothing),
  // else "Uložiť hodnoty", else nothing.
  QWidget* ciel = nullptr;
  for (auto [skupina, polia] : {std::pair{siete::Skupina::Voltmeter, &voltmetreE},
                                std::pair{siete::Skupina::Ampermeter, &ampermetreE}})
    for (int r = 1; r <= 10 && !ciel; ++r)
      if (schema_.pouzite()[siete::idSlotu(skupina, r)] != 0) ciel = (*polia)[r];
  for (int j = 1; j <= siete::kWattmetrov && !ciel; ++j)
    if (schema_.pouzite()[siete::idSlotu(siete::Skupina::Wattmeter, j)] != 0) ciel = watmetreE[j][siete::kCitanieNapatie];
  if (!ciel && SaveValueL->isEnabled()) ciel = SaveValueL;
  if (ciel)
    ciel->setFocus(Qt::OtherFocusReason);
  else if (QWidget* f = focusWidget())
    f->clearFocus();
}

void TForm2::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  bezpecneVykonaj([this] { zaostriNevinne(); });
  // Before the window reaches the screen: a view made now gives the window the surface it
  // needs before it is mapped, so it is not made anew in front of the user.
  bezpecneVykonaj([this] {
    if (cestaModuluW4_.isEmpty() || wb4) return;
    zobrazZalozky();
    skusNacitatW4();
  });
}

bool TForm2::eventFilter(QObject* o, QEvent* e) {
  if (o == wTab[4] && e->type() == QEvent::Show) bezpecneVykonaj([this] { skusNacitatW4(); });
  return QWidget::eventFilter(o, e);
}

bool TForm2::event(QEvent* e) {
  const bool r = QWidget::event(e);
  if (e->type() == QEvent::WindowActivate) bezpecneVykonaj([this] { FormActivate(); });
  return r;
}

QString TForm2::suborMiesta() const { return nastavenia_.pracovnyAdresar + QStringLiteral("/orbeta-okna.ini"); }

void TForm2::obnovMiesto() {
  // A file of its own beside orbeta.ini, which keeps its seven keys.
  if (nastavenia_.pracovnyAdresar.isEmpty()) return;
  QSettings s(suborMiesta(), QSettings::IniFormat);
  const QVariant x = s.value(QStringLiteral("MeraciePristroje/x"));
  const QVariant y = s.value(QStringLiteral("MeraciePristroje/y"));
  bool okX = false, okY = false;
  const QPoint miesto(x.toInt(&okX), y.toInt(&okY));
  if (!okX || !okY) return;
  // The title bar must be reachable on some screen (a screen may be gone since).
  const QRect okno(miesto, size());
  for (QScreen* o : QGuiApplication::screens())
    if (o->availableGeometry().intersected(okno).height() >= 20 && o->availableGeometry().contains(okno.topLeft() + QPoint(40, 10))) {
      move(miesto);
      return;
    }
}

void TForm2::ulozMiesto() {
  if (nastavenia_.pracovnyAdresar.isEmpty()) return;
  QSettings s(suborMiesta(), QSettings::IniFormat);
  s.setValue(QStringLiteral("MeraciePristroje/x"), pos().x());
  s.setValue(QStringLiteral("MeraciePristroje/y"), pos().y());
  s.sync();  // a folder that cannot be written only loses the place
}

void TForm2::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // The place the user moved it to comes back at the next session and the next start.
  if (!e->spontaneous()) bezpecneVykonaj([this] { ulozMiesto(); });
}

void TForm2::closeEvent(QCloseEvent* e) {
  // The user cannot close the window; the program still can (when the main window closes).
  if (e->spontaneous())
    e->ignore();
  else
    e->accept();
}

}  // namespace orb
