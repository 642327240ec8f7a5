#include "common/kit/controls/filelistbox.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace kit {
namespace {

std::wstring AktuellerOrdner()
{
    const DWORD laenge = GetCurrentDirectoryW(0, nullptr);
    std::wstring ordner(laenge, L'\0');
    ordner.resize(GetCurrentDirectoryW(laenge, ordner.data()));
    return ordner;
}

// Full path without a trailing "\" except for a drive root; "" when it is no folder.
std::wstring Ordnerform(const std::wstring& ordner)
{
    if (ordner.empty())
        return {};
    const DWORD laenge = GetFullPathNameW(ordner.c_str(), 0, nullptr, nullptr);
    if (laenge == 0)
        return {};
    std::wstring voll(laenge, L'\0');
    voll.resize(GetFullPathNameW(ordner.c_str(), laenge, voll.data(), nullptr));
    while (voll.size() > 3 && (voll.back() == L'\\' || voll.back() == L'/'))
        voll.pop_back();
    const DWORD attribute = GetFileAttributesW(voll.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || !(attribute & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return voll;
}

// The folder's last write time: creating, removing or renaming a file in it changes it.
FILETIME Stand(const std::wstring& ordner)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(ordner.c_str(), GetFileExInfoStandard, &daten))
        return {};
    return daten.ftLastWriteTime;
}

bool GleicherPfad(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// One walk of a folder: every file with its attributes, sorted by name.
struct Dateilauf {
    std::wstring ordner;
    FILETIME stand{};
    std::vector<std::wstring> namen;
    std::vector<unsigned long> attribute;
};

struct Gemeinsam {
    int tiefe = 0;
    std::optional<Dateilauf> lauf;
};

Gemeinsam& Geteilt()
{
    static Gemeinsam geteilt;
    return geteilt;
}

}  // namespace

GemeinsamesEinlesen::GemeinsamesEinlesen() { ++Geteilt().tiefe; }

GemeinsamesEinlesen::~GemeinsamesEinlesen()
{
    if (--Geteilt().tiefe == 0)
        Geteilt().lauf.reset();
}

FileListBox::FileListBox() : pfad_(AktuellerOrdner()) {}

bool FileListBox::Path(const std::wstring& ordner)
{
    const std::wstring neu = Ordnerform(ordner);
    if (neu.empty())
        return false;
    const bool anders = !GleicherPfad(neu, pfad_);
    pfad_ = neu;
    Veraltet();
    if (anders && PathChange)
        PathChange();
    return true;
}

void FileListBox::Pattern(const std::wstring& muster)
{
    if (muster == muster_)
        return;
    muster_ = muster;
    Veraltet();
    if (PatternChange)
        PatternChange();
}

void FileListBox::Archive(bool an)
{
    Dateiattribute neu = attribute_;
    neu.Archive = an;
    Attribute(neu);
}

void FileListBox::Hidden(bool an)
{
    Dateiattribute neu = attribute_;
    neu.Hidden = an;
    Attribute(neu);
}

void FileListBox::Normal(bool an)
{
    Dateiattribute neu = attribute_;
    neu.Normal = an;
    Attribute(neu);
}

void FileListBox::ReadOnly(bool an)
{
    Dateiattribute neu = attribute_;
    neu.ReadOnly = an;
    Attribute(neu);
}

void FileListBox::System(bool an)
{
    Dateiattribute neu = attribute_;
    neu.System = an;
    Attribute(neu);
}

void FileListBox::Attribute(const Dateiattribute& neu)
{
    if (neu == attribute_)
        return;
    attribute_ = neu;
    Veraltet();
}

void FileListBox::Refresh()
{
    Veraltet();
    Control::Refresh();
}

void FileListBox::Veraltet()
{
    gelesen_ = false;
    if (hWnd() && Visible())
        Einlesen();
}

void FileListBox::SichtbarkeitGeaendert()
{
    if (Visible() && hWnd())
        Bereitstellen();
}

void FileListBox::Bereitstellen() const
{
    if (!gelesen_)
        const_cast<FileListBox*>(this)->Einlesen();
}

bool FileListBox::Aktuell() const
{
    if (!gelesen_ || (stand_.dwLowDateTime == 0 && stand_.dwHighDateTime == 0))
        return false;
    const FILETIME jetzt = Stand(pfad_);
    return jetzt.dwLowDateTime == stand_.dwLowDateTime && jetzt.dwHighDateTime == stand_.dwHighDateTime;
}

void FileListBox::Einlesen()
{
    gelesen_ = true;
    std::vector<std::wstring> namen;
    Gemeinsam& geteilt = Geteilt();
    if (geteilt.tiefe == 0) {
        // Taken before the folder is read: a change while it is read counts as a change.
        stand_ = Stand(pfad_);
        DateienLesen(pfad_, muster_, attribute_, namen);
        AllesErsetzen(std::move(namen));
        return;
    }
    if (!geteilt.lauf || !GleicherPfad(geteilt.lauf->ordner, pfad_)) {
        Dateilauf lauf;
        lauf.ordner = pfad_;
        lauf.stand = Stand(pfad_);
        DateienLesen(pfad_, lauf.namen, lauf.attribute);
        geteilt.lauf = std::move(lauf);
    }
    const Dateilauf& lauf = *geteilt.lauf;
    stand_ = lauf.stand;
    const Musterliste liste(muster_);
    for (std::size_t i = 0; i < lauf.namen.size(); ++i)
        if (attribute_.Zeigt(lauf.attribute[i]) && liste.Passt(lauf.namen[i]))
            namen.push_back(lauf.namen[i]);
    AllesErsetzen(std::move(namen));
}

void FileListBox::Uebernehmen(const FileListBox& vorlage)
{
    MultiSelect = vorlage.MultiSelect;
    Appearance(vorlage.Appearance());
    BorderStyle(vorlage.BorderStyle());
    attribute_ = vorlage.attribute_;
    muster_ = vorlage.muster_;
    pfad_ = vorlage.pfad_;
    gelesen_ = false;
}

}  // namespace kit
