#pragma once
// The W4 page view lives in a module of its own, because it links the browser engine, which
// costs every start of the program half a second and over 100 MB while the page is seen only
// on one tab. The instruments window loads the module the first time that tab is shown.
class QUrl;
class QWidget;

namespace orb {

// File name of the module; it lies beside the program or in the program's library folder.
inline constexpr char kSuborModuluW4[] = "orbeta-w4.so";
// The module's one entry point: creates the view in rodic and starts loading the page.
// Returns nullptr when the view cannot be made.
inline constexpr char kVstupModuluW4[] = "orbVytvorPohladW4";
using VytvorPohladW4 = QWidget* (*)(QWidget* rodic, const QUrl& adresa);

}  // namespace orb
