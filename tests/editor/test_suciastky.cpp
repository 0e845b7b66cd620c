// The element pictures: sizes, file format, and terminals where the laboratory connects them.
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/pomocky.h"
#include "suciastky.h"

using namespace orbkresba;

namespace {

// Middles of the outer cell edges of a two-cell picture, by orientation: t1, t2, t3, t4 first,
// then the two edges no terminal uses.
using Body = std::array<QPoint, 6>;
const std::map<int, Body> kKrajeDvojbunky = {
    {1, {QPoint(0, 15), QPoint(61, 15), QPoint(15, 30), QPoint(46, 30), QPoint(15, 0), QPoint(46, 0)}},
    {2, {QPoint(15, 0), QPoint(15, 61), QPoint(0, 15), QPoint(0, 46), QPoint(30, 15), QPoint(30, 46)}},
    {3, {QPoint(61, 15), QPoint(0, 15), QPoint(46, 0), QPoint(15, 0), QPoint(46, 30), QPoint(15, 30)}},
    {4, {QPoint(15, 61), QPoint(15, 0), QPoint(30, 46), QPoint(30, 15), QPoint(0, 46), QPoint(0, 15)}},
};

// Terminals each type uses (1-based t1..t4).
const std::map<QString, std::set<int>> kSvorky = {
    {"Ujs", {1, 2}},     {"Ust", {1, 2}},     {"Vjs", {1, 2}},   {"Vst", {1, 2}},     {"Ajs", {1, 2}},
    {"Ast", {1, 2}},     {"R", {1, 2}},       {"L", {1, 2}},     {"C", {1, 2}},       {"D", {1, 2}},
    {"TranNPN", {1, 2, 3}}, {"TranPNP", {1, 2, 3}}, {"Tyr", {1, 2, 3}}, {"Triak", {1, 2, 3}},
    {"Pot", {1, 2, 3}},  {"Watt", {1, 2, 4}}, {"Watt4", {1, 2, 4}}, {"Z", {1, 2, 3, 4}},
};

// Edges (N E S W) each connector joins, by orientation.
const std::map<QString, std::array<const char*, 4>> kSpoje = {
    {"spoji", {"WE", "NS", "WE", "NS"}},
    {"spojl", {"ES", "SW", "WN", "NE"}},
    {"spojt", {"WES", "NSW", "WEN", "NSE"}},
    {"spojp", {"NESW", "NESW", "NESW", "NESW"}},
    {"spojo", {"NESW", "NESW", "NESW", "NESW"}},
};

bool tmavy(const QImage& o, QPoint b) { return qGray(o.pixel(b)) < 128; }

}  // namespace

TEST(Suciastky, TerminalsOfElementsAtTheirEdgeMiddles) {
  ASSERT_EQ(kSvorky.size(), 18u);
  for (const auto& [typ, svorky] : kSvorky) {
    for (int o = 1; o <= 4; ++o) {
      const QImage obr = nakresli(typ, o);
      ASSERT_EQ(obr.size(), (o % 2 ? QSize(62, 31) : QSize(31, 62))) << typ.toStdString() << o;
      const Body& b = kKrajeDvojbunky.at(o);
      for (int t = 1; t <= 6; ++t)
        EXPECT_EQ(tmavy(obr, b[size_t(t - 1)]), svorky.count(t) == 1)
            << typ.toStdString() << "-" << o << " edge point " << t;
    }
  }
}

TEST(Suciastky, SourcesMarkTheirLiveEnd) {
  for (const char* typ : {"Ujs", "Ust"}) {
    for (int o = 1; o <= 4; ++o) {
      const QImage obr = nakresli(QString::fromLatin1(typ), o);
      // The cell of t1: left, top, right or bottom half.
      const QRect prva = o == 1 ? QRect(0, 0, 31, 31) : o == 2 ? QRect(0, 0, 31, 31)
                       : o == 3 ? QRect(31, 0, 31, 31) : QRect(0, 31, 31, 31);
      int cervene[2] = {0, 0};
      for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) {
          const QColor c = obr.pixelColor(x, y);
          if (c.red() > 150 && c.green() < 80) ++cervene[prva.contains(x, y) ? 0 : 1];
        }
      EXPECT_GT(cervene[0], 0) << typ << o;
      EXPECT_EQ(cervene[1], 0) << typ << o;
    }
  }
}

TEST(Suciastky, ConnectorsJoinTheirEdges) {
  const std::map<char, QPoint> hrana = {{'N', {15, 0}}, {'E', {30, 15}}, {'S', {15, 30}}, {'W', {0, 15}}};
  for (const auto& [nazov, orientacie] : kSpoje) {
    for (int o = 1; o <= 4; ++o) {
      const QImage obr = nakresli(nazov, o);
      ASSERT_EQ(obr.size(), QSize(31, 31));
      const QString spojene = QString::fromLatin1(orientacie[size_t(o - 1)]);
      for (const auto& [h, bod] : hrana)
        EXPECT_EQ(tmavy(obr, bod), spojene.contains(QLatin1Char(h))) << nazov.toStdString() << "-" << o << " " << h;
    }
  }
}

TEST(Suciastky, FolderHoldsEveryPictureAs24BitBmp) {
  orbtest::DocasnyAdresar adr;
  const QString priecinok = adr.cesta() + QStringLiteral("/suciastky");
  ASSERT_EQ(zapisVsetky(priecinok), 0);
  const QStringList subory = QDir(priecinok).entryList(QDir::Files);
  EXPECT_EQ(subory.size(), 23 * 4);
  for (const QString& z : zakladneNazvy())
    for (int o = 1; o <= 4; ++o) {
      const QString cesta = QDir(priecinok).filePath(nazovSuboru(z, o));
      QFile f(cesta);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
      const QByteArray hlavicka = f.read(54);
      ASSERT_EQ(hlavicka.left(2), QByteArray("BM"));
      EXPECT_EQ(quint8(hlavicka[28]), 24) << cesta.toStdString();
      const QImage nacitany(cesta);
      EXPECT_EQ(nacitany.convertToFormat(QImage::Format_RGB32), nakresli(z, o).convertToFormat(QImage::Format_RGB32))
          << cesta.toStdString();
    }
  EXPECT_TRUE(nazovSuboru(QStringLiteral("R"), 2) == QStringLiteral("R-2.bmp"));
}
