// The report: folder stamp, the two tables, template filling, the JPEG, the files it writes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "app/okna.h"
#include "app/orbeta.h"
#include "ovladace/ovladace.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "editor/plocha.h"
#include "config/jazyk.h"
#include "measuring/merania.h"
#include "measuring/report.h"
#include "measuring/uMeasuring.h"
#include "measuring/vadresari.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"

using namespace orb;

// Readable failures: a QString prints as its text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Builds local time, which is what dosCas() packs, so the expected stamps hold in whatever time
// zone the tests run.
QDateTime cas(int r, int m, int d, int h, int min, int s) { return QDateTime(QDate(r, m, d), QTime(h, min, s)); }

// Fills the catalogue entry alone; whether the element is placed is a separate flag in
// pouzitePrvky. The texts are read as UTF-8 because units such as Ω are not ASCII.
void prvok(int id, const char* ozn, const char* hodnota = "", const char* jednotka = "", const char* pozn = "") {
  auto& p = cv().katalogPrvkov[id];
  p.id = id;
  p.oznacenie = QString::fromUtf8(ozn);
  p.hodnota = QString::fromUtf8(hodnota);
  p.jednotka = QString::fromUtf8(jednotka);
  p.poznamka = QString::fromUtf8(pozn);
}

// A schema with a source, a source without designation, voltmeters with and without one, a
// resistor whose note holds markup, and the wattmeters W1 and W4. V7 (34) is in the catalogue
// but not placed.
void naplnSchemu() {
  prvok(11, "U1", "0-30", "V", "DC zdroj");
  // Elements without a designation are treated in two ways: this source is left out of the element
  // list but keeps a row with an empty name in the readings table, while voltmeter 32 appears in
  // neither.
  prvok(21, "");
  prvok(31, "V1", "20", "V", "voltmeter");
  prvok(32, "");
  prvok(34, "V7", "20", "V");
  prvok(60, "R1", "100", "Ω", "<b>x</b> & \"y\"");
  prvok(120, "W1", "1", "kW", "wattmeter");
  prvok(123, "W4");
  // Placement decides what gets into the tables. Element 34 is missing here on purpose, so V7 in a
  // result would mean that the catalogue was listed instead of the schema.
  for (int id : {11, 21, 31, 32, 60, 120, 123}) cv().pouzitePrvky[id] = 1;
}

// Marker codes of a JPEG's segments up to the start of the scan.
struct Segment {
  // The byte after 0xFF, for example 0xC0 for a baseline frame header; data holds the segment
  // without its marker and length.
  int kod;
  QByteArray data;
};
// Walks the segments by their lengths and does not decode anything. Input that does not begin with
// FF D8 gives an empty list, which the caller notices as a missing frame header.
std::vector<Segment> segmentyJpeg(const QByteArray& j) {
  std::vector<Segment> r;
  if (j.size() < 4 || static_cast<uchar>(j[0]) != 0xFF || static_cast<uchar>(j[1]) != 0xD8) return r;
  qsizetype i = 2;
  while (i + 4 <= j.size() && static_cast<uchar>(j[i]) == 0xFF) {
    const int kod = static_cast<uchar>(j[i + 1]);
    // The length is big-endian and counts its own two bytes but not the marker. With the marker at
    // 2 and a length of 16, the data are the 14 bytes from 6 on, and the next marker is at 2 + 2 +
    // 16 = 20.
    const int dlzka = (static_cast<uchar>(j[i + 2]) << 8) | static_cast<uchar>(j[i + 3]);
    r.push_back({kod, j.mid(i + 4, dlzka - 2)});
    // Compressed data follow the scan header without a length of their own, so walking on would
    // take picture bytes for segments. The scan header itself is already in the list.
    if (kod == 0xDA) break;
    i += 2 + dlzka;
  }
  return r;
}

// The folder object adresar comes from the base class; the tests put templates into it and read
// the finished reports back from it.
class Report : public orbtest::VAdresari {};

}  // namespace

// The date fills the upper 16 bits and the time the lower 16. For 17 May 2024, 12:00:00 the date
// is 44 · 512 + 5 · 32 + 17 = 22705 and the time 12 · 2048 = 24576, so the stamp is 22705 · 65536
// + 24576 = 1488019456. Seconds are halved, which is why 12:00:01 gives the same number and
// 12:00:02 the next one.
TEST(DosCas, PacksLocalTimeInTwoSecondSteps) {
  struct Pripad {
    QDateTime t;
    // Signed on purpose: the year has seven bits counted from 1980, and from 2044 on its top bit
    // is the sign bit, so the stamp turns negative. Years that do not fit, before 1980 or after
    // 2107, give 0.
    int32_t stamp;
  };
  const Pripad pripady[] = {
      {cas(2024, 5, 17, 12, 0, 0), 1488019456},
      {cas(2024, 5, 17, 12, 0, 1), 1488019456},
      {cas(2024, 5, 17, 12, 0, 2), 1488019457},
      {cas(1980, 1, 1, 0, 0, 0), 0x00210000},
      {cas(1979, 12, 31, 23, 59, 59), 0},
      {cas(2044, 1, 1, 0, 0, 0), -2145320960},
      {cas(2107, 12, 31, 23, 59, 59), static_cast<int32_t>(0xFF9FBF7Du)},
      {cas(2108, 1, 1, 0, 0, 0), 0},
  };
  for (const auto& p : pripady) EXPECT_EQ(dosCas(p.t), p.stamp) << p.t.toString(Qt::ISODate).toStdString();
  // Day and month have no leading zeros, the clock has them. The two spaces after the comma and
  // the one at the end belong to the format.
  EXPECT_EQ(formatujDatumCas(cas(2024, 3, 5, 9, 7, 5)), QStringLiteral("5.3.2024,  09:07:05 "));
}

TEST_F(Report, ElementListNamesPlacedElementsAndEscapesTheirTexts) {
  naplnSchemu();
  // Seven elements are placed and five are listed, as 21 and 32 have no designation. The number
  // counts listed rows, so W4 is 5 without gaps. Value and unit are joined by a space, which is
  // all that remains for W4, where both are empty.
  EXPECT_EQ(generujZoznamPrvkov(orbtest::schema()),
            QStringLiteral("<table border=\"1\"><tr><th>#</th><th>Názov</th><th>Hodnota</th><th>Popis</th></tr>"
                           "<tr><td>1</td><td align=\"center\">U1</td><td>0-30 V</td><td>DC zdroj</td></tr>"
                           "<tr><td>2</td><td align=\"center\">V1</td><td>20 V</td><td>voltmeter</td></tr>"
                           "<tr><td>3</td><td align=\"center\">R1</td><td>100 Ω</td>"
                           "<td>&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;</td></tr>"
                           "<tr><td>4</td><td align=\"center\">W1</td><td>1 kW</td><td>wattmeter</td></tr>"
                           "<tr><td>5</td><td align=\"center\">W4</td><td> </td><td></td></tr>"
                           "</table>"));
}

TEST_F(Report, ReadingsTableWithoutReadings) {
  naplnSchemu();
  const Merania nic;
  // Without readings just the name column is left. R1 has no row because it is neither a source
  // nor a meter, and W4 takes two rows: its name spans both, so the second one is empty here.
  EXPECT_EQ(generujTabulkuMerania(orbtest::schema(), nic),
            QStringLiteral("<table border=\"1\"><tr><th>Názov</th></tr>"
                           "<tr><td align=\"center\">U1</td></tr>"
                           "<tr><td align=\"center\"></td></tr>"
                           "<tr><td align=\"center\">V1</td></tr>"
                           "<tr><td align=\"center\">W1</td></tr>"
                           "<tr><td rowspan=\"2\" align=\"center\">W4</td></tr> <tr></tr>"
                           "</table>"));
}

TEST_F(Report, ReadingsTableWithThreeReadings) {
  naplnSchemu();
  // One place more than needed lets the index equal the column's number in the table;
  // nastavSeriu() below gets the series without place 0.
  std::vector<MeraneHodnoty> m(4);  // [0] unused
  for (int k = 1; k <= 3; ++k) {
    m[k].zdroje[1] = QStringLiteral("5.0%1").arg(k);  // U1 (11)
    m[k].zdroje[4] = QString::number(229 + k);        // Us1 (21)
  }
  m[1].voltmetre[1] = QStringLiteral("1.1");
  // A reading is free text and may hold a character that is special in HTML, so the table must
  // show it as &lt;0.1.
  m[2].voltmetre[1] = QStringLiteral("<0.1");
  m[1].watmetre[1][1] = QStringLiteral("0.98");  // W1's power factor ...
  m[1].watmetre[1][2] = QStringLiteral("12.5");  // ... and power
  // A value for a meter that is not placed: 9.9 must not turn up anywhere in the table.
  m[2].ampermetre[5] = QStringLiteral("9.9");    // A5 (45), not placed
  Merania ulozene;
  ulozene.nastavSeriu({m.begin() + 1, m.end()});
  const QString td = QStringLiteral("<td align=\"center\">");
  // W4 shows a picture for each reading instead of a number, and the reading's number is part of
  // the picture's file name.
  const QString img = QStringLiteral("<td align=\"center\"><img src=\"w4-%1.jpg\" height=\"96\" width=\"128\"></td>");
  const QString prazdna = QStringLiteral("<td align=\"center\" HEIGHT=20> </td>");
  // W1 puts power and power factor into one cell, "12.5W (0.98)". The unit and the brackets are
  // fixed text, so a reading without values still gives "W ()", while V1 without a value gives an
  // empty cell.
  EXPECT_EQ(generujTabulkuMerania(orbtest::schema(), ulozene),
            QStringLiteral("<table border=\"1\"><tr><th>Názov</th><th>1.</th><th>2.</th><th>3.</th></tr>") +
                "<tr>" + td + "U1</td>" + td + "5.01</td>" + td + "5.02</td>" + td + "5.03</td></tr>" +
                "<tr>" + td + "</td>" + td + "230</td>" + td + "231</td>" + td + "232</td></tr>" +
                "<tr>" + td + "V1</td>" + td + "1.1</td>" + td + "&lt;0.1</td>" + td + "</td></tr>" +
                "<tr>" + td + "W1</td>" + td + "12.5W (0.98)</td>" + td + "W ()</td>" + td + "W ()</td></tr>" +
                "<tr><td rowspan=\"2\" align=\"center\">W4</td>" + img.arg(1) + img.arg(2) + img.arg(3) +
                "</tr> <tr>" + prazdna + prazdna + prazdna + "</tr>" + "</table>");
}

TEST(Sablona, TagsAreReplacedByExactNameAndTheRestCopied) {
  orbtest::resetStavu();
  VstupyReportu v;
  // The field behind the tag Name. Its "<" must come out escaped, as the value goes into an HTML
  // page.
  v.u1 = QStringLiteral("12<3");
  v.login = QStringLiteral("jano & \"co\"");
  v.cas = cas(2024, 3, 5, 9, 7, 5);
  struct Pripad {
    QString sablona;
    QString vysledok;
  };
  // Has lone "<" and "#" characters and both kinds of line ends, so a filler that took any of them
  // for a tag or evened out the lines would change it.
  const QString bezZnaciek = QStringLiteral("<html>\r\n<p class=\"x\">Ľ # <b>tučné</b> a < # b</p>\n</html>");
  // Names are compared with their case, so <#name> is unknown and vanishes, as does a tag without
  // a name. Attributes are skipped, and a ">" inside quotes does not end the tag. A tag that is
  // never closed stays in the text as it is.
  const Pripad pripady[] = {
      {bezZnaciek, bezZnaciek},
      {QStringLiteral("[<#Name>][<#name>]"), QStringLiteral("[12&lt;3][]")},
      {QStringLiteral("<#login>"), QStringLiteral("jano &amp; &quot;co&quot;")},
      {QStringLiteral("<#Name a=\"1>2\" b>|<#dateTime x>|"), QStringLiteral("12&lt;3|5.3.2024,  09:07:05 |")},
      {QStringLiteral("a<#nic>b<#>c"), QStringLiteral("abc")},
      {QStringLiteral("x <#Name bez konca"), QStringLiteral("x <#Name bez konca")},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(vyplnSablonu(p.sablona, [&](const QString& m) { return nahradaZnacky(m, v, orbtest::schema(), orbtest::merania(), nullptr); }),
              p.vysledok)
        << p.sablona.toStdString();
}

// UTF-8 when it is valid UTF-8 (or marked as such), otherwise Windows-1250 as older templates.
TEST(Sablona, ReadAsUtf8OrWindows1250) {
  // The same sentence is given in both encodings and must decode alike. A single byte that breaks
  // UTF-8 sends the whole text to Windows-1250, so the cut-off 0xC4 becomes Ä. Bytes 0x81 and 0x83
  // have no character there and become replacement characters, without disturbing the tag behind
  // them.
  const std::pair<QByteArray, QString> pripady[] = {
      {"\xEF\xBB\xBF\xC4\xBD<#Name>", QStringLiteral("Ľ<#Name>")},
      {"Meranie \xC4\x8D. 1 \xE2\x80\x93 \xC4\xBDubovo\xC4\xBEn\xC3\xBD", QStringLiteral("Meranie č. 1 – Ľubovoľný")},
      {"Meranie \xE8. 1 \x96 \xBCubovo\xBEn\xFD", QStringLiteral("Meranie č. 1 – Ľubovoľný")},
      {"\x8A\x8D\x8E\x9A\x9D\x9E \xC1\xC4\xD4\xE1\xE4\xF4\xE5\xF2", QStringLiteral("ŠŤŽšťž ÁÄÔáäôĺň")},
      {"koniec \xC4", QStringLiteral("koniec Ä")},  // UTF-8 cut off inside a character
      {"\x81\x83<#login>", QStringLiteral("\uFFFD\uFFFD<#login>")},
      {"", QString()},
  };
  for (const auto& [bajty, text] : pripady) EXPECT_EQ(dekodujSablonu(bajty), text) << bajty.toHex().toStdString();
}

TEST(Jpeg, BaselineColourAtCanvasSize) {
  QImage obraz(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  {
    // The block ends the painter's life before the picture is encoded, so the drawing is complete
    // by then.
    QPainter g(&obraz);
    g.fillRect(100, 100, 300, 200, QColor(200, 30, 30));
  }
  const QByteArray jpeg = zakodujJpeg(obraz, 90);
  std::vector<int> kody;
  QByteArray sof;
  for (const auto& s : segmentyJpeg(jpeg)) {
    kody.push_back(s.kod);
    if (s.kod == 0xC0) sof = s.data;
  }
  EXPECT_NE(std::find(kody.begin(), kody.end(), 0xC0), kody.end());
  // Other frame headers would mean extended sequential, progressive or lossless coding; the
  // picture must be baseline, so 0xC0 is the one allowed here.
  for (int progresivny : {0xC1, 0xC2, 0xC3}) EXPECT_EQ(std::find(kody.begin(), kody.end(), progresivny), kody.end());
  // An assertion rather than an expectation, because the lines below index into these 15 bytes:
  // height at 1 and 2, width at 3 and 4, number of components at 5.
  ASSERT_EQ(sof.size(), 6 + 3 * 3);  // precision, height, width, 3 components
  EXPECT_EQ((static_cast<uchar>(sof[1]) << 8) | static_cast<uchar>(sof[2]), 620);
  EXPECT_EQ((static_cast<uchar>(sof[3]) << 8) | static_cast<uchar>(sof[4]), 930);
  EXPECT_EQ(static_cast<int>(sof[5]), 3);
  const QImage spat = QImage::fromData(jpeg, "JPEG");
  ASSERT_EQ(spat.size(), QSize(930, 620));
  // The point lies in the middle of the rectangle, far from its edges, where the compression
  // smears colours. The coding loses detail, so the colour is compared within 8 and not exactly.
  EXPECT_LT(std::abs(spat.pixelColor(250, 200).red() - 200), 8);
  EXPECT_LT(std::abs(spat.pixelColor(250, 200).green() - 30), 8);
}

TEST_F(Report, WritesPictureAndPageInItsFolder) {
  naplnSchemu();
  adresar.zapis(QStringLiteral("template.html"),
                QByteArray("\xEF\xBB\xBF<p><#login> / <#Name></p>\r\n<#deviceList><img src=\"schema.jpg\">"));
  VstupyReportu v{QImage(930, 620, QImage::Format_RGB32), QStringLiteral("5"), QStringLiteral("Ďuro"),
                  cas(2024, 5, 17, 12, 0, 0), cv().pracovnyAdresar};
  // A new QImage has undefined pixels, so it is filled before it is written out.
  v.schema.fill(Qt::white);
  const QString stranka = vytvorReport(v, orbtest::schema(), orbtest::merania(), nullptr);
  // The folder's name is the DOS stamp of the report's time, here noon on 17 May 2024.
  const QString priecinok = QStringLiteral("report-1488019456");
  EXPECT_EQ(QFileInfo(stranka).absoluteFilePath(), QFileInfo(adresar.cesta() + "/" + priecinok + "/report.html").absoluteFilePath());
  // The template's byte-order mark does not get into the page, the tags are replaced in place, and
  // a line end is added after the last line, which has none in the template.
  const QByteArray ocakavana = (QStringLiteral("<p>Ďuro / 5</p>\r\n") + generujZoznamPrvkov(orbtest::schema()) +
                                QStringLiteral("<img src=\"schema.jpg\">\r\n")).toUtf8();
  EXPECT_EQ(adresar.citaj(priecinok + "/report.html"), ocakavana);
  EXPECT_TRUE(adresar.citaj(priecinok + "/schema.jpg").startsWith("\xFF\xD8"));

  // A second report within the same two seconds replaces the first one's files.
  v.cas = cas(2024, 5, 17, 12, 0, 1);
  v.login = QStringLiteral("Jano");
  EXPECT_EQ(vytvorReport(v, orbtest::schema(), orbtest::merania(), nullptr), stranka);
  EXPECT_TRUE(adresar.citaj(priecinok + "/report.html").startsWith("<p>Jano / 5</p>"));
}

TEST_F(Report, TheTemplateInTheInterfacesLanguageWhereThereIsOne) {
  adresar.zapis(QStringLiteral("template.html"), QByteArray("sk <#login>"));
  VstupyReportu v{QImage(930, 620, QImage::Format_RGB32), QStringLiteral("5"), QStringLiteral("Jano"),
                  cas(2024, 5, 17, 12, 0, 0), cv().pracovnyAdresar};
  const struct {
    const char* jazyk;
    bool anglicka;        // the folder has template_en.html
    const char* stranka;  // the page starts with
  } pripady[] = {
      {"sk", true, "sk Jano"},   // Slovak keeps the user's own template.html
      {"en", true, "en Jano"},
      {"en", false, "sk Jano"},  // a folder prepared before: the template there serves
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(p.jazyk) + (p.anglicka ? " with" : " without"));
    // The rounds share one folder, so the English template of the round before must go first, or
    // the case without it would find it.
    QFile::remove(adresar.cesta() + QStringLiteral("/template_en.html"));
    if (p.anglicka) adresar.zapis(QStringLiteral("template_en.html"), QByteArray("en <#login>"));
    zapamatajJazykRozhrania(QString::fromLatin1(p.jazyk));
    EXPECT_TRUE(QFile(vytvorReport(v, orbtest::schema(), orbtest::merania(), nullptr)).open(QIODevice::ReadOnly));
    // The time is the same in each round, so the page lands in the same folder and is overwritten;
    // the text checked is that of this round.
    EXPECT_TRUE(adresar.citaj(QStringLiteral("report-1488019456/report.html")).startsWith(p.stranka));
  }
  // The language outlives the test, so it is set back for those that follow.
  zapamatajJazykRozhrania(kSlovencina);
}

TEST_F(Report, MissingTemplateKeepsFolderAndPicture) {
  VstupyReportu v{QImage(930, 620, QImage::Format_RGB32), {}, {}, cas(2024, 5, 17, 12, 0, 0), cv().pracovnyAdresar};
  v.schema.fill(Qt::white);
  // Folder, picture and page file are made before the template is read. The failure therefore
  // leaves all three behind, the page with a length of 0, and the checks after the catch rely on
  // that order.
  try {
    vytvorReport(v, orbtest::schema(), orbtest::merania(), nullptr);
    FAIL() << "no error for a missing template";
  } catch (const ChybaReportu& e) {
    EXPECT_TRUE(e.sprava().startsWith(QStringLiteral("FileOpen error raised, with message : "))) << e.what();
    EXPECT_TRUE(e.sprava().contains(QStringLiteral("template.html")));
  }
  const QString priecinok = adresar.cesta() + QStringLiteral("/report-1488019456");
  EXPECT_TRUE(QFileInfo(priecinok).isDir());
  EXPECT_GT(QFileInfo(priecinok + "/schema.jpg").size(), 0);
  EXPECT_TRUE(QFileInfo(priecinok + "/report.html").exists());
  EXPECT_EQ(QFileInfo(priecinok + "/report.html").size(), 0);
}

// From the REPORT command through the main window: the inputs come from the windows, the
// page is handed to the opener, a failure to the message box, and nothing else opens.
TEST_F(Report, CommandInTheWindowOpensThePageOrShowsTheError) {
  orbtest::TestServer server;
  Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
  vytvorOkna();
  orbtest::vybavSiet();
  auto& o = okna();
  std::vector<QString> otvorene, chyby;
  // Replaces the opener, so that no browser starts; true reports that the page was opened. The
  // message box is replaced in the same way, as a real one would wait for a click.
  reportHooks().otvor = [&](const QString& c) {
    otvorene.push_back(c);
    return true;
  };
  reportHooks().chyba = [&](const QString& s) { chyby.push_back(s); };
  // The two fields feed different tags: this one is <#Name> and the one in Form3 is <#login>. The
  // angle brackets show that text typed by the user is escaped on its way to the page.
  orbtest::ovladac<QLineEdit>(*o.Form1, "Edit1")->setText(QStringLiteral("<5>"));
  o.Form3->Edit1->setText(QStringLiteral("jano"));

  o.Form2->show();
  // The working folder has no template yet, so this click must end in exactly one error and no
  // opened page.
  QTest::mouseClick(o.Form2->genReportL, Qt::LeftButton);
  ASSERT_EQ(chyby.size(), 1u);
  EXPECT_TRUE(chyby[0].startsWith(QStringLiteral("FileOpen error raised, with message : ")));
  EXPECT_TRUE(otvorene.empty());

  // With the template in place the same button works without a restart. The number of errors
  // staying at 1 shows that the earlier failure left nothing behind that would repeat it.
  adresar.zapis(QStringLiteral("template.html"), QByteArray("<#Name>|<#login>|<#name>"));
  QTest::mouseClick(o.Form2->genReportL, Qt::LeftButton);
  ASSERT_EQ(otvorene.size(), 1u);
  EXPECT_EQ(chyby.size(), 1u);
  QFile f(otvorene[0]);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("&lt;5&gt;|jano|\r\n"));
  // The window answers for a tag by the same exact-case rule as the template: login is known,
  // Login is not.
  EXPECT_EQ(o.Form1->pp1HTMLTag(QStringLiteral("login")), QStringLiteral("jano"));
  EXPECT_TRUE(o.Form1->pp1HTMLTag(QStringLiteral("Login")).isEmpty());
  zrusOkna();
}
