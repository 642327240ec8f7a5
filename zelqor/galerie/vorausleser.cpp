#include "zelqor/galerie/vorausleser.h"

#include <objbase.h>

#include <algorithm>

namespace zelqor {

Vorausleser::Vorausleser(std::vector<std::wstring> pfade, size_t maxPixel, size_t vorlauf, int leser)
    : pfade_(std::move(pfade)), maxPixel_(maxPixel), vorlauf_(std::max<size_t>(1, vorlauf)),
      bilder_(pfade_.size()), fertig_(pfade_.size(), 0)
{
    for (int i = 0; i < leser && static_cast<size_t>(i) < pfade_.size(); ++i)
        leser_.emplace_back([this] { Lesen(); });
}

Vorausleser::~Vorausleser()
{
    {
        std::lock_guard lock(sperre_);
        ende_ = true;
    }
    weiter_.notify_all();
    for (std::thread& t : leser_)
        t.join();
}

void Vorausleser::Lesen()
{
    // Pictures other than bitmaps go through the platform's imaging component.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    for (;;) {
        size_t i = 0;
        {
            std::unique_lock lock(sperre_);
            weiter_.wait(lock, [&] { return ende_ || naechstes_ >= pfade_.size() || naechstes_ < genommen_ + vorlauf_; });
            if (ende_ || naechstes_ >= pfade_.size())
                break;
            i = naechstes_++;
        }
        std::optional<Pixelbild> bild = BildLesenBegrenzt(pfade_[i], maxPixel_);
        {
            std::lock_guard lock(sperre_);
            bilder_[i] = std::move(bild);
            fertig_[i] = 1;
        }
        gelesen_.notify_all();
    }
    if (SUCCEEDED(com))
        CoUninitialize();
}

std::optional<Pixelbild> Vorausleser::Nehmen(size_t i)
{
    std::optional<Pixelbild> bild;
    if (i >= pfade_.size())
        return bild;
    {
        std::unique_lock lock(sperre_);
        gelesen_.wait(lock, [&] { return fertig_[i] != 0; });
        bild = std::move(bilder_[i]);
        bilder_[i].reset();
        genommen_ = std::max(genommen_, i + 1);
    }
    weiter_.notify_all();
    return bild;
}

}  // namespace zelqor
