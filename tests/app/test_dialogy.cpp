/*
 * Builds the settings, about and error dialogs directly, with no main window, and drives them by
 * simulated clicks and keys. Every dialog test starts and ends with the program's shared state
 * reset, because the settings form reads and writes cv() and the error form is reached through a
 * program-wide hook. The same form is often shown, hidden and shown again, so the tests also cover
 * what a second opening displays. The last test feeds the connection error texts into the error
 * form and measures whether they fit.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "ovladace/ovladace.h"
#include "app/uAbout.h"
#include "app/uError.h"
#include "app/uSettings.h"
#include "common/pomocky.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"

using namespace orb;

namespace {

// A click on the caption lying on a picture, and one on the picture beside the caption.
void klikNaPopis(QWidget* popis) { QTest::mouseClick(popis, Qt::LeftButton, {}, popis->rect().center()); }
// Delivered to the picture itself near its left edge, so the picture's own click handling is
// exercised and not the caption's.
void klikVedlaPopisu(QWidget* obrazok) { QTest::mouseClick(obrazok, Qt::LeftButton, {}, QPoint(5, obrazok->height() / 2)); }

// A failed assertion returns from this helper only; the calling test records the failure and
// carries on.
void ukaz(QWidget* okno) {
  okno->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
}

// Where a centred form's top left corner belongs, with halves rounded down: a 258 x 242 form on a
// 1920 x 1080 screen goes to (831, 419).
QPoint stredObrazovky(const QWidget* okno) {
  const QRect r = QGuiApplication::primaryScreen()->geometry();
  return {(r.width() - okno->width()) / 2, (r.height() - okno->height()) / 2};
}

class Dialogy : public ::testing::Test {
 protected:
  void SetUp() override { orbtest::resetStavu(); }
  void TearDown() override { orbtest::resetStavu(); }
};

}  // namespace

// Each case flips both boxes and then clicks one control. Saving must carry the flipped values
// into cv(), cancelling must leave cv() as it was, and either way the form hides.
TEST_F(Dialogy, SettingsSaveAndCancelThroughTheirControls) {
  enum class Vysledok { Ulozene, Zrusene };
  struct Pripad {
    const char* nazov;
    std::function<void(TForm4&)> klik;
    Vysledok vysledok;
    // How often the form must call its redraw callback: once for the save caption, not at all for
    // the save picture, although both store the settings.
    int prekreslenia;
  };
  const Pripad pripady[] = {
      {"save caption: saves and redraws", [](TForm4& f) { klikNaPopis(f.Label4); }, Vysledok::Ulozene, 1},
      {"save picture: saves, no redraw", [](TForm4& f) { klikVedlaPopisu(f.Image4); }, Vysledok::Ulozene, 0},
      {"cancel caption", [](TForm4& f) { klikNaPopis(f.Label2); }, Vysledok::Zrusene, 0},
      {"cancel picture", [](TForm4& f) { klikVedlaPopisu(f.Image5); }, Vysledok::Zrusene, 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    orbtest::resetStavu();
    // The two settings start at opposite values, so a form that mixed up its boxes would fail at
    // the first checks.
    cv().zobrazMriezku = true;
    cv().zobrazOznacenie = false;
    // The boxes and the position are checked before the form is shown, so the constructor must
    // already have set them.
    auto f = std::make_unique<TForm4>(cv());
    int prekreslenia = 0;
    f->prekresli = [&] { ++prekreslenia; };
    EXPECT_TRUE(f->mriezka->isChecked());
    EXPECT_FALSE(f->oznacenieCB->isChecked());
    EXPECT_EQ(f->pos(), stredObrazovky(f.get()));
    ukaz(f.get());

    QTest::mouseClick(f->mriezka, Qt::LeftButton);
    QTest::mouseClick(f->oznacenieCB, Qt::LeftButton);
    // Without this check a click that missed its box would let the cancel cases pass, since
    // nothing would have changed.
    ASSERT_FALSE(f->mriezka->isChecked());
    ASSERT_TRUE(f->oznacenieCB->isChecked());
    p.klik(*f);

    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(prekreslenia, p.prekreslenia);
    const bool ulozene = p.vysledok == Vysledok::Ulozene;
    // The grid went from on to off and the marking from off to on: a save gives false and true, a
    // cancel keeps true and false.
    EXPECT_EQ(cv().zobrazMriezku, !ulozene);
    EXPECT_EQ(cv().zobrazOznacenie, ulozene);
    // Opened again, the boxes show the settings.
    ukaz(f.get());
    // In the cancel cases the boxes stood flipped just before the click, so they have to be
    // brought back to the settings by now.
    EXPECT_EQ(f->mriezka->isChecked(), cv().zobrazMriezku);
    EXPECT_EQ(f->oznacenieCB->isChecked(), cv().zobrazOznacenie);
  }
}

TEST_F(Dialogy, EnterHidesAboutAndErrorButNotSettings) {
  TForm4 nastavenia(cv());
  TForm5 oPrograme;
  TForm6 chyba;
  struct Pripad {
    QWidget* okno;
    // Either the form itself or a control in it. A key sent to the control has to have the same
    // effect as one sent to the form.
    QWidget* ciel;  // where the key goes
    bool skryje;
  };
  const Pripad pripady[] = {
      {&nastavenia, &nastavenia, false}, {&nastavenia, nastavenia.mriezka, false},
      {&oPrograme, &oPrograme, true},    {&oPrograme, oPrograme.Label2, true},
      {&chyba, &chyba, true},            {&chyba, chyba.Label4, true},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.okno->objectName().toStdString() + " / " + p.ciel->metaObject()->className());
    ukaz(p.okno);
    // Read before the keys are sent: Enter on the check box must not toggle it either.
    const bool mriezka = nastavenia.mriezka->isChecked();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
      // The first key may have hidden the form, so it is shown again before the second one.
      p.okno->show();
      QTest::keyClick(p.ciel, k);
      EXPECT_EQ(p.okno->isVisible(), !p.skryje);
    }
    EXPECT_EQ(nastavenia.mriezka->isChecked(), mriezka);
    p.okno->hide();
  }
}

TEST_F(Dialogy, AboutBoxTextsAndClosing) {
  TForm5 f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("O programe"));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Orbetix"));
  EXPECT_EQ(f.Label1->text(), QStringLiteral("verzia: 3.0 (2015)"));
  EXPECT_EQ(f.Label3->text(), QStringLiteral("Ok"));
  EXPECT_EQ(f.size(), QSize(258, 242));
  EXPECT_EQ(f.pos(), stredObrazovky(&f));
  // The form lives on the stack and is shown again after each of these, so closing may only hide
  // it, never delete it.
  const std::function<void()> zatvorenia[] = {
      [&] { klikNaPopis(f.Label3); },
      [&] { klikVedlaPopisu(f.Image4); },
      [&] { f.close(); },  // the title bar's close button
  };
  for (const auto& zatvor : zatvorenia) {
    ukaz(&f);
    zatvor();
    EXPECT_FALSE(f.isVisible());
  }
}

// Follows one form through several messages: the title goes to Label2 and the text to Label4, each
// message replacing the one before it.
TEST_F(Dialogy, ErrorDialogShowsTheLatestMessage) {
  TForm6 f;
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Chyba č. 1"));
  EXPECT_EQ(f.Label4->text(),
            QStringLiteral("Obráťte sa na autorov programu. Program pravdepodobne skončí svoju činnosť."));
  EXPECT_EQ(f.Label3->text(), QStringLiteral(":: Zatvoriť"));
  EXPECT_EQ(f.size(), QSize(300, 156));
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  // Leads the program's error calls to this form; zobrazPrekryvanie below arrives the same way,
  // with its own fixed title and text.
  hooks().zobrazChybu = [&](const QString& t, const QString& x) { f.zobraz(t, x); };

  zobrazChybu(QStringLiteral("Prvá"), QStringLiteral("prvý text"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Shifted by unequal amounts, so a form that centred itself again on the next message would be
  // noticed.
  const QPoint kde(f.pos().x() + 7, f.pos().y() + 5);
  f.move(kde);  // the user moved it
  zobrazPrekryvanie();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.pos(), kde);  // an open dialog stays where it is
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Prekrývanie prvkov"));
  EXPECT_EQ(f.Label4->text(), QStringLiteral("Prvky v schéme sa nemôžu vzájomne prekrvať !"));

  // A long text runs under the close button, which stays clickable; an empty one is shown empty.
  zobrazChybu(QStringLiteral("Dlhá"), QString(40, u'x').append(u' ').repeated(20));
  // Twenty words of 40 letters, each with a space, make 820 characters: the label grows while the
  // form keeps its size.
  EXPECT_EQ(f.size(), QSize(300, 156));
  EXPECT_GT(f.Label4->height(), 39);
  klikNaPopis(f.Label3);
  EXPECT_FALSE(f.isVisible());
  // The form was just closed, so an empty message must both open it again and clear the long text.
  zobrazChybu(QString(), QString());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.Label2->text().isEmpty());
  EXPECT_TRUE(f.Label4->text().isEmpty());
  klikVedlaPopisu(f.Image5);
  EXPECT_FALSE(f.isVisible());
}

// Runs each kind of transport failure through textChybySpojenia and shows the result, as the
// label's real height is known only once the form has laid the text out.
TEST_F(Dialogy, ConnectionErrorTextsFitTheErrorDialog) {
  struct Pripad {
    const char* nazov;
    ChybaSpojenia chyba;
    bool neodpoveda;  // only when no answer came
  };
  const Pripad pripady[] = {
      {"refused", ChybaSpojenia("Couldn't connect to server", ChybaSpojenia::Druh::Nedostupny), false},
      {"time-out", ChybaSpojenia("Operation timed out after 15001 milliseconds", ChybaSpojenia::Druh::CasVyprsal), true},
      {"HTTP 503", ChybaSpojenia("HTTP stav 503", ChybaSpojenia::Druh::HttpStav, 503), false},
      {"other", ChybaSpojenia("Recv failure: Connection reset by peer"), false},
  };
  TForm6 f;
  ukaz(&f);
  // The text contains the address, so its length affects the fit; the second one carries a
  // five-digit port.
  for (const QString& adresa : {vstavanaAdresaServera(), QStringLiteral("http://127.0.0.1:65535")}) {
    for (const auto& p : pripady) {
      SCOPED_TRACE(p.nazov);
      const QString text = textChybySpojenia(p.chyba, adresa);
      f.zobraz(QStringLiteral("Chyba spojenia"), text);
      EXPECT_TRUE(text.contains(adresa)) << text.toStdString();
      EXPECT_EQ(text.contains(QStringLiteral("neodpovedá")), p.neodpoveda) << text.toStdString();
      // Nothing of the text lies under the close button.
      EXPECT_LE(f.Label4->geometry().bottom(), f.Image5->geometry().top()) << text.toStdString();
    }
  }
  // Takes the HTTP row by its position, so the table's order matters here.
  EXPECT_TRUE(textChybySpojenia(pripady[2].chyba, QStringLiteral("a")).contains(QStringLiteral("HTTP 503")));
}
