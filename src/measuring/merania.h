#pragma once
// The readings model: what the instruments show now, the settings sent to the sources, the
// saved readings of the series (at most ten) and the prediction beside each. The report, the
// CSV, the task and the notebook read the saved readings from it; the windows show them.
#include <QObject>
#include <QString>

#include <array>
#include <span>
#include <vector>

#include "shared/cvars.h"

namespace orb {

class Merania : public QObject {
  Q_OBJECT
 public:
  explicit Merania(QObject* rodic = nullptr);

  // The readings on the screen.
  const MeraneHodnoty& zobrazene() const { return zobrazene_; }
  // A reading arrived: it is shown (zobrazene(h)).
  void zobraz(const MeraneHodnoty& h);
  // Nothing shown any more (the session ended). Tells no one: the windows empty their fields
  // themselves.
  void vymazZobrazene();

  // The settings of the sources 1..6 (U1 U2 U3 Us1 Us2 Us3) last sent; index 0 unused.
  using Zelane = std::array<QString, siete::kZdrojov + 1>;
  const Zelane& zelane() const { return zelane_; }
  void nastavZelane(const Zelane& z) { zelane_ = z; }

  // The prediction shown now (empty: none), which a reading saved now takes along.
  const MeraneHodnoty& predpoved() const { return predpoved_; }
  void nastavPredpoved(const MeraneHodnoty& p) { predpoved_ = p; }

  // The saved readings of the series, reading 1 first.
  int pocet() const { return pocet_; }
  bool plne() const { return pocet_ >= kMaxHodnot; }
  std::span<const MeraneHodnoty> ulozene() const;
  // Reading k (1..pocet()), and the prediction that was shown when it was saved (empty: none).
  const MeraneHodnoty& ulozena(int k) const { return ulozene_.at(k); }
  const MeraneHodnoty& predpovedUlozenej(int k) const { return predpovedeUlozenych_.at(k); }
  // The saved readings as the readings table shows them, by element id (textUlozenej).
  const UlozeneHodnoty& tabulka() const { return tabulka_; }
  // Whether some saved reading has a prediction.
  bool maPredpovede() const;

  // "Uložiť hodnoty": the shown readings and the prediction become the next saved reading;
  // returns the new count. With ten saved it saves nothing and returns 10.
  int uloz();
  // "Nová séria": no saved readings (the notebook keeps the earlier ones).
  void novaSeria();
  // The series becomes these readings (at most ten; a restored or stored series), each with the
  // prediction at the same place in `predpovede` (none where it has fewer).
  void nastavSeriu(const std::vector<MeraneHodnoty>& ulozene, const std::vector<MeraneHodnoty>& predpovede = {});

  // Back to the state at program start.
  void obnov();

 signals:
  // A reading is shown.
  void zobrazeneZmenene(const orb::MeraneHodnoty& h);
  // Reading `poradie` was saved by uloz().
  void pribudlaUlozena(int poradie);
  // The number of saved readings changed or the series was replaced (a save, a new series, a
  // restored series).
  void ulozeneZmenene(int pocet);

 private:
  MeraneHodnoty zobrazene_;
  Zelane zelane_;
  MeraneHodnoty predpoved_;
  int pocet_ = 0;
  UlozeneMerania ulozene_;
  UlozeneMerania predpovedeUlozenych_;
  UlozeneHodnoty tabulka_{ulozene_};
};

}  // namespace orb
