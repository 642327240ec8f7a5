/*
 * Builds the main window that tests put in place of the program's own: the constructor creates the
 * form and its controls, then registers the object as host, and the destructor gives the place
 * back to the host found before. Calls that tested code makes on the host's procedures end up in
 * Aufrufe through Notieren, except error texts, which go to Fehlermeldungen. Hosts may nest,
 * provided the later one is destroyed first.
 */
#include "tests/support/testhost.h"

TestHost::TestHost() : vorher_(HostVorhanden() ? &Host() : nullptr)
{
    fenster_.Load();
    fenster_.Move(0, 0, 12000, 9000);
    eingabefeld_.Erstellen(fenster_, 120, 120, 8000, 315);
    text1_.Erstellen(fenster_, 120, 540, 2000, 315);
    text1b_.Erstellen(fenster_, 2240, 540, 1200, 315);
    pictureTon_.Erstellen(fenster_, 3600, 540, 300, 300);
    label1_.Erstellen(fenster_, 4100, 540, 3000, 315);
    gespeichert_.Erstellen(fenster_, 7200, 540, 3000, 315);
    file1_.Erstellen(fenster_, 120, 960, 3000, 3000);
    pictureExplo_.Erstellen(fenster_, 3240, 960, 8400, 3000);
    // Tree and list stand inside pictureExplo_, so their positions count from its corner: the tree
    // ends at 2400, the list runs from 2500 to 8300, within the box's width of 8400.
    treeView1_.Erstellen(pictureExplo_, 0, 0, 2400, 2900);
    listView1_.Erstellen(pictureExplo_, 2500, 0, 5800, 2900);
    listView2_.Erstellen(fenster_, 120, 4080, 8000, 2000);
    image1_.Erstellen(fenster_, 8200, 4080, 600, 600);
    list1_.Erstellen(fenster_, 8900, 4080, 1200, 1000);
    list2_.Erstellen(fenster_, 8900, 5160, 1200, 1000);
    picture1x_.Erstellen(fenster_, 10200, 4080, 1200, 1200);
    image1x_.Erstellen(picture1x_, 0, 0, 600, 600);
    statusBar1_.Erstellen(fenster_, 0, 0, 0, 375);
    for (int i = 0; i < 5; ++i)
        statusBar1_.Panels.Add();
    progressBar1_.Erstellen(fenster_, 0, 0, 1000, 200);
    progressBar1_.Visible(false);
    // Last step, so that code asking for the host finds the controls created.
    HostSetzen(this);
}

// The body runs before the members are destroyed, so the host changes back while the controls
// still exist.
TestHost::~TestHost() { HostSetzen(vorher_); }

void TestHost::Notieren(std::wstring name, std::wstring argument)
{
    Aufrufe.push_back({std::move(name), std::move(argument)});
}

void TestHost::Fehlerliste(const std::wstring& Fehlermeldung) { Fehlermeldungen.push_back(Fehlermeldung); }
void TestHost::Fehler() { Notieren(L"Fehler"); }

void TestHost::Abbruch()
{
    Notieren(L"Abbruch");
    Abgebrochen = AbbruchAntwort;
}

bool TestHost::OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring& FFenstertitel,
                                   const std::wstring& FTitel)
{
    // An empty argument keeps its place: "a", "" and "c" are recorded as "a||c".
    Notieren(L"OeffnenListeStarten", FSettingOrdner + L"|" + FFenstertitel + L"|" + FTitel);
    return false;
}

void TestHost::Recent_speichern(int Index) { Notieren(L"Recent_speichern", std::to_wstring(Index)); }
void TestHost::Recent_einlesen(int Index) { Notieren(L"Recent_einlesen", std::to_wstring(Index)); }
void TestHost::Listspalten(bool Alle) { Notieren(L"Listspalten", Alle ? L"1" : L"0"); }
void TestHost::Listsuche() { Notieren(L"Listsuche"); }
void TestHost::Rolladen(const std::wstring& PlusMinus) { Notieren(L"Rolladen", PlusMinus); }
void TestHost::Aktualisieren(const std::wstring& Adresse) { Notieren(L"Aktualisieren", Adresse); }
void TestHost::Umschalten(int FSeite) { Notieren(L"Umschalten", std::to_wstring(FSeite)); }
void TestHost::Form_Resize() { Notieren(L"Form_Resize"); }
void TestHost::Nullschalter() { Notieren(L"Nullschalter"); }
void TestHost::Ausblenden() { Notieren(L"Ausblenden"); }
void TestHost::ProgrammInfoZeigen() { Notieren(L"ProgrammInfoZeigen"); }
