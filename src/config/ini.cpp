/*
 * Takes an INI file apart into classified lines, answers lookups from them and joins them again.
 * The constructor cuts the bytes at line ends and rozober decides what each line is; reading and
 * writing then find their line the same way, first the section header, then the key within its
 * block. Names and values are decoded only for comparing and returning, while the raw bytes stay
 * in the line, which is what lets untouched lines come out unchanged. Lines added later pass
 * through rozober too, so they can be found at once.
 */
#include "config/ini.h"

#include <QStringDecoder>

#include <cstdint>

namespace orb {

namespace {

bool jeMedzera(char c) { return c == ' ' || c == '\t'; }

// Text made only of blanks gives an empty result. A '\r' is not a blank here and stays.
QByteArray bezMedzier(const QByteArray& s) {
  int od = 0, po = s.size();
  while (od < po && jeMedzera(s.at(od))) ++od;
  while (po > od && jeMedzera(s.at(po - 1))) --po;
  return s.mid(od, po - od);
}

// QString::fromUtf8 drops a leading U+FEFF; inside the file that character belongs to the name or
// value that starts with it (only the file's own first bytes are a byte order mark).
QString zUtf8(const QByteArray& s) {
  return QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom)(s);
}

bool rovnake(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

IniSubor::IniSubor(const QByteArray& obsah) {
  qsizetype i = 0;
  if (obsah.startsWith("\xEF\xBB\xBF")) {
    bom_ = obsah.left(3);
    i = 3;
  }
  bool koniecZnamy = false;
  while (i < obsah.size()) {
    qsizetype n = obsah.indexOf('\n', i);
    QByteArray koniec;
    qsizetype po;
    // A last line without '\n' takes the rest of the file and keeps an empty end. For
    // "a=1\r\nb=2", n = 4 and po steps back to 3, giving "a=1" with "\r\n"; the next round starts
    // at 5 and gives "b=2" with no end.
    if (n < 0) {
      po = obsah.size();
    } else {
      po = n;
      koniec = "\n";
      if (po > i && obsah.at(po - 1) == '\r') {
        --po;
        koniec = "\r\n";
      }
      // Only the first line end found sets the one for new lines, even if later lines differ.
      if (!koniecZnamy) {
        novyKoniec_ = koniec;
        koniecZnamy = true;
      }
    }
    riadky_.push_back(rozober(obsah.mid(i, po - i), koniec));
    i = n < 0 ? obsah.size() : n + 1;
  }
}

// A line that fits neither form stays Druh::Iny with its text kept, so lookups pass over it and
// obsah still writes it.
IniSubor::Riadok IniSubor::rozober(QByteArray text, QByteArray koniec) {
  Riadok r;
  r.text = std::move(text);
  r.koniec = std::move(koniec);
  const QByteArray t = bezMedzier(r.text);
  if (t.startsWith('[')) {
    // Text after the first ']' is ignored for the name, and a '[' without ']' does not start a
    // section.
    const qsizetype z = t.indexOf(']');
    if (z > 0) {
      r.druh = Druh::Sekcia;
      r.meno = zUtf8(bezMedzier(t.mid(1, z - 1)));
    }
    return r;
  }
  if (t.startsWith(';') || t.startsWith('#')) return r;
  // The first '=' divides the line, so a value may contain more of them. The search runs in the
  // untrimmed text because zaciatokHodnoty has to be an offset into r.text.
  const qsizetype rovnasa = r.text.indexOf('=');
  if (rovnasa < 0) return r;
  const QByteArray kluc = bezMedzier(r.text.left(rovnasa));
  if (kluc.isEmpty()) return r;
  r.druh = Druh::Kluc;
  r.meno = zUtf8(kluc);
  // For "  port = 80" the '=' is at 7 and the value starts at 9; zapis keeps the first 9 bytes and
  // replaces what follows.
  int z = static_cast<int>(rovnasa) + 1;
  while (z < r.text.size() && jeMedzera(r.text.at(z))) ++z;
  r.zaciatokHodnoty = z;
  return r;
}

int IniSubor::najdiSekciu(const QString& sekcia) const {
  for (size_t i = 0; i < riadky_.size(); ++i)
    if (riadky_[i].druh == Druh::Sekcia && rovnake(riadky_[i].meno, sekcia)) return static_cast<int>(i);
  return -1;
}

int IniSubor::koniecSekcie(int h) const {
  int i = h + 1;
  while (i < static_cast<int>(riadky_.size()) && riadky_[i].druh != Druh::Sekcia) ++i;
  return i;
}

// Looks only in the block under header h; a later section of the same name is not searched.
int IniSubor::najdiKluc(int h, const QString& kluc) const {
  const int e = koniecSekcie(h);
  for (int i = h + 1; i < e; ++i)
    if (riadky_[i].druh == Druh::Kluc && rovnake(riadky_[i].meno, kluc)) return i;
  return -1;
}

std::optional<QString> IniSubor::citaj(const QString& sekcia, const QString& kluc) const {
  const int h = najdiSekciu(sekcia);
  if (h < 0) return std::nullopt;
  const int k = najdiKluc(h, kluc);
  if (k < 0) return std::nullopt;
  const Riadok& r = riadky_[k];
  return zUtf8(bezMedzier(r.text.mid(r.zaciatokHodnoty)));
}

std::optional<int32_t> IniSubor::precitajCislo(const QString& text) {
  int i = 0;
  bool zaporne = false;
  if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
    zaporne = text.at(i) == u'-';
    ++i;
  }
  // An empty text or a sign alone is not a number.
  if (i == text.size()) return std::nullopt;
  int64_t hodnota = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    hodnota = hodnota * 10 + (c - u'0');
    // Checked after each digit, so the 64-bit sum cannot overflow however long the text is.
    // 2147483648 is let through here because it is valid with a minus; without one, the range
    // check below refuses it.
    if (hodnota > int64_t{INT32_MAX} + 1) return std::nullopt;  // too large; leading zeros add nothing
  }
  if (zaporne) hodnota = -hodnota;
  if (hodnota < INT32_MIN || hodnota > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(hodnota);
}

int32_t IniSubor::citajCislo(const QString& sekcia, const QString& kluc, int32_t predvolene) const {
  const auto hodnota = citaj(sekcia, kluc);
  if (!hodnota) return predvolene;
  return precitajCislo(*hodnota).value_or(predvolene);
}

bool IniSubor::citajBool(const QString& sekcia, const QString& kluc, bool predvolene) const {
  return citajCislo(sekcia, kluc, predvolene ? 1 : 0) != 0;
}

QString IniSubor::citajText(const QString& sekcia, const QString& kluc, const QString& predvolene) const {
  return citaj(sekcia, kluc).value_or(predvolene);
}

void IniSubor::zapis(const QString& sekcia, const QString& kluc, const QString& hodnota) {
  // A line break in a value would split it into lines of their own.
  QString h = hodnota;
  h.remove(u'\r').remove(u'\n');
  const QByteArray hodnotaUtf8 = h.toUtf8();
  const QByteArray novyRiadok = kluc.toUtf8() + '=' + hodnotaUtf8;

  const int s = najdiSekciu(sekcia);
  if (s >= 0) {
    const int k = najdiKluc(s, kluc);
    if (k >= 0) {
      Riadok& r = riadky_[k];
      // Everything before the value stays, including the key's spelling and the blanks around '=';
      // blanks after the old value go with it.
      r.text = r.text.left(r.zaciatokHodnoty) + hodnotaUtf8;
      return;
    }
    // Starting at the header makes a key in an empty section land right below it. With the header
    // at 4, keys at 5 and 6 and a blank line at 7, the new key is inserted at 7 and the blank line
    // still separates the next section.
    int posledny = s;
    const int e = koniecSekcie(s);
    for (int i = s + 1; i < e; ++i)
      if (!bezMedzier(riadky_[i].text).isEmpty()) posledny = i;
    // Only matters when that line is the file's last one; without an end, the new key would run on
    // in the same line.
    ukonciRiadok(riadky_[posledny]);
    riadky_.insert(riadky_.begin() + posledny + 1, rozober(novyRiadok, novyKoniec_));
    return;
  }
  if (!riadky_.empty()) {
    ukonciRiadok(riadky_.back());
    // A blank line keeps the new section apart from the one above it.
    if (!bezMedzier(riadky_.back().text).isEmpty()) riadky_.push_back(rozober({}, novyKoniec_));
  }
  riadky_.push_back(rozober('[' + sekcia.toUtf8() + ']', novyKoniec_));
  riadky_.push_back(rozober(novyRiadok, novyKoniec_));
}

void IniSubor::ukonciRiadok(Riadok& r) const {
  if (!r.koniec.isEmpty()) return;
  // A '\r' ending the last line belongs to its text; a bare "\n" after it would read as "\r\n".
  r.koniec = r.text.endsWith('\r') ? QByteArray("\r\n") : novyKoniec_;
}

void IniSubor::zapisCislo(const QString& sekcia, const QString& kluc, int32_t hodnota) {
  zapis(sekcia, kluc, QString::number(hodnota));
}

void IniSubor::zapisBool(const QString& sekcia, const QString& kluc, bool hodnota) {
  zapis(sekcia, kluc, hodnota ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniSubor::obsah() const {
  qsizetype dlzka = bom_.size();
  for (const Riadok& r : riadky_) dlzka += r.text.size() + r.koniec.size();
  QByteArray vysledok;
  vysledok.reserve(dlzka);
  // The byte order mark was cut off before the lines were split, so it has to be put back here.
  vysledok += bom_;
  for (const Riadok& r : riadky_) {
    vysledok += r.text;
    vysledok += r.koniec;
  }
  return vysledok;
}

}  // namespace orb
