#pragma once
// The main window with a small catalogue, the element pictures in the working directory and
// every timer stopped, for tests that drive the editor through its widgets.
#include <QComboBox>
#include <QListWidget>
#include <QPoint>
#include <QStringList>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

#include "app/orbeta.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "common/testserver.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "editor/plocha.h"
#include "ovladace/ovladace.h"
#include "shared/cvars.h"

namespace orbtest {

struct PrvokKatalogu {
  const char* typ;
  int id;
  const char* oznacenie;
  bool pripojeny = true;
};

// The catalogue the editor tests use unless a test installs another.
inline const std::vector<PrvokKatalogu> kZakladnyKatalog = {
    {"Ujs", 11, "U1"}, {"Vjs", 31, "V1"}, {"Vjs", 32, "V2"}, {"R", 5, "R1"}, {"R", 6, "R2"}};

// Installs a catalogue and its connected flags, with the type names, and refills the panel.
void nastavKatalog(orb::TForm1* f, const std::vector<PrvokKatalogu>& prvky);

class OknoEditora : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Texts of the combo / the list as shown.
  QStringList combo() const;
  QStringList zoznam() const;
  // Clicks, like the user, on the list entry with this text / on a canvas pixel / on a cell's middle.
  void klikniVZozname(const QString& text);
  void klikniNaPlochu(QPoint bod, Qt::MouseButton b = Qt::LeftButton);
  static QPoint stredBunky(int bunka);
  // Picks the combo entry at this index as the user does (keyboard).
  void vyberTyp(int index);
  bool rezimUmiestnovania() const;

  // The editor's parts and controls, found in the window by their names.
  orb::PanelPrvkov& panel() const;
  orb::EditorSchemy& editor() const;
  orb::TPlocha* plocha() const;
  QComboBox* typPrvku() const { return ovladac<QComboBox>(*f, QStringLiteral("TypPrvkuComboB")); }
  QListWidget* prvkyList() const { return ovladac<QListWidget>(*f, QStringLiteral("PrvkyListBox")); }
  QUndoStack* historia() const { return ovladac<QUndoStack>(*f, QStringLiteral("zmenySchemy")); }
  template <class T>
  T* o(const char* meno) const {
    return ovladac<T>(*f, QLatin1String(meno));
  }

  std::unique_ptr<DocasnyAdresar> adresar;
  std::unique_ptr<TestServer> server;
  orb::TForm1* f = nullptr;
};

}  // namespace orbtest
