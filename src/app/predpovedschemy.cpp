// The prediction on the schema: the menu item, the requests when the schema or the sources'
// settings change, the boxes' texts, the hint line; and the catalogue kept per laboratory address
// for when the laboratory cannot be reached.
#include "app/predpovedschemy.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>

#include "app/dialogy.h"
#include "editor/canvas.h"
#include "editor/editor.h"
#include "editor/plocha.h"
#include "measuring/merania.h"
#include "measuring/otvorenauloha.h"
#include "measuring/panelulohy.h"
#include "measuring/porovnanie.h"
#include "measuring/predpoved.h"
#include "measuring/uUloha.h"
#include "measuring/uloha.h"
#include "ovladace/bezpecne.h"
#include "schema/schema.h"
#include "schema/ulozenykatalog.h"
#include "session/relaciamodel.h"
#include "session/zdroje.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "siete/sloty.h"

namespace orb {

PredpovedSchemy::PredpovedSchemy(QWidget& plocha, QMenu& moznosti, const QAction& hodnotyNaScheme, Relacia& relacia,
                                 DokumentSchemy& schema, Merania& merania, OtvorenaUloha& uloha,
                                 StavKatalogu& katalog, const NastaveniaProgramu& nastavenia, EditorSchemy& editor,
                                 PanelZdrojov& zdroje, PanelUlohy& panelUlohy)
    : plocha_(plocha), hodnotyNaScheme_(hodnotyNaScheme), relacia_(relacia), schema_(schema),
      merania_(merania), uloha_(uloha), katalog_(katalog), nastavenia_(nastavenia), editor_(editor),
      zdroje_(zdroje), panelUlohy_(panelUlohy) {
  // After "Hodnoty na schéme", the last of the menu's items.
  PredpovedNaScheme1 = moznosti.addAction(tr("Predpoveď na schéme"));
  PredpovedNaScheme1->setObjectName(QStringLiteral("PredpovedNaScheme1"));
  PredpovedNaScheme1->setCheckable(true);
  PredpovedNaScheme1->setChecked(true);
  connect(PredpovedNaScheme1, &QAction::toggled, this, bezpecne([this](bool zapnute) {
            if (!zapnute) {
              // Off: nothing predicted goes with a reading saved now; on again: asked anew.
              merania_.nastavPredpoved({});
              vstupPredpovede.clear();
            }
            // Outside a session the fields set the sources for the prediction.
            zdroje_.povolZdroje(relacia_.meria() || zapnute);
            poziadaj();
            poziadajUlohy();
            obnovBoxy();
          }));
  if (!nastavenia_.pracovnyAdresar.isEmpty()) {
    QSettings s(nastavenia_.pracovnyAdresar + QStringLiteral("/orbeta-okna.ini"), QSettings::IniFormat);
    bool ok = false;
    const double t = s.value(QStringLiteral("Predpoved/tolerancia")).toDouble(&ok);
    if (ok && t >= 0 && t <= 100) toleranciaPredpovede = t;
  }

  // The hint line over the canvas's bottom edge, shown while some meter disagrees.
  upozorneniePredpovede = new QLabel(&plocha);
  upozorneniePredpovede->setObjectName(QStringLiteral("upozorneniePredpovede"));
  upozorneniePredpovede->setGeometry(201, 628, 930, 20);
  upozorneniePredpovede->setContentsMargins(4, 0, 4, 0);
  upozorneniePredpovede->setAutoFillBackground(true);
  QPalette p = upozorneniePredpovede->palette();
  p.setColor(QPalette::Window, QColor(255, 235, 200));
  p.setColor(QPalette::WindowText, QColor(150, 0, 0));
  upozorneniePredpovede->setPalette(p);
  upozorneniePredpovede->setAccessibleName(tr("Upozornenie predpovede"));
  upozorneniePredpovede->hide();

  // Top bar, after the state and its button: which catalogue serves when it is not the
  // laboratory's own of this run.
  zdrojKatalogu = new QLabel(&plocha);
  zdrojKatalogu->setObjectName(QStringLiteral("zdrojKatalogu"));
  zdrojKatalogu->setGeometry(620, 8, 315, 14);
  QPalette pk = zdrojKatalogu->palette();
  pk.setColor(QPalette::WindowText, QColor(255, 214, 140));
  zdrojKatalogu->setPalette(pk);
  zdrojKatalogu->hide();

  // The sources' settings typed or sent.
  connect(&zdroje_, &PanelZdrojov::nastaveniaZmenene, this, bezpecne([this] { poziadaj(); }));
  // A changed schema asks for its prediction.
  connect(&schema_, &DokumentSchemy::zmenena, this, bezpecne([this] {
            poziadaj();
            poziadajUlohy();
          }));
  // The task panel's steps have settings of their own: the source fields do not touch them.
  connect(&uloha_, &OtvorenaUloha::zmenena, this, bezpecne(this, &PredpovedSchemy::poziadajUlohy));
  editor_.plocha().popisHodnoty = [this](int id) {
    if (!siete::jeMeracSCitanim(id) || !zapnuta()) return QString();
    return popisPorovnania(id, porovnaj(id, merania_.zobrazene(), merania_.predpoved(), toleranciaPredpovede),
                           relacia_.meria());
  };
}

// The canvas outlives the part: it no longer asks it for its meters' descriptions.
PredpovedSchemy::~PredpovedSchemy() { editor_.plocha().popisHodnoty = {}; }

bool PredpovedSchemy::zapnuta() const { return PredpovedNaScheme1->isChecked(); }

void PredpovedSchemy::poziadaj() {
  if (!zapnuta() || relacia_.zatvara()) return;
  const auto& c = katalog_;
  // A source placed or removed since: its field opens or closes (and empties) for the prediction.
  int zdroje = 0;
  for (int i = 1; i <= siete::kZdrojov; ++i)
    if (schema_.pouzite()[siete::idSlotu(siete::Skupina::Zdroj, i)] != 0) zdroje |= 1 << (i - 1);
  if (zdroje != umiestneneZdroje) {
    umiestneneZdroje = zdroje;
    if (!relacia_.meria()) zdroje_.povolZdroje(true);  // the fields set the sources for the prediction
  }
  VstupPredpovede v;
  v.katalog = c.katalogPrvkov;
  v.schema = umiestneniaSchemy(schema_.sloty(), schema_.pocet());
  // In a session the settings sent (what the readings answer); else the fields of the placed
  // sources as typed.
  for (int i = 0; i < siete::kZdrojov; ++i) {
    const bool umiestneny = c.pouzitePrvky[siete::idSlotu(siete::Skupina::Zdroj, i + 1)] != 0;
    v.zdroje[i] = relacia_.meria() ? merania_.zelane()[i + 1] : (umiestneny ? zdroje_.zelane(i + 1) : QString());
  }
  QString kluc;
  for (const auto& u : v.schema) kluc += QStringLiteral("%1,%2,%3;").arg(u.bunka).arg(u.idPrvku).arg(u.orientacia);
  kluc += QLatin1Char('|') + QStringList(v.zdroje.begin(), v.zdroje.end()).join(QLatin1Char(';')) + QLatin1Char('|');
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (!v.katalog[id].typ.isEmpty())
      kluc += QString::number(id) + v.katalog[id].typ + v.katalog[id].hodnota + v.katalog[id].jednotka;
  if (kluc == vstupPredpovede) return;
  vstupPredpovede = kluc;
  // A schema with no meter has nothing to predict: no thread and no worker for it (so the
  // program's start, with its empty schema, starts neither).
  bool merac = false;
  for (const auto& u : v.schema) merac = merac || siete::jeMeracSCitanim(u.idPrvku);
  if (!merac) {
    merania_.nastavPredpoved({});
    return;
  }
  if (!predpoved) {
    const QString pracovnik = predvolenyPracovnikKlienta();
    if (pracovnik.isEmpty()) return;  // a build without the worker: no prediction
    predpoved = new Predpoved(adresarSimulacie(), pracovnik, this);
    connect(predpoved, &Predpoved::predpovedane, this, bezpecne(this, &PredpovedSchemy::predpovedPrisla));
  }
  predpoved->poziadaj(std::move(v));
}

void PredpovedSchemy::predpovedPrisla(quint64, const MeraneHodnoty& hodnoty, const QString& chyba) {
  // What the boxes show, and what a reading saved now is compared with.
  merania_.nastavPredpoved(chyba.isEmpty() ? hodnoty : MeraneHodnoty{});
  editor_.obnovKontrolu();
  obnovBoxy();
}

BoxNaScheme PredpovedSchemy::boxMeraca(int id) const {
  const bool hodnoty = hodnotyNaScheme_.isChecked();
  if (relacia_.meria()) {
    if (!hodnoty) return {};
    if (!zapnuta()) return {textNaScheme(id, merania_.zobrazene()), false};
    const PorovnaniePredpovede p = porovnaj(id, merania_.zobrazene(), merania_.predpoved(), toleranciaPredpovede);
    return {textPorovnania(id, p), p.mimo};
  }
  if (!zapnuta()) return {};
  return {textPredpovede(id, merania_.predpoved()), false};
}

std::vector<Nalez> PredpovedSchemy::nalezyKontroly() const {
  std::vector<Nalez> n = kontrolaZapojenia(schema_, povolenePrvky(uloha_.uloha()));
  if (relacia_.meria() || !zapnuta()) return n;
  const auto& c = katalog_;
  std::array<QString, siete::kZdrojov> nastavenia;
  for (int i = 0; i < siete::kZdrojov; ++i) nastavenia[i] = zdroje_.zelane(i + 1);
  for (Nalez& x :
       nalezyPredpovede(c.katalogPrvkov, schema_.sloty(), schema_.pocet(), merania_.predpoved(), nastavenia))
    n.push_back(std::move(x));
  return n;
}

QStringList PredpovedSchemy::textyBoxov() const {
  QStringList r;
  for (int i = 1; i <= schema_.pocet() && i <= kPocetBuniek; ++i) {
    const int id = schema_.sloty()[i].idPrvku;
    if (!siete::jeMeracSCitanim(id)) continue;
    const BoxNaScheme b = boxMeraca(id);
    r.push_back(b.oznaceny ? QLatin1Char('!') + b.text : b.text);
  }
  return r;
}

void PredpovedSchemy::nakresliBoxy(QImage& platno, const QFont& pismo) {
  // The readings beside their predictions, or the predictions alone.
  nakreslene_ = textyBoxov();
  kresliBoxyNaScheme(schema_, platno, pismo, nastavenia_.zobrazOznacenie, [this](int id) { return boxMeraca(id); });
}

void PredpovedSchemy::obnovBoxy() {
  obnovUpozornenie();
  const QStringList nove = textyBoxov();
  if (nove == nakreslene_) return;
  // Remembered before the redraw: a picture that cannot be read was reported when the schema
  // was drawn, and is not reported again with every reading.
  nakreslene_ = nove;
  try {
    editor_.prekresliCanvas();
  } catch (const ChybaObrazka&) {
  }
}

void PredpovedSchemy::obnovUpozornenie() {
  const auto& c = katalog_;
  const QStringList n = relacia_.meria() && zapnuta()
                            ? nesuhlasiaceMerace(c.katalogPrvkov, schema_.sloty(), schema_.pocet(),
                                                 merania_.zobrazene(), merania_.predpoved(),
                                                 toleranciaPredpovede)
                            : QStringList();
  const QString text = n.join(QStringLiteral("; "));
  if (text == upozorneniePredpovede->text() && upozorneniePredpovede->isVisible() == !text.isEmpty()) return;
  upozorneniePredpovede->setText(text);
  upozorneniePredpovede->setToolTip(text);
  upozorneniePredpovede->setAccessibleDescription(text);
  upozorneniePredpovede->setVisible(!text.isEmpty());
}

namespace {

// A function, not a constant: the translation is installed after static initialisation.
QString titulokUlohy() { return QCoreApplication::translate("orb::PredpovedSchemy", "Vytvoriť úlohu zo simulácie"); }

// "U1=10, U2=2,5; U1=20": steps by ";", a step's sources by "," or blanks. A refusal names the
// first item it cannot read.
std::optional<std::vector<std::array<QString, siete::kZdrojov>>> rozoberKroky(const QString& text, QString& chyba) {
  std::vector<std::array<QString, siete::kZdrojov>> r;
  for (const QString& krok : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    std::array<QString, siete::kZdrojov> z;
    bool nieco = false;
    // A comma before the next source separates; one inside a number is its decimal mark.
    static const QRegularExpression oddelovac(QStringLiteral("\\s*,\\s*(?=U)|\\s+"));
    static const QRegularExpression nastavenie(QStringLiteral("^(Us|U)(\\d+)=(.+)$"));
    for (const QString& polozka : krok.split(oddelovac, Qt::SkipEmptyParts)) {
      const auto m = nastavenie.match(polozka);
      const siete::Slot* s =
          m.hasMatch() ? siete::slot(siete::idSlotu(m.captured(1).toStdString(), m.captured(2).toInt())) : nullptr;
      QString hodnota = m.captured(3);
      hodnota.replace(QLatin1Char(','), QLatin1Char('.'));
      bool ok = false;
      hodnota.toDouble(&ok);
      if (!s || s->skupina != siete::Skupina::Zdroj || !ok) {
        chyba =
            QCoreApplication::translate("orb::PredpovedSchemy", "„%1“ nie je nastavenie zdroja (napríklad U1=10).").arg(polozka);
        return std::nullopt;
      }
      z[s->index - 1] = hodnota;
      nieco = true;
    }
    if (nieco) r.push_back(z);
  }
  if (r.empty()) chyba = QCoreApplication::translate("orb::PredpovedSchemy", "Úloha potrebuje aspoň jeden krok.");
  return r.empty() ? std::nullopt : std::optional(r);
}

}  // namespace

void PredpovedSchemy::VytvoritUlohuZoSimulacieClick() {
  if (predpovedUlohy && predpovedUlohy->bezi()) return;  // one is being made
  bool ok = false;
  const QString text = QInputDialog::getText(
      plocha_.window(), titulokUlohy(),
      tr("Nastavenia zdrojov po krokoch, kroky oddelené „;“ (napríklad U1=10; U1=20; U1=6):"),
      QLineEdit::Normal, QStringLiteral("U1=10; U1=20; U1=6"), &ok);
  if (!ok) return;
  const double tolerancia = QInputDialog::getDouble(plocha_.window(), titulokUlohy(), tr("Tolerancia očakávaných hodnôt v %:"),
                                                    kToleranciaPredpovede, 0.1, 100, 1, &ok);
  if (!ok) return;
  QString chyba;
  auto kroky = rozoberKroky(text, chyba);
  if (!kroky) {
    zobrazChybu(titulokUlohy(), chyba);
    return;
  }
  const QString pracovnik = predvolenyPracovnikKlienta();
  if (pracovnik.isEmpty()) {
    zobrazChybu(titulokUlohy(), tr("Simulátor orbeta-labsim sa nenašiel vedľa programu."));
    return;
  }
  if (!predpovedUlohy) {
    predpovedUlohy = new PredpovedKrokov(adresarSimulacie(), pracovnik, this);
    connect(predpovedUlohy, &PredpovedKrokov::hotove, this, bezpecne(this, &PredpovedSchemy::predpovedeKrokovPrisli));
  }
  toleranciaUlohy = tolerancia;
  predpovedUlohy->poziadaj(katalog_.katalogPrvkov, umiestneniaSchemy(schema_.sloty(), schema_.pocet()), std::move(*kroky));
}

void PredpovedSchemy::predpovedeKrokovPrisli(const std::vector<MeraneHodnoty>& hodnoty, const QString& chyba, int krok) {
  if (!chyba.isEmpty()) {
    zobrazChybu(titulokUlohy(), tr("Krok %1 sa nepodarilo simulovať: %2.").arg(krok + 1).arg(chyba));
    return;
  }
  const CitanieUlohy c = ulohaZoSimulacie(schema_, hodnoty, toleranciaUlohy);
  if (!c.uloha) {
    zobrazChybu(titulokUlohy(), c.chyba);
    return;
  }
  const QString navrh = nastavenia_.pracovnyAdresar + QStringLiteral("/schemy/uloha.orbu");
  const auto& d = dialogyUlohy();
  QString cesta = d.uloz ? d.uloz(plocha_.window(), navrh)
                         : vyberSubor(plocha_.window(), QFileDialog::AcceptSave, titulokUlohy(), navrh, tr("Úlohy (*.orbu)"));
  if (cesta.isEmpty()) return;
  if (!cesta.endsWith(QStringLiteral(".orbu"), Qt::CaseInsensitive)) cesta += QStringLiteral(".orbu");
  const QString chybaZapisu = zapisUlohu(schema_.katalog(), cesta, *c.uloha);
  if (!chybaZapisu.isEmpty()) zobrazChybu(titulokUlohy(), chybaZapisu);
}

void PredpovedSchemy::poziadajUlohy() {
  const auto& c = katalog_;
  const Uloha* u = uloha_.uloha();
  if (!u || !zapnuta() || relacia_.zatvara()) {
    if (predpovedPanelu) predpovedPanelu->zrus();
    vstupPredpovediUlohy.clear();
    panelUlohy_.nastavPredpovede({});
    return;
  }
  std::vector<umiestnenie> schema = umiestneniaSchemy(schema_.sloty(), schema_.pocet());
  std::vector<std::array<QString, siete::kZdrojov>> kroky;
  for (const KrokUlohy& k : u->kroky) {
    std::array<QString, siete::kZdrojov> z;
    for (int j = 1; j <= siete::kZdrojov; ++j)
      if (k.zdroje[j]) z[j - 1] = QString::number(*k.zdroje[j], 'g', 12);
    kroky.push_back(z);
  }
  // Asked anew only for other steps, schema or catalogue: the panel's steps have settings of
  // their own, so the source fields do not matter here.
  QString kluc;
  for (const auto& z : kroky) kluc += QStringList(z.begin(), z.end()).join(QLatin1Char(',')) + QLatin1Char(';');
  kluc += QLatin1Char('|');
  for (const auto& x : schema) kluc += QStringLiteral("%1,%2,%3;").arg(x.bunka).arg(x.idPrvku).arg(x.orientacia);
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (!c.katalogPrvkov[id].typ.isEmpty())
      kluc += QString::number(id) + c.katalogPrvkov[id].typ + c.katalogPrvkov[id].hodnota + c.katalogPrvkov[id].jednotka;
  if (kluc == vstupPredpovediUlohy) return;
  vstupPredpovediUlohy = kluc;
  panelUlohy_.nastavPredpovede({});
  bool merac = false;
  for (const auto& x : schema) merac = merac || siete::jeMeracSCitanim(x.idPrvku);
  if (!merac || u->kroky.empty()) return;
  if (!predpovedPanelu) {
    const QString pracovnik = predvolenyPracovnikKlienta();
    if (pracovnik.isEmpty()) return;  // a build without the worker: no prediction
    predpovedPanelu = new PredpovedKrokov(adresarSimulacie(), pracovnik, this);
    connect(predpovedPanelu, &PredpovedKrokov::hotove, this,
            bezpecne([this](const std::vector<MeraneHodnoty>& h, const QString& chyba, int) {
              // A step that cannot be simulated leaves the panel without predictions.
              panelUlohy_.nastavPredpovede(chyba.isEmpty() ? h : std::vector<MeraneHodnoty>{});
            }));
  }
  predpovedPanelu->poziadaj(c.katalogPrvkov, std::move(schema), std::move(kroky));
}

void PredpovedSchemy::ulozKatalogLaboratoria() {
  if (nastavenia_.pracovnyAdresar.isEmpty()) return;
  // A folder that cannot be written only loses the copy for a later run without the laboratory.
  ulozKatalog(suborKatalogu(nastavenia_.pracovnyAdresar, relacia_.adresa()), katalog_.katalogPrvkov,
              katalog_.pripojenePrvky);
  zdrojKatalogu->hide();
}

void PredpovedSchemy::nahradnyKatalog() {
  auto& c = katalog_;
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (!c.katalogPrvkov[id].typ.isEmpty()) return;  // the laboratory's own is in place
  QString popis;
  if (auto ulozeny = nacitajUlozenyKatalog(suborKatalogu(nastavenia_.pracovnyAdresar, relacia_.adresa()))) {
    c.katalogPrvkov = ulozeny->first;
    c.pripojenePrvky = ulozeny->second;
    popis = tr("Katalóg prvkov: uložený z posledného spojenia");
  } else {
    const QString dir = adresarSimulacie();
    if (dir.isEmpty()) return;
    Katalog k = katalogZoSuboruLaboratoria(dir + QStringLiteral("/katalog.txt"));
    bool nejaky = false;
    for (int id = 1; id <= kMaxPrvkov; ++id) {
      // Nothing says what the laboratory has connected: every element may be drawn.
      c.pripojenePrvky[id] = k[id].typ.isEmpty() ? 0 : 1;
      nejaky = nejaky || !k[id].typ.isEmpty();
    }
    if (!nejaky) return;
    c.katalogPrvkov = k;
    popis = tr("Katalóg prvkov: inštalovaný s programom");
  }
  zdrojKatalogu->setText(popis);
  zdrojKatalogu->setToolTip(tr("Laboratórium nie je dostupné; schéma a predpoveď používajú tento katalóg."));
  zdrojKatalogu->show();
}

}  // namespace orb
