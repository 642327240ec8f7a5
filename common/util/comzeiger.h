#pragma once

#include <unknwn.h>

namespace qx {

// Holds one reference to a COM interface and releases it at its end.
template <class T>
class ComZeiger {
public:
    ComZeiger() = default;
    ~ComZeiger() { Freigeben(); }
    ComZeiger(const ComZeiger&) = delete;
    ComZeiger& operator=(const ComZeiger&) = delete;

    // The place an interface is returned into; a reference held before is released first.
    T** operator&()
    {
        Freigeben();
        return &zeiger_;
    }
    T* operator->() const { return zeiger_; }
    T* get() const { return zeiger_; }
    explicit operator bool() const { return zeiger_ != nullptr; }

    // Holds the reference the caller had to zeiger instead of the one held before.
    void Uebernehmen(T* zeiger)
    {
        Freigeben();
        zeiger_ = zeiger;
    }

    // Holds a reference of its own to zeiger instead of the one held before.
    void Halten(T* zeiger)
    {
        if (zeiger)
            zeiger->AddRef();
        Freigeben();
        zeiger_ = zeiger;
    }

    void Freigeben()
    {
        if (zeiger_)
            zeiger_->Release();
        zeiger_ = nullptr;
    }

    // Asks the object for another of its interfaces into ziel; false when it has none.
    template <class U>
    bool Abfragen(REFIID iid, ComZeiger<U>& ziel) const
    {
        return zeiger_ && SUCCEEDED(zeiger_->QueryInterface(iid, reinterpret_cast<void**>(&ziel))) && ziel;
    }

private:
    T* zeiger_ = nullptr;
};

}  // namespace qx
