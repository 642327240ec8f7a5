#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kit {
class PictureBox;
}

// The web view of the windows that preview a file: it goes to an address (a local page, a
// file, a web address) and raises an event before each navigation that may cancel it.

namespace qx {

class Webansicht {
public:
    virtual ~Webansicht() = default;

    // Goes to the address unless the BeforeNavigate2 handler cancels.
    virtual void Navigate(const std::wstring& adresse) = 0;
    virtual void Stop() = 0;
    // The address shown; empty before the first navigation.
    virtual const std::wstring& LocationURL() const = 0;
    // Draws the view again in the size of its surface (after the surface moved or grew).
    virtual void Anordnen() = 0;
    // Whether this is the platform's browser control (not the drawn stand-in).
    virtual bool Gehostet() const = 0;
    // The platform browser's print preview of the page shown; false when it could not be
    // opened (the stand-in has none).
    virtual bool Druckvorschau() = 0;

    std::wstring Tag;
    // Before each navigation, with the address; setting cancel stops it.
    std::function<void(const std::wstring& adresse, bool& cancel)> BeforeNavigate2;
    // The right button was released over the view (x, y in twips of the surface).
    std::function<void(int x, int y)> Kontextmenue;
};

// The web view on the picture box: the platform's browser control (which one runs is decided
// once per process, shared_windows/webansicht/browserplattform.h). Under Wine, which has no
// browser engine, and wherever the control cannot be placed, it is a drawn stand-in: for a
// preview page it shows the page's picture scaled into the view when the platform decodes it,
// otherwise the target file's shell icon and name; a click opens the page's link target through
// the program starter. Web addresses are never fetched: the stand-in shows the address.
std::unique_ptr<Webansicht> WebansichtErstellen(kit::PictureBox& flaeche);

// The quoted value of the first picture source and the first link target of a page.
std::wstring SeitenBild(const std::wstring& seite);
std::wstring SeitenZiel(const std::wstring& seite);

}  // namespace qx
