#pragma once
// A task as HTML: the report's table and the task panel's page.
#include <QString>

#include <vector>

#include "measuring/uloha.h"
#include "measuring/vyhodnotenie.h"

namespace orb {

// The report's tag "task": the title, a table (step, instrument, expected, measured,
// deviation, ✓/✗) and "Splnené: N z M krokov", for the steps' states `stavy` (vyhodnotUlohu).
QString htmlUlohy(const Uloha& u, const std::vector<StavKroku>& stavy);
// The task panel's page: title, instructions and the checklist; `zive` (while measuring): the
// step the current settings meet is marked and its expected values checked against them;
// `predpovede` (one per step): beside an expected value, the simulated one where they differ.
QString htmlPaneluUlohy(const Uloha& u, const std::vector<StavKroku>& stavy, const MeraneHodnoty* zive,
                        const std::vector<MeraneHodnoty>* predpovede = nullptr);
// The deviation as the tolerance is given: "+0.02 V" or "+0.4 %".
QString textOdchylky(const OcakavanaHodnota& o, const Porovnanie& p);

}  // namespace orb
