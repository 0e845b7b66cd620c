#include "app/okna.h"

#include "app/orbeta.h"
#include "app/uAbout.h"
#include "app/uError.h"
#include "app/uSettings.h"
#include "measuring/uMeasuring.h"
#include "session/uLogin.h"
#include "shared/hlasenia.h"

namespace orb {

Okna& okna() {
  static Okna o;
  return o;
}

void vytvorOkna() {
  auto& o = okna();
  o.Form1 = new TForm1;
  hooks().connectionClick = [] {
    if (okna().Form1) okna().Form1->connectionClick();
  };
  o.Form2 = new TForm2;
  o.Form3 = new TForm3;
  o.Form4 = new TForm4;
  o.Form5 = new TForm5;
  o.Form6 = new TForm6;
  hooks().zobrazChybu = [](const QString& titulok, const QString& text) {
    if (okna().Form6) okna().Form6->zobraz(titulok, text);
  };
}

void zrusOkna() {
  auto& o = okna();
  hooks().zobrazChybu = nullptr;
  hooks().connectionClick = nullptr;
  delete o.Form6;
  delete o.Form5;
  delete o.Form4;
  delete o.Form3;
  delete o.Form2;
  delete o.Form1;
  o = Okna{};
}

}  // namespace orb
