#pragma once

#include <windows.h>

namespace zelqor {

class Form2_ico;

// The mouse wheel over the icon maker: while it is loaded its window procedure is replaced
// by one that turns each wheel message into a step of the picture strip and then passes
// the message on to the previous procedure.
void MausradEinschalten(Form2_ico& form);
void MausradAusschalten();

}  // namespace zelqor
