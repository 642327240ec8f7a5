#include "zelqor/form1/form1.h"

#include "common/runtime/programm.h"

namespace zelqor {

void Form1::Form_Load()
{
    Caption(Programm().Produktname);
    Icon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
}

void Form1::Form_Unload(int&) { PostQuitMessage(0); }

}  // namespace zelqor
