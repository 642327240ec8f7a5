#pragma once

namespace kit {

// The model a view shows: its own until another is attached, and its own again when
// the attached one is detached or destroyed. The view is the observer of whichever
// model it shows.
template <class Modell, class Beobachter>
class ModellAnschluss {
public:
    explicit ModellAnschluss(Beobachter& beobachter) : beobachter_(beobachter) { eigenes_.Beobachter(&beobachter_); }
    ~ModellAnschluss()
    {
        Loesen();
        eigenes_.Beobachter(nullptr);
    }
    ModellAnschluss(const ModellAnschluss&) = delete;
    ModellAnschluss& operator=(const ModellAnschluss&) = delete;

    Modell& operator*() const { return *modell_; }
    Modell* operator->() const { return modell_; }

    // Shows the model (nullptr: the view's own); false when it is shown already.
    bool Wechseln(Modell* modell)
    {
        if (!modell)
            modell = &eigenes_;
        if (modell == modell_)
            return false;
        Loesen();
        modell_ = modell;
        modell_->Beobachter(&beobachter_);
        return true;
    }

    // The attached model is gone: back to the view's own.
    void Vergessen() { modell_ = &eigenes_; }

private:
    void Loesen()
    {
        if (modell_ != &eigenes_ && modell_->Beobachter() == &beobachter_)
            modell_->Beobachter(nullptr);
    }

    Beobachter& beobachter_;
    mutable Modell eigenes_;
    Modell* modell_ = &eigenes_;
};

}  // namespace kit
