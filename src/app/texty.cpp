/*
 * Fills the interface's text table through Qt's translation under the context "Texty". The results
 * are stored as plain strings, so a translator has to be installed before the call, and a later
 * language change needs another call. Where no translation is found, Qt returns the Slovak source
 * text.
 */
#include "app/texty.h"

#include <QCoreApplication>
#include <QDir>

#include "shared/cvars.h"

namespace orb {

namespace {

// Names of the element types, in the order of siete::kTypy.
const char* const kNazvyTypov[] = {
    QT_TRANSLATE_NOOP("Texty", "Napäťový zdroj jednosmerný"),
    QT_TRANSLATE_NOOP("Texty", "Napäťový zdroj striedavý"),
    QT_TRANSLATE_NOOP("Texty", "Voltmeter jednosmerný"),
    QT_TRANSLATE_NOOP("Texty", "Voltmeter striedavý"),
    QT_TRANSLATE_NOOP("Texty", "Ampérmeter jednosmerný"),
    QT_TRANSLATE_NOOP("Texty", "Ampérmeter striedavý"),
    QT_TRANSLATE_NOOP("Texty", "Odpor"),
    QT_TRANSLATE_NOOP("Texty", "Cievka"),
    QT_TRANSLATE_NOOP("Texty", "Kondenzátor"),
    QT_TRANSLATE_NOOP("Texty", "Dióda"),
    QT_TRANSLATE_NOOP("Texty", "Tranzistor NPN"),
    QT_TRANSLATE_NOOP("Texty", "Tranzistor PNP"),
    QT_TRANSLATE_NOOP("Texty", "Tyristor"),
    QT_TRANSLATE_NOOP("Texty", "Triak"),
    QT_TRANSLATE_NOOP("Texty", "Potenciometer"),
    QT_TRANSLATE_NOOP("Texty", "Wattmeter digitálny"),
    QT_TRANSLATE_NOOP("Texty", "Wattmeter analógový"),
    QT_TRANSLATE_NOOP("Texty", "Impedancia do hviezdy")
};
// Only the counts are compared: a type added to siete::kTypy alone stops the build, but a changed
// order would compile and mislabel the types.
static_assert(std::size(kNazvyTypov) == siete::kTypy.size());

}  // namespace

void inicializujTexty(TextyRozhrania& c, NastaveniaProgramu& nastavenia) {
  c.textPripojit = QCoreApplication::translate("Texty", "Pripojiť");
  c.textOdpojit = QCoreApplication::translate("Texty", "Odpojiť");
  c.textServerObsadeny = QCoreApplication::translate("Texty", "Server je obsadený");
  c.textPrepojovaciePrvky = QCoreApplication::translate("Texty", "Prepojovacie prvky");
  // The table holds untranslated literals, merely marked for extraction, so the lookup happens
  // here.
  for (size_t i = 0; i < c.nazvyTypov.size(); ++i)
    c.nazvyTypov[i] = QCoreApplication::translate("Texty", kNazvyTypov[i]);
  // Read once; the dialog for opening a schema starts in "/schemy" below it.
  nastavenia.pracovnyAdresar = QDir::currentPath();
}

}  // namespace orb
