/*
 * Converts a task between its JSON text and an Uloha, and builds tasks from sets of readings.
 * Reading runs from citajUlohu through rozoberUlohu to citaj; a refusal on that path is thrown as
 * ChybaUlohy, and rozoberUlohu turns it into a text, so callers get a task or a reason. The
 * allowed elements are designations in the file and ids in memory, so reading and writing both
 * need the catalogue. ulohaZMerani and ulohaZoSimulacie share ulohaZHodnot. zostavUlohu writes the
 * keys that citaj accepts, so a change to the format touches both.
 */
#include "measuring/uloha.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <functional>

#include "measuring/report.h"
#include "measuring/vystupy.h"
#include "schema/katalog.h"
#include "schema/rastergen.h"
#include "schema/schema.h"
#include "schema/subory.h"

namespace orb {

namespace {

// A refusal on its way out of the parser: where (line or key) and what.
struct ChybaUlohy {
  QString text;
};

// Ends the parse by exception, so code after a failed check may rely on the checked value.
[[noreturn]] void odmietni(const QString& kde, const QString& co) { throw ChybaUlohy{kde + QStringLiteral(": ") + co}; }

QString kluc(const QString& k) { return QCoreApplication::translate("Uloha", "kľúč „%1“").arg(k); }
QString klucKroku(int krok, const QString& k) {
  return QCoreApplication::translate("Uloha", "krok %1, kľúč „%2“").arg(krok).arg(k);
}

using siete::jeMeracSCitanim;

// The catalogue's designation; sources and meters keep their standard names while the catalogue
// has not arrived, so a task can be opened and checked before it does.
QString oznaceniePrvku(const Katalog& katalog, int id) {
  if (!jeKatalogovy(id)) return {};
  const QString o = katalog[id].oznacenie;
  if (!o.isEmpty()) return o;
  const siete::Slot* s = siete::slot(id);
  if (!s || s->skupina == siete::Skupina::AnalogovyWattmeter) return {};
  return QString::fromStdString(siete::oznacenieSlotu(*s));
}

int idPristroja(const Katalog& katalog, const QString& meno) {
  for (const siete::Slot& s : siete::sloty())
    if (jeMeracSCitanim(s.id) && oznaceniePrvku(katalog, s.id) == meno) return s.id;
  return 0;
}

// Before the catalogue arrives (or when the laboratory cannot be reached) only the standard names
// are known: an unknown element is then not known to be missing.
QString neznamyPrvok(const Katalog& katalog, const QString& opis) {
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (!katalog[id].oznacenie.isEmpty())
      return opis + QCoreApplication::translate("Uloha", " v laboratóriu nie je");
  return opis + QCoreApplication::translate(
                    "Uloha", " nemožno overiť: katalóg prvkov laboratória ešte nie je načítaný (Reštart spojenia)");
}

int idPrvku(const Katalog& katalog, const QString& meno) {
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (oznaceniePrvku(katalog, id) == meno) return id;
  return 0;
}

// Line of a byte offset, 1-based.
int riadok(QByteArrayView obsah, qsizetype offset) {
  offset = std::clamp<qsizetype>(offset, 0, obsah.size());
  return 1 + static_cast<int>(std::count(obsah.begin(), obsah.begin() + offset, '\n'));
}

// Refuses a key outside the list, so a misspelt optional key is reported instead of being silently
// ignored. `kde` words the place, which lets the top level and the steps share the check.
void kontrolujKluce(const QJsonObject& o, std::initializer_list<const char*> zname, const std::function<QString(const QString&)>& kde) {
  for (auto it = o.begin(); it != o.end(); ++it) {
    bool znamy = false;
    for (const char* z : zname) znamy = znamy || it.key() == QLatin1String(z);
    if (!znamy) odmietni(kde(it.key()), QCoreApplication::translate("Uloha", "neznámy kľúč"));
  }
}

// Packs the triples into the byte layout that rozoberSchemu reads, three 32-bit integers each, and
// lets it fill the slots.
Schema schemaZTrojic(const QJsonArray& a) {
  QByteArray b;
  b.reserve(a.size() * kBajtovTrojice);
  for (qsizetype i = 0; i < a.size(); ++i) {
    const QJsonArray t = a[i].toArray();
    bool ok = a[i].isArray() && t.size() == 3;
    // JSON numbers are doubles, so a fraction such as 1.5 is refused here, and the bound of 2e9
    // stays under 2147483647 so that the cast to qint32 below is defined.
    for (const auto& v : t) ok = ok && v.isDouble() && v.toDouble() == std::floor(v.toDouble()) && std::abs(v.toDouble()) < 2e9;
    if (!ok)
      odmietni(
          QCoreApplication::translate("Uloha", "%1, položka %2").arg(kluc(QStringLiteral("schema"))).arg(i + 1),
          QCoreApplication::translate("Uloha", "umiestnenie musí byť trojica celých čísel [bunka, prvok, orientácia]"));
    for (const auto& v : t) {
      const qint32 x = static_cast<qint32>(v.toDouble());
      // Low byte first whatever the host's byte order: 258 becomes 02 01 00 00. The cast to
      // unsigned keeps the shifts of a negative value well defined.
      for (int s = 0; s < 4; ++s) b.append(static_cast<char>((static_cast<quint32>(x) >> (8 * s)) & 0xFF));
    }
  }
  // The same reader as a schema file: the same slots from the same placements.
  const NacitanaSchema n = rozoberSchemu(b);
  if (n.vynechanych > 0)
    odmietni(kluc(QStringLiteral("schema")),
             QCoreApplication::translate("Uloha", "schéma má viac ako %1 umiestnení").arg(kPocetBuniek));
  return n.sloty;
}

void kontrolujSchemu(const Katalog& katalog, const Schema& s) {
  // Slots are filled from index 1, and the first one with idPrvku 0 ends the schema.
  for (int i = 1; i <= kPocetBuniek && s[i].idPrvku != 0; ++i) {
    const umiestnenie& u = s[i];
    const QString kde =
        QCoreApplication::translate("Uloha", "%1, umiestnenie %2").arg(kluc(QStringLiteral("schema"))).arg(i);
    if (!konektor(u.idPrvku) && oznaceniePrvku(katalog, u.idPrvku).isEmpty())
      odmietni(kde, neznamyPrvok(katalog, QCoreApplication::translate("Uloha", "prvok číslo %1").arg(u.idPrvku)));
    if (u.bunka < 1 || u.bunka > kPocetBuniek)
      odmietni(
          kde,
          QCoreApplication::translate("Uloha", "bunka %1 nie je na ploche (1 až %2)").arg(u.bunka).arg(kPocetBuniek));
    if (u.orientacia < 1 || u.orientacia > 4)
      odmietni(kde, QCoreApplication::translate("Uloha", "orientácia %1 nie je 1 až 4").arg(u.orientacia));
  }
}

// Reads one step; `n` counts from 1 and serves only the messages. The settings must name at least
// one source, the expected values may be missing.
KrokUlohy citajKrok(const Katalog& katalog, const QJsonValue& v, int n) {
  if (!v.isObject())
    odmietni(QCoreApplication::translate("Uloha", "krok %1").arg(n),
             QCoreApplication::translate("Uloha", "krok musí byť objekt JSON"));
  const QJsonObject o = v.toObject();
  kontrolujKluce(o, {"zdroje", "ocakavane"}, [n](const QString& k) { return klucKroku(n, k); });
  KrokUlohy k;
  // toObject gives an empty object for a missing key or a wrong type, so the one check below
  // covers these and an empty {}.
  const QJsonObject z = o.value(QStringLiteral("zdroje")).toObject();
  if (z.isEmpty())
    odmietni(klucKroku(n, QStringLiteral("zdroje")),
             QCoreApplication::translate("Uloha", "chýbajú nastavenia zdrojov, napríklad {\"U1\": 10}"));
  for (auto it = z.begin(); it != z.end(); ++it) {
    const QString kde = klucKroku(n, QStringLiteral("zdroje.") + it.key());
    int i = 1;
    while (i <= siete::kZdrojov && nazovZdroja(i) != it.key()) ++i;
    if (i > siete::kZdrojov)
      odmietni(kde,
               QCoreApplication::translate("Uloha", "zdroj „%1“ neexistuje (U1, U2, U3, Us1, Us2, Us3)").arg(it.key()));
    // Zero is a valid setting and differs from a source left out, whose entry in `zdroje` stays
    // empty.
    if (!it.value().isDouble() || it.value().toDouble() < 0)
      odmietni(kde, QCoreApplication::translate("Uloha", "nastavenie zdroja musí byť nezáporné číslo vo voltoch"));
    k.zdroje[i] = it.value().toDouble();
  }
  const QJsonValue ov = o.value(QStringLiteral("ocakavane"));
  // Leaving the key out is allowed, but an explicit null is not undefined and is refused.
  if (!ov.isUndefined() && !ov.isObject())
    odmietni(
        klucKroku(n, QStringLiteral("ocakavane")),
        QCoreApplication::translate("Uloha", "očakávané hodnoty musia byť objekt, napríklad {\"V1\": \"5 V ± 2 %\"}"));
  const QJsonObject oc = ov.toObject();
  // QJsonObject iterates in key order, so the expected values come sorted by designation, not in
  // the file's order.
  for (auto it = oc.begin(); it != oc.end(); ++it) {
    const QString kde = klucKroku(n, QStringLiteral("ocakavane.") + it.key());
    const int id = idPristroja(katalog, it.key());
    if (id == 0)
      odmietni(kde, QCoreApplication::translate("Uloha", "prístroj „%1“ v laboratóriu nie je").arg(it.key()));
    QString chyba;
    // For a value that is not a string toString gives an empty text, which fails to parse; the
    // type is tested afterwards to choose the right message.
    auto h = rozoberOcakavanu(it.value().toString(), id, &chyba);
    if (!it.value().isString() || !h)
      odmietni(kde, it.value().isString()
                        ? chyba
                        : QCoreApplication::translate("Uloha", "hodnota musí byť text, napríklad \"5 V ± 2 %\""));
    h->pristroj = it.key();
    k.ocakavane.push_back(*h);
  }
  return k;
}

// Checks and reads the keys one after another and stops at the first refusal. `adresar` matters
// only for a schema given by file name.
Uloha citaj(const Katalog& katalog, QByteArrayView obsah, const QString& adresar) {
  QJsonParseError e{};
  const QJsonDocument d = QJsonDocument::fromJson(obsah.toByteArray(), &e);
  if (e.error != QJsonParseError::NoError)
    odmietni(QCoreApplication::translate("Uloha", "riadok %1").arg(riadok(obsah, e.offset)),
             e.error == QJsonParseError::IllegalUTF8String
                 ? QCoreApplication::translate("Uloha", "text nie je v kódovaní UTF-8")
                 : QCoreApplication::translate("Uloha", "chybný zápis JSON"));
  if (!d.isObject())
    odmietni(QCoreApplication::translate("Uloha", "riadok 1"),
             QCoreApplication::translate("Uloha", "úloha musí byť objekt JSON v zložených zátvorkách"));
  const QJsonObject o = d.object();
  kontrolujKluce(o, {"verzia", "nazov", "pokyny", "schema", "povolene", "kroky"}, kluc);

  const QJsonValue verzia = o.value(QStringLiteral("verzia"));
  // A missing key, a text, 0 and 1.5 all fail here; what passes is a whole number from 1 up, which
  // the next check compares with the newest known version.
  if (!verzia.isDouble() || verzia.toDouble() < 1 || verzia.toDouble() != std::floor(verzia.toDouble()))
    odmietni(kluc(QStringLiteral("verzia")), QCoreApplication::translate("Uloha", "chýba číslo verzie formátu (1)"));
  if (verzia.toDouble() > kVerziaUlohy)
    odmietni(kluc(QStringLiteral("verzia")),
             QCoreApplication::translate(
                 "Uloha", "úloha má verziu %1, tento program pozná najviac verziu %2; treba novší program")
                 .arg(verzia.toDouble())
                 .arg(kVerziaUlohy));

  Uloha u;
  // A missing name, one of the wrong type and one of spaces alone all end as an empty text and get
  // the same refusal.
  u.nazov = o.value(QStringLiteral("nazov")).toString().trimmed();
  if (u.nazov.isEmpty())
    odmietni(kluc(QStringLiteral("nazov")), QCoreApplication::translate("Uloha", "chýba názov úlohy"));

  const QJsonValue pokyny = o.value(QStringLiteral("pokyny"));
  if (pokyny.isString()) {
    u.pokyny << pokyny.toString();
  } else if (pokyny.isArray()) {
    for (const auto& p : pokyny.toArray()) {
      if (!p.isString())
        odmietni(kluc(QStringLiteral("pokyny")),
                 QCoreApplication::translate("Uloha", "odseky pokynov musia byť texty"));
      u.pokyny << p.toString();
    }
  } else if (!pokyny.isUndefined()) {
    odmietni(kluc(QStringLiteral("pokyny")),
             QCoreApplication::translate("Uloha", "pokyny musia byť text alebo zoznam odsekov"));
  }

  const QJsonValue schema = o.value(QStringLiteral("schema"));
  if (schema.isString()) {
    // QDir::filePath joins a relative name to the task's directory and returns an absolute one
    // unchanged.
    const QString cesta = QDir(adresar).filePath(schema.toString());
    try {
      u.schema = citajSchemu(cesta).sloty;
    } catch (const ChybaSuboru& x) {
      odmietni(kluc(QStringLiteral("schema")), QCoreApplication::translate("Uloha", "schému „%1“ nemožno prečítať: %2")
                                                   .arg(schema.toString(), QString::fromUtf8(x.what())));
    }
  } else if (schema.isArray()) {
    u.schema = schemaZTrojic(schema.toArray());
  } else if (!schema.isUndefined()) {
    odmietni(kluc(QStringLiteral("schema")),
             QCoreApplication::translate("Uloha", "schéma je meno súboru .orb alebo zoznam umiestnení"));
  }
  if (u.schema) kontrolujSchemu(katalog, *u.schema);

  const QJsonValue povolene = o.value(QStringLiteral("povolene"));
  if (!povolene.isUndefined()) {
    if (!povolene.isArray())
      odmietni(kluc(QStringLiteral("povolene")),
               QCoreApplication::translate("Uloha", "povolené prvky sú zoznam označení"));
    // Created before the loop, so an empty list stays different from a missing key: it allows no
    // element, while the missing key allows every one.
    u.povolene.emplace();
    for (const auto& p : povolene.toArray()) {
      const int id = idPrvku(katalog, p.toString());
      if (!p.isString() || id == 0)
        odmietni(kluc(QStringLiteral("povolene")),
                 neznamyPrvok(katalog, QCoreApplication::translate("Uloha", "prvok „%1“").arg(p.toVariant().toString())));
      u.povolene->push_back(id);
    }
  }

  // toArray gives an empty array for a missing key or another type, so these are refused like an
  // empty list.
  const QJsonArray kroky = o.value(QStringLiteral("kroky")).toArray();
  if (kroky.isEmpty())
    odmietni(kluc(QStringLiteral("kroky")), QCoreApplication::translate("Uloha", "úloha nemá žiadny krok"));
  for (qsizetype i = 0; i < kroky.size(); ++i) u.kroky.push_back(citajKrok(katalog, kroky[i], static_cast<int>(i) + 1));
  return u;
}

// One JSON value as compact text.
QByteArray json(const QJsonValue& v) {
  // QJsonDocument takes only an object or an array at the top, so the value is wrapped in an array
  // and the brackets are cut off again: ["Obvod"] gives "Obvod" with its quotes and escapes.
  const QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
  return a.mid(1, a.size() - 2);
}

}  // namespace

QString nazovZdroja(int i) {
  const siete::Slot* s = siete::slot(siete::idSlotu(siete::Skupina::Zdroj, i));
  return s ? QString::fromStdString(siete::oznacenieSlotu(*s)) : QString();
}

CitanieUlohy rozoberUlohu(const Katalog& katalog, QByteArrayView obsah, const QString& adresar) {
  try {
    return {citaj(katalog, obsah, adresar), {}};
  } catch (const ChybaUlohy& e) {
    return {std::nullopt, e.text};
  } catch (const ChybaSuboru& e) {
    // A schema written as triples goes through rozoberSchemu outside the inner try in citaj, so a
    // ChybaSuboru from there arrives here and gets its key added.
    return {std::nullopt, kluc(QStringLiteral("schema")) + QStringLiteral(": ") + QString::fromUtf8(e.what())};
  }
}

CitanieUlohy citajUlohu(const Katalog& katalog, const QString& cesta) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly))
    return {std::nullopt, QCoreApplication::translate("Uloha", "súbor nemožno otvoriť: ") + f.errorString()};
  const QByteArray obsah = f.readAll();
  // readAll returns what it got even after a failure, so the error is asked for separately;
  // otherwise a cut-off file would be reported as bad JSON.
  if (f.error() != QFileDevice::NoError)
    return {std::nullopt, QCoreApplication::translate("Uloha", "súbor nemožno prečítať: ") + f.errorString()};
  return rozoberUlohu(katalog, obsah, QFileInfo(cesta).absolutePath());
}

QByteArray zostavUlohu(const Katalog& katalog, const Uloha& u) {
  // The outer object is put together by hand, since QJsonObject would sort the keys and the
  // compact form would put all steps on one line; json() escapes the values.
  QByteArray t = "{\n  \"verzia\": " + QByteArray::number(kVerziaUlohy) + ",\n";
  t += "  \"nazov\": " + json(u.nazov) + ",\n";
  t += "  \"pokyny\": " + json(QJsonArray::fromStringList(u.pokyny)) + ",\n";
  // An absent schema or allowed list is left out instead of written as empty, so reading back
  // keeps the difference.
  if (u.schema) {
    QJsonArray a;
    for (int i = 1; i <= kPocetBuniek && (*u.schema)[i].idPrvku != 0; ++i) {
      const umiestnenie& p = (*u.schema)[i];
      a.append(QJsonArray{p.bunka, p.idPrvku, p.orientacia});
    }
    t += "  \"schema\": " + json(a) + ",\n";
  }
  if (u.povolene) {
    QJsonArray a;
    for (int id : *u.povolene) a.append(oznaceniePrvku(katalog, id));
    t += "  \"povolene\": " + json(a) + ",\n";
  }
  t += "  \"kroky\": [\n";
  for (size_t i = 0; i < u.kroky.size(); ++i) {
    const KrokUlohy& k = u.kroky[i];
    QJsonObject z, o;
    for (int j = 1; j <= siete::kZdrojov; ++j)
      if (k.zdroje[j]) z.insert(nazovZdroja(j), *k.zdroje[j]);
    for (const auto& h : k.ocakavane) o.insert(h.pristroj, textOcakavanej(h));
    t += "    {\"zdroje\": " + json(z) + ", \"ocakavane\": " + json(o) + "}" + (i + 1 < u.kroky.size() ? ",\n" : "\n");
  }
  t += "  ]\n}\n";
  return t;
}

QString zapisUlohu(const Katalog& katalog, const QString& cesta, const Uloha& u) {
  try {
    // The whole text is ready before the file is touched; a ChybaReportu from the write comes back
    // as a text instead of an exception.
    zapisCelySubor(cesta, zostavUlohu(katalog, u));
  } catch (const ChybaReportu& e) {
    return e.text();
  }
  return {};
}

CitanieUlohy ulohaZMerani(const DokumentSchemy& d, std::span<const MeraneHodnoty> ulozene) {
  if (ulozene.empty())
    return {std::nullopt,
            QCoreApplication::translate(
                "Uloha", "Nie je uložené žiadne meranie. Úloha sa robí z hodnôt uložených príkazom „Uložiť hodnoty“.")};
  return ulohaZHodnot(d, std::vector<MeraneHodnoty>(ulozene.begin(), ulozene.end()), kPredvolenaTolerancia,
                      QCoreApplication::translate("Uloha", "Úloha z meraní"),
                      QCoreApplication::translate("Uloha", "Meranie"));
}

CitanieUlohy ulohaZoSimulacie(const DokumentSchemy& d, const std::vector<MeraneHodnoty>& predpovede,
                               double tolerancia) {
  if (predpovede.empty())
    return {std::nullopt, QCoreApplication::translate("Uloha", "Úloha potrebuje aspoň jeden krok.")};
  return ulohaZHodnot(d, predpovede, tolerancia, QCoreApplication::translate("Uloha", "Úloha zo simulácie"),
                      QCoreApplication::translate("Uloha", "Krok"));
}

// All or nothing: a single set without a usable source value refuses the whole task, and the
// message gives its number from 1.
CitanieUlohy ulohaZHodnot(const DokumentSchemy& d, const std::vector<MeraneHodnoty>& hodnoty, double tolerancia,
                          const QString& nazov, const QString& krokSlovom) {
  const int n = static_cast<int>(hodnoty.size());
  const Katalog& katalog = d.katalog();
  // An element counts when its used flag is exactly 1 and it has a designation, since the file
  // format names elements that way.
  auto zapojeny = [&](int id) { return d.pouzite()[id] == 1 && !oznaceniePrvku(katalog, id).isEmpty(); };
  Uloha u;
  u.nazov = nazov;
  u.pokyny << QCoreApplication::translate(
      "Uloha", "Zapojte obvod podľa schémy. V každom kroku nastavte zdroje a uložte hodnoty.");
  // Zeroed first, so a free slot after the last copied one has idPrvku 0 and ends the schema.
  Schema s{};
  const int pocet = std::clamp(d.pocet(), 0, kPocetBuniek);
  for (int i = 1; i <= pocet; ++i) s[i] = d.sloty()[i];
  u.schema = s;
  u.povolene.emplace();
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (zapojeny(id)) u.povolene->push_back(id);
  for (int m = 1; m <= n; ++m) {
    const MeraneHodnoty& z = hodnoty[m - 1];
    KrokUlohy k;
    bool nastavenie = false;
    for (int i = 1; i <= siete::kZdrojov; ++i)
      if (zapojeny(siete::idSlotu(siete::Skupina::Zdroj, i)))
        if (const auto x = cisloHodnoty(z.zdroje[i])) {
          k.zdroje[i] = *x;
          nastavenie = true;
        }
    // citajKrok refuses a step without source settings, so such a step must not be built.
    if (!nastavenie)
      return {std::nullopt,
              QCoreApplication::translate(
                  "Uloha", "%1 %2 nemá skutočnú hodnotu žiadneho zdroja v schéme, krok by nemal nastavenie.")
                  .arg(krokSlovom)
                  .arg(m)};
    // A meter whose reading is no number gets no expected value, and the step still counts. A
    // reading of 4 V with a tolerance of 5 % accepts 3.8 V to 4.2 V.
    for (const siete::Slot& s : siete::sloty())
      if (jeMeracSCitanim(s.id) && zapojeny(s.id))
        if (const auto x = cisloHodnoty(z.citanie(s.id)))
          k.ocakavane.push_back({oznaceniePrvku(katalog, s.id), s.id, *x, {tolerancia, true}});
    u.kroky.push_back(std::move(k));
  }
  return {std::move(u), {}};
}

std::optional<std::vector<int>> povolenePrvky(const Uloha* u) { return u ? u->povolene : std::nullopt; }

}  // namespace orb
