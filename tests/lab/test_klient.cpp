// The client's own windows against the simulated laboratory on 127.0.0.1. Each stage first
// looks in the laboratory's log whether the client sent the command at all: a stage that sends
// nothing fails the test, as does anything the laboratory answered that did not arrive.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include "common/ovladac.h"
#include "session/relaciamodel.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "labpomocky.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"

using orb::cv;
using orb::okna;

namespace {

std::size_t pocet(const labtest::TestLab& lab, const std::string& cmd, std::size_t riadkov) {
  std::size_t n = 0;
  for (const std::string& r : lab.log(riadkov))
    if (r.find(" 200 " + cmd) != std::string::npos) ++n;
  return n;
}

struct Okna {
  Okna() {
    orb::vytvorOkna();
    orbtest::vybavSiet();
  }
  ~Okna() { orb::zrusOkna(); }
};

}  // namespace

TEST(KlientProtiLaboratoriu, StartStavAPrihlasenie) {
  orbtest::resetStavu();
  orbtest::DocasnyAdresar adresar;
  labtest::TestLab lab("11 12 21 31 41 120 123 1 3");
  orb::Spojenie::hlavne().nastavAdresu(QString::fromStdString(lab.adresa()));
  Okna okno;
  orb::TForm1* f = okna().Form1;
  ASSERT_NE(f, nullptr);

  // Start-up: catalogue and connected devices fill the element panel.
  ASSERT_GT(pocet(lab, "DevicesAll", 1), 0u) << "the catalogue load sends nothing";
  std::size_t riadkov = 2;  // log lines expected so far
  EXPECT_EQ(cv().katalogPrvkov[11].oznacenie, QStringLiteral("U1"));
  EXPECT_EQ(cv().katalogPrvkov[123].typ, QStringLiteral("Watt4"));
  EXPECT_EQ(cv().pripojenePrvky[11], 1);
  EXPECT_EQ(cv().pripojenePrvky[13], 0);
  QComboBox* typy = orbtest::ovladac<QComboBox>(*f, QStringLiteral("TypPrvkuComboB"));
  QListWidget* prvky = orbtest::ovladac<QListWidget>(*f, QStringLiteral("PrvkyListBox"));
  ASSERT_GT(typy->count(), 0) << "the element panel is not filled";
  QStringList ponuka;
  for (int i = 0; i < typy->count(); ++i) {
    typy->setCurrentIndex(i);
    f->TypPrvkuComboBChange();
    for (int k = 0; k < prvky->count(); ++k) ponuka << prvky->item(k)->text();
  }
  EXPECT_TRUE(ponuka.join(' ').contains(QStringLiteral("U1"))) << ponuka.join(' ').toStdString();
  EXPECT_FALSE(ponuka.join(' ').contains(QStringLiteral("U3"))) << "U3 is not connected";

  // The status poll, run as its timer would.
  f->Timer3stavServeraTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_GT(pocet(lab, "ServerStatus", riadkov + 1), 0u) << "the status poll sends nothing";
  ++riadkov;
  EXPECT_EQ(orbtest::relacia().stav(), 1);
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f, "Label8")->text(), QStringLiteral("Server voľný"));

  // A login with a placed schema: a source and a voltmeter.
  orbtest::sloty()[1] = {32, 11, 1};
  orbtest::sloty()[2] = {34, 31, 1};
  orbtest::pocet() = 2;
  cv().pouzitePrvky[11] = cv().pouzitePrvky[31] = 1;
  orb::TForm3* login = okna().Form3;
  login->FormCreate();
  login->Edit1->setText(QString::fromStdString(labtest::kJano.first));
  login->Edit2->setText(QString::fromStdString(labtest::kJano.second));
  login->Label2Click();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_GT(pocet(lab, "Authentication", riadkov + 1), 0u) << "the login sends nothing";
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  EXPECT_EQ(orbtest::relacia().kod().size(), 32);
  EXPECT_EQ(lab.sluzba("ServerStatus"), "2");
  // Ending the session frees the laboratory.
  f->OdpojKlienta();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(lab.sluzba("ServerStatus"), "1");
}
