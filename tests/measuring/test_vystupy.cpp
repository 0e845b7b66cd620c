// Readings taken out of the program: the CSV for spreadsheets, the chart of the report page,
// the "Exportovať CSV" command.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ovladace/ovladace.h"
#include "common/pomocky.h"
#include "measuring/report.h"
#include "measuring/uMeasuring.h"
#include "measuring/vadresari.h"
#include "measuring/merania.h"
#include "measuring/vystupy.h"
#include "shared/cvars.h"

using namespace orb;

namespace {

void polozPrvok(int id, const char* ozn) {
  cv().katalogPrvkov[id].oznacenie = QString::fromUtf8(ozn);
  cv().pouzitePrvky[id] = 1;
}

// Saves one reading from the given voltmeter and ammeter values (row 1..) and W1's
// power factor, power, voltage and current.
void uloz(std::vector<const char*> v, std::vector<const char*> a, std::array<const char*, 4> w1 = {"", "", "", ""},
          const char* u1 = "") {
  MeraneHodnoty z;
  for (size_t i = 0; i < v.size(); ++i) z.voltmetre[i + 1] = QString::fromUtf8(v[i]);
  for (size_t i = 0; i < a.size(); ++i) z.ampermetre[i + 1] = QString::fromUtf8(a[i]);
  for (int k = 0; k < 4; ++k) z.watmetre[1][k + 1] = QString::fromUtf8(w1[k]);
  z.zdroje[1] = QString::fromUtf8(u1);
  orbtest::zobraz(z);
  orbtest::merania().uloz();
}

class Vystupy : public orbtest::VAdresari {};

// U1, V1, A1 and W1 placed; V2 placed without a designation (left out like in the report's
// table); A2 holds readings but is not placed.
void schemaNaExport() {
  polozPrvok(11, "U1");
  polozPrvok(31, "V1");
  polozPrvok(32, "");
  polozPrvok(41, "A1");
  polozPrvok(120, "W1");
  cv().katalogPrvkov[42].oznacenie = QStringLiteral("A2");
}

const QByteArray kTriMerania =
    "\xEF\xBB\xBF"
    "Meranie;U1 [V];V1 [V];A1 [A];W1 P [W];W1 cos \xCF\x86;W1 U [V];W1 I [A]\r\n"
    "1;5,000;2,500;0,025;12,5;0,98;230,0;0,054\r\n"
    "2;10,00;OVL;;-1,5;1,000;;OVL\r\n"
    "3;0,001;'=1+1;-0,012;;;;\r\n";

}  // namespace

TEST_F(Vystupy, CsvOfThreeReadingsByteForByte) {
  schemaNaExport();
  uloz({"2.500", "7"}, {"0.025", "1"}, {"0.98", "12.5", "230.0", "0.054"}, "5.000");
  uloz({"OVL", "7"}, {"", "1"}, {"1.000", "-1.5", "", "OVL"}, "10.00");
  uloz({"=1+1"}, {"-0.012"}, {"", "", "", ""}, "0.001");
  EXPECT_EQ(csvHodnot(orbtest::schema(), orbtest::merania()), kTriMerania);

  // The same bytes go into the report folder beside the page.
  adresar.zapis(QStringLiteral("template.html"), "<#measuredTable>");
  VstupyReportu v{QImage(930, 620, QImage::Format_RGB32), {}, {}, QDateTime(QDate(2024, 5, 17), QTime(12, 0)), cv().pracovnyAdresar};
  v.schema.fill(Qt::white);
  vytvorReport(v, orbtest::schema(), orbtest::merania(), nullptr);
  EXPECT_EQ(adresar.citaj(QStringLiteral("report-1488019456/hodnoty.csv")), kTriMerania);
}

TEST(CisloHodnoty, NumbersAsTheLaboratoryWritesThemAndNothingElse) {
  const std::pair<const char*, std::optional<double>> pripady[] = {
      {"5.003", 5.003}, {"-0.25", -0.25}, {"+3", 3}, {"12.", 12}, {".5", 0.5}, {"1.5e-3", 0.0015},
      {"OVL", {}},      {"", {}},         {" 5", {}}, {"5 V", {}}, {"1,5", {}}, {"inf", {}},
      {"nan", {}},      {"0x10", {}},     {"-", {}},  {"1e999", {}}};
  for (const auto& [text, cislo] : pripady) EXPECT_EQ(cisloHodnoty(QString::fromUtf8(text)), cislo) << text;
}

TEST_F(Vystupy, ExportCommandWritesTheChosenFileOrTellsTheFailure) {
  schemaNaExport();
  uloz({"2.500", "7"}, {"0.025", "1"}, {"0.98", "12.5", "230.0", "0.054"}, "5.000");
  uloz({"OVL", "7"}, {"", "1"}, {"1.000", "-1.5", "", "OVL"}, "10.00");
  uloz({"=1+1"}, {"-0.012"}, {"", "", "", ""}, "0.001");
  TForm2 okno(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv());
  std::vector<QString> navrhy, chyby;
  QString vybrany = adresar.cesta() + QStringLiteral("/moje.csv");
  reportHooks().suborCsv = [&](const QString& navrh) {
    navrhy.push_back(navrh);
    return vybrany;
  };
  reportHooks().chyba = [&](const QString& s) { chyby.push_back(s); };
  okno.show();
  QTest::mouseClick(okno.exportCsvL, Qt::LeftButton);
  ASSERT_EQ(navrhy.size(), 1u);
  EXPECT_EQ(navrhy[0], adresar.cesta() + QStringLiteral("/hodnoty.csv"));
  EXPECT_EQ(adresar.citaj(QStringLiteral("moje.csv")), kTriMerania);
  EXPECT_TRUE(chyby.empty());

  vybrany = adresar.cesta() + QStringLiteral("/niet/takeho/priecinka.csv");
  QTest::mouseClick(okno.exportCsvL, Qt::LeftButton);
  ASSERT_EQ(chyby.size(), 1u);
  EXPECT_TRUE(chyby[0].startsWith(QStringLiteral("FileCreate error raised, with message : "))) << chyby[0].toStdString();

  vybrany.clear();  // the dialog cancelled: nothing written, nothing told
  QTest::mouseClick(okno.exportCsvL, Qt::LeftButton);
  EXPECT_EQ(chyby.size(), 1u);
}

namespace {

struct Bod {
  double x, y;
};

// The chart's polylines and markers by meter (the g element "merac-<id>").
struct Graf {
  std::map<int, std::vector<std::vector<Bod>>> ciary;
  std::map<int, std::vector<Bod>> body;
  QStringList texty;
  QString chyba;
};

Graf rozober(const QString& html) {
  Graf g;
  const qsizetype od = html.indexOf(QStringLiteral("<svg")), po = html.indexOf(QStringLiteral("</svg>"));
  if (od < 0 || po < od) {
    g.chyba = QStringLiteral("no svg element");
    return g;
  }
  QXmlStreamReader r(html.mid(od, po + 6 - od));
  int merac = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      const auto a = r.attributes();
      if (r.name() == u"g" && a.value(QLatin1String("id")).startsWith(u"merac-")) merac = a.value(QLatin1String("id")).mid(6).toInt();
      if (r.name() == u"polyline") {
        std::vector<Bod> ciara;
        for (const auto& bod : a.value(QLatin1String("points")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
          const auto xy = bod.split(QLatin1Char(','));
          ciara.push_back(Bod{xy.value(0).toDouble(), xy.value(1).toDouble()});
        }
        g.ciary[merac].push_back(ciara);
      }
      if (r.name() == u"circle" && merac)
        g.body[merac].push_back(Bod{a.value(QLatin1String("cx")).toDouble(), a.value(QLatin1String("cy")).toDouble()});
      if (r.name() == u"text") g.texty.push_back(r.readElementText());
    }
    if (r.isEndElement() && r.name() == u"g") merac = 0;
  }
  if (r.hasError()) g.chyba = r.errorString();
  return g;
}

}  // namespace

TEST_F(Vystupy, ChartHasOneLinePerMeterOnTheScaleOfItsKind) {
  polozPrvok(31, "V1");
  polozPrvok(32, "V2");
  polozPrvok(41, "A1");
  polozPrvok(11, "U1");  // a source: in the CSV, not in the chart
  uloz({"1", "3"}, {"0.5"}, {}, "5");
  EXPECT_TRUE(grafMerani(orbtest::schema(), orbtest::merania()).isEmpty()) << "one reading is no chart";
  uloz({"2", "2.5"}, {"0.5"}, {}, "5");
  uloz({"4", "OVL"}, {"0.5"}, {}, "5");
  uloz({"3", "1"}, {"0.5"}, {}, "5");

  const Graf g = rozober(grafMerani(orbtest::schema(), orbtest::merania()));
  ASSERT_TRUE(g.chyba.isEmpty()) << g.chyba.toStdString();
  EXPECT_EQ(g.ciary.count(11), 0u);

  // V1: one line through the four readings, equally spaced, higher value higher up, and the
  // same scale for every step.
  ASSERT_EQ(g.ciary.at(31).size(), 1u);
  const auto& v1 = g.ciary.at(31)[0];
  ASSERT_EQ(v1.size(), 4u);
  const double krok = v1[1].x - v1[0].x;
  EXPECT_GT(krok, 50);
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(v1[k].x - v1[k - 1].x, krok, 0.11);
  const double hodnoty[] = {1, 2, 4, 3};
  const double naVolt = (v1[0].y - v1[1].y) / (hodnoty[1] - hodnoty[0]);
  EXPECT_GT(naVolt, 10);
  for (int k = 1; k < 4; ++k)
    EXPECT_NEAR((v1[0].y - v1[k].y) / (hodnoty[k] - hodnoty[0]), naVolt, 0.2) << "reading " << k + 1;

  // V2: "OVL" in reading 3 breaks the line; reading 4 stands alone as a marker, on the same
  // scale as V1 (3 V at the height of V1's 3 V).
  ASSERT_EQ(g.ciary.at(32).size(), 1u);
  ASSERT_EQ(g.ciary.at(32)[0].size(), 2u);
  EXPECT_NEAR(g.ciary.at(32)[0][0].y, v1[3].y, 0.11);
  EXPECT_NEAR(g.ciary.at(32)[0][1].x, v1[1].x, 0.11);
  ASSERT_EQ(g.body.at(32).size(), 3u);
  EXPECT_NEAR(g.body.at(32)[2].x, v1[3].x, 0.11);

  // A1 on a panel of its own below the volts, at the same reading positions.
  ASSERT_EQ(g.ciary.at(41).size(), 1u);
  const auto& a1 = g.ciary.at(41)[0];
  ASSERT_EQ(a1.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(a1[k].x, v1[k].x, 0.11);
    EXPECT_NEAR(a1[k].y, a1[0].y, 0.11);
    EXPECT_GT(a1[k].y, v1[2].y + 4 * naVolt);
  }
  for (const char* t : {"V1 [V]", "V2 [V]", "A1 [A]", "Napätie [V]", "Prúd [A]"})
    EXPECT_TRUE(g.texty.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(g.texty.contains(QStringLiteral("Výkon [W]")));
}

namespace {

using Riadky = std::vector<QStringList>;

// The cells of each table in a page, row by row, as the page writes them.
std::vector<Riadky> tabulky(const QString& html) {
  static const QRegularExpression tabulka(QStringLiteral("<table[^>]*>(.*?)</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression riadok(QStringLiteral("<tr>(.*?)</tr>"),
                                         QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression bunka(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  std::vector<Riadky> r;
  for (const auto& t : tabulka.globalMatch(html)) {
    Riadky riadky;
    for (const auto& rr : riadok.globalMatch(t.captured(1))) {
      QStringList bunky;
      for (const auto& b : bunka.globalMatch(rr.captured(1))) bunky << b.captured(1);
      riadky.push_back(bunky);
    }
    r.push_back(riadky);
  }
  return r;
}

}  // namespace

TEST_F(Vystupy, TemplateWithoutTheChartTagGivesTodaysPage) {
  polozPrvok(11, "U1");
  polozPrvok(31, "V1");
  polozPrvok(41, "A1");
  polozPrvok(120, "W1");
  uloz({"1"}, {"0.1"}, {"0.98", "12.5", "230", "0.054"}, "5.000");
  uloz({"2"}, {"<0.2"}, {"", "", "", ""}, "10.00");
  const QByteArray dnesna = "<h1><#Name></h1>\r\n<#deviceList>\r\n<#measuredTable>\r\n<img src=\"schema.jpg\">";
  VstupyReportu v{QImage(930, 620, QImage::Format_RGB32), QStringLiteral("5"), {},
                  QDateTime(QDate(2024, 5, 17), QTime(12, 0)), cv().pracovnyAdresar};
  v.schema.fill(Qt::white);
  adresar.zapis(QStringLiteral("template.html"), dnesna);
  vytvorReport(v, orbtest::schema(), orbtest::merania(), nullptr);
  const QString stranka = QStringLiteral("report-1488019456/report.html");
  const QString s1 = QString::fromUtf8(adresar.citaj(stranka));
  // The element list, then the readings: sources, voltmeters, ammeters, wattmeters (power and
  // power factor), a column per saved reading; texts escaped.
  const Riadky zoznam = {{"#", "Názov", "Hodnota", "Popis"},
                         {"1", "U1", " ", ""},
                         {"2", "V1", " ", ""},
                         {"3", "A1", " ", ""},
                         {"4", "W1", " ", ""}};
  const Riadky hodnoty = {{"Názov", "1.", "2."},
                          {"U1", "5.000", "10.00"},
                          {"V1", "1", "2"},
                          {"A1", "0.1", "&lt;0.2"},
                          {"W1", "12.5W (0.98)", "W ()"}};
  EXPECT_EQ(tabulky(s1), (std::vector<Riadky>{zoznam, hodnoty}));
  static const QRegularExpression tabulka(QStringLiteral("<table border=\"1\">.*?</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
  EXPECT_EQ(QString(s1).replace(tabulka, QStringLiteral("[tabuľka]")),
            QStringLiteral("<h1>5</h1>\r\n[tabuľka]\r\n[tabuľka]\r\n<img src=\"schema.jpg\">\r\n"));

  // The program's own template asks for the chart below the table.
  adresar.zapis(QStringLiteral("template.html"), "<#measuredTable>\r\n<#chart>");
  vytvorReport(v, orbtest::schema(), orbtest::merania(), nullptr);
  const QString s = QString::fromUtf8(adresar.citaj(stranka));
  EXPECT_EQ(tabulky(s), std::vector<Riadky>{hodnoty});
  EXPECT_TRUE(s.startsWith(QStringLiteral("<table border=\"1\">")));
  EXPECT_TRUE(s.contains(QStringLiteral("</table>\r\n<div class=\"graf\"><svg")));
  EXPECT_TRUE(rozober(s).chyba.isEmpty());
}
