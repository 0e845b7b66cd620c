#include "schema/katalog.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

#include "web/spojenie.h"

#include "web/phpcomm.h"

namespace orb {

const std::array<Konektor, 5> kKonektory = {{
    {siete::kSpojkaI, "I", 'I', "spoji", "Spajaci prvok - I, spoji 2 prvky rovnobezne alebo zvyslo"},
    {siete::kSpojkaL, "L", 'L', "spojl", "Spajaci prvok - L, spoji 2 prvky pravouhlo"},
    {siete::kSpojkaT, "T", 'T', "spojt", "Spajaci prvok - T, spoji 3 prvky do tvaru T"},
    {siete::kSpojkaP, "+", 'P', "spojp", "Spajaci prvok - +, spoji vsetky 4 prvky do jedneho uzla"},
    {siete::kSpojkaO, "O", 'O', "spojo", "Spajaci prvok - O, skrizenie 2 kolmych, navzajom neprepojenych vodicov"},
}};

const Konektor* konektor(int id) {
  for (const auto& k : kKonektory)
    if (k.id == id) return &k;
  return nullptr;
}

namespace {

// An empty field reads as 0; anything else must be a decimal integer (optional sign) that fits
// 32 bits, otherwise the load ends.
int32_t naCislo(const QString& pole) {
  if (pole.isEmpty()) return 0;
  bool ok = true;
  for (qsizetype i = 0; i < pole.size(); ++i) {
    const QChar c = pole.at(i);
    const bool znamienko = i == 0 && (c == u'+' || c == u'-') && pole.size() > 1;
    if (!znamienko && !(c >= u'0' && c <= u'9')) ok = false;
  }
  const int32_t n = ok ? pole.toInt(&ok, 10) : 0;
  if (!ok)
    throw ChybaKonverzie(
        QCoreApplication::translate("Katalog", "„%1“ nie je platné celé číslo").arg(pole).toStdString());
  return n;
}

bool obsahujeError(const QString& text) { return text.contains(QLatin1String("error"), Qt::CaseInsensitive); }

}  // namespace

prvok rozoberRiadokKatalogu(const QString& riadok) {
  // References are decoded first, so that a reference to ";" separates fields.
  const QString text = dekodujEntity(riadok);

  // Ten fields before the first ten ";"; the note is the rest. When a ";" is missing, the
  // fields from there to svorka4 stay empty and the note takes the text after the last ";".
  std::array<QString, 10> polia;
  qsizetype zaciatok = 0;
  for (auto& pole : polia) {
    const qsizetype bodkociarka = text.indexOf(u';', zaciatok);
    if (bodkociarka < 0) break;
    pole = text.mid(zaciatok, bodkociarka - zaciatok);
    zaciatok = bodkociarka + 1;
  }

  prvok p;
  p.typ = skratText(polia[0], kSirkaTyp);
  p.cislo = naCislo(polia[1]);
  p.id = naCislo(polia[2]);
  p.oznacenie = skratText(polia[3], kSirkaOznacenie);
  p.hodnota = skratText(polia[4], kSirkaHodnota);
  p.jednotka = skratText(polia[5], kSirkaJednotka);
  p.svorka1 = naCislo(polia[6]);
  p.svorka2 = naCislo(polia[7]);
  p.svorka3 = naCislo(polia[8]);
  p.svorka4 = naCislo(polia[9]);
  p.poznamka = skratText(text.mid(zaciatok), kSirkaPoznamka);
  return p;
}

Katalog rozoberKatalog(const QString& text) {
  Katalog katalog{};
  qsizetype i = 0;
  while (i < text.size()) {
    qsizetype koniec = i;
    while (koniec < text.size() && text.at(koniec) != u'\r' && text.at(koniec) != u'\n') ++koniec;
    if (koniec == i) break;  // an empty line ends the catalogue
    const prvok p = rozoberRiadokKatalogu(text.mid(i, koniec - i));
    if (p.id >= 1 && p.id <= kMaxPrvkov) katalog[p.id] = p;
    // A line ends at CR, LF or CR LF.
    i = koniec;
    if (i < text.size() && text.at(i) == u'\r') ++i;
    if (i < text.size() && text.at(i) == u'\n') ++i;
  }
  return katalog;
}

void rozoberPripojene(const QString& text, PriznakyPrvkov& priznaky) {
  constexpr int kPozicii = 32;
  qsizetype zaciatok = 0;
  for (int pozicia = 0; pozicia < kPozicii; ++pozicia) {
    const qsizetype bodkociarka = text.indexOf(u';', zaciatok);
    if (bodkociarka < 0) break;  // text after the last ";" is never taken
    const QString polozka = text.mid(zaciatok, bodkociarka - zaciatok);
    zaciatok = bodkociarka + 1;
    if (polozka.isEmpty()) continue;
    const int32_t id = naCislo(polozka);
    if (id >= 1 && id <= kMaxPrvkov) priznaky[id] = 1;
  }
}

Spracovane<Katalog> spracujPrvky(const QString& surova) {
  if (obsahujeError(surova))
    return {{}, Hlasenie{QStringLiteral("Server error"), QCoreApplication::translate("Katalog", "Chyba na strane servera!")}};
  const QString text = odkodujOdpoved(surova);
  if (obsahujeError(text)) {
    // Backslash and "n" on purpose: the message shows them as two characters.
    return {{}, Hlasenie{QStringLiteral("Web error"),
                         text + QCoreApplication::translate("Katalog", "\\nNepodarilo sa načítať databázu prvkov")}};
  }
  return {rozoberKatalog(text), std::nullopt};
}

Spracovane<QString> spracujPripojene(const QString& surova) {
  if (obsahujeError(surova))
    return {{}, Hlasenie{QStringLiteral("Server error"), QCoreApplication::translate("Katalog", "Chyba na strane servera!")}};
  const QString text = odkodujOdpoved(surova);
  if (obsahujeError(text))
    return {{}, Hlasenie{QCoreApplication::translate("Katalog", "Chyba spojenia"),
                         QCoreApplication::translate("Katalog", "Nepodarilo sa načítať zoznam pripojených prvkov")}};
  return {text, std::nullopt};
}

namespace {

const Polia& poliaPrvkov() {
  static const Polia p{{QStringLiteral("CMD"), QStringLiteral("DevicesAll")}};
  return p;
}

const Polia& poliaPripojenych() {
  static const Polia p{{QStringLiteral("CMD"), QStringLiteral("DevicesConnected")}};
  return p;
}

void prevezmiKatalog(const Katalog& katalog, StavKatalogu& ciel) { ciel.katalogPrvkov = katalog; }

void prevezmiPripojene(const QString& pripojene, StavKatalogu& ciel) {
  // Straight into the flags: ids before a bad one stay marked.
  rozoberPripojene(pripojene, ciel.pripojenePrvky);
}

}  // namespace

void nacitajKatalogAPripojene(Spojenie& spojenie, StavKatalogu& ciel,
                              std::function<void(const std::exception*, bool)> hotovo) {
  // Each step's failure ends the load there; `hotovo` learns of a failure that stopped it
  // (transport, unreadable number) and whether the laboratory answered both requests.
  auto koniec = std::make_shared<std::function<void(const std::exception*, bool)>>(std::move(hotovo));
  // A step that ends the load gives whether its reply came through; one that goes on, nothing.
  auto skus = [koniec](const std::function<std::optional<bool>()>& krok) {
    try {
      if (const std::optional<bool> ok = krok()) (*koniec)(nullptr, *ok);
    } catch (const std::exception& e) {
      (*koniec)(&e, false);
    }
  };
  spojenie.posli(Skript::Sluzba, poliaPrvkov(), [&spojenie, &ciel, skus](const Vysledok& v) {
    skus([&]() -> std::optional<bool> {
      const Spracovane<Katalog> prvky = spracujPrvky(v.surova());
      spojenie.zapisOdpoved(prvky.chyba);
      if (!prvky.ok()) return false;
      prevezmiKatalog(prvky.hodnota, ciel);
      spojenie.posli(Skript::Sluzba, poliaPripojenych(), [&spojenie, &ciel, skus](const Vysledok& v2) {
        skus([&]() -> std::optional<bool> {
          const Spracovane<QString> pripojene = spracujPripojene(v2.surova());
          spojenie.zapisOdpoved(pripojene.chyba);
          if (pripojene.ok()) prevezmiPripojene(pripojene.hodnota, ciel);
          return pripojene.ok();
        });
      });
      return std::nullopt;
    });
  });
}

}  // namespace orb
