// The windows for the keyboard and for assistive technology: every caption is a push button
// that Space and Enter press, every control has a name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/okna.h"
#include "app/orbeta.h"
#include "ovladace/ovladace.h"
#include "app/uAbout.h"
#include "app/uError.h"
#include "app/uSettings.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "editor/plocha.h"
#include "measuring/uMeasuring.h"
#include "session/uLogin.h"
#include "app/soknami.h"
#include "shared/cvars.h"

using namespace orb;

namespace {

// A control of the main window's editor by its design name.
template <class T>
T* ov(const QObject& okno, const char* meno) {
  return orbtest::ovladac<T>(okno, QLatin1String(meno));
}

class Pristupnost : public orbtest::SOknami {
 protected:
  static std::vector<QWidget*> oknaProgramu() {
    const auto& o = okna();
    return {o.Form1, o.Form2, o.Form3, o.Form4, o.Form5, o.Form6};
  }
  static QString meno(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<bez rozhrania>");
  }
};

}  // namespace

TEST_F(Pristupnost, EveryCaptionIsAPushButtonThatSpaceAndEnterPress) {
  int popisov = 0;
  for (QWidget* okno : oknaProgramu()) {
    for (TPopis* p : okno->findChildren<TPopis*>()) {
      SCOPED_TRACE(okno->objectName().toStdString() + " / " + p->text().toStdString());
      ++popisov;
      EXPECT_TRUE(p->focusPolicy() & Qt::TabFocus);
      EXPECT_FALSE(p->focusPolicy() & Qt::ClickFocus) << "a click must not put the frame on it";
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->role(), QAccessible::Button);
      EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
      EXPECT_TRUE(p->text().contains(a->text(QAccessible::Name)));
      ASSERT_NE(a->actionInterface(), nullptr);
      EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

      // The action itself is the window's; here only that each key presses, once.
      QObject::disconnect(p, &TPopis::clicked, nullptr, nullptr);
      p->setEnabled(true);
      QSignalSpy klik(p, &TPopis::clicked);
      QTest::keyClick(p, Qt::Key_Space);
      EXPECT_EQ(klik.count(), 1);
      QTest::keyClick(p, Qt::Key_Return);
      EXPECT_EQ(klik.count(), 2);
      QTest::keyClick(p, Qt::Key_Enter);
      EXPECT_EQ(klik.count(), 3);
      QTest::keyClick(p, Qt::Key_A);
      a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      EXPECT_EQ(klik.count(), 4);
      p->setEnabled(false);
      QTest::keyClick(p, Qt::Key_Space);
      a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      EXPECT_EQ(klik.count(), 4) << "a disabled caption presses nothing";
    }
  }
  EXPECT_GE(popisov, 14);
}

TEST_F(Pristupnost, MainControlsAreNamedAfterTheirCaptions) {
  const auto& o = okna();
  TForm1& f = *o.Form1;
  TForm2& m = *o.Form2;
  TForm3& l = *o.Form3;
  const struct {
    QObject* ovladac;
    const char* meno;
  } mena[] = {
      {orbtest::ovladac<QLineEdit>(f, "Edit1"), "U1 zadané"},  {orbtest::ovladac<QLineEdit>(f, "Edit2"), "U1 skutočné"},  {orbtest::ovladac<QLineEdit>(f, "Edit6"), "U2 zadané"},   {orbtest::ovladac<QLineEdit>(f, "Edit5"), "U2 skutočné"},
      {orbtest::ovladac<QLineEdit>(f, "Edit3"), "U3 zadané"},  {orbtest::ovladac<QLineEdit>(f, "Edit4"), "U3 skutočné"},  {orbtest::ovladac<QLineEdit>(f, "Edit7"), "Us1 zadané"},  {orbtest::ovladac<QLineEdit>(f, "Edit8"), "Us1 skutočné"},
      {orbtest::ovladac<QLineEdit>(f, "Edit12"), "Us3 zadané"}, {orbtest::ovladac<QLineEdit>(f, "Edit11"), "Us3 skutočné"},
      {orbtest::ovladac<QListWidget>(f, "PrvkyListBox"), "Prvok"}, {orbtest::ovladac<QPlainTextEdit>(f, "PoznMemo"), "Poznámka"},
      {orbtest::ovladac<TPopis>(f, "Label5"), "pridať"}, {orbtest::ovladac<TPopis>(f, "Label4"), "odobrať"}, {orbtest::ovladac<TPopis>(f, "Label11"), "otočiť prvok"},
      {orbtest::ovladac<TPopis>(f, "Label17"), "odoslať vstupy"},
      {m.voltmetreE[1], "V1"}, {m.ampermetreE[1], "A1"}, {m.watmetreE[1][2], "W1 W"}, {m.watmetreE[2][1], "W2 cos a"},
      {m.SaveValueL, "Uložiť hodnoty"}, {m.genReportL, "REPORT"}, {m.Label28, "KONIEC"},
      {l.Edit1, "Login"}, {l.Edit2, "Heslo"}, {l.Label2, "Prihlásiť"}, {l.Label1, "Zatvoriť"},
  };
  for (const auto& x : mena) EXPECT_EQ(meno(x.ovladac), QString::fromUtf8(x.meno));
  // The connect caption reads as the top bar shows it ("Pripojiť", "Odpojiť", the state).
  EXPECT_EQ(meno(orbtest::ovladac<TPopis>(f, "Label31")), orbtest::ovladac<TPopis>(f, "Label31")->text());
  // A drop-down list is named by what it shows; its caption labels it.
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(ov<QComboBox>(f, "TypPrvkuComboB"));
  bool oznaceny = false;
  for (const auto& [kto, vztah] : combo->relations(QAccessible::Label))
    oznaceny = oznaceny || kto->text(QAccessible::Name) == QStringLiteral("Typ prvku");
  EXPECT_TRUE(oznaceny);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(orbtest::ovladac<QLineEdit>(f, "Edit1"))->role(), QAccessible::EditableText);
  EXPECT_TRUE(meno(orbtest::ovladac<TPlocha>(f, "Plocha")).startsWith(QStringLiteral("Schéma, riadok 1, stĺpec 1")));
}

TEST_F(Pristupnost, NoUnnamedControlOrPictureInAnyWindow) {
  for (QWidget* okno : oknaProgramu()) {
    for (QWidget* w : okno->findChildren<QWidget*>()) {
      // The parts Qt builds inside its own controls are named by Qt.
      bool vnutri = false;
      for (QWidget* r = w->parentWidget(); r && r != okno; r = r->parentWidget())
        vnutri = vnutri || qobject_cast<QComboBox*>(r) || qobject_cast<QAbstractItemView*>(r) ||
                 qobject_cast<QPlainTextEdit*>(r);
      if (vnutri || w->objectName().startsWith(QLatin1String("qt_"))) continue;
      auto* obrazok = qobject_cast<QLabel*>(w);
      const bool ovladac = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<TPopis*>(w) ||
                           qobject_cast<TObrazok*>(w) || qobject_cast<TPlocha*>(w) ||
                           (obrazok && !obrazok->pixmap().isNull());
      if (!ovladac) continue;
      // A picture under a caption is hidden instead (PicturesUnderCaptionsAreHidden).
      if (auto* o = qobject_cast<TObrazok*>(w); o && o->podklad()) continue;
      EXPECT_FALSE(meno(w).trimmed().isEmpty())
          << okno->objectName().toStdString() << ": " << w->metaObject()->className() << " "
          << w->objectName().toStdString();
    }
  }
}

// A screen reader lists each button once: the picture under a caption is not shown to assistive
// technology (no name, not visible to it), while the caption is the button.
TEST_F(Pristupnost, PicturesUnderCaptionsAreHidden) {
  const auto& o = okna();
  TForm1& f = *o.Form1;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const std::pair<TObrazok*, TPopis*> podklady[] = {
      {orbtest::ovladac<TObrazok>(f, "Image2"), orbtest::ovladac<TPopis>(f, "Label4")},  {orbtest::ovladac<TObrazok>(f, "Image3"), orbtest::ovladac<TPopis>(f, "Label5")},  {orbtest::ovladac<TObrazok>(f, "Image4"), orbtest::ovladac<TPopis>(f, "Label11")}, {orbtest::ovladac<TObrazok>(f, "Image15"), orbtest::ovladac<TPopis>(f, "Label17")},
      {orbtest::ovladac<TObrazok>(f, "Image17"), orbtest::ovladac<TPopis>(f, "Label21")}, {o.Form3->Image4, o.Form3->Label2}, {o.Form3->Image5, o.Form3->Label1},
      {o.Form5->Image4, o.Form5->Label3}, {o.Form6->Image5, o.Form6->Label3}};
  for (auto [obrazok, popis] : podklady) {
    SCOPED_TRACE(popis->text().toStdString());
    EXPECT_TRUE(obrazok->podklad());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(obrazok);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(a->state().invisible);
    EXPECT_NE(a->role(), QAccessible::Graphic);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(popis)->role(), QAccessible::Button);
  }
  // Pictures that back no caption keep their names.
  EXPECT_EQ(meno(orbtest::ovladac<TObrazok>(f, "Image10")), QStringLiteral("Pripojenie"));
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(orbtest::ovladac<TObrazok>(f, "Image10"))->state().invisible);
}

// The keyboard's focus frame on a caption shows on the caption's own colours: the green
// "Pripojiť" on the dark top bar, a white caption on its button.
TEST_F(Pristupnost, FocusFrameStandsOutOnEveryCaption) {
  TForm1& f = *okna().Form1;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  for (TPopis* p : {orbtest::ovladac<TPopis>(f, "Label31"), orbtest::ovladac<TPopis>(f, "Label5")}) {
    SCOPED_TRACE(p->text().toStdString());
    p->setEnabled(true);
    p->show();
    p->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(p->hasFocus());
    const QImage obraz = orbtest::ovladac<QWidget>(f, "klientskaPlocha")->grab(p->geometry()).toImage();
    // Both a black and a white line run along the frame, whatever lies under it.
    bool cierna = false, biela = false;
    for (int x = 0; x < obraz.width(); ++x) {
      for (int y : {0, 1}) {
        const QColor c = obraz.pixelColor(x, y);
        cierna = cierna || c == Qt::black;
        biela = biela || c == Qt::white;
      }
    }
    EXPECT_TRUE(cierna);
    EXPECT_TRUE(biela);
  }
}

TEST_F(Pristupnost, TabReachesTheCaptionsInTheOrderOfThePanel) {
  TForm1& f = *okna().Form1;
  for (TPopis* p : {orbtest::ovladac<TPopis>(f, "Label4"), orbtest::ovladac<TPopis>(f, "Label5"), orbtest::ovladac<TPopis>(f, "Label11"), orbtest::ovladac<TPopis>(f, "Label31")}) {
    p->setEnabled(true);
    p->show();
  }
  // From the element list on: the note, then the three captions, the canvas and "Pripojiť".
  std::vector<QWidget*> poradie;
  QWidget* w = ov<QListWidget>(f, "PrvkyListBox");
  for (int i = 0; i < 6; ++i) {
    w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(&f)) w = w->nextInFocusChain();
    poradie.push_back(w);
  }
  EXPECT_EQ(poradie, (std::vector<QWidget*>{orbtest::ovladac<QPlainTextEdit>(f, "PoznMemo"), orbtest::ovladac<TPopis>(f, "Label4"), orbtest::ovladac<TPopis>(f, "Label5"), orbtest::ovladac<TPopis>(f, "Label11"), orbtest::ovladac<TPlocha>(f, "Plocha"), orbtest::ovladac<TPopis>(f, "Label31")}));
}

TEST_F(Pristupnost, FocusFrameOnlyWhenTheKeyboardBroughtTheFocus) {
  // The About box: a mouse user opening it sees it as before, a Tab shows the frame.
  TForm5& o = *okna().Form5;
  o.show();
  o.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
  TPopis* ok = o.Label3;
  auto obraz = [&] { return ok->grab().toImage(); };
  ok->clearFocus();
  const QImage bezFokusu = obraz();
  ok->setFocus(Qt::ActiveWindowFocusReason);
  ASSERT_TRUE(ok->hasFocus());
  EXPECT_EQ(obraz(), bezFokusu);
  ok->clearFocus();
  ok->setFocus(Qt::TabFocusReason);
  const QImage sRamcekom = obraz();
  EXPECT_NE(sRamcekom, bezFokusu);
  ok->clearFocus();
  ok->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(obraz(), bezFokusu);
}
