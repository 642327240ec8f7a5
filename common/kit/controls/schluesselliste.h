#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kit {

// Keys of the kit's collections compare without case; an empty key names nothing.
inline bool GleicherSchluessel(const std::wstring& a, const std::wstring& b)
{
    return !a.empty() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The owned elements of a keyed collection (status-bar panels, toolbar buttons, button
// menus) in their order, found by place (from 1, as in VB) or by key. T has Key().
template <class T>
class Schluesselliste {
public:
    // art names the element in the errors ("status bar panel").
    explicit Schluesselliste(const char* art) : art_(art) {}

    int Count() const { return static_cast<int>(elemente_.size()); }
    bool empty() const { return elemente_.empty(); }
    auto begin() const { return elemente_.begin(); }
    auto end() const { return elemente_.end(); }

    // Inserts before place (from 1); any other place appends.
    T& Einfuegen(int stelle, std::unique_ptr<T> element)
    {
        T& neu = *element;
        const int vor = stelle >= 1 && stelle <= Count() ? stelle - 1 : Count();
        elemente_.insert(elemente_.begin() + vor, std::move(element));
        return neu;
    }

    // std::out_of_range when there is none.
    T& operator()(int stelle) const
    {
        if (stelle < 1 || stelle > Count())
            throw std::out_of_range(std::string("no ") + art_ + " at this index");
        return *elemente_[static_cast<size_t>(stelle - 1)];
    }
    T& operator()(const std::wstring& key) const
    {
        if (T* element = Suchen(key))
            return *element;
        throw std::out_of_range(std::string("no ") + art_ + " with this key");
    }

    // nullptr when no element has the key.
    T* Suchen(const std::wstring& key) const
    {
        for (const auto& element : elemente_)
            if (GleicherSchluessel(element->Key(), key))
                return element.get();
        return nullptr;
    }

    // Place of the element from 1, 0 when it is not in the list.
    int Stelle(const T* element) const
    {
        for (size_t i = 0; i < elemente_.size(); ++i)
            if (elemente_[i].get() == element)
                return static_cast<int>(i) + 1;
        return 0;
    }

    // Destroys the element at the place; false when there is none.
    bool Entfernen(int stelle)
    {
        if (stelle < 1 || stelle > Count())
            return false;
        elemente_.erase(elemente_.begin() + (stelle - 1));
        return true;
    }

    void Leeren() { elemente_.clear(); }

private:
    std::vector<std::unique_ptr<T>> elemente_;
    const char* art_;
};

}  // namespace kit
