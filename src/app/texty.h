#pragma once
// The text table: connect captions, the busy text, the element type names.
namespace orb {

// Fills the text table in cv(), then records the current directory in cv().pracovnyAdresar.
void inicializujTexty();

}  // namespace orb
