#pragma once

#include <windows.h>

namespace zelqor {

class Form2_ico;

// The mouse wheel over the icon maker: while it is loaded a procedure in its window's
// subclass chain turns each wheel message into a step of the picture strip and passes
// the message on.
void MausradEinschalten(Form2_ico& form);
void MausradAusschalten();

}  // namespace zelqor
