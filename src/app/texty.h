#pragma once
// The text table: connect captions, the busy text, the element type names.
namespace orb {

struct TextyRozhrania;
struct NastaveniaProgramu;

// Fills the text table, then records the current directory as the working folder.
void inicializujTexty(TextyRozhrania& texty, NastaveniaProgramu& nastavenia);

}  // namespace orb
