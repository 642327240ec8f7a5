#pragma once

#include "common/kit/control.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace kit {

// VB's control array: elements by index (Label12(0), Command1(1)...). Element 0 exists
// from the start; the form creates it (and further designed elements, Anlegen) with
// Erstellen. Load(index) makes a new element as a copy of element 0's properties (its
// container, place, caption, font, colours, tool tip, Tag, the control's own properties
// through its Uebernehmen), hidden as in VB. The events of the array are raised for every
// element with its index.
template <class T>
class ControlArray {
public:
    ControlArray() { Anlegen(0); }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // The element; std::out_of_range when it is not loaded (VB's error 340).
    T& operator()(int index) const
    {
        auto it = elemente_.find(index);
        if (it == elemente_.end())
            throw std::out_of_range("control array element not loaded");
        return *it->second;
    }
    bool Vorhanden(int index) const { return elemente_.count(index) != 0; }
    int Count() const { return static_cast<int>(elemente_.size()); }
    int LBound() const { return elemente_.empty() ? 0 : elemente_.begin()->first; }
    int UBound() const { return elemente_.empty() ? -1 : elemente_.rbegin()->first; }

    // A designed element: empty, to be made with Erstellen. An existing one stays as it is.
    T& Anlegen(int index)
    {
        auto& platz = elemente_[index];
        if (!platz) {
            platz = std::make_unique<T>();
            Verbinden(*platz, index);
        }
        return *platz;
    }

    // A new element as a copy of element 0 (or of the lowest element). An index that is
    // loaded already is left as it is.
    T& Load(int index)
    {
        if (Vorhanden(index))
            return (*this)(index);
        const T* vorlage = elemente_.empty() ? nullptr : elemente_.begin()->second.get();
        T& neu = Anlegen(index);
        if (vorlage)
            Kopieren(*vorlage, neu);
        return neu;
    }

    void Unload(int index) { elemente_.erase(index); }

    // Binds an event of every element, loaded now or later, to a handler that gets the
    // element's index first: Text1.Ereignis(&kit::TextBox::Change, [this](int i) {...}).
    template <class K, class... A, class F>
    void Ereignis(std::function<void(A...)> K::*slot, F handler)
    {
        auto binden = [slot, handler](T& element, int index) {
            (element.*slot) = [handler, index](A... argumente) { handler(index, argumente...); };
        };
        for (auto& [index, element] : elemente_)
            binden(*element, index);
        bindungen_.push_back(binden);
    }

    // The common events, raised with the element's index.
    std::function<void(int index)> Click;
    std::function<void(int index)> DblClick;
    std::function<void(int index, int button, int shift, int x, int y)> MouseDown;
    std::function<void(int index, int button, int shift, int x, int y)> MouseUp;
    std::function<void(int index, int button, int shift, int x, int y)> MouseMove;

    // Iteration over the elements in index order.
    class Iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit Iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        Iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator!=(const Iterator& anderer) const { return it_ != anderer.it_; }

    private:
        Inner it_;
    };
    Iterator begin() const { return Iterator(elemente_.begin()); }
    Iterator end() const { return Iterator(elemente_.end()); }

private:
    void Verbinden(T& element, int index)
    {
        if constexpr (std::is_base_of_v<Control, T>) {
            element.Index = index;
            element.Click = [this, index] { if (Click) Click(index); };
            element.DblClick = [this, index] { if (DblClick) DblClick(index); };
            element.MouseDown = [this, index](int b, int s, int x, int y) { if (MouseDown) MouseDown(index, b, s, x, y); };
            element.MouseUp = [this, index](int b, int s, int x, int y) { if (MouseUp) MouseUp(index, b, s, x, y); };
            element.MouseMove = [this, index](int b, int s, int x, int y) { if (MouseMove) MouseMove(index, b, s, x, y); };
        } else {
            element.Index = index;
        }
        for (auto& binden : bindungen_)
            binden(element, index);
    }

    static void Kopieren(const T& vorlage, T& neu)
    {
        if constexpr (requires(T& a, const T& b) { a.Uebernehmen(b); })
            neu.Uebernehmen(vorlage);
        if constexpr (std::is_base_of_v<Control, T>) {
            neu.Tag = vorlage.Tag;
            neu.Visible(false);
            neu.Enabled(vorlage.Enabled());
            neu.Font(vorlage.Font());
            neu.ForeColor(vorlage.ForeColor());
            neu.BackColor(vorlage.BackColor());
            neu.Caption(vorlage.Caption());
            if (Container* behaelter = vorlage.Behaelter())
                neu.Erstellen(*behaelter, vorlage.Left(), vorlage.Top(), vorlage.Width(), vorlage.Height());
            else
                neu.Move(vorlage.Left(), vorlage.Top(), vorlage.Width(), vorlage.Height());
            neu.ToolTipText(vorlage.ToolTipText());
        }
    }

    std::map<int, std::unique_ptr<T>> elemente_;
    std::vector<std::function<void(T&, int)>> bindungen_;
};

}  // namespace kit
