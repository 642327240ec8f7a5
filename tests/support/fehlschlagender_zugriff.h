#pragma once

#include "common/util/dateizugriff.h"

#include <string>
#include <vector>

// The platform's file calls with one kind failing from its nth call on (a target that
// refuses writes: from the first; a disk that fills at the third file: from the third): the
// failing call does nothing and returns the error code. Installed while it lives.
class FehlschlagenderZugriff : public qx::Dateizugriff {
public:
    enum class Art { OrdnerErstellen, Kopieren, Verschieben, Loeschen };

    FehlschlagenderZugriff(Art art, int ab, DWORD fehler) : art_(art), ab_(ab), fehler_(fehler)
    {
        qx::DateienSetzen(this);
    }
    ~FehlschlagenderZugriff() override { qx::DateienSetzen(nullptr); }
    FehlschlagenderZugriff(const FehlschlagenderZugriff&) = delete;
    FehlschlagenderZugriff& operator=(const FehlschlagenderZugriff&) = delete;

    DWORD OrdnerErstellen(const std::wstring& pfad) override
    {
        return Fehlt(Art::OrdnerErstellen) ? fehler_ : echt_.OrdnerErstellen(pfad);
    }
    DWORD Kopieren(const std::wstring& quelle, const std::wstring& ziel) override
    {
        return Fehlt(Art::Kopieren) ? fehler_ : echt_.Kopieren(quelle, ziel);
    }
    DWORD Verschieben(const std::wstring& quelle, const std::wstring& ziel) override
    {
        return Fehlt(Art::Verschieben) ? fehler_ : echt_.Verschieben(quelle, ziel);
    }
    DWORD Loeschen(const std::wstring& pfad) override { return Fehlt(Art::Loeschen) ? fehler_ : echt_.Loeschen(pfad); }

    int Fehlschlaege = 0;

private:
    bool Fehlt(Art art)
    {
        if (art != art_ || ++aufrufe_ < ab_)
            return false;
        ++Fehlschlaege;
        return true;
    }

    Art art_;
    int ab_;
    DWORD fehler_;
    int aufrufe_ = 0;
    qx::Dateizugriff& echt_ = qx::Dateien();
};
