// The measurement notebook without windows: a session recorded and read back, recovery after an
// unclean exit, and notebooks that are damaged, out of reach or older.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "common/pomocky.h"
#include "measuring/zapisnik.h"
#include "schema/subory.h"

using namespace orb;

namespace {

// Googletest builds a fresh fixture for each test, so dir_ and the notebook in it are never shared
// between tests. Within one test, several Zapisnik objects opened in turn on cesta() play
// successive runs of the program.
class ZapisnikTest : public ::testing::Test {
 protected:
  QString cesta() const { return dir_.cesta() + QStringLiteral("/orbeta/zapisnik.sqlite"); }

  // Opens and waits for the outcome on the event loop.
  Otvorenie otvor(Zapisnik& z, const QString& subor) {
    // The optional tells an outcome that arrived from one that never did. The callback writes into
    // o by reference, so kontext is declared after it and destroyed first.
    std::optional<Otvorenie> o;
    QObject kontext;
    z.otvor(subor, &kontext, [&o](const Otvorenie& v) { o = v; });
    // EXPECT and not ASSERT, because googletest's fatal checks cannot be used in a function that
    // returns a value. After 10 s without an outcome the test is marked failed and the caller gets
    // a default Otvorenie.
    EXPECT_TRUE(QTest::qWaitFor([&o] { return o.has_value(); }, 10000));
    return o.value_or(Otvorenie{});
  }

  // Fills one voltmeter, one source and one fixed wattmeter cell; the rest keep their defaults.
  // Two calls with the same arguments compare equal, which is how readings are checked after their
  // trip through the file. The voltmeter's text comes first, the source's second.
  static MeraneHodnoty hodnoty(const char* v1, const char* u1) {
    MeraneHodnoty h;
    h.voltmetre[1] = QString::fromLatin1(v1);
    h.zdroje[1] = QString::fromLatin1(u1);
    h.watmetre[2][siete::kCitanieVykon] = QStringLiteral("36.00");
    return h;
  }

  orbtest::DocasnyAdresar dir_;
};

TEST_F(ZapisnikTest, ASessionIsRecordedAndReadBack) {
  Schema s{};
  s[1] = {5, 31, 1};
  const QByteArray schema = zostavSchemu(s);
  // Each time in this test is an offset from t0, so the expected values are exact, and the day
  // search below still asks for the right day if midnight passes during the test.
  const QDateTime t0 = QDateTime::currentDateTime();
  {
    // The block ends the writer's life before CitacZapisnika opens the same file.
    Zapisnik z;
    // Records made before the file is open wait for it.
    z.zacniRelaciu(t0, QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("jozef"), schema,
                   QStringLiteral("U1 V1 (2 prvkov)"), 45);
    ASSERT_EQ(otvor(z, cesta()).stav, Otvorenie::Stav::Otvoreny);
    std::array<QString, 7> zelane{};
    zelane[1] = QStringLiteral("10");
    z.nastavenie(t0.addSecs(1), zelane);
    // The two readings differ in both value and time, so the checks below also prove the order in
    // which they come back.
    z.citanie(t0.addSecs(3), hodnoty("4.998", "10.00"));
    z.citanie(t0.addSecs(6), hodnoty("5.003", "10.01"));
    // The measured values come first, the prediction second; swapping them would fail both the
    // hodnoty and the predpoved check.
    z.ulozene(t0.addSecs(7), 1, hodnoty("5.003", "10.01"), hodnoty("5.000", "10.00"));
    z.uloha(QStringLiteral("Delič"), QStringLiteral("splnené 1 z 1 krokov"));
    z.vystup(t0.addSecs(8), QStringLiteral("csv"), QStringLiteral("/tmp/h.csv"));
    z.ukonciRelaciu(t0.addSecs(9), QStringLiteral("odpojenie"));
    z.uzavri();
    // dopis() has to succeed before the file is read: the calls above return no result of their
    // own, so this is where a failed write would show.
    ASSERT_TRUE(z.dopis());
  }
  // Only its owner may read it; WAL keeps the writer and a reader apart.
  EXPECT_EQ(QFileInfo(cesta()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

  CitacZapisnika c(cesta());
  ASSERT_TRUE(c.otvoreny());
  const auto relacie = c.relacie();
  // The size is asserted before indexing, since element 0 of an empty vector is undefined
  // behaviour. The same guard stands before the other lists.
  ASSERT_EQ(relacie.size(), 1u);
  const auto r = c.relacia(relacie[0].id);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->adresa, QStringLiteral("http://127.0.0.1:8080"));
  EXPECT_EQ(r->pouzivatel, QStringLiteral("jozef"));
  EXPECT_EQ(r->schema, schema);
  EXPECT_EQ(r->minuty, 45);
  EXPECT_EQ(r->dovod, QStringLiteral("odpojenie"));
  EXPECT_EQ(r->koniec, t0.addSecs(9));
  EXPECT_EQ(r->uloha, QStringLiteral("Delič"));
  EXPECT_EQ(r->vysledokUlohy, QStringLiteral("splnené 1 z 1 krokov"));
  // The counts follow from the calls above: two citanie() and one ulozene().
  EXPECT_EQ(r->citani, 2);
  EXPECT_EQ(r->ulozenych, 1);

  const auto nastavenia = c.nastavenia(r->id);
  ASSERT_EQ(nastavenia.size(), 1u);
  EXPECT_EQ(nastavenia[0].zelane[1], QStringLiteral("10"));
  const auto citania = c.citania(r->id);
  ASSERT_EQ(citania.size(), 2u);
  EXPECT_EQ(citania[0].hodnoty, hodnoty("4.998", "10.00"));
  EXPECT_EQ(citania[1].cas, t0.addSecs(6));
  const auto ulozene = c.ulozene(r->id);
  ASSERT_EQ(ulozene.size(), 1u);
  EXPECT_EQ(ulozene[0].poradie, 1);
  EXPECT_EQ(ulozene[0].hodnoty, hodnoty("5.003", "10.01"));
  // Its prediction goes with it, for the stored session's comparison.
  EXPECT_EQ(ulozene[0].predpoved, hodnoty("5.000", "10.00"));
  EXPECT_EQ(ulozeneNaReport(ulozene).predpovede, std::vector<MeraneHodnoty>{hodnoty("5.000", "10.00")});
  const auto vystupy = c.vystupy(r->id);
  ASSERT_EQ(vystupy.size(), 1u);
  EXPECT_EQ(vystupy[0].druh, QStringLiteral("csv"));

  // A day search finds the session on its day only.
  EXPECT_EQ(c.relacie(t0.date()).size(), 1u);
  EXPECT_TRUE(c.relacie(t0.date().addDays(-1)).empty());

  // A plain SQLite connection under its own name looks at the file independently of the notebook's
  // classes.
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kontrola"));
  db.setDatabaseName(cesta());
  ASSERT_TRUE(db.open());
  {
    // The query lives in its own block because Qt wants no query left on a connection when it is
    // removed.
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
    // WAL mode is stored in the database file itself, so even a new connection reports it.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), Zapisnik::kVerzia);
  }
  db.close();
  // The handle is emptied first; removing a connection that a QSqlDatabase still refers to makes
  // Qt warn that it is in use.
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
}

// Five runs on one file: the first two die without uzavri(), the third closes cleanly, the fourth
// dies with an empty canvas, and the fifth looks at what is left. Each block is one run, and its
// Zapisnik must be gone before the next one opens the file.
TEST_F(ZapisnikTest, AnUncleanExitOffersTheLastSchemaAndSeries) {
  Schema s{};
  s[1] = {65, 31, 1};
  s[2] = {66, 201, 1};
  // Kept outside the blocks, because the series number learnt in the second run is compared again
  // in the third.
  qint64 seria = 0;
  {
    Zapisnik z;
    const auto o = otvor(z, cesta());
    ASSERT_EQ(o.stav, Otvorenie::Stav::Otvoreny);
    EXPECT_FALSE(o.obnova) << "a new notebook has nothing to recover";
    // Two schemas are recorded in a row, and recovery must offer the later one.
    z.schema(zostavSchemu(Schema{}));
    z.schema(zostavSchemu(s));
    z.zacniRelaciu(QDateTime::currentDateTime(), {}, {}, zostavSchemu(s), {}, 45);
    // This reading belongs to the series that novaSeria() ends, so it must not be offered. The
    // next series starts again at number 1, so the number alone cannot tell the two readings
    // apart.
    z.ulozene(QDateTime::currentDateTime(), 1, hodnoty("1", "2"));
    z.novaSeria();  // the first series is done with
    z.ulozene(QDateTime::currentDateTime(), 1, hodnoty("3", "4"));
    z.ulozene(QDateTime::currentDateTime(), 2, hodnoty("5", "6"), hodnoty("5.5", "6"));
    // Everything is on record before the block ends, so the only thing separating this run from a
    // clean one is the absent uzavri().
    ASSERT_TRUE(z.dopis());
    // No uzavri(): the program died.
  }
  {
    Zapisnik z;
    const auto o = otvor(z, cesta());
    ASSERT_TRUE(o.obnova);
    EXPECT_EQ(o.obnova->schema, zostavSchemu(s));
    ASSERT_EQ(o.obnova->ulozene.size(), 2u);
    EXPECT_EQ(o.obnova->ulozene[0], hodnoty("3", "4"));
    EXPECT_EQ(o.obnova->ulozene[1], hodnoty("5", "6"));
    // Each with its prediction: none for the first, the one saved with the second.
    EXPECT_EQ(o.obnova->predpovede, (std::vector<MeraneHodnoty>{MeraneHodnoty{}, hodnoty("5.5", "6")}));
    seria = o.obnova->seria;
    // The first run gave its session no reason for ending; the text is there once the next run has
    // opened the notebook. The reader works here while z still has the file open.
    EXPECT_EQ(CitacZapisnika(cesta()).relacie()[0].dovod, QStringLiteral("program sa nečakane skončil"));
    // Restored, the series goes on here; then this run dies as well.
    z.pokracujSeriu(seria);
    z.zacniRelaciu(QDateTime::currentDateTime(), {}, {}, zostavSchemu(s), {}, 45);
    // Number 3 continues the two readings restored from the first run, so the third run is offered
    // 2 + 1 = 3 of them under the same series number.
    z.ulozene(QDateTime::currentDateTime(), 3, hodnoty("7", "8"));
    ASSERT_TRUE(z.dopis());
  }
  {
    Zapisnik z;
    const auto o = otvor(z, cesta());
    ASSERT_TRUE(o.obnova) << o.sprava.toStdString();
    EXPECT_EQ(o.obnova->seria, seria);
    EXPECT_EQ(o.obnova->ulozene.size(), 3u);
    EXPECT_TRUE(o.obnova->schema.isEmpty()) << "nothing was edited in the run that died";
    z.uzavri();
  }
  {
    Zapisnik z;
    EXPECT_FALSE(otvor(z, cesta()).obnova) << "after a clean close nothing is offered";
    z.schema(zostavSchemu(Schema{}));  // the canvas cleared, then the program died
    ASSERT_TRUE(z.dopis());
  }
  Zapisnik z;
  EXPECT_FALSE(otvor(z, cesta()).obnova) << "an empty canvas is nothing to restore";
}

TEST_F(ZapisnikTest, ABadNotebookNeverStopsTheProgram) {
  // Damaged: kept aside as it was, and a fresh one in its place.
  dir_.zapis(QStringLiteral("orbeta/zapisnik.sqlite"), QByteArray(8192, 'x'));
  {
    Zapisnik z;
    const auto o = otvor(z, cesta());
    // The 8192 bytes of 'x' lack the header an SQLite file begins with, so the outcome is a
    // replaced notebook, not a refusal, and recording goes on.
    EXPECT_EQ(o.stav, Otvorenie::Stav::NovyZaPoskodeny);
    EXPECT_TRUE(o.sprava.contains(QStringLiteral("poškodený"))) << o.sprava.toStdString();
    EXPECT_TRUE(z.zapisuje());
    z.zacniRelaciu(QDateTime::currentDateTime(), {}, {}, {}, {}, 1);
    ASSERT_TRUE(z.dopis());
  }
  // The middle of the name is matched by a wildcard, and exactly one file may fit. Its bytes are
  // then compared with the original ones.
  const auto odlozene = QDir(dir_.cesta() + QStringLiteral("/orbeta"))
                            .entryList({QStringLiteral("zapisnik-poskodeny-*.sqlite")}, QDir::Files);
  ASSERT_EQ(odlozene.size(), 1);
  EXPECT_EQ(dir_.citaj(QStringLiteral("orbeta/") + odlozene[0]), QByteArray(8192, 'x'));
  EXPECT_EQ(CitacZapisnika(cesta()).relacie().size(), 1u);

  // Out of reach: a folder that cannot be made, a notebook another running program holds, a
  // notebook of a newer program (left as it is).
  dir_.zapis(QStringLiteral("subor"), "nie priečinok");
  // One row per reason for refusal: a name for the failure trace, the path to open, and a piece of
  // the message the user must be shown.
  struct Pripad {
    const char* nazov;
    QString subor;
    const char* dovod;
  };
  // Declared outside the loop so that it keeps its notebook open until the end of the test;
  // otherwise the "held by another program" case would find the file free.
  Zapisnik drziaci;
  ASSERT_EQ(otvor(drziaci, dir_.cesta() + QStringLiteral("/iny/zapisnik.sqlite")).stav, Otvorenie::Stav::Otvoreny);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("novsi"));
    db.setDatabaseName(dir_.cesta() + QStringLiteral("/novsi.sqlite"));
    ASSERT_TRUE(db.open());
    // The temporary query is gone at the end of this statement, before the connection is closed
    // and removed. Setting the version also makes SQLite write the file.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("novsi"));
  const QByteArray novsi = dir_.citaj(QStringLiteral("novsi.sqlite"));
  // Another program (not Orbeta) in the middle of writing it.
  QSqlDatabase iny = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("iny"));
  iny.setDatabaseName(dir_.cesta() + QStringLiteral("/zamknuty.sqlite"));
  ASSERT_TRUE(iny.open());
  {
    QSqlQuery q(iny);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t(x)")));
    // The exclusive transaction belongs to the connection, not to q, so the lock outlasts this
    // block and holds until the ROLLBACK after the loop.
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES(1)")));
  }
  const Pripad pripady[] = {
      {"folder", dir_.cesta() + QStringLiteral("/subor/orbeta/zapisnik.sqlite"), "priečinok"},
      {"held by another program", dir_.cesta() + QStringLiteral("/iny/zapisnik.sqlite"), "iný spustený program"},
      {"newer", dir_.cesta() + QStringLiteral("/novsi.sqlite"), "novšej verzie"},
      {"locked by another program", dir_.cesta() + QStringLiteral("/zamknuty.sqlite"), "zamknutý iným programom"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    Zapisnik z;
    const auto o = otvor(z, p.subor);
    EXPECT_EQ(o.stav, Otvorenie::Stav::Nedostupny);
    // dovod holds UTF-8 text with diacritics, so it is decoded as UTF-8; Latin-1 would garble it
    // and the search would fail.
    EXPECT_TRUE(o.sprava.contains(QString::fromUtf8(p.dovod))) << o.sprava.toStdString();
    EXPECT_TRUE(o.sprava.contains(QStringLiteral("Program pracuje ďalej bez neho")));
    EXPECT_FALSE(z.zapisuje());
    // Records go nowhere and nothing waits for them.
    z.zacniRelaciu(QDateTime::currentDateTime(), {}, {}, {}, {}, 1);
    EXPECT_TRUE(z.dopis(1000));
  }
  // Compared with the bytes taken before the attempt: refusing a newer notebook must not change it
  // at all.
  EXPECT_EQ(dir_.citaj(QStringLiteral("novsi.sqlite")), novsi);
  QSqlQuery(iny).exec(QStringLiteral("ROLLBACK"));
  iny.close();
  iny = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("iny"));
}

// The old file is built with raw SQL, since Zapisnik would create today's tables. It is then
// opened and extended by Zapisnik, and both the old and the new session are read back.
TEST_F(ZapisnikTest, AnOlderNotebookIsReadAndCarriedForward) {
  // A notebook of version 1: sessions and saved readings, no series yet.
  QDir().mkpath(dir_.cesta() + QStringLiteral("/orbeta"));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
    db.setDatabaseName(cesta());
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // Qt's SQLite driver runs one statement per exec(), hence the list; a failure prints the
    // statement concerned. The table ulozene has no column for a series or a prediction, and the
    // one run is entered with cisty = 1.
    for (const char* sql : {
             "CREATE TABLE behy(id INTEGER PRIMARY KEY, zaciatok TEXT NOT NULL, cisty INTEGER NOT NULL DEFAULT 0)",
             "CREATE TABLE relacie(id INTEGER PRIMARY KEY, beh INTEGER, zaciatok TEXT NOT NULL, koniec TEXT, dovod TEXT,"
             " adresa TEXT, pouzivatel TEXT, popis TEXT, minuty INTEGER, uloha TEXT, vysledok TEXT,"
             " citani INTEGER NOT NULL DEFAULT 0, ulozenych INTEGER NOT NULL DEFAULT 0, schema BLOB)",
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
             "INSERT INTO behy(zaciatok, cisty) VALUES('2026-03-02T08:00:00.000', 1)",
             "INSERT INTO relacie(beh, zaciatok, koniec, dovod, adresa, minuty, ulozenych) VALUES(1,"
             " '2026-03-02T08:00:05.000', '2026-03-02T08:40:00.000', 'uplynul čas', 'http://lab', 45, 1)",
             "PRAGMA user_version = 1",
         })
      ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
    QSqlQuery u(db);
    ASSERT_TRUE(u.prepare(QStringLiteral("INSERT INTO ulozene(relacia, poradie, cas, hodnoty) VALUES(1, 1, ?, ?)")));
    u.addBindValue(QStringLiteral("2026-03-02T08:10:00.000"));
    // textHodnot() produces the stored text, so the old row can be compared with hodnoty() after
    // reading.
    u.addBindValue(textHodnot(hodnoty("5.000", "10.00")));
    ASSERT_TRUE(u.exec());
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v1"));
  {
    Zapisnik z;
    const auto o = otvor(z, cesta());
    ASSERT_EQ(o.stav, Otvorenie::Stav::Otvoreny) << o.sprava.toStdString();
    // The old run was entered as cleanly closed, so there is nothing to recover.
    EXPECT_FALSE(o.obnova);
    z.zacniRelaciu(QDateTime::currentDateTime(), {}, {}, {}, {}, 45);
    z.ulozene(QDateTime::currentDateTime(), 1, hodnoty("6.000", "12.00"));
    z.uzavri();
    ASSERT_TRUE(z.dopis());
  }
  CitacZapisnika c(cesta());
  const auto relacie = c.relacie();
  ASSERT_EQ(relacie.size(), 2u);
  // The session just recorded is expected at index 0 and the old one at index 1.
  EXPECT_EQ(relacie[1].dovod, QStringLiteral("uplynul čas"));
  const auto stare = c.ulozene(relacie[1].id);
  ASSERT_EQ(stare.size(), 1u);
  EXPECT_EQ(stare[0].hodnoty, hodnoty("5.000", "10.00"));
  // A reading from before series existed reads back as series 0, while a newly saved one must get
  // a number above 0, so the two cannot be mixed up.
  EXPECT_EQ(stare[0].seria, 0);
  EXPECT_EQ(stare[0].predpoved, MeraneHodnoty{}) << "saved before predictions were kept";
  const auto nove = c.ulozene(relacie[0].id);
  ASSERT_EQ(nove.size(), 1u);
  EXPECT_GT(nove[0].seria, 0);
}

}  // namespace
