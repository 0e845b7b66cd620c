#include "session/sprava.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

#include "shared/hlasenia.h"

namespace orb {

QString spravaSchemy(const Schema& s) {
  QString sprava;
  // Slots in order up to and including the first free one, which marks the end of the list.
  for (int i = 1; i <= kPocetBuniek; ++i) {
    const umiestnenie& u = s[i];
    sprava += QStringLiteral("%1;%2;%3;schema").arg(u.bunka).arg(u.idPrvku).arg(u.orientacia);
    if (u.idPrvku == 0) break;
  }
  sprava += QStringLiteral("KONIEC");
  return sprava;
}

void rozdelText(QChar oddelovac, const QString& text, QStringList& zoznam) {
  zoznam.clear();
  const qsizetype n = text.size();
  // Blanks are spaces and control characters: they end an item and never belong to one.
  auto prazdny = [](QChar c) { return c.unicode() <= u' '; };
  qsizetype i = 0;
  while (i < n && prazdny(text[i])) ++i;
  while (i < n) {
    QString polozka;
    if (text[i] == u'"') {
      // Quoted item: up to the matching quote; a doubled quote stands for one.
      ++i;
      while (i < n) {
        if (text[i] == u'"') {
          if (i + 1 < n && text[i + 1] == u'"') {
            polozka += u'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        polozka += text[i++];
      }
    } else {
      const qsizetype zac = i;
      while (i < n && !prazdny(text[i]) && text[i] != oddelovac) ++i;
      polozka = text.mid(zac, i - zac);
    }
    zoznam.append(polozka);
    while (i < n && prazdny(text[i])) ++i;
    if (i < n && text[i] == oddelovac) {
      if (i + 1 == n) zoznam.append(QString());  // a delimiter at the very end: one more, empty item
      ++i;
      while (i < n && prazdny(text[i])) ++i;
    }
  }
}

QString overJednosmerny(const QString& t) {
  if (t.isEmpty()) return {};
  // Leading spaces, a sign, digits with an optional "." and an optional exponent; nothing after.
  static const QRegularExpression tvar(QStringLiteral(R"(^ *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
  bool ok = tvar.match(t).hasMatch();
  double hodnota = 0;
  if (ok) hodnota = t.trimmed().toDouble(&ok);
  if (!ok || hodnota < 0 || hodnota > 60) {
    zobrazChybu(QCoreApplication::translate("Sprava", "Nesprávna vstupná hodnota pre jednosmerný zdroj"),
                QCoreApplication::translate("Sprava", "\"%1\" nie je reálne číslo v intervale \"0-60\"").arg(t));
    return {};
  }
  return t;
}

namespace {

// An integer as typed: leading spaces, a sign, then decimal digits or hexadecimal ones after
// "$", "x", "X" or "0x". Values beyond what can matter here are capped, never wrapped.
bool citajCele(const QString& t, long long& hodnota) {
  qsizetype i = 0;
  const qsizetype n = t.size();
  while (i < n && t[i] == u' ') ++i;
  bool zaporne = false;
  if (i < n && (t[i] == u'+' || t[i] == u'-')) zaporne = t[i++] == u'-';
  int zaklad = 10;
  if (i < n && (t[i] == u'$' || t[i] == u'x' || t[i] == u'X')) {
    zaklad = 16;
    ++i;
  } else if (i + 1 < n && t[i] == u'0' && t[i + 1] == u'x') {
    zaklad = 16;
    i += 2;
  }
  if (i == n) return false;
  long long v = 0;
  for (; i < n; ++i) {
    const char16_t z = t[i].unicode();
    int cifra = -1;
    if (z >= u'0' && z <= u'9') cifra = z - u'0';
    else if (z >= u'a' && z <= u'f') cifra = z - u'a' + 10;
    else if (z >= u'A' && z <= u'F') cifra = z - u'A' + 10;
    if (cifra < 0 || cifra >= zaklad) return false;
    v = std::min(v * zaklad + cifra, 1LL << 40);
  }
  hodnota = zaporne ? -v : v;
  return true;
}

}  // namespace

QString overStriedavy(const QString& t) {
  if (t.isEmpty()) return {};
  long long hodnota = 0;
  if (!citajCele(t, hodnota) || hodnota < 0 || hodnota > 250) {
    zobrazChybu(QCoreApplication::translate("Sprava", "Nesprávna vstupná hodnota pre striedavý zdroj"),
                QCoreApplication::translate("Sprava", "\"%1\" nie je celé číslo v intervale \"0-250\"").arg(t));
    return {};
  }
  return QStringLiteral("%1").arg(hodnota, 3, 10, QLatin1Char('0'));
}

QString formatCasu(int sekundy) {
  auto dveCifry = [](int v) { return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v); };
  return dveCifry(sekundy / 60) + QLatin1Char(':') + dveCifry(sekundy % 60);
}

int intervalPollingu(int zlyhaniZaSebou) {
  if (zlyhaniZaSebou < 2) return kIntervalPollingu;
  if (zlyhaniZaSebou == 2) return 6000;
  if (zlyhaniZaSebou == 3) return 12000;
  return 20000;
}

}  // namespace orb
