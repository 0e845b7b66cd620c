/*
 * Checks how the program's settings are loaded from and saved to orbeta.ini, and then the INI
 * class beneath them. The fixture makes a temporary folder current and resets the global state, so
 * the loader finds the file a test has put there. The large tests walk tables of cases: reset,
 * place the file, load or save, then compare all seven settings or the file's exact bytes. Saving
 * goes to the folder held in cv().pracovnyAdresar, which a load fills in, so a test that saves
 * without loading must set it first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <optional>
#include <ostream>

#include "common/pomocky.h"
#include "config/ini.h"
#include "config/nastavenia.h"
#include "shared/cvars.h"

using namespace orb;

namespace {

const QByteArray kUrl = "http://127.0.0.1:8080/orb/soft/watta/uploaded/";

// The seven settings, for comparing in one go.
struct Sedem {
  // The initial values here are what a load must give when the file is missing or a value is
  // unusable. A change of a program default has to be made here too.
  QString ip;
  int32_t port1 = 9950;
  int32_t port2 = 9955;
  QString prvky = QStringLiteral("prvky.csv");
  bool mriezka = false;
  bool oznacenie = false;
  QString url = QString::fromLatin1(kUrl);
  bool operator==(const Sedem&) const = default;

  // The braces fill the fields by position, so this list must keep the order in which the fields
  // are declared.
  static Sedem zCv() {
    const auto& c = cv();
    return {c.ipAdresa, c.port1, c.port2, c.suborPrvkov, c.zobrazMriezku, c.zobrazOznacenie, c.adresaURL};
  }
  void doCv() const {
    auto& c = cv();
    c.ipAdresa = ip;
    c.port1 = port1;
    c.port2 = port2;
    c.suborPrvkov = prvky;
    c.zobrazMriezku = mriezka;
    c.zobrazOznacenie = oznacenie;
    c.adresaURL = url;
  }
};

// GoogleTest finds this overload through the argument's namespace, so a failed comparison prints
// the settings by name.
void PrintTo(const Sedem& s, std::ostream* os) {
  *os << "{IP=" << s.ip.toStdString() << " port1=" << s.port1 << " port2=" << s.port2
      << " prvky=" << s.prvky.toStdString() << " mriezka=" << s.mriezka << " oznacenie=" << s.oznacenie
      << " URL=" << s.url.toStdString() << "}";
}

// Starts from the defaults and applies the change, so a case names only the settings in which it
// differs from them.
Sedem s(std::function<void(Sedem&)> zmena) {
  Sedem x;
  zmena(x);
  return x;
}

QString q(const char* text) { return QString::fromUtf8(text); }

// The folder is a member, so it exists before SetUp and outlives TearDown: both resets run while
// it is still the current one.
class Nastavenia : public ::testing::Test {
 protected:
  void SetUp() override { orbtest::resetStavu(); }
  void TearDown() override { orbtest::resetStavu(); }
  orbtest::DocasnyAdresar adresar;
};

}  // namespace

TEST_F(Nastavenia, ReadsFileContentsIntoSettings) {
  // The length is given because the text begins with a zero byte, at which a plain C string would
  // end. The closing line end lets a header appended after these bytes start on a line of its own.
  QByteArray binarne("\x00\xff\xfe[\x01=\x02\n\xc3(\x80\n", 12);
  const QByteArray dlhy(1 << 20, 'x');
  struct Pripad {
    const char* nazov;
    // An empty array is a different case from nullopt: the file then exists with no bytes in it.
    std::optional<QByteArray> subor;  // nullopt: no file
    Sedem ocakavane;
  };
  // An unusable number falls back to its own default: port1=2147483648 is one above the 32-bit
  // maximum, so 9950 is expected. When a section or key repeats, the first one wins even for keys
  // it lacks: port2=4 in the second [komunikacia] is ignored and port2 stays 9955. An unclosed
  // "[subory" does not end the section before it, so the mriezka=1 below it still belongs to
  // [nastavenia].
  const Pripad pripady[] = {
      {"no file", std::nullopt, Sedem{}},
      {"empty file", QByteArray(), Sedem{}},
      {"all keys",
       "[komunikacia]\nIP=10.0.0.7\nport1=9999\nport2=-12\n[subory]\nprvky=iné.csv\n"
       "[nastavenia]\nmriezka=1\noznacenie=1\nURL=http://lab.example/w/\n",
       Sedem{q("10.0.0.7"), 9999, -12, q("iné.csv"), true, true, q("http://lab.example/w/")}},
      {"any integer other than 0 is true", "[nastavenia]\nmriezka=5\noznacenie=-1\n",
       s([](Sedem& x) { x.mriezka = x.oznacenie = true; })},
      {"not integers give the defaults",
       "[komunikacia]\nport1=12abc\nport2=\n[nastavenia]\nmriezka=true\noznacenie=yes\n", Sedem{}},
      {"hexadecimal, signs alone, spaces inside and overflow are not integers",
       "[komunikacia]\nport1=0x10\nport2=+\n[nastavenia]\nmriezka=1 0\n[komunikacia]\n", Sedem{}},
      {"out of range", "[komunikacia]\nport1=2147483648\nport2=-2147483649\n", Sedem{}},
      {"range limits and a plus sign",
       "[komunikacia]\nport1=-2147483648\nport2=+0002147483647\n",
       s([](Sedem& x) { x.port1 = INT32_MIN, x.port2 = INT32_MAX; })},
      {"names in any letter case", "[NASTAVENIA]\nMriezka=1\nurl=http://a/\n[Komunikacia]\nPORT1=1\n",
       s([](Sedem& x) { x.mriezka = true, x.url = q("http://a/"), x.port1 = 1; })},
      {"blanks around names and values are dropped",
       "  [ komunikacia ]  \n\t IP \t=  1.2.3.4  \nport1 =  77\t\n",
       s([](Sedem& x) { x.ip = q("1.2.3.4"), x.port1 = 77; })},
      {"an empty value is an empty text", "[subory]\nprvky=\n[nastavenia]\nURL=\n",
       s([](Sedem& x) { x.prvky.clear(), x.url.clear(); })},
      {"the value is the rest of the line", "[komunikacia]\nIP=a=b ; c\n",
       s([](Sedem& x) { x.ip = q("a=b ; c"); })},
      {"keys of another section, before any section, and comments do not count",
       "mriezka=1\n[subory]\nmriezka=1\n[nastavenia]\n;oznacenie=1\n#mriezka=1\n",
       Sedem{}},
      {"the first of two sections and of two keys counts",
       "[komunikacia]\nport1=1\nport1=2\n[komunikacia]\nport1=3\nport2=4\n",
       s([](Sedem& x) { x.port1 = 1; })},
      {"CRLF line ends and a byte order mark",
       "\xEF\xBB\xBF[komunikacia]\r\nIP=1.1.1.1\r\n[nastavenia]\r\nmriezka=1",
       s([](Sedem& x) { x.ip = q("1.1.1.1"), x.mriezka = true; })},
      {"binary bytes around valid lines", binarne + "[nastavenia]\n\x01\x02=\xff\noznacenie=7\n" + binarne,
       s([](Sedem& x) { x.oznacenie = true; })},
      {"very long lines", dlhy + "\n[komunikacia]\nIP=" + dlhy + "\n[" + dlhy + "\nport1=5\n",
       s([&](Sedem& x) { x.ip = QString::fromLatin1(dlhy), x.port1 = 5; })},
      {"a header without its bracket is no header", "[nastavenia]\n[subory\nmriezka=1\n",
       s([](Sedem& x) { x.mriezka = true; })},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    // SetUp runs once for the whole table, so each case must clear the settings and the file the
    // previous one left.
    orbtest::resetStavu();
    QFile::remove(QStringLiteral("orbeta.ini"));
    if (p.subor) adresar.zapis(QStringLiteral("orbeta.ini"), *p.subor);
    nacitajNastavenia(cv());
    EXPECT_EQ(Sedem::zCv(), p.ocakavane);
    // The load must also note the folder that was current, because a later save writes there.
    EXPECT_EQ(cv().pracovnyAdresar, QDir::currentPath());
  }
}

TEST_F(Nastavenia, WritesSettingsKeepingEveryOtherLine) {
  // Has a '\r' that is not part of a line end, and no line end of its own. As the last line of a
  // file it must come back without one being added.
  const QByteArray garbage("\x00\xff\r\xfe\x80", 5);
  struct Pripad {
    const char* nazov;
    std::optional<QByteArray> subor;
    Sedem nastavenia;
    QByteArray ocakavane;
  };
  // Keys that are present are replaced where they stand, and a true flag is written as 1 even
  // where the file had 5. Missing keys join their section after its last non-blank line, so port1
  // and port2 land after "; ports" and before the blank lines. Missing sections go to the end,
  // each set off by a blank line. Added lines take the file's own line ends, CRLF in the CRLF
  // case. Line breaks inside a value are dropped, so the text "[nastavenia]" within IP stays on
  // the IP line.
  const Pripad pripady[] = {
      {"a missing file is created with the seven keys", std::nullopt, Sedem{},
       "[komunikacia]\nIP=\nport1=9950\nport2=9955\n\n[subory]\nprvky=prvky.csv\n\n"
       "[nastavenia]\nmriezka=0\noznacenie=0\nURL=" + kUrl + "\n"},
      {"values replaced in place; comments, blank lines, foreign keys and sections kept",
       "; my settings\n\n[ine]\nport1=1\n\n[komunikacia]\nIP=1.2.3.4\nmoj=x\nport1=9999\nport2=9955\n"
       "\n[subory]\n# list\nprvky=prvky.csv\n[nastavenia]\nmriezka=5\noznacenie=0\nURL=http://a/\n[koniec]\nz=1\n",
       s([](Sedem& x) { x.ip = q("1.2.3.4"), x.port1 = 9999, x.mriezka = true, x.url = q("http://a/"); }),
       "; my settings\n\n[ine]\nport1=1\n\n[komunikacia]\nIP=1.2.3.4\nmoj=x\nport1=9999\nport2=9955\n"
       "\n[subory]\n# list\nprvky=prvky.csv\n[nastavenia]\nmriezka=1\noznacenie=0\nURL=http://a/\n[koniec]\nz=1\n"},
      {"names keep their letter case and blanks; missing sections appended",
       "[NASTAVENIA]\n  Mriezka = 5\nURL=\n", s([](Sedem& x) { x.mriezka = true, x.url = q("http://b/"); }),
       "[NASTAVENIA]\n  Mriezka = 1\nURL=http://b/\noznacenie=0\n\n[komunikacia]\nIP=\nport1=9950\n"
       "port2=9955\n\n[subory]\nprvky=prvky.csv\n"},
      {"a missing key goes after the last non-blank line of its section",
       "[komunikacia]\nIP=\n; ports\n\n\n[subory]\nprvky=a.csv\n[nastavenia]\nmriezka=0\noznacenie=0\nURL=u\n",
       s([](Sedem& x) { x.prvky = q("a.csv"), x.url = q("u"); }),
       "[komunikacia]\nIP=\n; ports\nport1=9950\nport2=9955\n\n\n[subory]\nprvky=a.csv\n[nastavenia]\n"
       "mriezka=0\noznacenie=0\nURL=u\n"},
      {"CRLF file, BOM, no line end at the end, UTF-8 values",
       "\xEF\xBB\xBF[subory]\r\nprvky=x\r\n[nastavenia]\r\nURL=u", s([](Sedem& x) { x.prvky = q("súčiastky.csv"), x.url = q("u"); }),
       "\xEF\xBB\xBF[subory]\r\nprvky=súčiastky.csv\r\n[nastavenia]\r\nURL=u\r\nmriezka=0\r\noznacenie=0\r\n"
       "\r\n[komunikacia]\r\nIP=\r\nport1=9950\r\nport2=9955\r\n"},
      {"binary lines survive byte for byte",
       garbage + "\n[komunikacia]\nIP=" + garbage + "\n" + garbage + "=1\nport1=1\nport2=2\n[subory]\nprvky=p\n"
       "[nastavenia]\nmriezka=1\noznacenie=1\nURL=u\n" + garbage,
       s([](Sedem& x) { x.ip = q("ip"), x.port1 = 1, x.port2 = 2, x.prvky = q("p"), x.mriezka = x.oznacenie = true, x.url = q("u"); }),
       garbage + "\n[komunikacia]\nIP=ip\n" + garbage + "=1\nport1=1\nport2=2\n[subory]\nprvky=p\n"
       "[nastavenia]\nmriezka=1\noznacenie=1\nURL=u\n" + garbage},
      {"a line break in a value cannot add lines", "[komunikacia]\nIP=\n",
       s([](Sedem& x) { x.ip = q("a\r\n[nastavenia]\nmriezka=1"); }),
       "[komunikacia]\nIP=a[nastavenia]mriezka=1\nport1=9950\nport2=9955\n\n[subory]\nprvky=prvky.csv\n\n"
       "[nastavenia]\nmriezka=0\noznacenie=0\nURL=" + kUrl + "\n"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    orbtest::resetStavu();
    QFile::remove(QStringLiteral("orbeta.ini"));
    if (p.subor) adresar.zapis(QStringLiteral("orbeta.ini"), *p.subor);
    // No load runs here, so the target folder is set by hand. This and doCv() must follow the
    // reset, which would wipe them.
    cv().pracovnyAdresar = adresar.cesta();
    p.nastavenia.doCv();
    QString chyba;
    ASSERT_TRUE(ulozNastavenia(cv(), &chyba)) << chyba.toStdString();
    EXPECT_EQ(adresar.citaj(QStringLiteral("orbeta.ini")), p.ocakavane);
  }
}

TEST_F(Nastavenia, ValuesSurviveReadAndWrite) {
  // The bad port1 loads as 9950 and is then written back as 9950, while mriezka=5 becomes true and
  // returns as 1. IP is missing from a section that exists, so it is added after port2 and not in
  // its usual first place.
  adresar.zapis(QStringLiteral("orbeta.ini"), "[komunikacia]\nport1=12abc\nport2=9999\n[nastavenia]\nmriezka=5\n");
  nacitajNastavenia(cv());
  ASSERT_TRUE(ulozNastavenia(cv()));
  EXPECT_EQ(adresar.citaj(QStringLiteral("orbeta.ini")),
            "[komunikacia]\nport1=9950\nport2=9999\nIP=\n[nastavenia]\nmriezka=1\noznacenie=0\nURL=" + kUrl +
                "\n\n[subory]\nprvky=prvky.csv\n");
}

TEST_F(Nastavenia, WrittenToTheFolderCurrentAtStart) {
  nacitajNastavenia(cv());
  cv().zobrazMriezku = true;
  QDir(adresar.cesta()).mkdir(QStringLiteral("schemy"));
  // Moves the current folder away after the load. The relative path checked below then looks
  // inside schemy, while adresar.citaj still reads from the start folder.
  QDir::setCurrent(adresar.cesta() + QStringLiteral("/schemy"));
  ASSERT_TRUE(ulozNastavenia(cv()));
  EXPECT_FALSE(QFile::exists(QStringLiteral("orbeta.ini")));
  EXPECT_TRUE(adresar.citaj(QStringLiteral("orbeta.ini")).contains("mriezka=1\n"));
}

// A folder where the user may rewrite the file but not create one: the file is rewritten in place.
TEST_F(Nastavenia, AFolderWithoutCreateRightsIsWrittenInPlace) {
  adresar.zapis(QStringLiteral("orbeta.ini"), "; moje\n[nastavenia]\nmriezka=0\n");
  nacitajNastavenia(cv());
  cv().zobrazMriezku = true;
  {
    // Lives only in this block: its destructor gives the folder its rights back before the results
    // are read and the folder is removed.
    orbtest::BezVytvarania zamknute(adresar.cesta(), adresar.cesta() + QStringLiteral("/orbeta.ini"));
    ASSERT_TRUE(zamknute.ok());
    // Proves that the lock works: if a new file could be created here, the save below would not be
    // forced to write in place.
    ASSERT_FALSE(QFile(adresar.cesta() + QStringLiteral("/novy")).open(QIODevice::WriteOnly));
    QString chyba;
    EXPECT_TRUE(ulozNastavenia(cv(), &chyba)) << chyba.toStdString();
  }
  EXPECT_TRUE(adresar.citaj(QStringLiteral("orbeta.ini")).startsWith("; moje\n[nastavenia]\nmriezka=1\n"));
  // The single entry shows that the save left no temporary file behind.
  EXPECT_EQ(QDir(adresar.cesta()).entryList(QDir::Files), QStringList{QStringLiteral("orbeta.ini")});
}

TEST_F(Nastavenia, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
  struct Pripad {
    const char* nazov;
    std::function<void()> priprav;
  };
  const Pripad pripady[] = {
      {"the name is taken by a folder",
       [&] { QDir(adresar.cesta()).mkpath(QStringLiteral("orbeta.ini/x")); }},
      {"the start folder is gone",
       [&] {
         // The folder is made and removed again, so the path held in pracovnyAdresar is well
         // formed but leads nowhere.
         QDir(adresar.cesta()).mkdir(QStringLiteral("prec"));
         cv().pracovnyAdresar = adresar.cesta() + QStringLiteral("/prec");
         QDir(adresar.cesta()).rmdir(QStringLiteral("prec"));
       }},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    orbtest::resetStavu();
    cv().pracovnyAdresar = adresar.cesta();
    // Runs after pracovnyAdresar is set, because the second case replaces that value with its own.
    p.priprav();
    QString chyba;
    EXPECT_FALSE(ulozNastavenia(cv(), &chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("orbeta.ini"))) << chyba.toStdString();
  }
  // The subfolder x shows that the failed save did not clear the folder away to make room for its
  // file.
  EXPECT_TRUE(QFileInfo(adresar.cesta() + QStringLiteral("/orbeta.ini/x")).isDir());
}

TEST_F(Nastavenia, TheRewrittenFileKeepsItsPermissionsAndLinks) {
  // The user's file, reached through a link in the start folder.
  QDir(adresar.cesta()).mkdir(QStringLiteral("ine"));
  adresar.zapis(QStringLiteral("ine/skutocny.ini"), "; moje\n");
  const QString skutocny = adresar.cesta() + QStringLiteral("/ine/skutocny.ini");
  // Narrow rights, so that a save which put a new file with ordinary rights in its place would
  // show up below.
  ASSERT_TRUE(QFile::setPermissions(skutocny, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::link(skutocny, adresar.cesta() + QStringLiteral("/orbeta.ini")));
  nacitajNastavenia(cv());
  ASSERT_TRUE(ulozNastavenia(cv()));
  const QFileInfo odkaz(adresar.cesta() + QStringLiteral("/orbeta.ini"));
  // A save that renamed a new file over orbeta.ini would have replaced the link itself and left
  // the real file unchanged.
  EXPECT_TRUE(odkaz.isSymLink());
  EXPECT_TRUE(adresar.citaj(QStringLiteral("ine/skutocny.ini")).startsWith("; moje\n\n[komunikacia]\n"));
  // The mask keeps Qt's owner, group and other bits and drops the 0x0700 ones, which describe the
  // current user. Owner read and write therefore leave 0x6000, and any right for group or others
  // would fail the test.
  EXPECT_EQ(QFile::permissions(skutocny) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(Ini, IntegerForms) {
  struct Pripad {
    const char* text;
    std::optional<int32_t> cislo;
  };
  // 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, so an empty result shows that
  // overflow is detected. The long row of zeros ending in 1 is accepted: the value counts, not the
  // number of digits. Full-width digits are refused although Unicode classes them as digits.
  const Pripad pripady[] = {{"0", 0},         {"-0", 0},     {"+12", 12},          {"007", 7},
                            {"12abc", {}},    {"", {}},      {"-", {}},            {"1.5", {}},
                            {"0x1F", {}},     {"$1F", {}},   {"１２", {}},        {"1e3", {}},
                            {"4294967296", {}}, {"00000000000000000000001", 1}};
  for (const auto& p : pripady)
    EXPECT_EQ(IniSubor::precitajCislo(QString::fromUtf8(p.text)), p.cislo) << p.text;
}

// U+FEFF at the start of a name or value is part of it; only the file's first bytes are a mark.
TEST(Ini, ZeroWidthNoBreakSpaceStartingANameOrValueIsKept) {
  const auto zw = [](const char* t) { return QChar(0xFEFF) + QString::fromLatin1(t); };
  IniSubor ini("\xEF\xBB\xBF[a]\nk=1\n");
  ini.zapis(zw("s"), zw("k"), zw("v"));
  ini.zapis(QStringLiteral("a"), QStringLiteral("k"), zw("w"));
  // Checks the edited object and a second one parsed from its bytes, so a mark lost in writing or
  // in reading would show.
  for (const IniSubor& f : {ini, IniSubor(ini.obsah())}) {
    EXPECT_EQ(f.citaj(zw("s"), zw("k")), zw("v"));
    // The plain names must not find the entry stored under the marked ones.
    EXPECT_EQ(f.citaj(QStringLiteral("s"), QStringLiteral("k")), std::nullopt);
    EXPECT_EQ(f.citaj(QStringLiteral("a"), QStringLiteral("k")), zw("w"));
  }
  // The file's own mark stays in front, and the value's U+FEFF is written as the same three UTF-8
  // bytes after "k=".
  EXPECT_TRUE(ini.obsah().startsWith("\xEF\xBB\xBF[a]\nk=\xEF\xBB\xBFw\n"));
}

// The file's last line has no line end and its text ends in '\r': adding a line after it must not
// turn that '\r' into part of a "\r\n", which would change the value of the key on that line.
TEST(Ini, AddingAfterALastLineEndingInCarriageReturnKeepsItsValue) {
  struct Pripad {
    const char* sekcia;
    QByteArray ocakavany;
  };
  // The old last line is closed with "\r\n" although the added lines end in "\n". Of the resulting
  // "k=\r\r\n" a reader takes the final "\r\n" as the line end and keeps "\r" as the value; a bare
  // "\n" would have left the value empty.
  const Pripad pripady[] = {{"s", "[s]\nk=\r\r\nnovy=1\n"}, {"ina", "[s]\nk=\r\r\n\n[ina]\nnovy=1\n"}};
  for (const auto& p : pripady) {
    IniSubor ini("[s]\nk=\r");
    ini.zapis(QString::fromLatin1(p.sekcia), QStringLiteral("novy"), QStringLiteral("1"));
    EXPECT_EQ(ini.obsah(), p.ocakavany) << p.sekcia;
    EXPECT_EQ(IniSubor(ini.obsah()).citaj(QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("\r"));
  }
}
