#pragma once

#include <optional>
#include <string>
#include <vector>

// The drives of the machine as the drive tree, the folder reading and the copier's
// folder tree see them: roots, kinds, labels, readiness and the picture of each kind.
// Nothing is cached; every call asks the platform anew.

namespace qx {

enum class Laufwerksart { KeinVerzeichnis, Wechselplatte, Festplatte, Netzwerk, CD, RAMDisk, Unbekannt };

struct Laufwerk {
    std::wstring Wurzel;  // as the platform lists it: "C:\"
    Laufwerksart Art = Laufwerksart::Unbekannt;
    std::wstring Beschriftung;  // by kind; empty when the drive gives none (not ready)
    const wchar_t* Bild = L"ICONDISKETTE";
};

// ---- Window-free rules ----

// The label of a drive by its kind: removable drives "Diskette" when the drive's name
// holds an "a" (drive A:), else "Wechselplatte"; network drives their share; fixed, CD
// and RAM drives their volume name; any other kind "Unbekannt".
std::wstring Laufwerksbeschriftung(Laufwerksart art, const std::wstring& laufwerk, const std::wstring& datentraeger,
                                   const std::wstring& freigabe);
// The picture key of a kind; a CD holding music tracks gets the music CD.
const wchar_t* Laufwerksbild(Laufwerksart art, bool musikCD);
// "(" & the drive in capitals & ")  [" & the label, or "Nicht bereit" for none, & "]".
std::wstring Laufwerkstext(const std::wstring& wurzel, const std::wstring& beschriftung);
// The text of a drive's entry in the drive information menu: "Wechselplatte" for removable
// drives, the share for network drives, for other drives the volume name & "  [" & the free
// kilobytes ("###,###0") & " KB frei]", or " [Nicht bereit]" without free space.
std::wstring Laufwerksinfo(Laufwerksart art, const std::wstring& datentraeger, const std::wstring& freigabe,
                           std::optional<unsigned long long> freiBytes);
// The drive part of a path: up to and including its first ":", else its first two characters.
std::wstring Laufwerksteil(const std::wstring& pfad);

// ---- Platform queries ----

// The roots the platform lists, in its order.
std::vector<std::wstring> Laufwerkswurzeln();
Laufwerksart LaufwerksartVon(const std::wstring& wurzel);
// Kind, label and picture of a root; no value for a root without directory.
std::optional<Laufwerk> LaufwerkBeschreiben(const std::wstring& wurzel);

// A drive part ("d:") that names a drive of the machine; false for an empty text.
bool LaufwerkVorhanden(const std::wstring& laufwerk);
// The free bytes of the drive ("c:" or "c:\") for the user; no value when it is not ready.
std::optional<unsigned long long> FreierPlatz(const std::wstring& laufwerk);
// Whether the drive answers (a disc or medium is in).
bool LaufwerkBereit(const std::wstring& laufwerk);
// The volume name of the drive ("c:" or "c:\"); empty when it has none or is not ready.
std::wstring Datentraegername(const std::wstring& laufwerk);
// The share a network drive ("n:") is connected to; empty for any other.
std::wstring Freigabename(const std::wstring& laufwerk);
// Whether the pattern finds an entry other than "." and "..", hidden ones included.
bool EintragVorhanden(const std::wstring& muster);

}  // namespace qx
