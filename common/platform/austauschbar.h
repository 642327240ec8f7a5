#pragma once

// One replaceable layer (dialogs, program starter, sounds): the installed object, or the
// real one while none is installed. Tests install doubles; nullptr puts the real one back.
template <class Schnittstelle>
class Austauschbar {
public:
    using Echt = Schnittstelle& (*)();
    explicit constexpr Austauschbar(Echt echt) : echt_(echt) {}

    Schnittstelle& operator()() const { return installiert_ ? *installiert_ : echt_(); }
    void Setzen(Schnittstelle* anderes) { installiert_ = anderes; }

private:
    Echt echt_;
    Schnittstelle* installiert_ = nullptr;
};
