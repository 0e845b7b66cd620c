/*
 * Runs circuit simulations on one background thread and hands each result back through the event
 * loop of the thread that owns the object. A request travels from poziadaj into the single waiting
 * place caka_; slucka takes it out, simulates it and posts the values back. mutex_ guards just
 * caka_ and koniec_: posledna_ is used on the owner's side alone, and stroj_ on the background
 * thread while that runs. PredpovedKrokov builds a series on top of this, asking for a step after
 * the previous one has come back.
 */
#include "measuring/predpoved.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "sim_merac.h"
#include "siete/hodnoty.h"

namespace orb {

// katalog is the list merac was built from, kept so that slucka can tell whether the simulator
// still fits the next request.
struct Predpoved::Stroj {
  lab::NastaveniaSimulacie nastavenia;
  std::vector<lab::PolozkaKatalogu> katalog;
  std::unique_ptr<lab::Merac> merac;
};

namespace {

// Slots without a type are skipped, so a part's position in the result is not its id; the id
// travels inside the entry.
std::vector<lab::PolozkaKatalogu> katalogSimulacie(const Katalog& k) {
  std::vector<lab::PolozkaKatalogu> v;
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    const prvok& p = k[id];
    if (p.typ.isEmpty()) continue;
    v.push_back({p.typ.toStdString(), id, p.oznacenie.toStdString(), p.hodnota.toStdString(),
                 p.jednotka.toStdString(), p.poznamka.toStdString()});
  }
  return v;
}

// The order counts too. The note (poznamka) is not compared, so editing a note alone keeps the
// running simulator.
bool rovnake(const std::vector<lab::PolozkaKatalogu>& a, const std::vector<lab::PolozkaKatalogu>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].typ != b[i].typ || a[i].id != b[i].id || a[i].oznacenie != b[i].oznacenie ||
        a[i].hodnota != b[i].hodnota || a[i].jednotka != b[i].jednotka)
      return false;
  return true;
}

QString spustitelny(const QString& cesta) {
  QFileInfo f(cesta);
  return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
}

}  // namespace

std::vector<umiestnenie> umiestneniaSchemy(const Schema& schema, int pocet) {
  std::vector<umiestnenie> v;
  // Schema slots count from 1: pocet 3 copies slots 1 to 3 into v[0] to v[2]. The second bound
  // stops at the end of the schema when pocet is too large.
  for (int i = 1; i <= pocet && i < static_cast<int>(schema.size()); ++i) v.push_back(schema[i]);
  return v;
}

QString predvolenyPracovnikKlienta() {
  const QString tu = QCoreApplication::applicationDirPath();
  for (const QString& c : {tu + QStringLiteral("/orbeta-labsim"), tu + QStringLiteral("/../lib/orbeta/orbeta-labsim")})
    if (auto s = spustitelny(c); !s.isEmpty()) return s;
  return {};
}

QString adresarSimulacie() {
  const QString tu = QCoreApplication::applicationDirPath();
  // Built: build/simulacia beside build/orbeta; installed: <prefix>/lib/orbeta/orbeta and
  // <prefix>/share/orbeta/simulacia.
  for (const QString& c : {tu + QStringLiteral("/simulacia"), tu + QStringLiteral("/../../share/orbeta/simulacia"),
                           tu + QStringLiteral("/../share/orbeta/simulacia")})
    if (QFileInfo(c + QStringLiteral("/modely.lib")).isFile()) return QDir(c).absolutePath();
  return {};
}

Predpoved::Predpoved(QString adresarModelov, QString pracovnik, QObject* parent)
    : QObject(parent), adresar_(std::move(adresarModelov)), pracovnik_(std::move(pracovnik)) {}

Predpoved::~Predpoved() {
  {
    // Without the lock the flag could change between slucka's test and its going to sleep, and the
    // wake-up would be lost.
    std::lock_guard<std::mutex> z(mutex_);
    koniec_ = true;
  }
  podmienka_.notify_all();
  // A simulation in progress is waited for, because the thread uses this object's members until it
  // returns.
  if (vlakno_.joinable()) vlakno_.join();
}

uint64_t Predpoved::poziadaj(VstupPredpovede vstup) {
  const uint64_t poradie = ++posledna_;
  {
    std::lock_guard<std::mutex> z(mutex_);
    // Replaces a request still waiting. With 3 running, asking for 4 and then 5 drops 4
    // unsimulated, and 3's result is discarded later because 3 is not 5.
    caka_.emplace(poradie, std::move(vstup));
  }
  // The thread (and with the first simulation the worker program) starts with the first request.
  if (!vlakno_.joinable()) vlakno_ = std::thread([this] { slucka(); });
  podmienka_.notify_all();
  return poradie;
}

void Predpoved::slucka() {
  for (;;) {
    std::pair<uint64_t, VstupPredpovede> uloha;
    {
      std::unique_lock<std::mutex> z(mutex_);
      podmienka_.wait(z, [this] { return koniec_ || caka_.has_value(); });
      if (koniec_) return;
      uloha = std::move(*caka_);
      // An optional that was moved from still holds a value; without the reset the next round
      // would simulate an emptied request.
      caka_.reset();
    }
    if (!stroj_) {
      stroj_ = std::make_unique<Stroj>();
      // The prediction is the ideal bench: nominal parts, exact meters.
      stroj_->nastavenia = lab::nacitajNastaveniaSimulacie(adresar_.toStdString(), [](const std::string&) {}, false);
    }
    auto katalog = katalogSimulacie(uloha.second.katalog);
    // The simulator is kept from one request to the next while the catalogue stays the same; a
    // change of schema or source settings does not rebuild it.
    if (!stroj_->merac || !rovnake(katalog, stroj_->katalog)) {
      stroj_->katalog = katalog;
      stroj_->merac = lab::vytvorSimMerac(std::move(katalog), stroj_->nastavenia, [](const std::string&) {},
                                          {pracovnik_.toStdString()});
    }
    std::vector<lab::Umiestnenie> schema;
    for (const auto& u : uloha.second.schema) schema.push_back({u.bunka, u.idPrvku, u.orientacia});
    lab::Zelania zelania;
    for (int i = 0; i < siete::kZdrojov; ++i) zelania[i] = uloha.second.zdroje[i].toStdString();
    MeraneHodnoty m;
    QString chyba;
    try {
      lab::Hodnoty h = stroj_->merac->zmeraj(schema, zelania);
      // The values come back by position: h[i] belongs to the slot poradie[i].
      auto poradie = siete::poradieHodnot();
      for (size_t i = 0; i < poradie.size(); ++i) m[poradie[i]] = QString::fromStdString(h[i]);
    } catch (const lab::MeranieNedokoncene& e) {
      chyba = QString::fromStdString(e.what());
    }
    stroj_->merac->poznamky();
    const uint64_t cislo = uloha.first;
    // Handed to the GUI thread; a result that a newer request has overtaken is not announced.
    QMetaObject::invokeMethod(
        this,
        [this, cislo, m = std::move(m), chyba] {
          // Runs on the owner's thread, where poziadaj also changes posledna_, so the comparison
          // needs no lock.
          if (cislo == posledna_) emit predpovedane(cislo, m, chyba);
        },
        Qt::QueuedConnection);
  }
}

PredpovedKrokov::PredpovedKrokov(QString adresarModelov, QString pracovnik, QObject* parent)
    : QObject(parent), predpoved_(std::move(adresarModelov), std::move(pracovnik), this) {
  connect(&predpoved_, &Predpoved::predpovedane, this, &PredpovedKrokov::prisla);
}

// With no steps, hotove is emitted with an empty list before this call returns.
void PredpovedKrokov::poziadaj(const Katalog& katalog, std::vector<umiestnenie> schema,
                               std::vector<std::array<QString, siete::kZdrojov>> kroky) {
  zaklad_.katalog = katalog;
  zaklad_.schema = std::move(schema);
  kroky_ = std::move(kroky);
  hotove_.clear();
  caka_ = 0;
  dalsi();
}

// A simulation already under way is not stopped; prisla turns its result away.
void PredpovedKrokov::zrus() {
  kroky_.clear();
  hotove_.clear();
  caka_ = 0;
}

void PredpovedKrokov::dalsi() {
  // The number of finished steps is also the index of the next one: with 2 of 3 done, kroky_[2] is
  // asked for.
  if (hotove_.size() >= kroky_.size()) {
    const std::vector<MeraneHodnoty> h = std::move(hotove_);
    // The series is cleared before the signal, so a receiver may start a new one from its slot
    // without losing it here.
    zrus();
    emit hotove(h, QString(), -1);
    return;
  }
  VstupPredpovede v = zaklad_;
  v.zdroje = kroky_[hotove_.size()];
  // The answer arrives as a queued call, so it cannot reach prisla before caka_ is set.
  caka_ = predpoved_.poziadaj(std::move(v));
}

void PredpovedKrokov::prisla(quint64 poradie, const MeraneHodnoty& hodnoty, const QString& chyba) {
  if (!bezi() || poradie != caka_) return;  // a superseded series' step
  if (!chyba.isEmpty()) {
    const int krok = static_cast<int>(hotove_.size());
    const std::vector<MeraneHodnoty> h = std::move(hotove_);
    zrus();
    emit hotove(h, chyba, krok);
    return;
  }
  hotove_.push_back(hodnoty);
  dalsi();
}

}  // namespace orb
