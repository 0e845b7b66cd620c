#pragma once
// An INI file held as its lines, so that a write changes only the lines of the keys it sets and
// keeps every other byte of the file (comments, blank lines, foreign keys and sections, even
// lines that are not valid UTF-8) as it was.
//
// Layout: "[section]" on a line of its own starts a section; "key=value" lines belong to the
// section above them. Section and key names match without regard to letter case. Blanks
// (spaces and tabs) around names and around a value are not part of them. Lines starting with
// ';' or '#' are comments. When a section or key occurs twice, the first one counts, for reading
// and for writing alike. Text is UTF-8; a UTF-8 byte order mark is kept.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orb {

class IniSubor {
 public:
  IniSubor() = default;
  // Splits raw file contents into lines; any bytes are accepted.
  explicit IniSubor(const QByteArray& obsah);

  // The value of a key, or nothing when the section or the key is missing.
  std::optional<QString> citaj(const QString& sekcia, const QString& kluc) const;
  // The value read as a 32-bit decimal integer with an optional sign; anything else, and a
  // missing key, gives the default.
  int32_t citajCislo(const QString& sekcia, const QString& kluc, int32_t predvolene) const;
  // An integer where 0 is false and any other number true; not an integer gives the default.
  bool citajBool(const QString& sekcia, const QString& kluc, bool predvolene) const;
  // The value, or the default when the key is missing.
  QString citajText(const QString& sekcia, const QString& kluc, const QString& predvolene) const;

  // Sets a key: an existing key gets the new value in its own line; a missing key is added
  // after the last non-blank line of its section; a missing section is added at the end.
  void zapis(const QString& sekcia, const QString& kluc, const QString& hodnota);
  void zapisCislo(const QString& sekcia, const QString& kluc, int32_t hodnota);
  void zapisBool(const QString& sekcia, const QString& kluc, bool hodnota);

  // The file's contents, with each line's own line end; new lines get the file's first line
  // end ("\n" when the file had none).
  QByteArray obsah() const;

  // Reads an integer the way citajCislo does: optional sign, decimal digits only.
  static std::optional<int32_t> precitajCislo(const QString& text);

 private:
  enum class Druh { Iny, Sekcia, Kluc };
  struct Riadok {
    QByteArray text;    // without the line end
    QByteArray koniec;  // "\n", "\r\n" or empty (last line without a line end)
    Druh druh = Druh::Iny;
    QString meno;       // section or key name, blanks removed
    int zaciatokHodnoty = 0;  // key lines: byte offset of the value (after '=' and blanks)
  };
  static Riadok rozober(QByteArray text, QByteArray koniec);
  // Index of the section's header line, or -1.
  int najdiSekciu(const QString& sekcia) const;
  // End of the section starting at header index h: index of the next header or size().
  int koniecSekcie(int h) const;
  int najdiKluc(int h, const QString& kluc) const;
  // Gives the file's last line, which has none, a line end before a line is added after it.
  void ukonciRiadok(Riadok& r) const;

  std::vector<Riadok> riadky_;
  QByteArray bom_;
  QByteArray novyKoniec_ = "\n";
};

}  // namespace orb
