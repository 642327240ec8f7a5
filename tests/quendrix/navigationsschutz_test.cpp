/*
 * Puts the navigation guard on a web view and raises BeforeNavigate2 by hand, once with OK and
 * once with Cancel as the scripted answer to the guard's question. A refused question must set the
 * cancel flag and stop the view exactly once; in the other cases neither may happen.
 */
#include "shared_windows/webansicht/navigationsschutz.h"
#include "shared_windows/webansicht/webansicht.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A web view that only counts how often it was stopped.
class StoppZaehler : public qx::Webansicht {
public:
    void Navigate(const std::wstring&) override {}
    void Stop() override { ++Stopps; }
    const std::wstring& LocationURL() const override { return adresse_; }
    void Anordnen() override {}
    bool Gehostet() const override { return false; }
    bool Druckvorschau() override { return false; }

    int Stopps = 0;

private:
    std::wstring adresse_;
};

}  // namespace

TEST(Navigationsschutz, FragtNurVorLangenHttpAdressenUndHaeltBeiAbbruchAn)
{
    ScriptedDialogs dialoge;
    const struct {
        const wchar_t* adresse;
        bool fragt;
    } faelle[] = {
        {L"http://beispiel.de/", true},
        {L"HTTP://x.de", true},
        {L"http://a", false},
        {L"https://beispiel.de/", false},
        {L"C:\\Fotos\\seite.html", false},
        {L"file:///C:/Fotos/seite.html", false},
    };
    for (const auto& fall : faelle) {
        for (int antwort : {vbOK, vbCancel}) {
            if (fall.fragt)
                dialoge.Erwarte(MsgBoxFrage{std::wstring(fall.adresse) + L"\r\n\r\nVerbindungsaufbau erlauben?\r\n", false,
                                            vbOKCancel | vbQuestion | vbDefaultButton2},
                                antwort);
            // A fresh view each round, so the stop count starts at 0.
            StoppZaehler ansicht;
            qx::NavigationsschutzSetzen(ansicht);
            bool cancel = false;
            ansicht.BeforeNavigate2(fall.adresse, cancel);
            const bool abgebrochen = fall.fragt && antwort == vbCancel;
            EXPECT_EQ(cancel, abgebrochen) << fall.adresse;
            EXPECT_EQ(ansicht.Stopps, abgebrochen ? 1 : 0) << fall.adresse;
        }
    }
}
