/*
 * Records runs, sessions, readings and outputs in an SQLite file and reads them back for lists and
 * recovery. The recording calls turn into closures in a queue; one writer thread owns the writing
 * connection, takes the whole queue at a time and runs it in a single transaction. The ids of the
 * current run, session and series live in state that the closures receive, so a record belongs to
 * whatever session was open when its turn came. Opening may be put off until the first record,
 * with the lock file held meanwhile; on any failure the notebook turns itself off and the program
 * goes on. Closing must be the last record, because the next opening treats a run without its mark
 * as interrupted and offers what it left. Reading goes through separate read-only connections that
 * give empty results on failure.
 */
#include "measuring/zapisnik.h"

#include "measuring/zaznam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace orb {

namespace {

// Shared by the writing and the fallback reading below; the fixed positions in casZTextu() depend
// on this format too.
constexpr auto kFormatCasu = Qt::ISODateWithMs;

// Kept in UTC ("…Z"): the text sorts as the time does, and reads back without the time zone's rules.
QString textCasu(const QDateTime& t) { return t.toUTC().toString(kFormatCasu); }
// Read as written ("yyyy-MM-ddTHH:mm:ss.zzzZ") without the general parser: ten thousand
// sessions are listed at once.
QDateTime casZTextu(const QVariant& v) {
  // NULL is a time that has not come, such as the end of a session still open; it reads as an
  // invalid QDateTime.
  if (v.isNull()) return {};
  const QString t = v.toString();
  // Reads dlzka digits from position od: for "2024-03-05T…", cislo(5, 2) takes '0' and '3' and
  // gives 3. The -1 for a non-digit in a month, day or clock field is rejected by QDate or QTime,
  // which leads to the general parser.
  auto cislo = [&t](int od, int dlzka) {
    int n = 0;
    for (int i = od; i < od + dlzka; ++i) {
      const char16_t z = t[i].unicode();
      if (z < u'0' || z > u'9') return -1;
      n = n * 10 + (z - u'0');
    }
    return n;
  };
  // The length is tested first, so that the fixed indexes after it stay within the text.
  // "2024-03-05T07:08:09.010Z" has 24 characters, with 'T' at 10, '.' at 19 and 'Z' at 23.
  if (t.size() == 24 && t[4] == u'-' && t[7] == u'-' && t[10] == u'T' && t[13] == u':' && t[16] == u':' &&
      t[19] == u'.' && t[23] == u'Z') {
    const QDate d(cislo(0, 4), cislo(5, 2), cislo(8, 2));
    const QTime c(cislo(11, 2), cislo(14, 2), cislo(17, 2), cislo(20, 3));
    if (d.isValid() && c.isValid()) return QDateTime(d, c, Qt::UTC);
  }
  // Text of another shape, or with impossible numbers, goes to Qt's parser, which returns an
  // invalid time if it cannot read it either.
  return QDateTime::fromString(t, kFormatCasu);
}

// Each connection needs a name of its own within the process.
QString noveSpojenie(const char* druh) {
  // Atomic because the writer thread draws names here while readers may be created on another
  // thread.
  static std::atomic<int> n{0};
  return QStringLiteral("zapisnik-%1-%2").arg(QLatin1String(druh)).arg(++n);
}

// A statement that failed: SQLite's own code tells a damaged file from a busy one.
class ChybaSql : public std::runtime_error {
 public:
  // The driver hands its code over as text; one that is no number becomes 0, which counts as
  // neither damaged nor locked.
  explicit ChybaSql(const QSqlError& e)
      : std::runtime_error(e.text().toStdString()), kod(e.nativeErrorCode().toInt()) {}
  // May be an extended SQLite code, whose low byte is the primary one: 261 & 0xff = 5, so a
  // special case of busy is still recognised as busy. That is why the tests below mask it.
  int kod;
  // SQLITE_CORRUPT, SQLITE_NOTADB: the file is no sound database.
  bool poskodeny() const { return (kod & 0xff) == 11 || (kod & 0xff) == 26; }
  // SQLITE_BUSY, SQLITE_LOCKED: another program holds it.
  bool zamknuty() const { return (kod & 0xff) == 5 || (kod & 0xff) == 6; }
};

// Runs one statement and turns a failure of either step into ChybaSql, so callers need no checks
// of their own. The returned query is already executed and stands before its first row.
QSqlQuery vykonaj(const QSqlDatabase& db, const QString& sql, const QVariantList& hodnoty = {}) {
  QSqlQuery q(db);
  // Rows are read once from first to last, so the query need not keep those already passed.
  q.setForwardOnly(true);
  if (!q.prepare(sql)) throw ChybaSql(q.lastError());
  // Values are bound by position: their order in the list must be that of the question marks in
  // the statement.
  for (const QVariant& v : hodnoty) q.addBindValue(v);
  if (!q.exec()) throw ChybaSql(q.lastError());
  return q;
}

// First column of the first row, or an invalid QVariant without a row. An aggregate such as MAX
// over nothing still yields a row, holding NULL; both cases become 0 through toLongLong().
QVariant jedna(const QSqlDatabase& db, const QString& sql, const QVariantList& hodnoty = {}) {
  QSqlQuery q = vykonaj(db, sql, hodnoty);
  return q.next() ? q.value(0) : QVariant();
}

// The steps from one version to the next; a notebook of version k gets steps k+1 .. kVerzia.
void migruj(const QSqlDatabase& db, int z) {
  // The steps are not exclusive: a new file has user_version 0 and runs all three, one of version
  // 1 runs the last two, one of version 2 just the last. A new step goes after them under its own
  // number, together with a higher kVerzia; changing an existing step would not reach notebooks
  // that have passed it.
  if (z < 1) {
    // Tables refer to each other by plain id columns without declared foreign keys, so the code
    // that inserts rows is what keeps the references right. Readings and settings are JSON text in
    // one column.
    for (const char* sql : {
             "CREATE TABLE behy(id INTEGER PRIMARY KEY, zaciatok TEXT NOT NULL, cisty INTEGER NOT NULL DEFAULT 0)",
             "CREATE TABLE relacie(id INTEGER PRIMARY KEY, beh INTEGER, zaciatok TEXT NOT NULL, koniec TEXT, dovod TEXT,"
             " adresa TEXT, pouzivatel TEXT, popis TEXT, minuty INTEGER, uloha TEXT, vysledok TEXT,"
             " citani INTEGER NOT NULL DEFAULT 0, ulozenych INTEGER NOT NULL DEFAULT 0,"
             // Last: a row's columns before it are read without its overflow pages.
             " schema BLOB)",
             "CREATE INDEX relacie_zaciatok ON relacie(zaciatok)",
             "CREATE TABLE nastavenia(id INTEGER PRIMARY KEY, relacia INTEGER NOT NULL, cas TEXT, hodnoty TEXT)",
             "CREATE INDEX nastavenia_relacia ON nastavenia(relacia)",
             "CREATE TABLE citania(id INTEGER PRIMARY KEY, relacia INTEGER NOT NULL, cas TEXT, hodnoty TEXT)",
             "CREATE INDEX citania_relacia ON citania(relacia)",
             "CREATE TABLE ulozene(id INTEGER PRIMARY KEY, relacia INTEGER NOT NULL, poradie INTEGER, cas TEXT,"
             " hodnoty TEXT)",
             "CREATE INDEX ulozene_relacia ON ulozene(relacia)",
             "CREATE TABLE vystupy(id INTEGER PRIMARY KEY, relacia INTEGER, cas TEXT, druh TEXT, cesta TEXT)",
             "CREATE INDEX vystupy_relacia ON vystupy(relacia)",
         })
      vykonaj(db, QLatin1String(sql));
  }
  // Saved readings from before this step keep NULL as their series.
  if (z < 2) {
    // Series of saved readings, and the schema on the canvas kept for recovery.
    for (const char* sql : {
             "ALTER TABLE behy ADD COLUMN schema BLOB",
             "CREATE TABLE serie(id INTEGER PRIMARY KEY, beh INTEGER NOT NULL)",
             "ALTER TABLE ulozene ADD COLUMN seria INTEGER",
             "CREATE INDEX ulozene_seria ON ulozene(seria)",
         })
      vykonaj(db, QLatin1String(sql));
  }
  // Rows from before this step hold NULL here, which predpovedZTextu() reads as no prediction.
  if (z < 3) {
    // The prediction each saved reading was saved with, for a stored session's comparison.
    vykonaj(db, QStringLiteral("ALTER TABLE ulozene ADD COLUMN predpoved TEXT"));
  }
  vykonaj(db, QStringLiteral("PRAGMA user_version = %1").arg(Zapisnik::kVerzia));
}

}  // namespace

// One object for the whole process, created at the first call.
UdalostiMerania& udalostiMerania() {
  static UdalostiMerania u;
  return u;
}

// Gives the path without creating anything; zamkni() makes the folder when the notebook is locked.
QString predvolenyZapisnik() {
  // GenericDataLocation is $XDG_DATA_HOME (~/.local/share), where the launcher keeps the
  // working folder too.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("orbeta/zapisnik.sqlite"));
}

// Picks the series of the last element and returns its readings with their predictions, the same
// index in both lists belonging together. With series 4, 4, 5, 5, 5 the result holds the last
// three.
SeriaNaReport ulozeneNaReport(const std::vector<ZaznamUlozenej>& ulozene) {
  SeriaNaReport r;
  if (ulozene.empty()) return r;
  const qint64 posledna = ulozene.back().seria;
  // Walks from the front, so a series longer than kMaxHodnot keeps its earliest readings and drops
  // the later ones.
  for (const ZaznamUlozenej& u : ulozene)
    if (u.seria == posledna && r.hodnoty.size() < static_cast<size_t>(kMaxHodnot)) {
      r.hodnoty.push_back(u.hodnoty);
      r.predpovede.push_back(u.predpoved);
    }
  return r;
}

namespace {

// A prediction as stored: none is NULL.
QVariant textPredpovede(const MeraneHodnoty& p) { return p == MeraneHodnoty{} ? QVariant() : QVariant(textHodnot(p)); }
// The reverse of textPredpovede(): NULL comes back as the empty set of values that was stored as
// NULL.
MeraneHodnoty predpovedZTextu(const QVariant& v) { return v.isNull() ? MeraneHodnoty{} : hodnotyZTextu(v.toString()); }

}  // namespace

// Stores the values as a JSON array in the order of poradieHodnot(), without names. The position
// alone says which quantity a text belongs to, so changing that order would make stored notebooks
// read wrongly.
QString textHodnot(const MeraneHodnoty& h) {
  QJsonArray a;
  for (const siete::Hodnota& p : siete::poradieHodnot()) a.append(h[p]);
  return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// Damaged JSON gives an empty array and thus empty values. An entry that is no string becomes an
// empty text.
MeraneHodnoty hodnotyZTextu(const QString& t) {
  MeraneHodnoty h;
  const QJsonArray a = QJsonDocument::fromJson(t.toUtf8()).array();
  const auto poradie = siete::poradieHodnot();
  // Stops at the shorter of the two: a shorter stored array leaves the remaining values at their
  // default, and surplus entries are ignored.
  for (qsizetype i = 0; i < a.size() && i < static_cast<qsizetype>(poradie.size()); ++i)
    h[poradie[i]] = skratText(a[i].toString(), kSirkaHodnoty);
  return h;
}

// ---- the writer ----

struct Zapisnik::Stav {
  // Filled once opening has fully succeeded; an empty name tells the end of the writer thread that
  // there is no connection to close.
  QString spojenie;
  // Held for as long as the thread writes, and released after the connection is closed.
  std::unique_ptr<QLockFile> zamok;
  // Row of this run in behy, inserted at opening.
  qint64 beh = 0;
  // Session the next records belong to; 0 while none is open.
  qint64 relacia = 0;
  // Series that saved readings join, whether a session is open or not.
  qint64 seria = 0;
  // Looks the connection up without opening it. Qt allows its use just on the thread that created
  // it, so this is for the closures run by beh().
  QSqlDatabase db() const { return QSqlDatabase::database(spojenie, false); }
};

// What a postponed opening needs later. While odlozene_ holds one, the lock is taken but no thread
// runs and the database has not been touched.
struct Zapisnik::Odlozene {
  // Becomes null if the receiver is destroyed before the first record comes; the result is then
  // not delivered.
  QPointer<QObject> kontext;
  std::function<void(const Otvorenie&)> hotovo;
  std::unique_ptr<QLockFile> zamok;
};

Zapisnik::Zapisnik() : stav_(std::make_unique<Stav>()) {}

// Lets the writer finish what is queued before the members it uses go away. Without a thread, as
// with a postponed opening that was never needed, there is nothing to wait for.
Zapisnik::~Zapisnik() {
  {
    // Set under the mutex, so the writer cannot test its condition, miss the change and then sleep
    // through the notification.
    std::lock_guard l(m_);
    koniec_ = true;
  }
  cv_.notify_all();
  if (vlakno_.joinable()) vlakno_.join();
}

// A postponed notebook counts as writing, since the first record will open it. The answer is false
// while an opening is still in progress.
bool Zapisnik::zapisuje() const {
  std::lock_guard l(m_);
  return (otvoreny_ || odlozene_) && !vypnuty_;
}

// The callback is delivered through the event loop of kontext. It comes at most once, because the
// failure that triggers it turns the writing off.
void Zapisnik::priChybe(QObject* kontext, std::function<void(const QString&)> chyba) {
  std::lock_guard l(m_);
  kontextChyby_ = kontext;
  chyba_ = std::move(chyba);
}

// The single way into the queue for all recording methods. It does no database work, so the caller
// does not wait for the disk.
void Zapisnik::pridaj(Zaznam z) {
  std::unique_ptr<Odlozene> o;
  {
    std::lock_guard l(m_);
    // After a failure or during destruction records are dropped without notice; a queue nobody
    // empties would only grow.
    if (vypnuty_ || koniec_) return;
    fronta_.push_back(std::move(z));
    // Taken out under the mutex, so of several callers just one gets it and starts the thread.
    o = std::move(odlozene_);
  }
  // The first record opens the file; it waits in the queue meanwhile.
  if (o) spustiOtvorenie(o->kontext, std::move(o->hotovo), std::move(o->zamok));
  // If the thread is still opening the file, the notification finds no one waiting; that does no
  // harm, as beh() checks the queue before it sleeps.
  cv_.notify_one();
}

namespace {

// Opens the file at `cesta` on the writer thread; fills `o` and returns the connection's name,
// empty when the notebook stays off.
struct Otvarac {
  QString cesta;
  // The result handed to the callback, including what may be recovered.
  Otvorenie o;
  // Not empty from the moment a connection is registered until zatvorDb() removes it.
  QString spojenie;
  // May arrive already taken by otvorPriPrvomZazname(); otherwise spusti() takes it.
  std::unique_ptr<QLockFile> zamok;

  // Must run on the thread that will write, as a Qt database connection belongs to its creator.
  // The name is set first, so zatvorDb() can also clear up after an open that failed.
  bool otvorDb() {
    spojenie = noveSpojenie("pisar");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojenie);
    db.setDatabaseName(cesta);
    // A statement waits up to two seconds for another program's lock before it fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) throw ChybaSql(db.lastError());
    return true;
  }

  // May be called repeatedly: the emptied name makes further calls do nothing. The handle is a
  // temporary that is gone before removeDatabase(), which requires that no copy of it is in use.
  void zatvorDb() {
    if (spojenie.isEmpty()) return;
    QSqlDatabase::database(spojenie, false).close();
    QSqlDatabase::removeDatabase(spojenie);
    spojenie.clear();
  }

  // The checks and the migrations; throws ChybaSql.
  void priprav() {
    QSqlDatabase db = QSqlDatabase::database(spojenie, false);
    // A check that finds damage is not an SQL error, just a result other than "ok". Code 11 is
    // supplied by hand, so that poskodeny() holds and spusti() sets the file aside.
    if (jedna(db, QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"))
      throw ChybaSql(QSqlError(QString(), QStringLiteral("quick_check"), QSqlError::StatementError,
                               QStringLiteral("11")));
    const int verzia = jedna(db, QStringLiteral("PRAGMA user_version")).toInt();
    // A plain exception rather than ChybaSql: the file is sound and must neither be set aside nor
    // changed by a program that does not know its tables.
    if (verzia > Zapisnik::kVerzia)
      throw std::runtime_error("novsia");
    if (jedna(db, QStringLiteral("PRAGMA journal_mode=WAL")).toString().toLower() != QLatin1String("wal"))
      throw ChybaSql(QSqlError(QString(), QStringLiteral("journal_mode"), QSqlError::StatementError, QStringLiteral("5")));
    // A transaction committed in WAL mode with synchronous=NORMAL survives the process being
    // killed; only a power cut may take the last ones back.
    vykonaj(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The writer appends: a small page cache does, and the program's memory stays as it was.
    vykonaj(db, QStringLiteral("PRAGMA cache_size=-256"));
    if (verzia < Zapisnik::kVerzia) {
      // All missing steps go in one transaction: an interruption leaves the notebook at its former
      // version, and the next opening starts the steps afresh.
      if (!db.transaction()) throw ChybaSql(db.lastError());
      try {
        migruj(db, verzia);
      } catch (...) {
        db.rollback();
        // Rethrown with its own type, which spusti() needs to tell damaged, locked and other
        // failures apart.
        throw;
      }
      if (!db.commit()) throw ChybaSql(db.lastError());
    }
  }

  // Kept aside for inspection, with its journal files, under a name that says what it is.
  QString odloz() {
    // Turns "zapisnik.sqlite" into a name like "zapisnik-poskodeny-20240305-070809.sqlite" in the
    // same folder. The connection must be closed before; an empty result means that the rename
    // failed and the file is still in place.
    const QFileInfo f(cesta);
    const QString nove = f.dir().filePath(f.completeBaseName() + QStringLiteral("-poskodeny-") +
                                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                                          QStringLiteral(".") + f.suffix());
    if (!QFile::rename(cesta, nove)) return {};
    // The journal files have to go along: left behind, they would lie beside the new database
    // under the names SQLite uses for its own.
    for (const char* k : {"-wal", "-shm"})
      if (QFile::exists(cesta + QLatin1String(k))) QFile::rename(cesta + QLatin1String(k), nove + QLatin1String(k));
    return nove;
  }

  // The common end of a failed opening. It closes the connection first, so callers may use it at
  // any stage, even before one exists.
  void nedostupny(const QString& dovod) {
    zatvorDb();
    o.stav = Otvorenie::Stav::Nedostupny;
    o.sprava = QCoreApplication::translate("Zapisnik",
                                           "Zápisník meraní %1 sa nedá použiť: %2\nProgram pracuje ďalej bez neho; "
                                           "merania sa nezapisujú.")
                   .arg(QDir::toNativeSeparators(cesta), dovod);
  }

  // Takes the notebook's lock (`zamok`); false with the notebook off when it cannot.
  bool zamkni() {
    const QFileInfo f(cesta);
    // Succeeds also when the folder is already there.
    if (!QDir().mkpath(f.absolutePath())) {
      nedostupny(QCoreApplication::translate("Zapisnik", "priečinok sa nedá vytvoriť."));
      return false;
    }
    // One running program per notebook; the lock of a program that was killed is taken over.
    zamok = std::make_unique<QLockFile>(cesta + QStringLiteral(".lock"));
    // Zero turns off expiry by age, so a program running for days keeps its lock. Qt still
    // recognises the lock of a process that no longer runs.
    zamok->setStaleLockTime(0);
    if (!zamok->tryLock(0)) {
      // Asked before the reset below, which destroys the object that knows the reason.
      const bool iny = zamok->error() == QLockFile::LockFailedError;
      zamok.reset();
      nedostupny(iny ? QCoreApplication::translate("Zapisnik", "používa ho iný spustený program Orbeta.")
                     : QCoreApplication::translate("Zapisnik", "do priečinka sa nedá zapisovať."));
      return false;
    }
    // It names the program and the machine: kept from others as the notebook is.
    QFile::setPermissions(cesta + QStringLiteral(".lock"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
  }

  // Goes from lock to access rights, file, connection and checks, and leaves the outcome in o.
  // Each early return has called nedostupny(), directly or within zamkni().
  void spusti() {
    const QFileInfo f(cesta);
    if (!zamok && !zamkni()) return;
    // An existing file must itself be writable; for one yet to be made, the folder decides.
    if (f.exists() ? !f.isWritable() : !QFileInfo(f.absolutePath()).isWritable())
      return nedostupny(QCoreApplication::translate("Zapisnik", "do súboru sa nedá zapisovať."));
    if (!f.exists()) {
      // Created empty with the owner's rights alone; SQLite gives its journal files the same.
      QFile novy(cesta);
      // The rights are set while the file is still empty, before any reading is in it. SQLite
      // accepts an empty file as a new database, so priprav() then runs all migrations.
      if (!novy.open(QIODevice::WriteOnly) ||
          !novy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return nedostupny(QCoreApplication::translate("Zapisnik", "súbor sa nedá vytvoriť."));
    }
    // The second round is for the new file made after a damaged one was set aside. If that fails
    // too, the loop ends with an error and does not set aside file after file.
    for (int pokus = 0; pokus < 2; ++pokus) {
      try {
        otvorDb();
        priprav();
        // In the second round the state already says that a damaged notebook was replaced, and the
        // user has to learn that.
        if (o.stav != Otvorenie::Stav::NovyZaPoskodeny) o.stav = Otvorenie::Stav::Otvoreny;
        return;
      } catch (const ChybaSql& e) {
        // Closed before anything else, because odloz() renames the file.
        zatvorDb();
        // A locked file is left where it is: another program is using it, and its content may be
        // perfectly good.
        if (e.zamknuty()) return nedostupny(QCoreApplication::translate("Zapisnik", "je zamknutý iným programom."));
        if (!e.poskodeny() || pokus > 0)
          return nedostupny(QCoreApplication::translate("Zapisnik", "chyba SQLite: ") + QString::fromUtf8(e.what()));
        const QString odlozeny = odloz();
        if (odlozeny.isEmpty())
          return nedostupny(QCoreApplication::translate("Zapisnik", "je poškodený a nedá sa odložiť."));
        QFile novy(cesta);
        if (!novy.open(QIODevice::WriteOnly) ||
            !novy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
          return nedostupny(QCoreApplication::translate("Zapisnik", "súbor sa nedá vytvoriť."));
        o.stav = Otvorenie::Stav::NovyZaPoskodeny;
        o.sprava =
            QCoreApplication::translate("Zapisnik",
                                        "Zápisník meraní bol poškodený. Je odložený ako\n%1\na merania sa zapisujú do "
                                        "nového.")
                .arg(QDir::toNativeSeparators(odlozeny));
      } catch (const std::exception&) {
        // Reached by the version check in priprav(), which throws no ChybaSql; the file stays
        // untouched.
        return nedostupny(QCoreApplication::translate("Zapisnik", "je z novšej verzie programu."));
      }
    }
  }
};

}  // namespace

// Opens at once. A second call does nothing and does not call hotovo.
void Zapisnik::otvor(const QString& cesta, QObject* kontext, std::function<void(const Otvorenie&)> hotovo) {
  if (vlakno_.joinable()) return;
  // Set before the thread starts, which then reads it without the mutex.
  cesta_ = cesta;
  spustiOtvorenie(kontext, std::move(hotovo), nullptr);
}

// Takes the lock now but leaves the database alone until pridaj() gets a record, so a run that
// records nothing creates no notebook and no row in behy.
void Zapisnik::otvorPriPrvomZazname(const QString& cesta, QObject* kontext,
                                    std::function<void(const Otvorenie&)> hotovo) {
  if (vlakno_.joinable()) return;
  cesta_ = cesta;
  // Has to be asked before zamkni(), which creates that very file.
  const bool zostal = QFileInfo::exists(cesta + QStringLiteral(".lock"));
  Otvarac ot{cesta, {}, {}, {}};
  // A lock left behind, taken over: the last run ended uncleanly, and what it left is offered now.
  if (!ot.zamkni() || zostal) {
    // If the lock could not be taken, it is null here; the thread then tries again itself and
    // reports the reason through the usual path.
    spustiOtvorenie(kontext, std::move(hotovo), std::move(ot.zamok));
    return;
  }
  auto o = std::make_unique<Odlozene>();
  o->kontext = kontext;
  o->hotovo = hotovo;
  o->zamok = std::move(ot.zamok);
  {
    std::lock_guard l(m_);
    odlozene_ = std::move(o);
  }
  // A postponed notebook with an empty queue satisfies dopis(), so anyone waiting there must check
  // again.
  hotovoCv_.notify_all();
  QPointer<QObject> k(kontext);
  Otvorenie odlozeny;
  odlozeny.stav = Otvorenie::Stav::Odlozeny;
  // Queued, so that the callback runs after this call has returned, just as it does with a real
  // opening. The pointer is tested again on delivery.
  if (k && hotovo) QMetaObject::invokeMethod(k, [k, hotovo, odlozeny] { if (k) hotovo(odlozeny); }, Qt::QueuedConnection);
}

// Starts the writer thread, whose whole life is in this lambda: open, gather what the last run
// left, register this run, report the result, write until told to stop, close.
void Zapisnik::spustiOtvorenie(QObject* kontext, std::function<void(const Otvorenie&)> hotovo,
                               std::unique_ptr<QLockFile> zamok) {
  if (vlakno_.joinable()) return;
  QPointer<QObject> k(kontext);
  // A lock taken already goes to the writer thread, which keeps it as long as it writes.
  vlakno_ = std::thread([this, k, hotovo = std::move(hotovo), zamok = std::move(zamok)]() mutable {
    Otvarac ot{cesta_, {}, {}, std::move(zamok)};
    ot.spusti();
    if (ot.o.stav != Otvorenie::Stav::Nedostupny) {
      try {
        QSqlDatabase db = QSqlDatabase::database(ot.spojenie, false);
        // The last run that did not end cleanly leaves its schema and its last series.
        QSqlQuery q = vykonaj(db, QStringLiteral("SELECT id, cisty, schema FROM behy ORDER BY id DESC LIMIT 1"));
        // Looks at the newest run alone. It must come before this run's own row is inserted, which
        // also starts with cisty = 0 and would be found instead.
        if (q.next() && q.value(1).toInt() == 0) {
          Obnova ob;
          ob.schema = q.value(2).toByteArray();
          // An empty canvas is nothing to restore.
          if (ob.schema.count('\0') == ob.schema.size()) ob.schema.clear();
          const qint64 beh = q.value(0).toLongLong();
          // The highest id is the series the run began last. A run without one gives 0, which
          // matches no saved reading, since the ids start at 1.
          ob.seria = jedna(db, QStringLiteral("SELECT MAX(id) FROM serie WHERE beh = ?"), {beh}).toLongLong();
          QSqlQuery u = vykonaj(db, QStringLiteral("SELECT hodnoty, predpoved FROM ulozene WHERE seria = ? ORDER BY poradie, id"),
                                {ob.seria});
          while (u.next()) {
            ob.ulozene.push_back(hodnotyZTextu(u.value(0).toString()));
            ob.predpovede.push_back(predpovedZTextu(u.value(1)));
          }
          // Those a report or CSV of the run already holds are not waiting for one (the times
          // are UTC text of one width: they sort as they happened).
          const QVariant vystup = jedna(
              db, QStringLiteral("SELECT MAX(v.cas) FROM vystupy v JOIN relacie r ON r.id = v.relacia WHERE r.beh = ?"),
              {beh});
          // Counts readings saved after the run's last output: with an output at 10:00 and
          // readings at 9:58 and 10:03, one is waiting.
          ob.neodovzdane =
              jedna(db, QStringLiteral("SELECT COUNT(*) FROM ulozene WHERE seria = ? AND cas > COALESCE(?, '')"),
                    {ob.seria, vystup})
                  .toInt();
          // With neither a schema nor readings there is nothing to offer, and obnova stays unset.
          if (!ob.schema.isEmpty() || !ob.ulozene.empty()) ot.o.obnova = std::move(ob);
          // Its session that never ended says why in the list.
          vykonaj(db, QStringLiteral("UPDATE relacie SET dovod = ? WHERE beh = ? AND koniec IS NULL AND dovod IS NULL"),
                  {QCoreApplication::translate("Zapisnik", "program sa nečakane skončil"), beh});
        }
        const QDateTime teraz = QDateTime::currentDateTime();
        // Stays at cisty = 0 until the record of uzavri() is committed, so a run that is killed at
        // any point is recognised next time.
        stav_->beh = vykonaj(db, QStringLiteral("INSERT INTO behy(zaciatok, cisty) VALUES(?, 0)"), {textCasu(teraz)})
                         .lastInsertId()
                         .toLongLong();
        // Each run starts with a series of its own, so its saved readings have somewhere to go
        // from the first one.
        stav_->seria =
            vykonaj(db, QStringLiteral("INSERT INTO serie(beh) VALUES(?)"), {stav_->beh}).lastInsertId().toLongLong();
        // Handed over last: if an insert above fails, stav_ has no connection name, and the one
        // nedostupny() closed is not closed again below.
        stav_->spojenie = ot.spojenie;
        stav_->zamok = std::move(ot.zamok);
      } catch (const ChybaSql& e) {
        ot.nedostupny(e.zamknuty()
                          ? QCoreApplication::translate("Zapisnik", "je zamknutý iným programom.")
                          : QCoreApplication::translate("Zapisnik", "chyba SQLite: ") + QString::fromUtf8(e.what()));
      }
    }
    {
      // Records may have been queued during the opening. They are kept for beh() if it succeeded
      // and discarded if not.
      std::lock_guard l(m_);
      otvoreny_ = ot.o.stav != Otvorenie::Stav::Nedostupny;
      vypnuty_ = !otvoreny_;
      if (vypnuty_) fronta_.clear();
    }
    hotovoCv_.notify_all();
    if (k && hotovo)
      QMetaObject::invokeMethod(k, [k, hotovo, o = ot.o] { if (k) hotovo(o); }, Qt::QueuedConnection);
    // Does not return until the destructor sets koniec_, even after writing has been turned off by
    // an error.
    if (otvoreny_) beh();
    // Nothing left to write: the connection goes with the thread that made it.
    if (!stav_->spojenie.isEmpty()) {
      QSqlDatabase::database(stav_->spojenie, false).close();
      QSqlDatabase::removeDatabase(stav_->spojenie);
    }
    // Comes after the connection is closed, so another program cannot get the lock while this one
    // still has the database open.
    stav_->zamok.reset();
  });
}

// Takes batches until the end is asked for. The mutex is free while SQL runs, so pridaj() can go
// on filling the queue.
void Zapisnik::beh() {
  for (;;) {
    std::deque<Zaznam> davka;
    bool posledna = false;
    {
      std::unique_lock l(m_);
      cv_.wait(l, [this] { return koniec_ || !fronta_.empty(); });
      // Takes the whole queue; koniec_ is read under the same lock, and since pridaj() accepts
      // nothing after it, a batch taken with it set is the last.
      davka.swap(fronta_);
      posledna = koniec_;
      // Set together with the swap: otherwise dopis() could see an empty queue and report success
      // while the batch is still unwritten.
      pracuje_ = !davka.empty();
    }
    if (!davka.empty()) {
      // Whatever queued up meanwhile goes in one transaction: one sync for many records.
      QSqlDatabase db = stav_->db();
      QString chyba;
      try {
        if (!db.transaction()) throw ChybaSql(db.lastError());
        // Run in the order they were queued, which matters: the closure that begins a session sets
        // the id that the following ones use.
        for (auto& z : davka) z(*stav_);
        if (!db.commit()) throw ChybaSql(db.lastError());
      } catch (const std::exception& e) {
        // One failed record takes back the entire batch. The ids in stav_ may then name rows that
        // no longer exist, so writing stops for good below.
        db.rollback();
        chyba = QString::fromUtf8(e.what());
      }
      std::lock_guard l(m_);
      pracuje_ = false;
      if (!chyba.isEmpty()) {
        vypnuty_ = true;
        fronta_.clear();
        if (kontextChyby_ && chyba_) {
          // Copied under the mutex, as priChybe() may replace both at any time.
          QPointer<QObject> k = kontextChyby_;
          auto f = chyba_;
          const QString text = QCoreApplication::translate(
                                   "Zapisnik",
                                   "Do zápisníka meraní %1 sa nedá zapisovať: %2\nProgram pracuje ďalej bez neho; "
                                   "merania sa nezapisujú.")
                                   .arg(QDir::toNativeSeparators(cesta_), chyba);
          QMetaObject::invokeMethod(k, [k, f, text] { if (k) f(text); }, Qt::QueuedConnection);
        }
      }
    }
    hotovoCv_.notify_all();
    if (posledna) {
      std::lock_guard l(m_);
      if (fronta_.empty() || vypnuty_) return;
    }
  }
}

// Waits up to ms milliseconds for the queued records to be committed; false means the time ran
// out. It also returns true when the notebook is off, so true does not prove that anything was
// stored.
bool Zapisnik::dopis(int ms) {
  std::unique_lock l(m_);
  return hotovoCv_.wait_for(l, std::chrono::milliseconds(ms), [this] {
    return vypnuty_ || ((otvoreny_ || odlozene_) && fronta_.empty() && !pracuje_);
  });
}

// The new row's id becomes the current session for the records after it. An earlier session should
// be ended first: its id is replaced here, and its row would keep an empty end.
void Zapisnik::zacniRelaciu(const QDateTime& cas, const QString& adresa, const QString& pouzivatel,
                            const QByteArray& schema, const QString& popis, int minuty) {
  pridaj([=](Stav& s) {
    s.relacia = vykonaj(s.db(),
                        QStringLiteral("INSERT INTO relacie(beh, zaciatok, adresa, pouzivatel, schema, popis, minuty) "
                                       "VALUES(?, ?, ?, ?, ?, ?, ?)"),
                        {s.beh, textCasu(cas), adresa, pouzivatel, schema, popis, minuty})
                    .lastInsertId()
                    .toLongLong();
  });
}

void Zapisnik::ukonciRelaciu(const QDateTime& cas, const QString& dovod) {
  pridaj([=](Stav& s) {
    // Without an open session the call has no effect; the same test guards settings, readings and
    // task results.
    if (!s.relacia) return;
    vykonaj(s.db(), QStringLiteral("UPDATE relacie SET koniec = ?, dovod = ? WHERE id = ?"),
            {textCasu(cas), dovod, s.relacia});
    // Records that follow must not be added to the ended session.
    s.relacia = 0;
  });
}

void Zapisnik::nastavenie(const QDateTime& cas, const std::array<QString, 7>& zelane) {
  pridaj([=](Stav& s) {
    if (!s.relacia) return;
    QJsonArray a;
    // Index 0 is not stored: zelane[1] to zelane[6] become array positions 0 to 5, and
    // CitacZapisnika::nastavenia() shifts them back.
    for (int i = 1; i < 7; ++i) a.append(zelane[i]);
    vykonaj(s.db(), QStringLiteral("INSERT INTO nastavenia(relacia, cas, hodnoty) VALUES(?, ?, ?)"),
            {s.relacia, textCasu(cas), QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact))});
  });
}

void Zapisnik::citanie(const QDateTime& cas, const MeraneHodnoty& h) {
  // The text is made here, on the GUI thread: a copy of 38 short strings costs less than the
  // values' shared data crossing threads.
  const QString t = textHodnot(h);
  pridaj([=](Stav& s) {
    if (!s.relacia) return;
    vykonaj(s.db(), QStringLiteral("INSERT INTO citania(relacia, cas, hodnoty) VALUES(?, ?, ?)"),
            {s.relacia, textCasu(cas), t});
    // The count is kept in the session's row, so listing sessions need not count readings. Being
    // in the same transaction as the insert, the two stay equal.
    vykonaj(s.db(), QStringLiteral("UPDATE relacie SET citani = citani + 1 WHERE id = ?"), {s.relacia});
  });
}

// Unlike citanie(), this stores the reading also without a session, with 0 in relacia; the series
// is then what it is found by.
void Zapisnik::ulozene(const QDateTime& cas, int poradie, const MeraneHodnoty& h, const MeraneHodnoty& predpoved) {
  const QString t = textHodnot(h);
  const QVariant p = textPredpovede(predpoved);
  pridaj([=](Stav& s) {
    vykonaj(s.db(),
            QStringLiteral("INSERT INTO ulozene(relacia, seria, poradie, cas, hodnoty, predpoved) VALUES(?, ?, ?, ?, ?, ?)"),
            {s.relacia, s.seria, poradie, textCasu(cas), t, p});
    if (s.relacia)
      vykonaj(s.db(), QStringLiteral("UPDATE relacie SET ulozenych = ulozenych + 1 WHERE id = ?"), {s.relacia});
  });
}

// Readings saved after this go to a new series; those already queued still join the former one.
void Zapisnik::novaSeria() {
  pridaj([](Stav& s) {
    s.seria = vykonaj(s.db(), QStringLiteral("INSERT INTO serie(beh) VALUES(?)"), {s.beh}).lastInsertId().toLongLong();
  });
}

// Continues a series recovered from an interrupted run, given by the id in Obnova. To be called
// before this run saves a reading: a series with rows is not deleted below and, having the higher
// id, would be the one offered at the next recovery.
void Zapisnik::pokracujSeriu(qint64 seria) {
  pridaj([seria](Stav& s) {
    if (seria <= 0 || seria == s.seria) return;
    // The run's own series, still empty, gives way: the restored one is this run's last.
    vykonaj(s.db(), QStringLiteral("DELETE FROM serie WHERE id = ? AND NOT EXISTS (SELECT 1 FROM ulozene WHERE seria = ?)"),
            {s.seria, s.seria});
    // If run 3 left series 7 and this run began with 8, series 8 is deleted and 7 moves to this
    // run. Should this run be interrupted too, MAX(id) finds 7 with the old and the new readings.
    vykonaj(s.db(), QStringLiteral("UPDATE serie SET beh = ? WHERE id = ?"), {s.beh, seria});
    s.seria = seria;
  });
}

// A later result overwrites the earlier one: a session holds a single task.
void Zapisnik::uloha(const QString& nazov, const QString& vysledok) {
  pridaj([=](Stav& s) {
    if (!s.relacia) return;
    vykonaj(s.db(), QStringLiteral("UPDATE relacie SET uloha = ?, vysledok = ? WHERE id = ?"),
            {nazov, vysledok, s.relacia});
  });
}

void Zapisnik::vystup(const QDateTime& cas, const QString& druh, const QString& cesta) {
  pridaj([=](Stav& s) {
    // An output made outside a session is stored with NULL as its session.
    vykonaj(s.db(), QStringLiteral("INSERT INTO vystupy(relacia, cas, druh, cesta) VALUES(?, ?, ?, ?)"),
            {s.relacia ? QVariant(s.relacia) : QVariant(), textCasu(cas), druh, cesta});
  });
}

// Overwrites the run's previous copy, so just the latest schema is there for recovery.
void Zapisnik::schema(const QByteArray& obsah) {
  pridaj([=](Stav& s) {
    vykonaj(s.db(), QStringLiteral("UPDATE behy SET schema = ? WHERE id = ?"), {obsah, s.beh});
  });
}

// Marks the run as cleanly ended. Call it after all other records and before destruction, which
// writes out the queue.
void Zapisnik::uzavri() {
  {
    // Never opened: this run left nothing to mark, and the lock goes with a clean exit.
    std::lock_guard l(m_);
    // Going through pridaj() here would open the notebook, and perhaps create it, merely to mark
    // an empty run.
    if (odlozene_) {
      odlozene_.reset();
      return;
    }
  }
  pridaj([](Stav& s) {
    if (s.relacia)
      vykonaj(s.db(), QStringLiteral("UPDATE relacie SET koniec = ?, dovod = ? WHERE id = ? AND koniec IS NULL"),
              {textCasu(QDateTime::currentDateTime()), QCoreApplication::translate("Zapisnik", "zatvorenie programu"),
               s.relacia});
    // In the same closure as the end of the session, so both are committed together.
    vykonaj(s.db(), QStringLiteral("UPDATE behy SET cisty = 1 WHERE id = ?"), {s.beh});
  });
}

// ---- reading ----

CitacZapisnika::CitacZapisnika(const QString& cesta) {
  // Without a file there is no connection, and every read below gives an empty result.
  if (!QFileInfo::exists(cesta)) return;
  const QString meno = noveSpojenie("citac");
  {
    // The inner block ends the handle's life before removeDatabase() on the failure path.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), meno);
    db.setDatabaseName(cesta);
    // Read-only, so looking through the notebook can neither change it nor create it.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
    if (db.open()) {
      spojenie_ = meno;
      return;
    }
  }
  QSqlDatabase::removeDatabase(meno);
}

// Belongs on the thread that ran the constructor, as the connection does.
CitacZapisnika::~CitacZapisnika() {
  if (spojenie_.isEmpty()) return;
  QSqlDatabase::database(spojenie_, false).close();
  QSqlDatabase::removeDatabase(spojenie_);
}

namespace {

// relaciaZRiadku() reads these columns by number: a column added or moved here must be changed
// there too. The schema is left out, so a long list does not load every drawing. The closing space
// lets a clause be appended.
constexpr const char* kStlpceRelacie =
    "SELECT id, zaciatok, koniec, dovod, adresa, pouzivatel, popis, minuty, uloha, vysledok, citani, ulozenych "
    "FROM relacie ";

// NULL columns turn into empty texts, zeros and invalid times; an invalid koniec thus marks a
// session without a recorded end.
ZaznamRelacie relaciaZRiadku(const QSqlQuery& q) {
  ZaznamRelacie r;
  r.id = q.value(0).toLongLong();
  r.zaciatok = casZTextu(q.value(1));
  r.koniec = casZTextu(q.value(2));
  r.dovod = q.value(3).toString();
  r.adresa = q.value(4).toString();
  r.pouzivatel = q.value(5).toString();
  r.popis = q.value(6).toString();
  r.minuty = q.value(7).toInt();
  r.uloha = q.value(8).toString();
  r.vysledokUlohy = q.value(9).toString();
  r.citani = q.value(10).toInt();
  r.ulozenych = q.value(11).toInt();
  return r;
}

// A read that fails (a notebook taken away) gives nothing rather than stopping the window.
template <class F>
void citaj(const QString& spojenie, const QString& sql, const QVariantList& hodnoty, F riadok) {
  // The constructor leaves the name empty when there was no file or it could not be opened.
  if (spojenie.isEmpty()) return;
  try {
    QSqlQuery q = vykonaj(QSqlDatabase::database(spojenie, false), sql, hodnoty);
    while (q.next()) riadok(q);
  } catch (const ChybaSql&) {
  }
}

}  // namespace

std::vector<ZaznamRelacie> CitacZapisnika::relacie(const QDate& den) const {
  std::vector<ZaznamRelacie> r;
  QString sql = QLatin1String(kStlpceRelacie);
  QVariantList h;
  // An invalid date selects the sessions of all days.
  if (den.isValid()) {
    sql += QStringLiteral("WHERE zaciatok >= ? AND zaciatok < ? ");
    // The local day as a half-open range in UTC text: at UTC+1, 5 March 2024 runs from
    // "2024-03-04T23:00:00.000Z" up to but without "2024-03-05T23:00:00.000Z". Taking the start of
    // the next day instead of adding 24 hours keeps days with a clock change right.
    h = {textCasu(den.startOfDay()), textCasu(den.addDays(1).startOfDay())};
  }
  // Newest first; the id decides between sessions that began in the same millisecond.
  sql += QStringLiteral("ORDER BY zaciatok DESC, id DESC");
  citaj(spojenie_, sql, h, [&r](const QSqlQuery& q) { r.push_back(relaciaZRiadku(q)); });
  return r;
}

std::optional<ZaznamRelacie> CitacZapisnika::relacia(qint64 id) const {
  std::optional<ZaznamRelacie> r;
  citaj(spojenie_, QLatin1String(kStlpceRelacie) + QStringLiteral("WHERE id = ?"), {id},
        [&r](const QSqlQuery& q) { r = relaciaZRiadku(q); });
  // The schema is fetched by a second query, and just for a session that was found.
  if (r)
    citaj(spojenie_, QStringLiteral("SELECT schema FROM relacie WHERE id = ?"), {id},
          [&r](const QSqlQuery& q) { r->schema = q.value(0).toByteArray(); });
  return r;
}

std::vector<ZaznamCitania> CitacZapisnika::citania(qint64 relacia) const {
  std::vector<ZaznamCitania> r;
  // Ordered by id, which is the order in which the writer inserted them.
  citaj(spojenie_, QStringLiteral("SELECT cas, hodnoty FROM citania WHERE relacia = ? ORDER BY id"), {relacia},
        [&r](const QSqlQuery& q) { r.push_back({casZTextu(q.value(0)), hodnotyZTextu(q.value(1).toString())}); });
  return r;
}

std::vector<ZaznamUlozenej> CitacZapisnika::ulozene(qint64 relacia) const {
  std::vector<ZaznamUlozenej> r;
  citaj(spojenie_,
        QStringLiteral("SELECT seria, poradie, cas, hodnoty, predpoved FROM ulozene WHERE relacia = ? ORDER BY id"),
        {relacia},
        [&r](const QSqlQuery& q) {
          // The values fill the fields of ZaznamUlozenej by position, in the order of the SELECT.
          // A series stored as NULL reads as 0.
          r.push_back({q.value(0).toLongLong(), q.value(1).toInt(), casZTextu(q.value(2)),
                       hodnotyZTextu(q.value(3).toString()), predpovedZTextu(q.value(4))});
        });
  return r;
}

std::vector<ZaznamNastavenia> CitacZapisnika::nastavenia(qint64 relacia) const {
  std::vector<ZaznamNastavenia> r;
  citaj(spojenie_, QStringLiteral("SELECT cas, hodnoty FROM nastavenia WHERE relacia = ? ORDER BY id"), {relacia},
        [&r](const QSqlQuery& q) {
          ZaznamNastavenia n;
          n.cas = casZTextu(q.value(0));
          const QJsonArray a = QJsonDocument::fromJson(q.value(1).toString().toUtf8()).array();
          // Undoes the shift made in nastavenie(): zelane[3] comes from a[2]. A shorter array
          // leaves the remaining entries as they were created.
          for (int i = 1; i < 7 && i - 1 < a.size(); ++i) n.zelane[i] = a[i - 1].toString();
          r.push_back(n);
        });
  return r;
}

std::vector<ZaznamVystupu> CitacZapisnika::vystupy(qint64 relacia) const {
  std::vector<ZaznamVystupu> r;
  citaj(spojenie_, QStringLiteral("SELECT cas, druh, cesta FROM vystupy WHERE relacia = ? ORDER BY id"), {relacia},
        [&r](const QSqlQuery& q) { r.push_back({casZTextu(q.value(0)), q.value(1).toString(), q.value(2).toString()}); });
  return r;
}

}  // namespace orb
