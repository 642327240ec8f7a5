#include "common/platform/klang.h"

#include "common/platform/austauschbar.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>

namespace {

class Plattformklang final : public Klangspieler {
public:
    ~Plattformklang() override { Stoppen(); }

    void Abspielen(std::string_view wavDaten) override
    {
        // The system plays straight from this buffer, so the old sound must have
        // stopped before the buffer is replaced.
        Stoppen();
        daten_.assign(wavDaten);
        PlaySoundW(reinterpret_cast<const wchar_t*>(daten_.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }

    void Stoppen() override { PlaySoundW(nullptr, nullptr, 0); }

private:
    std::string daten_;  // the sound that is playing
};

Klangspieler& EchterKlang()
{
    static Plattformklang echt;
    return echt;
}

Austauschbar<Klangspieler> klang{EchterKlang};

}  // namespace

Klangspieler& Klang() { return klang(); }

void KlangSetzen(Klangspieler* anderer) { klang.Setzen(anderer); }
