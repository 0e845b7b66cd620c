/*
 * Reads an expected value with its tolerance from text, writes it back, and compares a measured
 * value with it. Values are held in the base unit of the instrument; prefixes exist only in text,
 * removed through nasobok on reading and chosen by textVeliciny on writing.
 */
#include "measuring/velicina.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "siete/sloty.h"

namespace orb {

namespace {

// The unit of an instrument's reading (W1..W3: the power).
QString jednotka(int idPrvku) {
  const siete::Slot* s = siete::slot(idPrvku);
  return QLatin1String(s ? s->jednotka : "V");
}

// The factor of a unit written with an optional prefix; "" is the base unit.
std::optional<double> nasobok(const QString& u, const QString& zaklad) {
  if (u.isEmpty() || u == zaklad) return 1.0;
  // Exactly one character may precede the base unit: with base "A", "mA" gives 1e-3, while "V" or
  // "mmA" gives no factor.
  if (u.size() != zaklad.size() + 1 || !u.endsWith(zaklad)) return std::nullopt;
  switch (u.front().unicode()) {
    case u'k': return 1e3;
    case u'm': return 1e-3;
    case u'u':
    // Unicode has two look-alike characters, the micro sign and the Greek mu; both are accepted.
    case u'µ':
    case u'μ': return 1e-6;
    default: return std::nullopt;
  }
}

double cislo(const QString& t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

}  // namespace

QString cisloText(double x) { return QString::number(x, 'g', 7); }

std::optional<OcakavanaHodnota> rozoberOcakavanu(const QString& text, int idPrvku, QString* chyba) {
  // Groups: 1 the value, 2 its unit, 3 the sign before the tolerance, 4 the tolerance, 5 its unit
  // or %. The tolerance part is optional in the pattern so that leaving it out gets a message of
  // its own.
  static const QRegularExpression vzor(QStringLiteral(
      "^\\s*([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)(?:[eE][+-]?\\d+)?)\\s*([^\\s±+%\\d]*)\\s*"
      "(?:(±|\\+/-|\\+-)\\s*((?:\\d+(?:[.,]\\d*)?|[.,]\\d+)(?:[eE][+-]?\\d+)?)?\\s*(%|[^\\s]*))?\\s*$"));
  auto zle = [&](const QString& t) {
    if (chyba) *chyba = t;
    return std::nullopt;
  };
  const QString zaklad = jednotka(idPrvku);
  const auto m = vzor.match(text);
  if (!m.hasMatch())
    return zle(QCoreApplication::translate("Velicina", "„%1“ nie je hodnota s toleranciou, napríklad „5 %2 ± 2 %“")
                   .arg(text, zaklad));
  const auto f = nasobok(m.captured(2), zaklad);
  if (!f)
    return zle(QCoreApplication::translate("Velicina", "jednotka „%1“ nepatrí k prístroju, ten meria v %2")
                   .arg(m.captured(2), zaklad));
  OcakavanaHodnota o;
  o.idPrvku = idPrvku;
  o.hodnota = cislo(m.captured(1)) * *f;
  if (m.captured(3).isEmpty() || m.captured(4).isEmpty())
    return zle(
        QCoreApplication::translate("Velicina", "chýba tolerancia, napríklad „± 2 %“ alebo „± 0.1 %1“").arg(zaklad));
  if (m.captured(5) == QLatin1String("%")) {
    o.tolerancia = {cislo(m.captured(4)), true};
  } else {
    // A tolerance without a unit is in the value's unit.
    const auto ft = m.captured(5).isEmpty() ? f : nasobok(m.captured(5), zaklad);
    if (!ft)
      return zle(
          QCoreApplication::translate("Velicina", "tolerancia „%1“ nie je v %2 ani v %").arg(m.captured(5), zaklad));
    o.tolerancia = {cislo(m.captured(4)) * *ft, false};
  }
  // A number such as 1e999 fits the pattern but overflows to infinity.
  if (!std::isfinite(o.hodnota) || !std::isfinite(o.tolerancia.hodnota))
    return zle(QCoreApplication::translate("Velicina", "„%1“ nie je hodnota s toleranciou").arg(text));
  return o;
}

QString textVeliciny(double x, int idPrvku, bool znamienko, double mierka) {
  // The prefix follows the value; a zero takes that of the scale ("+0 mA" beside 50 mA).
  const double a = std::abs(x != 0 ? x : mierka);
  // The thresholds follow the absolute value: 0.05 gives "50 m", 1500 gives "1.5 k", and with
  // value and scale both 0 no prefix is used.
  QString predpona;
  double v = x;
  if (a >= 1000) {
    predpona = QStringLiteral("k");
    v = x / 1e3;
  } else if (a > 0 && a < 1e-3) {
    predpona = QStringLiteral("µ");
    v = x * 1e6;
  } else if (a > 0 && a < 1) {
    predpona = QStringLiteral("m");
    v = x * 1e3;
  }
  return (znamienko && x >= 0 ? QStringLiteral("+") : QString()) + cisloText(v) + QLatin1Char(' ') + predpona + jednotka(idPrvku);
}

QString textOcakavanej(const OcakavanaHodnota& o) {
  return textVeliciny(o.hodnota, o.idPrvku) + QStringLiteral(" ± ") +
         (o.tolerancia.percenta ? cisloText(o.tolerancia.hodnota) + QStringLiteral(" %")
                                : textVeliciny(o.tolerancia.hodnota, o.idPrvku));
}

bool vTolerancii(double namerane, double ocakavane, const Tolerancia& t) {
  // 5 V ± 2 % gives a limit of 5 * 2 / 100 = 0.1 V; the absolute value keeps the limit from
  // turning negative with the expected value.
  const double hranica = t.percenta ? std::abs(ocakavane) * t.hodnota / 100.0 : t.hodnota;
  // The last bits of a decimal value written and read back do not decide.
  return std::abs(namerane - ocakavane) <= hranica + 1e-9 * std::max(1.0, std::abs(ocakavane));
}

}  // namespace orb
