#pragma once

// The main window's progress bar ProgressBar1, laid over panel 1 of its status bar.
// Loops step it every 100 items with a value of 10 or less, which advances the bar by
// 10 and starts it again at 10 when it reaches its maximum; a larger value sets the
// bar to it; Zeigen false hides it. Each call with Zeigen true lets the pending window
// messages run once (that is how Esc reaches the main window during a loop).
// The first argument is not read (callers pass 100).
void FortschrittZeigen(double Unbenutzt, double Wert, bool Zeigen);

namespace qx {

// The bar's value after one call: a Wert above 32768 counts as 32768 / 3; a Wert of
// 10 or less adds 10 to the value (rounded to a whole number), a larger one replaces
// it; a value outside Min..Max is refused and the bar keeps its value; at or above
// Max the bar starts again at 10.
double Fortschrittswert(double aktuell, double Wert, double min, double max);

}  // namespace qx
