#include "editor/panel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <functional>

#include "editor/plocha.h"
#include "ovladace/bezpecne.h"
#include "ovladace/obrazky.h"
#include "ovladace/ovladace.h"
#include "schema/katalog.h"
#include "schema/schema.h"
#include "shared/cvars.h"

namespace orb {

namespace {

constexpr int kIdRole = Qt::UserRole;  // the element id an entry of the list carries

// A control by its design name; its caption comes from PanelPrvkov::nastavTexty.
template <class T>
T* nazvany(T* w, const char* meno) {
  w->setObjectName(QLatin1String(meno));
  return w;
}

QLabel* popisok(QWidget* rodic, const char* meno, int x, int y, int w, int h) {
  auto* l = nazvany(new QLabel(rodic), meno);
  umiestni(l, x, y, w, h);
  return l;
}

// A picture button with its caption lying on it; both run the same action.
void tlacidlo(TObrazok* obr, TPopis* popis, int x, int y, int w, int h, const QColor& farba, QObject* ciel,
              const std::function<void()>& akcia) {
  umiestni(obr, x, y, w, h);
  obr->setPixmap(obrazokTlacidla(w, h, farba));
  obr->nastavPodklad(true);  // the caption is the button
  obr->setAccessibleName(popis->text());
  umiestni(popis, x, y, w, h);
  popis->setAlignment(Qt::AlignCenter);
  QFont f = popis->font();
  f.setBold(true);
  popis->setFont(f);
  QPalette pal = popis->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(215, 215, 215));
  popis->setPalette(pal);
  popis->setCursor(Qt::PointingHandCursor);
  popis->raise();
  QObject::connect(obr, &TObrazok::clicked, ciel, bezpecne(akcia));
  QObject::connect(popis, &TPopis::clicked, ciel, bezpecne(akcia));
}

}  // namespace

PanelPrvkov::PanelPrvkov(QWidget* klientskaPlocha, DokumentSchemy& schema, const PriznakyPrvkov& pripojene,
                         const TextyRozhrania& texty)
    : QObject(klientskaPlocha), schema_(schema), pripojene_(pripojene), texty_(texty) {
  setObjectName(QStringLiteral("panelPrvkov"));
  QWidget* r = klientskaPlocha;
  Image1 = nazvany(new TObrazok(r), "Image1");
  umiestni(Image1, 0, 0, 199, 31);
  Image1->setAccessibleName(tr("Logo ORBETA"));

  // The header and the combo's caption share the 27 pixels above the combo: 8 pt, as designed.
  Label1 = popisok(r, "Label1", 12, 31, 175, 14);
  QFont hlavicka = Label1->font();
  hlavicka.setPointSize(8);
  hlavicka.setBold(true);
  Label1->setFont(hlavicka);
  Label2 = popisok(r, "Label2", 12, 44, 175, 14);
  QFont popis = Label2->font();
  popis.setPointSize(8);
  Label2->setFont(popis);
  TypPrvkuComboB = nazvany(new QComboBox(r), "TypPrvkuComboB");
  TypPrvkuComboB->setEditable(false);
  // The list opens below the field: laid over it with the current type under the pointer, it
  // jumped as it opened and a wrong type was easily chosen.
  TypPrvkuComboB->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  TypPrvkuComboB->addItem(QString());  // the design content until the start-up fills it
  umiestni(TypPrvkuComboB, 12, 58, 175, 21);
  TypPrvkuComboB->setAccessibleName(tr("Typ prvku"));
  Label2->setBuddy(TypPrvkuComboB);  // read as the combo's label (the combo is named by its text)
  Label34 = popisok(r, "Label34", 12, 97, 175, 14);
  PrvkyListBox = nazvany(new QListWidget(r), "PrvkyListBox");
  PrvkyListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  PrvkyListBox->setSortingEnabled(false);
  umiestni(PrvkyListBox, 12, 113, 175, 99);
  PrvkyListBox->setAccessibleName(tr("Prvok"));
  Label34->setBuddy(PrvkyListBox);

  Label3 = popisok(r, "Label3", 16, 222, 70, 16);
  Label32 = popisok(r, "Label32", 16, 242, 70, 16);
  Label33 = popisok(r, "Label33", 16, 262, 70, 16);
  typL = popisok(r, "typL", 88, 222, 100, 16);
  oznacenieL = popisok(r, "oznacenieL", 88, 242, 100, 16);
  rozsahL = popisok(r, "rozsahL", 88, 262, 100, 16);
  for (QLabel* l : {typL, oznacenieL, rozsahL}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  PoznMemo = nazvany(new QPlainTextEdit(r), "PoznMemo");
  PoznMemo->setReadOnly(true);
  QPalette pm = PoznMemo->palette();
  pm.setColor(QPalette::Base, QColor(172, 168, 153));
  PoznMemo->setPalette(pm);
  umiestni(PoznMemo, 16, 288, 153, 65);
  PoznMemo->setAccessibleName(tr("Poznámka"));

  Image2 = nazvany(new TObrazok(r), "Image2");
  Image3 = nazvany(new TObrazok(r), "Image3");
  Image4 = nazvany(new TObrazok(r), "Image4");
  Label4 = nazvany(new TPopis(QString(), r), "Label4");
  Label5 = nazvany(new TPopis(QString(), r), "Label5");
  Label11 = nazvany(new TPopis(QString(), r), "Label11");
  nastavTexty();  // before the buttons take their captions as their names
  tlacidlo(Image2, Label4, 0, 363, 92, 26, QColor(190, 60, 50), this, [this] { emit odobrat(); });
  tlacidlo(Image3, Label5, 96, 358, 100, 32, QColor(50, 140, 70), this, [this] { emit pridat(); });
  tlacidlo(Image4, Label11, 42, 391, 112, 26, QColor(70, 130, 180), this, [this] { emit otocit(); });

  // A pick by the user raises the click, then the change; filling from the program raises neither.
  connect(TypPrvkuComboB, &QComboBox::activated, this, bezpecne([this](int) {
    TypPrvkuComboBClick();
    TypPrvkuComboBChange();
  }));
  // A choice by mouse or arrow keys selects an entry; a click on the entry already chosen chooses
  // it again. The current row alone is no choice: Qt moves it to the first entry when the list
  // gets the keyboard focus (Tab, or the window active again), without selecting anything.
  connect(PrvkyListBox, &QListWidget::itemSelectionChanged, this, bezpecne([this] {
    if (!PrvkyListBox->selectedItems().isEmpty()) PrvkyListBoxClick();
  }));
  connect(PrvkyListBox, &QListWidget::itemPressed, this, bezpecne([this](QListWidgetItem*) { PrvkyListBoxClick(); }));
  connect(PrvkyListBox, &QListWidget::itemDoubleClicked, this, bezpecne([this](QListWidgetItem*) { emit pridat(); }));
}

void PanelPrvkov::updateTypPrvkuComboB() {
  const Katalog& katalog = schema_.katalog();
  const QSignalBlocker ticho(TypPrvkuComboB);
  TypPrvkuComboB->clear();
  QString posledny;
  bool prvy = true;
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    const int t = indexTypu(katalog[id].typ);
    if (t < 0 || pripojene_[id] != 1) continue;
    const QString& nazov = schema_.nazvyTypov()[t];
    if (prvy || nazov != posledny) TypPrvkuComboB->addItem(nazov);
    posledny = nazov;
    prvy = false;
  }
  TypPrvkuComboB->addItem(texty_.textPrepojovaciePrvky);
  TypPrvkuComboB->setCurrentIndex(0);
  // The list below the field is as wide as its longest type, so no name is cut short.
  QAbstractItemView* zoznam = TypPrvkuComboB->view();
  zoznam->setMinimumWidth(zoznam->sizeHintForColumn(0) + zoznam->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  TypPrvkuComboBChange();
}

void PanelPrvkov::TypPrvkuComboBChange() {
  {
    const QSignalBlocker ticho(PrvkyListBox);
    PrvkyListBox->clear();
    const QString typ = TypPrvkuComboB->currentText();
    auto pridaj = [this](const QString& text, int id) {
      auto* polozka = new QListWidgetItem(text);
      polozka->setData(kIdRole, id);
      PrvkyListBox->addItem(polozka);
    };
    if (typ == texty_.textPrepojovaciePrvky)
      for (const Konektor& k : kKonektory) pridaj(QLatin1String(k.nazov), k.id);
    for (int id = 1; id <= kMaxPrvkov; ++id) {
      if (pripojene_[id] != 1 || schema_.pouzite()[id] != 0) continue;
      const prvok& p = schema_.katalog()[id];
      const int t = indexTypu(p.typ);
      if (t >= 0 && !p.oznacenie.isEmpty() && typ == schema_.nazvyTypov()[t]) pridaj(p.oznacenie, p.id);
    }
  }
  updateButtons();
  updateInfoBox();
}

void PanelPrvkov::TypPrvkuComboBClick() { schema_.zrusVyber(); }

void PanelPrvkov::PrvkyListBoxClick() {
  QListWidgetItem* polozka = PrvkyListBox->currentItem();
  if (!polozka) return;
  vypniRezimUmiestnovania();
  schema_.vyberZKatalogu(polozka->data(kIdRole).toInt());
  updateInfoBox();
  updateButtons();
}

void PanelPrvkov::updateInfoBox() {
  typL->clear();
  oznacenieL->clear();
  rozsahL->clear();
  PoznMemo->clear();
  const int id = schema_.vybranyPrvok();
  if (id > 0 && id < 200) {
    const prvok& p = schema_.katalog()[id];
    typL->setText(p.typ);
    oznacenieL->setText(p.oznacenie);
    rozsahL->setText(p.hodnota + QLatin1Char(' ') + p.jednotka);
    PoznMemo->setPlainText(p.poznamka);
  } else if (const Konektor* k = konektor(id)) {
    PoznMemo->setPlainText(QString::fromLatin1(k->popis));
  }
}

void PanelPrvkov::nastavTexty() {
  Label1->setText(tr("Prvky schémy"));
  Label2->setText(tr("Typ prvku"));
  Label34->setText(tr("Prvok"));
  Label3->setText(tr("Typ:"));
  Label32->setText(tr("Označenie:"));
  Label33->setText(tr("Rozsah:"));
  Label4->setText(tr("odobrať"));
  Label5->setText(tr("pridať"));
  Label11->setText(tr("otočiť prvok"));
  PoznMemo->clear();
}

void PanelPrvkov::nastavHlavicku(const QPixmap& obrazok) { Image1->setPixmap(obrazok); }

void PanelPrvkov::povolVyber(bool povolit) {
  TypPrvkuComboB->setEnabled(povolit);
  PrvkyListBox->setEnabled(povolit);
}

void PanelPrvkov::zakazTlacidla() {
  // The captions only: the pictures under them are no buttons of their own.
  for (TPopis* p : {Label4, Label5, Label11}) p->setEnabled(false);
}

void PanelPrvkov::doplnPrazdnyTyp() {
  if (TypPrvkuComboB->count() == 0) TypPrvkuComboB->addItem(QString());
}

void PanelPrvkov::zamerajTyp() { TypPrvkuComboB->setFocus(); }

void PanelPrvkov::updateButtons() {
  const bool vybrany = schema_.vybranyPrvok() > 0;
  const bool umiestneny = schema_.vybraneUmiestnenie() > 0;
  const bool odobrat = vybrany && umiestneny;
  const bool pridat = vybrany && !umiestneny;
  Image2->setEnabled(odobrat);
  Label4->setEnabled(odobrat);
  Image3->setEnabled(pridat);
  Label5->setEnabled(pridat);
  Image4->setEnabled(odobrat);
  Label11->setEnabled(odobrat);
}

}  // namespace orb
