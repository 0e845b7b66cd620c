#pragma once
// Numbers as the laboratory reads and writes them: catalogue values with their units, wished
// source values, and readings as the client shows them.
#include <optional>
#include <string>

namespace lab::sim {

// A catalogue value in base units: "100" "Ohm" -> 100, "10" "mH" -> 0.01, "4.7" "uF" -> 4.7e-6,
// "1k" "Ohm" -> 1000, "4k7" "Ohm" -> 4700. The unit's own letters (Ohm, H, F, V, A, W) are
// dropped, its prefix kept. Nothing usable -> nullopt.
std::optional<double> hodnotaSJednotkou(const std::string& hodnota, const std::string& jednotka);

// The base unit a catalogue unit measures ("mA" -> "A", "kOhm" -> "Ohm"); empty when unknown.
std::string zakladnaJednotka(const std::string& jednotka);

// A wished value as the client sends it ("12.5", "1e1", "050"); empty or unreadable -> nullopt.
std::optional<double> zelanaHodnota(const std::string& text);

// A reading as the client shows it: plain decimal, four significant digits, no unit, at most
// 15 characters (5.000, 0.05000, -12.35, 0.9800, 230.0). Values too small to show read 0.000.
std::string formatuj(double x);

}  // namespace lab::sim
